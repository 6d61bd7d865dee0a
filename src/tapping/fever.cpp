/*
 * Stages a fever: FeverOn speeds the figures up, draws a musician and puts the spotlight on that
 * one, and FeverOff reverses this and fades the music out. The drawn index is kept between the two
 * calls, so that FeverOff dims the same musician.
 */
#include "tapping/fever.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "platform/engine/animator.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"
#include "platform/engine/tween.h"
#include "tapping/click.h"

namespace drovik {
namespace {

struct Musician {
  const char* counter;  // the key that counts its performances
  const char* music;
};

// Shares its index with m_AlbasAnimator and m_AlbasScale, so all three must keep one order.
constexpr std::array<Musician, Fever::kMusicians> kBand{{
    {"Guitar", "Rocker"},
    {"Pianist", "Pianist"},
    {"Fashionistar", "Fashionistar"},
}};
constexpr float kFeverSpeed = 2;
constexpr float kSpotlightScale = 1.1f;
constexpr float kSpotlightSeconds = 1;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void Fever::OnStart() {
  // The resting sizes are taken once, before any spotlight. Scaling from them and not from the
  // current size keeps repeated fevers from adding up: 1 goes to 1.1 and back to 1.
  for (int i = 0; i < kMusicians; ++i) m_AlbasScale[i] = m_AlbasAnimator[i]->object().scale;
  obj_FeverCoefficientText->Hide();
  for (const Musician& musician : kBand) {
    if (PlainStore().Has(musician.counter)) continue;
    PlainStore().SetInt(musician.counter, 0);
    break;
  }
}

void Fever::FeverOn() {
  SetFigureSpeed(kFeverSpeed);
  obj_FeverCoefficientText->Show();
  m_FeverAlbaIndex = Random().Range(0, kMusicians);
  Animator& player = *m_AlbasAnimator[m_FeverAlbaIndex];
  // A musician who isn't hired gets no music and no count, though the spotlight below is still
  // set.
  if (player.object().parent()->IsShown()) {
    // Comes after SetFigureSpeed, so that the player performs at normal speed even if listed among
    // the figures.
    player.speed = 1;
    const auto [counter, music] = kBand[m_FeverAlbaIndex];
    PlainStore().SetInt(counter, SaturatingAdd(PlainStore().GetInt(counter), 1));
    SoundManager::Instance()->FeverSoundPlay(music);
    PlainStore().Flush();
  }
  Spotlight(true);
}

void Fever::FeverOff() {
  SetFigureSpeed(1);
  tween::Fade(*SoundManager::Instance()->feverAudioSource, 0, kFadeSeconds);
  // Waits as long as the fade takes, so the music isn't cut while it can still be heard.
  CallAfter(kFadeSeconds, [this] { StopAudio(); });
  obj_FeverCoefficientText->Hide();
  Spotlight(false);
}

void Fever::StopAudio() {
  if (Game().click->_feverType == 0) SoundManager::Instance()->FeverSoundStop();
}

// Only those on show speed up, but all slow down: one hidden during the fever must not stay fast.
void Fever::SetFigureSpeed(float speed) {
  for (const auto* figures : {&m_DrovikAnimators, &m_AlbaAnimators}) {
    for (const Ref<Animator>& figure : *figures) {
      if (figure->IsShown() || speed == 1) figure->speed = speed;
    }
  }
}

void Fever::Spotlight(bool on) {
  Animator& player = *m_AlbasAnimator[m_FeverAlbaIndex];
  const Vec2 scale = m_AlbasScale[m_FeverAlbaIndex] * (on ? kSpotlightScale : 1);
  tween::Scale(player.object(), scale, kSpotlightSeconds);
  player.SetBool("Fever", on);
}

}  // namespace drovik
