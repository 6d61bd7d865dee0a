#include "core/sound_manager.h"

#include <algorithm>

#include "core/ui/messages.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/services.h"
#include "platform/engine/tween.h"

namespace drovik {
namespace {

// Both hold 0 for on and 1 for off.
constexpr std::string_view kEffectsKey = "EffectSoundPlay";
constexpr std::string_view kMusicKey = "PianistSoundPlay";
constexpr float kConfirmationSeconds = 1;

void Switch(std::string_view key, bool on) {
  Messages::Instance()->ShowDefaultMessage(Tr(on ? "U541" : "U542"), kConfirmationSeconds);
  PlainStore().SetInt(key, on ? 0 : 1);
  PlainStore().Flush();
}

void Load(AudioSource& source, const Sound& sound) {
  source.clip = sound.clip;
  source.pitch = sound.pitch;
  source.loop = sound.loop;
  source.SetVolume(sound.volume);
}

}  // namespace

void SoundManager::OnCreate() {
  feverAudioSource = object().Add<AudioSource>();
  bgAudioSource = object().Add<AudioSource>();
  for (Sound& sound : sounds) {
    if (sound.loop) continue;
    sound.source = object().Add<AudioSource>();
    Load(*sound.source, sound);
  }
}

bool SoundManager::bEffectSoundOn() {
  return PlainStore().GetInt(kEffectsKey) == 0;
}

bool SoundManager::bBGSoundOn() {
  return PlainStore().GetInt(kMusicKey) == 0;
}

const Sound* SoundManager::Find(std::string_view name) const {
  const auto found = std::ranges::find(sounds, name, &Sound::name);
  return found == sounds.end() ? nullptr : &*found;
}

void SoundManager::EffectSoundPlay(std::string_view name) {
  if (!bEffectSoundOn() || isDungeon) return;
  const Sound* sound = Find(name);
  if (sound && sound->source) sound->source->Play();
}

void SoundManager::PlayTrack(AudioSource& source, std::string_view name) const {
  source.Stop();
  if (const Sound* sound = Find(name)) {
    Load(source, *sound);
    source.Play();
  }
}

void SoundManager::BGSoundPlay(std::string_view name) {
  if (!bBGSoundOn() || isDungeon) return;
  JustFeverSoundStop();
  PlayTrack(*bgAudioSource, name);
}

void SoundManager::BGSoundStop() {
  bgAudioSource->Stop();
  JustFeverSoundPlayAgain();
}

void SoundManager::FeverSoundPlay(std::string_view name) {
  if (!bBGSoundOn() || isDungeon) return;
  tween::Stop(*feverAudioSource);  // the last fever may still be fading out
  PlayTrack(*feverAudioSource, name);
}

void SoundManager::FeverSoundStop() {
  feverAudioSource->Stop();
}

void SoundManager::JustFeverSoundStop() {
  feverAudioSource->SetVolume(0);
}

void SoundManager::JustFeverSoundPlayAgain() {
  feverAudioSource->SetVolume(1);
}

void SoundManager::EffectSoundOn() {
  Switch(kEffectsKey, true);
}

void SoundManager::EffectSoundOff() {
  Switch(kEffectsKey, false);
}

void SoundManager::BgSoundOn() {
  Switch(kMusicKey, true);
}

void SoundManager::BgSoundOff() {
  bgAudioSource->Stop();
  feverAudioSource->Stop();
  Switch(kMusicKey, false);
}

void PlayEffect(std::string_view name) {
  SoundManager::Instance()->EffectSoundPlay(name);
}

}  // namespace drovik
