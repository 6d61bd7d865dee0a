#pragma once

#include "hosts/web/page.h"
#include "platform/ports/audio.h"

namespace drovik {

// The voices themselves live in the page, which fetches and decodes a clip when it is first played.
class BrowserAudio final : public Audio {
 public:
  bool HasClip(std::string_view clip) override { return page::HasClip(clip); }
  VoiceId Play(std::string_view clip, const Playback& playback) override {
    return page::Play(clip, playback.volume, playback.pitch, playback.loop);
  }
  void Stop(VoiceId voice) override { page::Stop(voice); }
  void SetVolume(VoiceId voice, float volume) override { page::SetVolume(voice, volume); }
  void SetPaused(VoiceId voice, bool paused) override { page::SetPaused(voice, paused); }
  bool IsPlaying(VoiceId voice) override { return page::IsPlaying(voice); }
};

}  // namespace drovik
