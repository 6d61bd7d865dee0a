#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <deque>
#include <limits>
#include <map>
#include <set>

#include "core/settings.h"
#include "platform/engine/audio_source.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "support/journey.h"
#include "support/late_game.h"

// Finds every screen by pressing every control, in each language, and lets the engine report what
// is missing or does not fit. With DROVIK_SHOTS set to a folder, it leaves a picture of each screen
// there.
namespace drovik {
namespace {

// Of a row of like controls, such as seventeen buy buttons, only so many are tried.
constexpr int kTriesPerFamily = 4;
constexpr double kSettleSeconds = 0.5;

// Waits, then taps a control if it names one.
struct Step {
  double wait = 0;
  std::string control;
};
using Route = std::vector<Step>;

std::string FamilyOf(std::string path) {
  const std::size_t from = path.find('/', path.find('/') + 1);  // the panels' numbers count
  if (from == std::string::npos) return path;
  const auto rest = path.begin() + static_cast<std::ptrdiff_t>(from);
  path.erase(std::remove_if(rest, path.end(), [](unsigned char c) { return std::isdigit(c); }),
             path.end());
  return path;
}

// How long to stay and see what comes of a route: visitors to the street, a duel's end, a can's
// prize.
double PatienceFor(const Route& route) {
  if (route.empty()) return 620;
  return route.back().control.find("OnClickPlayGame") != std::string::npos ? 70 : 6;
}

enum class Progress { New, Rich, Largest };

class EveryScreen : public Journey,
                    public testing::WithParamInterface<std::tuple<Language, Progress>> {
 protected:
  void Explore() {
    Seed();
    const auto save = storage.values;
    const DateTime start = device.Now();
    for (routes_.emplace_back(); !routes_.empty(); routes_.pop_front()) {
      Kill();
      storage.values = save;
      games_records = {};
      device.SetClock(start);
      Start();
      Follow(routes_.front());
    }
  }

  // Also what is hidden, or scrolled out of sight.
  void CheckWholeScene() {
    SceneRoot().Visit([this](const Object& object) {
      for (const auto& component : object.components()) {
        // A text with no box only holds words for another to show.
        const auto* text = dynamic_cast<Text*>(component.get());
        if (text && !object.box().empty()) text->layout();
        if (const auto* image = dynamic_cast<Image*>(component.get())) image->sprite_info();
        const auto* source = dynamic_cast<AudioSource*>(component.get());
        EXPECT_TRUE(!source || source->clip.empty() || audio.HasClip(source->clip)) << source->clip;
      }
    });
  }

  bool Saw(std::string_view name) const {
    return std::ranges::any_of(
        seen_, [name](const std::string& path) { return path.find(name) != std::string::npos; });
  }

 private:
  void Seed() {
    const auto [language, progress] = GetParam();
    SeedPlain("LANGUAGE", std::string(language.name));
    if (progress == Progress::New) return;
    if (progress == Progress::Rich) {
      // Everything is within reach and nothing is bought yet.
      settings.Set(std::string(settings::kDebug.key), "true");
      SeedPlain("gold", 1.234567e23f);
      SeedPlain("ceocount", 599);
      for (const char* key : {"cash", "cashSuper"}) SeedPlain(key, 999);
      for (const char* key : {"count1", "counter1", "countTreasure"}) SeedPlain(key, 1);
      SeedPlain("tr_exp", 10);
      SeedPlain("count2", 10);
      SeedPlain("count4", 19);
      SeedPlain("count3", 29);
      SeedSecond("brick", 999'000.0);
      return;
    }
    for (const StoredEntry& entry : LateGame())
      storage.values[{entry.store, entry.key}] = *entry.value;
    SeedPlain("gold", 3.333333e38f);
    SeedPlain("ceocount", 1700);
    SeedPlain("tr_level", 9999);
    for (const char* key : {"cash", "cashSuper"}) SeedPlain(key, std::numeric_limits<int>::max());
    for (int i = 1; i <= Config::CITY_CNT; ++i) SeedPlain(Key("countCity", i), 92);
    for (int i = 0; i < Config::ANTIQUE_CNT; ++i) SeedSecond(Key("antiqueLv", i), 200);
    SeedSecond("ReviveCount", 9999);
    SeedSecond("ClickReviveCoefficient", 99'999'999);
    SeedSecond("DungeonCurrentLevel", 9991);
    SeedSecond("myGoldbar", 9.999999e14f);
  }

  void Follow(Route route) {
    for (const Step& step : route) {
      player().Wait(step.wait);
      if (!step.control.empty()) Tap(step.control);
    }
    const double patience = PatienceFor(route);
    route.emplace_back();
    for (double pause = kSettleSeconds; route.back().wait < patience; pause = 2) {
      Wait(pause);
      route.back().wait += pause;
      // A route that shows nothing new at once is not worth waiting on.
      if (!Look(route) && pause == kSettleSeconds && !StartsSomething(route)) return;
    }
  }

  static bool StartsSomething(const Route& route) {
    return route.size() > 1 && route[route.size() - 2].control.find("Can:") != std::string::npos;
  }

  // Queues a route through each control not tried yet. False when the screen has nothing new.
  bool Look(const Route& route) {
    bool fresh = false;
    for (const ScreenObject& object : player().Screen()) {
      fresh |= seen_.insert(FamilyOf(object.path)).second;
      if (!object.pressable || !tried_.insert(object.path).second) continue;
      fresh = true;
      if (++tries_[FamilyOf(object.path)] > kTriesPerFamily) continue;
      routes_.push_back(route);
      routes_.back().back().control = object.path;
    }
    if (!fresh) return false;
    CheckWholeScene();
    if (const char* folder = std::getenv("DROVIK_SHOTS")) {
      const auto [language, progress] = GetParam();
      Shot(std::string(folder) + "/" + std::string(language.code) + "_" +
           ToText(static_cast<int>(progress)) + "_" + Padded(++shots_, 3) + ".png");
    }
    return true;
  }

  std::deque<Route> routes_;
  std::set<std::string> seen_;
  std::set<std::string> tried_;
  std::map<std::string, int> tries_;
  int shots_ = 0;
};

TEST_P(EveryScreen, IsWholeAndItsTextsFit) {
  Explore();
  // The far ends of the game, to show that the search got there.
  for (const char* screen : {"Restart/", "SaveOption/", "EventCard", "FlyingCanReward/"}) {
    EXPECT_TRUE(Saw(screen)) << screen;
  }
  if (std::get<Progress>(GetParam()) != Progress::Rich) return;
  for (const char* screen :
       {"BetMsg/", "TrLvUpMsg/", "AwakeningPopup/", "Dungeon/", "ClickerGame/"}) {
    EXPECT_TRUE(Saw(screen)) << screen;
  }

  // Some popups and prizes come only by luck.
  for (const auto& [path, build] : SceneResources().templates()) SceneRoot().Spawn(path, build);
  CheckWholeScene();
}

std::string CaseName(const testing::TestParamInfo<EveryScreen::ParamType>& test) {
  constexpr const char* kNames[] = {"New", "Rich", "Largest"};
  const auto [language, progress] = test.param;
  return Replace(language.code, "-", "") + "_" + kNames[static_cast<int>(progress)];
}

INSTANTIATE_TEST_SUITE_P(Content, EveryScreen,
                         testing::Combine(testing::ValuesIn(kLanguages),
                                          testing::Values(Progress::New, Progress::Rich,
                                                          Progress::Largest)),
                         CaseName);

}  // namespace
}  // namespace drovik
