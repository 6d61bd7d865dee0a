/*
 * Draws the goblin's rare items, finds their can contents and grants them into the save. One id
 * stands for an item throughout: a draw returns it, GetSeletedItem turns it into a resource name
 * and GetRareItem grants it, so a caller must keep the id between showing and paying. Of the
 * granting functions, only GetRareItem saves.
 */
#include "events/goblin/rare_item.h"

#include <algorithm>
#include <span>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/ui/prefeb_list.h"
#include "income/alba_data.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"
#include "platform/text/strings.h"

namespace drovik::RareItem {
namespace {

using namespace BonusItem_Rare;

enum Mode { kCoupons, kDressesAndRooms, kPets };
// A level's position here is its Mode, so the order matters. Level 30 has position 3, one past
// kPets.
constexpr std::array kModeLevels{2, 10, 20, 30};

// The coupon counts lie in one array with a block of slots for each worker, so the quotient is the
// number of workers.
constexpr int kCouponWorkers = Config::RARE_ITEM_TOTAL_COUPON / Save::kCouponSlotsPerAlba;
constexpr std::string_view kCouponResources[] = {PrefebList::RareItem_Coupon_1UP,
                                                 PrefebList::RareItem_Coupon_5UP,
                                                 PrefebList::RareItem_Coupon_10UP};

struct Collection {
  int first, last;
  Save::ItemType type;
  // The first item's name is the term of this prefix and number; the free items come before it.
  std::string_view term;
  int first_number;

  bool Holds(int id) const { return id >= first && id <= last; }
  int Draw() const { return Random().Range(first, last + 1); }
};
// Outfit id 12 is slot 2, counted from DRESS_1 = 10, and its name is the "cloth" term number 6 + 2
// = 8.
constexpr Collection kRareDresses{DRESS_1, DRESS_5, Save::kDress, "cloth", 6};
constexpr Collection kRareRooms{ROOM_1, ROOM_11, Save::kRoom, "bg", 7};
constexpr Collection kRarePets{PET_1, PET_6, Save::kPet, "pet", 1};

bool IsCoupon(int id) {
  return id >= COUPON_1UP && id <= COUPON_10UP;
}

void AddOne(std::span<int> counts, int entry) {
  // An entry outside the array is counted at its nearest end, so it cannot write out of bounds.
  int& count = counts[std::clamp(entry, 0, static_cast<int>(counts.size()) - 1)];
  count = SaturatingAdd(count, 1);
}

std::string Grant(int id) {
  if (IsCoupon(id)) {
    const int worker = Random().Range(0, kCouponWorkers);
    AddCoupon(worker, id);
    // The coupon ids 0, 1 and 2 are shown as 1, 2 and 3, the levels they are worth.
    return AlbaData::ALBA_NAMES(worker) + Replace(Tr("U528"), "#", std::to_string(id + 1));
  }
  for (const Collection& collection : {kRareDresses, kRareRooms, kRarePets}) {
    if (!collection.Holds(id)) continue;
    const int slot = id - collection.first;
    AddRareItem(collection.type, slot);
    return Replace(Tr("U529"), "00", Tr(Key(collection.term, collection.first_number + slot)));
  }
  Log(std::to_string(id));
  return "???";
}

}  // namespace

int GetMode() {
  // Level 20 is found at position 2. For a level not in the list, find returns the end, whose
  // distance is 4.
  return static_cast<int>(std::ranges::find(kModeLevels, GameSave().tr_level) -
                          kModeLevels.begin());
}

int GetCoupon() {
  const float draw = Random().Range(0.0f, 1.0f);
  if (draw < Config::RARE_ITEM_COUPON_10UP) return COUPON_10UP;
  // The two shares are added because the draw has already passed the first: with 0.1 and 0.3, a
  // draw of 0.25 gives the 5UP coupon.
  if (draw < Config::RARE_ITEM_COUPON_10UP + Config::RARE_ITEM_COUPON_5UP) return COUPON_5UP;
  return COUPON_1UP;
}

int GetDressAndRoom() {
  // The even chance is between the kinds, not the items, so a given one of the 5 outfits comes up
  // more often than a given one of the 11 rooms.
  return Random().Range(0.0f, 1.0f) < 0.5f ? kRareDresses.Draw() : kRareRooms.Draw();
}

int GetPet() {
  return kRarePets.Draw();
}

int GetItemIdx(bool all) {
  constexpr std::array kDraws{GetCoupon, GetDressAndRoom, GetPet};  // by Mode
  const int mode = GetMode();
  if (!all && mode <= kPets) return kDraws[mode]();
  // Chooses evenly among the kinds up to the present mode. Level 10 has mode 1, so the range is 0
  // to 1: coupons, or outfits and rooms. Higher modes are cut to kPets, which keeps the index
  // inside kDraws.
  return kDraws[Random().Range(0, std::min<int>(mode, kPets) + 1)]();
}

std::string GetSeletedItem(int idx) {
  if (IsCoupon(idx)) return std::string(kCouponResources[idx]);
  if (kRareDresses.Holds(idx)) return std::string(PrefebList::RareItem_Dress);
  if (kRareRooms.Holds(idx)) return std::string(PrefebList::RareItem_Room);
  if (kRarePets.Holds(idx)) return PrefebList::RareItem_Pet(idx - PET_1 + 1);
  return {};
}

std::string GetRareItem(int itemIdx) {
  const std::string text = Grant(itemIdx);
  GameSave().SaveItemData();
  return text + "\n" + Tr("U317");
}

void AddCoupon(int id, int type) {
  // For worker 2 and a 5UP coupon, the entry is two whole blocks plus 1.
  AddOne(GameSave().itemData_LvUpCoupon, id * Save::kCouponSlotsPerAlba + type);
}

std::span<int> CountsOf(int type) {
  Save& save = GameSave();
  if (type == Save::kDress) return save.itemData_Dress;
  if (type == Save::kRoom) return save.itemData_Room;
  if (type == Save::kPet) return save.itemData_Pet;
  return {};
}

void AddRareItem(int type, int id) {
  const std::span<int> counts = CountsOf(type);
  // AddOne needs at least one entry, since clamping to an empty array's last index of -1 would be
  // undefined. An unknown type is therefore ignored.
  if (!counts.empty()) AddOne(counts, id);
}

}  // namespace drovik::RareItem
