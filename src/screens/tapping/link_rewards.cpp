/*
 * Fills a shelf with reward rows, each with a claim button that calls Items and a cover that says
 * the reward is claimed. Items receives the four covers, one for each reward.
 */
#include "screens/tapping/link_rewards.h"

#include "platform/engine/services.h"
#include "screens/kit/panels.h"
#include "tapping/items.h"

namespace drovik {
namespace {

using namespace kit;

constexpr int kRows = 4;

// Goes below the rows that are already there. Returns the cover.
Object& AddLinkRow(Object& shelf, Operation claim, Sprite icon, const char* title,
                   const char* reward) {
  const float height = shelf.size.y / kRows;
  // The number of children is the row's index, so the shelf has to be empty at first. On a shelf
  // 400 high the rows are centred at 150, 50, -50 and -150; a fifth would fall below the edge.
  const float y = (kRows / 2.0f - 0.5f - static_cast<float>(shelf.children().size())) * height;
  Object& row =
      AddSlab(shelf, title, {0, y, shelf.size.x, height - 6}, Framed(kWhite, 18)).object();
  AddSprite(row, "Icon", {-224, 0, 56, 56}, std::move(icon));
  AddText(row, "Title", {-36, 15, 290, 32}, Dark(24, Align::Left), Tr(title));
  AddText(row, "Reward", {-36, -16, 290, 28}, Soft(19, Align::Left), Tr(reward));
  const Rect place{186, 0, 140, 60};
  Clicky(AddTextButton(row, std::move(claim), place, kGreen, Tr("Link_Claim")));

  // Has the same place as the button and is added after it, so it hides the button, and its
  // Blocker keeps clicks from getting through while it is shown.
  Object& cover = AddSlab(row, "Claimed", place, Framed(kPaper)).object();
  cover.Add<Blocker>();
  AddSprite(cover, "Tick", {0, 12, 28, 28}, "icons/check");
  AddText(cover, "Thanks", {0, -14, 126, 24}, Soft(19), Tr("Link_Claimed"));
  return cover;
}

}  // namespace

void AddLinkRewards(Object& shelf, Items& items) {
  items.rateClose =
      AddLinkRow(shelf, OPERATION(items, Rate), "icons/star", "Link_Rate", "Link_RateReward");
  items.friendClose = AddLinkRow(shelf, OPERATION(items, FriendSoge), "icons/chat", "Link_Friend",
                                 "Link_FriendReward");
  items.likeFacebookClose = AddLinkRow(shelf, OPERATION(items, OnClickLikeFacebook), "icons/heart",
                                       "Link_Like", "Link_ManaReward");
  items.linkKestruneClose = AddLinkRow(shelf, OPERATION(items, OnClickLinkKestrune),
                                       "icons/gamepad", "Link_OtherGame", "Link_ManaReward");
}

}  // namespace drovik
