#include "core/sound_manager.h"

#include "platform/engine/audio_source.h"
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

}  // namespace
}  // namespace drovik
