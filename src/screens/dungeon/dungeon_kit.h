#pragma once

#include <string>
#include <string_view>

#include "platform/engine/animator.h"
#include "platform/engine/audio_source.h"
#include "screens/kit/panels.h"

namespace drovik {
struct DungeonWallet;
}

// What the dungeon's screens have in common.
namespace drovik::dungeon {

// The main game's sounds are silent in the dungeon, which plays its own through two mixers.
class Sounds final {
 public:
  // `home` is always shown, so that a click outlasts the screen it closes.
  explicit Sounds(Object& home);

  AudioMixer& effects;
  AudioMixer& music;

  AudioSource& AddEffect(Object& object, std::string_view name) const;
  AudioSource& AddMusic(Object& object, std::string_view name) const;
  // Plays the effect whenever `object` is shown.
  void AddFanfare(Object& object, std::string_view name) const;
  Button& Clicky(Button& button) const;

 private:
  AudioSource& click_;
};

// "dungeon/rival4", for the floor of index 3, and the ending.
Sprite RivalSprite(int floor, std::string_view ending = {});

// A row of three balances, 576 wide.
void AddWallet(Object& parent, float y, DungeonWallet& wallet);
// A button that costs one mana.
Button& AddManaButton(Object& parent, kit::Operation operation, const Rect& place,
                      std::string caption);

}  // namespace drovik::dungeon
