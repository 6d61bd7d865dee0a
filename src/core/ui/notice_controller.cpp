/*
 * Runs the main screen's red dots from a table of thresholds, one price per category. Purchases
 * and sales write the thresholds, either as the lowest of a list or as the price of the first item
 * not yet owned, and a routine started in OnStart compares them with the gold every half second. A
 * threshold of 0 takes a dot out of that comparison, so whoever writes the 0 must leave the dot as
 * it should stay. The same pass refreshes the remodelling text and marks and the antique marks
 * from the game's state.
 */
#include "core/ui/notice_controller.h"

#include <algorithm>
#include <limits>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/widgets/text.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr float kCheckSeconds = 0.5f;
constexpr int kFirstMarkedPlanet = 2;
constexpr int kInventoryMarkSeen = 2;

std::string RemodelingKey(int building) {
  return Key("Remodeling_", building);
}

// In percent of the current step's goal.
std::string RemodelingProgress(const DataRemodeling& data) {
  // Must come before the lookup, since past the last step there is no goal to divide by.
  if (data._type == DataRemodeling::REMODELING_MAX) return "100";
  const double goal = Config::REMODELING_GOAL[data._type];
  // The clamp keeps the result between 0 and 100: with a goal of 200, 50 bricks give 25 and 300
  // bricks still give 100.
  const auto bricks = static_cast<float>(std::clamp(data._brick, 0.0, goal));
  return Fixed(bricks / static_cast<float>(goal) * 100, 1);
}

// The achievements go by these marks, which outlast a revival.
void MarkOwnedPlanets() {
  for (int planet = kFirstMarkedPlanet; planet < Config::PLANET_CNT; ++planet) {
    const std::string key = Key("Planets", planet);
    // Writes only while the mark is 0, so a planet that is no longer owned keeps the mark it once
    // got.
    if (PlainStore().GetInt(key) == 0) PlainStore().SetInt(key, GameSave().isBoughtPlanets[planet]);
  }
}

}  // namespace

void NoticeController::OnCreate() {
  if (!ClaimSlot(*this)) object().Destroy();
}

void NoticeController::OnStart() {
  StartRoutine(Cor_NoticeImgCheck());
  MarkOwnedPlanets();

  // The inventory is pointed out only in the very first scene.
  inventoryOpenMark->SetShown(PlainStore().GetInt("inventoryOpen", 1) != kInventoryMarkSeen);
  PlainStore().SetInt("inventoryOpen", kInventoryMarkSeen);
  // Also commits the planet marks written above.
  PlainStore().Flush();
}

void NoticeController::ShowMarks(std::span<const Ref<Object>> marks, bool on) {
  for (const Ref<Object>& mark : marks) mark->SetShown(on);
}

void NoticeController::SetMinPrice(Category category, std::span<const float> prices) {
  // An empty list leaves the largest float, not 0, so the dot stays under the routine's control
  // and is off for smaller amounts of gold.
  float lowest = std::numeric_limits<float>::max();
  for (const float price : prices) lowest = std::min(lowest, price);
  minPrices[category] = lowest;
}

template <typename Price>
void NoticeController::SetFirstUnowned(Category category, std::span<const int> counts,
                                       Price price) {
  // Stops at the first gap: counts of 3, 1, 0, 2 give index 2, and the item owned after it plays
  // no part.
  int index = 0;
  while (index < std::ssize(counts) && counts[index] > 0) ++index;
  minPrices[category] = index < std::ssize(counts) ? price(index) : 0;
  // When everything is owned the threshold is 0 and the routine skips this dot, so it has to be
  // put out here. Otherwise the next pass lights it again if the gold suffices.
  if (index > 0) noticeImgs[category]->Hide();
}

void NoticeController::Rescan(Category category) {
  const Save& save = GameSave();
  const auto scan = [&](std::span<const int> counts, auto price) {
    SetFirstUnowned(category, counts, price);
  };
  switch (category) {
    case kBuilding:
      return scan(save.counter, [&](int i) { return save.RealEstatePurchaseCosts(i); });
    case kPicture:
      return scan(save.counterp, [&](int i) { return save.ArtPurchaseCosts(i); });
    case kAlba20:
      return scan(save.alba20Level, [&](int i) { return save.Alba20PurchaseCosts(i); });
    case kMna:
      return scan(save.counterM, [&](int i) { return save.CompanyPurchaseCosts(i); });
    case kCity:
      return scan(save.lv_city, [](int i) { return Config::CITY_COSTS[i]; });
    case kPlanet:
      return scan(save.isBoughtPlanets, [](int i) { return Config::PLANETS_COST[i]; });
    default:
      return;
  }
}

Routine NoticeController::Cor_NoticeImgCheck() {
  for (;;) {
    for (int category = 0; category < kCategoryCount; ++category) {
      const float price = minPrices[category];
      if (price != 0) noticeImgs[category]->SetShown(Game().click->totalGold >= price);
    }
    UpdateRemodelingText();
    co_await Wait(kCheckSeconds);
  }
}

void NoticeController::UpdateRemodelingText() {
  txt_remodelingState->SetText("(" + RemodelingProgress(Game().d_Remodeling) + "%)");
  // Overrides what RemodelingMarkOn and RemodelingMarkOff set, so their effect lasts only until
  // the next pass.
  ShowMarks(remodelingMarks, GetRemodelingNoticeEnable());
  ShowMarks(antiqueMarks, Game().d_Antique._drawAdCooltime <= 0);
}

bool NoticeController::GetRemodelingNoticeEnable() const {
  const DataRemodeling& data = Game().d_Remodeling;
  return !data.AllStepsDone() && HasBuildingFor(data._type);
}

bool NoticeController::HasBuildingFor(int step) {
  // Steps below LAND_CNT double as building indexes; later steps need no record.
  return step >= Config::LAND_CNT || SecondStore().GetBool(RemodelingKey(step));
}

void NoticeController::RemodelingAvailable(int building) {
  const std::string key = RemodelingKey(building);
  // Returning early lights the marks only the first time a building is recorded.
  if (SecondStore().GetBool(key)) return;
  SecondStore().SetBool(key, true);
  SecondStore().Flush();
  RemodelingMarkOn();
}

}  // namespace drovik
