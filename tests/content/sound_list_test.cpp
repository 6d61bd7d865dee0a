#include <algorithm>
#include <string>

#include "content/project_files.h"
#include "core/sound_manager.h"
#include "support/journey.h"

// A name that is not in the scene's sound list plays nothing, without a word, so a sound that is
// missing from it is found here or not at all.
namespace drovik {
namespace {

struct Named {
  const char* name;
  bool music;
};

// The sounds that the game's rules name, some of which only a rare moment plays.
constexpr Named kNamed[] = {
    {"ButtonClick", false}, {"DrovikCoin", false},     {"Upgrade", false},  {"Pop", false},
    {"Broke", false},       {"TreasureAppear", false}, {"Treasure", false}, {"Revival", false},
    {"Remodeling", true},   {"Rocker", true},          {"Pianist", true},   {"Fashionistar", true},
};

class SoundList : public Journey {
 protected:
  const Sound* Find(std::string_view name) {
    const auto& sounds = SoundManager::Instance()->sounds;
    const auto found = std::ranges::find(sounds, name, &Sound::name);
    return found == sounds.end() ? nullptr : &*found;
  }
};

TEST_F(SoundList, HoldsEveryNamedSoundWithItsFile) {
  Start();
  for (const auto& [name, music] : kNamed) {
    const Sound* sound = Find(name);
    ASSERT_TRUE(sound) << name;
    EXPECT_EQ(sound->loop, music) << name;
  }
  const std::pair<const char*, bool> players[] = {
      {R"re((?:PlayEffect|EffectSoundPlay)\("(\w+)"\))re", false},
      {R"re((?:BG|Fever)SoundPlay\("(\w+)"\))re", true}};
  for (const auto& [pattern, music] : players) {
    for (const std::string& name : NamesInSources("Play", pattern)) {
      const Sound* sound = Find(name);
      EXPECT_TRUE(sound && sound->loop == music) << name;
    }
  }
  for (const Sound& sound : SoundManager::Instance()->sounds) {
    EXPECT_TRUE(audio.HasClip(sound.clip)) << sound.name << ": " << sound.clip;
  }
}

}  // namespace
}  // namespace drovik
