#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "hosts/desktop/audio/clips.h"
#include "hosts/desktop/graphics/sdl_handles.h"
#include "platform/ports/audio.h"

struct Mix_Chunk;

namespace drovik {

// Plays clips on SDL2_mixer's channels, one to a voice. With no sound device it stays silent.
class MixerAudio final : public Audio {
 public:
  explicit MixerAudio(const std::filesystem::path& assets) : clips_(assets / "audio") {}
  ~MixerAudio() override;

  bool HasClip(std::string_view clip) override { return clips_.Has(clip); }
  VoiceId Play(std::string_view clip, const Playback& playback) override;
  void Stop(VoiceId voice) override { voices_.erase(voice); }
  void SetVolume(VoiceId voice, float volume) override;
  void SetPaused(VoiceId voice, bool paused) override;
  bool IsPlaying(VoiceId voice) override;

  // Starts the new voices and forgets those that have ended. It is called after a frame is shown,
  // so opening the device never delays the first picture.
  void Update();
  // Holds every voice where it is, whatever its own pause says.
  void SetInBackground(bool in_background);

 private:
  struct ChunkReleaser {
    void operator()(Mix_Chunk* chunk) const;  // also halts its channel
  };
  struct Voice {
    std::string clip;
    Playback playback;
    bool paused = false;
    int channel = -1;  // until it starts
    std::shared_ptr<Samples> samples;
    std::unique_ptr<Mix_Chunk, ChunkReleaser> chunk;  // points into `samples`
  };

  void OpenDevice();
  // False when the voice can never be played.
  bool TryToStart(Voice& voice);
  int FreeChannel() const;
  void Apply(const Voice& voice) const;

  std::optional<SdlSubsystem> subsystem_;  // empty until a sound is first wanted
  bool open_ = false;
  bool in_background_ = false;
  Clips clips_;
  std::map<VoiceId, Voice> voices_;
  VoiceId last_voice_ = kNoVoice;
};

}  // namespace drovik
