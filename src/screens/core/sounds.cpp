#include "screens/core/sounds.h"

#include "core/sound_manager.h"
#include "screens/stage.h"

namespace drovik {
namespace {

constexpr const char* kEffects[] = {"ButtonClick", "DrovikCoin",     "Upgrade",  "Pop",
                                    "Broke",       "TreasureAppear", "Treasure", "Revival",
                                    "Reward",      "Stamp",          "PageTurn", "CanShake",
                                    "CanOpen",     "Fail",           "Honk",     "Sell"};
constexpr const char* kTracks[] = {"Remodeling", "Rocker", "Pianist", "Fashionistar"};

}  // namespace

void BuildSounds(Stage& stage) {
  auto& manager = stage.managers.AddChild("SoundManager").Add<SoundManager>();
  manager.SetCreationOrder(kManagersOrder);
  for (const std::string name : kEffects) {
    manager.sounds.push_back({.name = name, .clip = "effects/" + name});
  }
  for (const std::string name : kTracks) {
    manager.sounds.push_back({.name = name, .clip = "music/" + name, .loop = true});
  }
}

}  // namespace drovik
