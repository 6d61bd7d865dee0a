/*
 * Counts plays by clip, and keeps a record of a voice only while it loops. Volume and pause calls
 * find that record by the id Play gave, and pass over other voices.
 */
#include "hosts/headless/silent_audio.h"

namespace drovik {

int SilentAudio::TimesPlayed(std::string_view clip) const {
  const auto found = plays_.find(clip);
  return found == plays_.end() ? 0 : found->second;
}

float SilentAudio::VolumeOf(std::string_view clip) const {
  // When a clip loops in several voices, the first one not paused answers.
  for (const auto& [voice, loop] : loops_) {
    if (loop.clip == clip && !loop.paused) return loop.volume;
  }
  return 0;
}

bool SilentAudio::HasClip(std::string_view clip) {
  return plays_.contains(clip) || std::filesystem::exists(folder_ / (std::string(clip) + ".ogg"));
}

VoiceId SilentAudio::Play(std::string_view clip, const Playback& playback) {
  ++plays_[std::string(clip)];
  ++last_voice_;
  if (playback.loop) loops_[last_voice_] = {std::string(clip), playback.volume};
  return last_voice_;
}

void SilentAudio::SetVolume(VoiceId voice, float volume) {
  // Without this check, indexing would create a loop for a voice that has stopped, and IsPlaying
  // would report it.
  if (loops_.contains(voice)) loops_[voice].volume = volume;
}

void SilentAudio::SetPaused(VoiceId voice, bool paused) {
  if (loops_.contains(voice)) loops_[voice].paused = paused;
}

}  // namespace drovik
