#pragma once

#include <string_view>

namespace drovik {

// One playing of a clip. Identifiers are not reused, so a finished voice can safely be addressed.
using VoiceId = int;
inline constexpr VoiceId kNoVoice = 0;

struct Playback {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
};

// A clip is named by its path under the audio folder, without its ending: "effects/Pop".
class Audio {
 public:
  virtual ~Audio() = default;

  virtual bool HasClip(std::string_view clip) = 0;
  // May give kNoVoice, as on a device with no sound.
  virtual VoiceId Play(std::string_view clip, const Playback& playback) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual bool IsPlaying(VoiceId voice) = 0;
};

}  // namespace drovik
