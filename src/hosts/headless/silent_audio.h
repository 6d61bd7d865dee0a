#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/ports/audio.h"

namespace drovik {

// Makes no sound, but remembers what was played. Only looping clips keep playing.
class SilentAudio final : public Audio {
 public:
  explicit SilentAudio(const std::filesystem::path& assets) : folder_(assets / "audio") {}

  int TimesPlayed(std::string_view clip) const;
  // The volume at which a looping clip is sounding; 0 when it is paused or not playing.
  float VolumeOf(std::string_view clip) const;

  bool HasClip(std::string_view clip) override;
  VoiceId Play(std::string_view clip, const Playback& playback) override;
  void Stop(VoiceId voice) override { loops_.erase(voice); }
  void SetVolume(VoiceId voice, float volume) override;
  void SetPaused(VoiceId voice, bool paused) override;
  bool IsPlaying(VoiceId voice) override { return loops_.contains(voice); }

 private:
  struct Loop {
    std::string clip;
    float volume;
    bool paused = false;
  };

  std::filesystem::path folder_;
  std::map<std::string, int, std::less<>> plays_;
  std::map<VoiceId, Loop> loops_;
  VoiceId last_voice_ = kNoVoice;
};

}  // namespace drovik
