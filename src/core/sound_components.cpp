#include "core/sound_components.h"

#include "core/sound_manager.h"
#include "platform/engine/audio_source.h"
#include "platform/widgets/button.h"

namespace drovik {

void ButtonClickSound::OnStart() {
  object().Get<Button>()->clicked.Add(*this, [] { PlayEffect("ButtonClick"); });
}

void PlayClickSound::OnClickSound() const {
  PlayEffect("DrovikCoin");
}

void PlaySound::PlaySoundEvent() const {
  if (SoundManager::bEffectSoundOn()) object().Get<AudioSource>()->Play();
}

void AnimatorEventSound::OnEnable() {
  object().Get<AudioSource>()->Stop();
}

void AnimatorEventSound::PlaySound(std::string clip) const {
  AudioSource& source = *object().Get<AudioSource>();
  source.clip = std::move(clip);
  source.Play();
}

}  // namespace drovik
