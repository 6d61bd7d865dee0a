#pragma once

#include <string>

#include "platform/engine/component.h"

// Small components that tie a sound to a button or to an animation's event.
namespace drovik {

// Makes the button of its object click.
class ButtonClickSound final : public Component {
 private:
  void OnStart() override;
};

// The clink of a coin.
class PlayClickSound final : public Component {
 public:
  void OnClickSound() const;
};

// Plays the audio source of its object unless effects are off. It also sounds in the dungeon.
class PlaySound final : public Component {
 public:
  void PlaySoundEvent() const;
};

// Plays any clip on the audio source of its object, whatever the player's settings.
class AnimatorEventSound final : public Component {
 public:
  void PlaySound(std::string clip) const;

 private:
  void OnEnable() override;
};

}  // namespace drovik
