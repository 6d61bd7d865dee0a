#include "core/sound_manager.h"

#include "core/sound_components.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/services.h"
#include "platform/engine/tween.h"
#include "support/journey.h"

namespace drovik {
namespace {

class Sounds : public Journey {
 protected:
  void SetUp() override { Start(); }
  static SoundManager& sound() { return *SoundManager::Instance(); }
};

TEST_F(Sounds, EveryListedSoundHasItsClip) {
  for (const Sound& entry : sound().sounds) EXPECT_TRUE(audio.HasClip(entry.clip)) << entry.name;
}

TEST_F(Sounds, TheBackgroundTrackMutesTheFeverTrackWhileItPlays) {
  sound().FeverSoundPlay("Rocker");
  sound().BGSoundPlay("Remodeling");
  EXPECT_EQ(audio.VolumeOf("music/Rocker"), 0);
  EXPECT_EQ(audio.VolumeOf("music/Remodeling"), 1);

  sound().BGSoundStop();
  EXPECT_EQ(audio.VolumeOf("music/Rocker"), 1);
  EXPECT_EQ(audio.VolumeOf("music/Remodeling"), 0);
}

TEST_F(Sounds, ANewFeverTrackIsNotFadedOutWithTheLast) {
  sound().FeverSoundPlay("Rocker");
  tween::Fade(*sound().feverAudioSource, 0, 1);
  Wait(0.5);
  sound().FeverSoundPlay("Pianist");
  Wait(1);
  EXPECT_EQ(audio.VolumeOf("music/Pianist"), 1);
  EXPECT_EQ(audio.VolumeOf("music/Rocker"), 0);
}

TEST_F(Sounds, NothingStartsUnderAWrongNameOrInTheDungeon) {
  PlayEffect("pop");
  PlayEffect("Rocker");
  sound().isDungeon = true;
  PlayEffect("Pop");
  sound().FeverSoundPlay("Rocker");
  sound().BGSoundPlay("Rocker");
  EXPECT_EQ(audio.TimesPlayed("effects/Pop"), 0);
  EXPECT_EQ(audio.TimesPlayed("music/Rocker"), 0);
}

TEST_F(Sounds, AnUnknownTrackStillStopsTheBackgroundAndMutesTheFever) {
  sound().FeverSoundPlay("Rocker");
  sound().BGSoundPlay("Remodeling");
  sound().BGSoundPlay("Remodelling");
  EXPECT_EQ(audio.VolumeOf("music/Remodeling"), 0);
  EXPECT_EQ(audio.VolumeOf("music/Rocker"), 0);
}

TEST_F(Sounds, WithMusicOffNothingStartsAndNothingIsMuted) {
  sound().FeverSoundPlay("Rocker");
  PlainStore().SetInt("PianistSoundPlay", 1);
  sound().BGSoundPlay("Remodeling");
  sound().FeverSoundPlay("Pianist");
  EXPECT_EQ(audio.VolumeOf("music/Rocker"), 1) << "the running track goes on until switched off";
  EXPECT_EQ(audio.TimesPlayed("music/Remodeling") + audio.TimesPlayed("music/Pianist"), 0);
}

TEST_F(Sounds, EachSwitchSaysSoForASecondAndIsSaved) {
  const struct {
    void (SoundManager::*flip)();
    const char* key;
    int value;
    const char* words;
  } switches[] = {{&SoundManager::EffectSoundOff, "EffectSoundPlay", 1, "U542"},
                  {&SoundManager::BgSoundOff, "PianistSoundPlay", 1, "U542"},
                  {&SoundManager::EffectSoundOn, "EffectSoundPlay", 0, "U541"},
                  {&SoundManager::BgSoundOn, "PianistSoundPlay", 0, "U541"}};
  for (const auto& [flip, key, value, words] : switches) {
    const int commits = storage.commits;
    (sound().*flip)();
    EXPECT_EQ(TextOf("MessageBoard"), Tr(words)) << key;
    EXPECT_EQ(PlainStore().GetInt(key, -1), value) << key;
    Wait(1.1);
    EXPECT_FALSE(IsShown("MessageBoard")) << key;
    EXPECT_GT(storage.commits, commits) << key;
  }
}

TEST_F(Sounds, AnimationEventsPlayTheirObjectsSourceOnTheirOwnTerms) {
  Object& thing = SceneRoot().Spawn("Thing", [](Object& object) {
    object.Add<AudioSource>("effects/Pop");
    object.Add<PlaySound>();
    object.Add<AnimatorEventSound>();
  });
  Wait(0.1);
  sound().isDungeon = true;
  thing.Get<PlaySound>()->PlaySoundEvent();
  EXPECT_EQ(audio.TimesPlayed("effects/Pop"), 1) << "the dungeon does not silence it";

  PlainStore().SetInt("EffectSoundPlay", 1);
  thing.Get<PlaySound>()->PlaySoundEvent();
  thing.Get<AnimatorEventSound>()->PlaySound("effects/Broke");
  EXPECT_EQ(audio.TimesPlayed("effects/Pop"), 1);
  EXPECT_EQ(audio.TimesPlayed("effects/Broke"), 1) << "whatever the settings";
}

}  // namespace
}  // namespace drovik
