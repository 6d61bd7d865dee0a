/*
 * Plays a clip through one voice of the host's audio, which Play obtains and Stop gives up. Volume
 * and pause reach the host only while a voice is held. The loudness sent is the source's volume
 * times its mixer's gain.
 */
#include "platform/engine/audio_source.h"

#include "platform/engine/numbers.h"
#include "platform/engine/services.h"

namespace drovik {

void AudioMixer::SetLevel(float decibels) {
  // Converts decibels to a factor: 0 gives 1 and -20 gives 0.1, while -80 and below give true
  // silence.
  gain_ = decibels <= kSilent ? 0 : Pow(10, decibels / 20);
  changed.Raise();
}

void AudioSource::SetMixer(AudioMixer& mixer) {
  mixer_ = mixer;
  // Setting the unchanged volume again sends the voice its loudness under the new gain.
  mixer.changed.Add(*this, [this] { SetVolume(volume_); });
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  if (voice_ != kNoVoice) Host().audio.SetVolume(voice_, Loudness());
}

void AudioSource::Play() {
  // Comes before the checks, so the old sound ends even if the new one cannot start.
  Stop();
  if (!IsShown()) return;
  if (!Host().audio.HasClip(clip)) {
    ReportProblem("missing sound: " + clip);
    return;
  }
  voice_ = Host().audio.Play(clip, {Loudness(), pitch, loop});
}

void AudioSource::Stop() {
  if (voice_ != kNoVoice) Host().audio.Stop(std::exchange(voice_, kNoVoice));
}

void AudioSource::SetPaused(bool paused) {
  if (voice_ != kNoVoice) Host().audio.SetPaused(voice_, paused);
}

bool AudioSource::IsPlaying() const {
  // A voice that has run out by itself is still held, so the host must be asked.
  return voice_ != kNoVoice && Host().audio.IsPlaying(voice_);
}

}  // namespace drovik
