/*
 * Plays clips through SDL_mixer with a driver that makes no sound, or with none at all, and
 * compares the mixer's own channel counts with what the voices should be doing.
 */
#include "hosts/desktop/audio/mixer_audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "hosts/desktop/file_assets.h"

namespace drovik {
namespace {

// Runs frames until `condition` holds, for at most twenty seconds.
bool Eventually(MixerAudio& audio, const auto& condition) {
  for (int frame = 0; frame < 2000; ++frame) {
    audio.Update();
    if (condition()) return true;
    SDL_Delay(10);
  }
  return false;
}

TEST(MixerAudioTest, TunesLoopTogetherWhileEffectsEndAndTheBackgroundHoldsThem) {
  // SDL reads this when audio is opened, so it has to be set before MixerAudio is made.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerAudio audio(FindAssetsFolder());
  const VoiceId first = audio.Play("music/Rocker", {.loop = true});
  const VoiceId second = audio.Play("music/Pianist", {.volume = 0.5f, .loop = true});
  const VoiceId effect = audio.Play("effects/Pop", {.pitch = 1.5f});
  EXPECT_EQ(audio.Play("effects/Missing", {}), kNoVoice);
  ASSERT_TRUE(Eventually(audio, [&] { return !audio.IsPlaying(effect) && Mix_Playing(-1) == 2; }));

  audio.Stop(effect);  // its channel may be a tune's by now
  audio.SetPaused(first, true);
  audio.SetInBackground(true);
  EXPECT_EQ(Mix_Paused(-1), 2);
  audio.SetInBackground(false);
  // The first tune was paused by itself, so it stays paused on the return from the background.
  EXPECT_EQ(Mix_Paused(-1), 1);
  audio.Stop(second);
  // A paused channel still counts as playing, so the one left is the first tune.
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST(MixerAudioTest, WithNoSoundDeviceNothingPlaysAndNothingFails) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  MixerAudio audio(FindAssetsFolder());
  const VoiceId voice = audio.Play("music/Rocker", {.loop = true});
  audio.Update();
  audio.SetVolume(voice, 0.5f);
  EXPECT_FALSE(audio.IsPlaying(voice));
  EXPECT_TRUE(audio.HasClip("music/Rocker"));
}

}  // namespace
}  // namespace drovik
