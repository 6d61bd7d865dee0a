#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/ports/audio.h"

namespace drovik {

// One volume control over all the sources that name it.
class AudioMixer final : public Component {
 public:
  static constexpr float kFull = 0;
  static constexpr float kSilent = -80;

  Event<> changed;

  void SetLevel(float decibels);
  float gain() const { return gain_; }

 private:
  float gain_ = 1;
};

// Plays one clip at a time. Hiding its object stops it, and it plays nothing while hidden.
class AudioSource final : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(std::string first_clip, bool looping = false)
      : clip(std::move(first_clip)), loop(looping) {}

  // These take effect at the next Play.
  std::string clip;
  float pitch = 1;
  bool loop = false;

  void SetMixer(AudioMixer& mixer);
  float volume() const { return volume_; }
  void SetVolume(float volume);

  // From the start, even if it is already playing.
  void Play();
  void Stop();
  void SetPaused(bool paused);
  bool IsPlaying() const;

 private:
  void OnDisable() override { Stop(); }
  float Loudness() const { return mixer_ ? volume_ * mixer_->gain() : volume_; }

  Ref<AudioMixer> mixer_;
  float volume_ = 1;
  VoiceId voice_ = kNoVoice;
};

}  // namespace drovik
