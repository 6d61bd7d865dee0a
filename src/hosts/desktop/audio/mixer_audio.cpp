/*
 * Keeps a table of voices and brings the mixer's channels into line with it. Play merely records a
 * voice; Update opens the device when first needed, starts waiting voices and erases ended ones.
 * Volume and pause are stored in the voice and sent by Apply, which does nothing until there is a
 * channel, so earlier changes take effect at the start.
 */
#include "hosts/desktop/audio/mixer_audio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace drovik {
namespace {

constexpr int kChannels = 32;
constexpr int kSampleRate = 44100;
// About 23 ms of sound at this rate.
constexpr int kBufferSamples = 1024;

}  // namespace

void MixerAudio::ChunkReleaser::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

MixerAudio::~MixerAudio() {
  // Chunks must be freed and decoding must end while the mixer is still open, so both come before
  // Mix_CloseAudio.
  voices_.clear();
  clips_.Clear();
  if (!open_) return;
  Mix_CloseAudio();
  Mix_Quit();
}

VoiceId MixerAudio::Play(std::string_view clip, const Playback& playback) {
  // Until the first Update tries the device, voices are accepted; once opening has failed, they
  // are refused.
  if ((subsystem_ && !open_) || !HasClip(clip)) return kNoVoice;
  voices_[++last_voice_] = {std::string(clip), playback};
  return last_voice_;
}

void MixerAudio::SetVolume(VoiceId voice, float volume) {
  const auto found = voices_.find(voice);
  if (found == voices_.end()) return;
  found->second.playback.volume = volume;
  Apply(found->second);
}

void MixerAudio::SetPaused(VoiceId voice, bool paused) {
  const auto found = voices_.find(voice);
  if (found == voices_.end()) return;
  found->second.paused = paused;
  Apply(found->second);
}

bool MixerAudio::IsPlaying(VoiceId voice) {
  const auto found = voices_.find(voice);
  // A voice still waiting for its clip or a channel counts as playing.
  return found != voices_.end() && !found->second.paused;
}

void MixerAudio::Update() {
  // OpenDevice fills subsystem_ even when it fails, so the device is tried once.
  if (!subsystem_ && !voices_.empty()) OpenDevice();
  for (auto entry = voices_.begin(); entry != voices_.end();) {
    Voice& voice = entry->second;
    // Mix_Playing also counts paused channels, so a pause does not end a voice.
    const bool alive = voice.channel < 0 ? TryToStart(voice) : Mix_Playing(voice.channel) != 0;
    entry = alive ? std::next(entry) : voices_.erase(entry);
  }
  clips_.DropIdleTunes();
}

void MixerAudio::SetInBackground(bool in_background) {
  in_background_ = in_background;
  for (const auto& [id, voice] : voices_) Apply(voice);
}

void MixerAudio::OpenDevice() {
  // Every clip is mono, and a decoded tune would take twice the memory in stereo.
  open_ = subsystem_.emplace(SDL_INIT_AUDIO).started() &&
          Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
  if (open_) Mix_AllocateChannels(kChannels);
}

bool MixerAudio::TryToStart(Voice& voice) {
  if (!open_) return false;
  // Asked for even while paused or in the background, so that decoding goes ahead and
  // DropIdleTunes keeps the tune.
  std::shared_ptr<Samples> samples = clips_.Find(voice.clip);
  if (!samples || voice.paused || in_background_) return true;
  if (voice.playback.pitch != 1) {
    samples = std::make_shared<Samples>(Repitch(*samples, voice.playback.pitch));
  }
  const int channel = FreeChannel();
  // A loop waits for a channel; a passing effect would come too late.
  if (channel < 0) return voice.playback.loop;
  if (samples->empty()) return false;

  voice.channel = channel;
  voice.samples = samples;
  voice.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples->data()),
                                      static_cast<Uint32>(samples->size() * sizeof(std::int16_t))));
  // The channel keeps its previous voice's volume, so this one's is set before it plays.
  Apply(voice);
  return Mix_PlayChannel(channel, voice.chunk.get(), voice.playback.loop ? -1 : 0) >= 0;
}

// Not left to the mixer, which would give out a channel whose finished voice is still addressed.
int MixerAudio::FreeChannel() const {
  for (int channel = 0; channel < kChannels; ++channel) {
    const auto holds_it = [channel](const auto& entry) { return entry.second.channel == channel; };
    if (std::ranges::none_of(voices_, holds_it)) return channel;
  }
  return -1;
}

void MixerAudio::Apply(const Voice& voice) const {
  if (voice.channel < 0) return;
  const float volume = std::clamp(voice.playback.volume, 0.f, 1.f);
  // A volume of 0.5 becomes 64, as the mixer's full volume is 128.
  Mix_Volume(voice.channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  // The two pauses are kept apart, so coming back to the foreground leaves a voice paused by the
  // game as it was.
  if (voice.paused || in_background_) {
    Mix_Pause(voice.channel);
  } else {
    Mix_Resume(voice.channel);
  }
}

}  // namespace drovik
