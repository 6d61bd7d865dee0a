/*
 * Builds the achievements window and furnishes its rows. BuildAchievementBoard creates the popup
 * and a scroll view whose content is tall enough for every row but starts empty;
 * BuildAchievementItem turns a row object it is given into a finished entry. The parts that change
 * are stored in Achievement and AchievementItem.
 */
#include "core/sound_manager.h"
#include "events/achievements/achievement.h"
#include "events/achievements/achievement_item.h"
#include "platform/engine/services.h"
#include "platform/engine/tween.h"
#include "screens/events/collections.h"
#include "screens/kit/panels.h"

namespace drovik {
namespace {

// Positions count from the middle of the content, so the first row lies half a pitch below its
// top. With 10 rows of 100, the height would be 1000 and the row's middle at 450.
constexpr float kRowsHeight = Achievement::kRowPitch * AchievementData::kCount;
// Of the first row; the board moves the others down.
constexpr Rect kRow{0, (kRowsHeight - Achievement::kRowPitch) / 2, kit::kRowWidth, 94};

void AddRewardButton(AchievementItem& item) {
  Button& button =
      kit::AddButton(item.object(), OPERATION(item, OnClickReward), {186, 0, 160, 74}, kit::kGreen);
  item.rewardBtn = button;
  Object& face = button.object();
  // Both mana icons share this spot, and the progress text spans the icon and the amount, so these
  // are alternatives to be switched between.
  constexpr Rect kIcon{-34, 2, 44, 44};
  item.rewardIcon1 = kit::AddSprite(face, "Mana", kIcon, "icons/mana");
  item.rewardIcon2 = kit::AddSprite(face, "GoldenMana", kIcon, "icons/golden_mana");
  item.rewardCnt = kit::AddText(face, "Reward", {24, 2, 70, 48}, kit::Outlined(32));
  item.conditionTxt = kit::AddText(face, "Progress", {0, 1, 148, 58}, kit::Light(20));
}

}  // namespace

void BuildAchievementItem(Object& row) {
  row.position = kRow.middle();
  row.size = kRow.size();
  AchievementItem& item = row.Add<AchievementItem>();
  item.body = row.Add<Image>(kit::Framed(kWhite, 18));
  item.affordable = Config::C_AVAILABLE;
  item.disabled = {0.44f, 0.42f, 0.54f, 1};

  item.pic = kit::AddSprite(row, "Icon", {-228, 0, 76, 76}, {});
  item.description =
      kit::AddText(row, "Description", {-42, 17, 280, 50}, kit::Dark(22, Align::Left));
  for (int i = 0; i < AchievementData::kLevels; ++i) {
    // Stars stand 27 apart from the left: -170, -143, -116 and so on.
    const float x = -170 + 27 * static_cast<float>(i);
    item.levelImages[i] = kit::AddSprite(row, Key("Level", i + 1), {x, -24, 28, 28}, "icons/star");
  }
  item.bar = kit::AddGauge(row, "Gauge", {28, -25, 136, 18}, kit::kGreen);
  // The button covers this until all levels are claimed.
  kit::AddSprite(row, "Trophy", {186, 0, 60, 60}, "icons/trophy");
  AddRewardButton(item);

  // The level indexes levelImages directly, so it counts from 0 and must stay below kLevels,
  // although the stars' names count from 1.
  item.claimed.Add(row, [&item](int level) {
    PlayEffect("Reward");
    tween::PunchScale(item.levelImages[level]->object(), {1.2f, 1.2f}, 0.4f);
  });
}

void BuildAchievementBoard(Object& window) {
  Achievement& board = window.Add<Achievement>();
  const kit::Popup popup = kit::AddPopup(window, {584, 880}, Tr("Achievement_Title"));
  kit::Clicky(popup.AddClose(OPERATION(board, OnClickClose)));
  board.achiSumTxt = kit::AddAmount(popup.panel, "LevelSum", {0, 378, 156, 44}, "icons/trophy");

  Object& viewport = popup.panel.AddChild("List", Rect::FromEdges(-280, -424, 280, 348));
  // The view is 348 + 424 = 772 high; rows beyond that are reached by scrolling.
  board.scroll = viewport.AddChild("Rows", {0, 0, kit::kRowWidth, kRowsHeight});
  viewport.Add<ScrollView>(ScrollView::Axis::Vertical).SetContent(*board.scroll);
}

}  // namespace drovik
