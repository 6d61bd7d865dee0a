#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"

namespace drovik {

class AudioSource;

struct Sound {
  std::string name;
  std::string clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;        // music
  Ref<AudioSource> source;  // only effects have one of their own
};

// Plays sounds by name: effects, one background track and one fever track. The player can switch
// effects and music off separately.
class SoundManager final : public Component, public Single<SoundManager> {
 public:
  // It takes its slot at once, so that it needs no place in the creation order.
  SoundManager() { ClaimSlot(*this); }

  std::vector<Sound> sounds;
  Ref<AudioSource> feverAudioSource;
  Ref<AudioSource> bgAudioSource;
  // The dungeon has sounds of its own: while this is set, nothing new starts here.
  bool isDungeon = false;

  static bool bEffectSoundOn();
  static bool bBGSoundOn();

  void EffectSoundPlay(std::string_view name);
  // The fever track is muted for as long as the background track plays.
  void BGSoundPlay(std::string_view name);
  void BGSoundStop();
  void FeverSoundPlay(std::string_view name);
  void FeverSoundStop();
  // Mute and unmute the fever track, which runs on.
  void JustFeverSoundStop();
  void JustFeverSoundPlayAgain();

  // The player's switches. Each confirms itself on the message board.
  void EffectSoundOn();
  void EffectSoundOff();
  void BgSoundOn();
  void BgSoundOff();

 private:
  void OnCreate() override;
  const Sound* Find(std::string_view name) const;
  void PlayTrack(AudioSource& source, std::string_view name) const;
};

// Plays an effect of the scene's sound list: PlayEffect("ButtonClick").
void PlayEffect(std::string_view name);

}  // namespace drovik
