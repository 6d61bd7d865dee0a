/*
 * Builds the rows in which workers are bought and the figures that stand for them on the pavement.
 * BuildWorkers puts one ItemManager on the menu panel first, because the helpers then store the
 * widgets they make in its arrays. The worker's number, `alba`, is the index that ties a row, a
 * figure and an animator together. Musicians also get a fever state, and their animators are
 * handed on to Fever.
 */
#include "screens/income/workers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/game_manager.h"
#include "core/ui/hold_to_repeat.h"
#include "income/alba_data.h"
#include "income/assets/total_asset.h"
#include "income/purchase_check.h"
#include "income/workers/item_manager.h"
#include "platform/engine/services.h"
#include "screens/income/shop_parts.h"
#include "screens/kit/figure.h"
#include "screens/kit/motion.h"
#include "screens/stage.h"
#include "screens/street_plan.h"
#include "tapping/click.h"
#include "tapping/fever.h"

namespace drovik {
namespace {

using namespace kit;

// Indexed by worker, and used both in the shop row and on the pavement. A worker added without an
// entry here would get a null pointer.
constexpr std::array<const char*, Config::ALBA_CNT> kExpressions{
    "cool",  "smile", "laugh", "happy",  "determined", "shocked", "smile",   "deadpan", "smug",
    "smile", "love",  "happy", "sleepy", "smug",       "happy",   "worried", "smile"};

// In the order in which Fever knows them.
constexpr std::array kMusicians{eAlbaType::rocker, eAlbaType::pianist, eAlbaType::fashion};

// Keeps a milestone's number legible on its mark, which is white until it is reached.
class MilestoneLabel final : public Component {
 public:
  MilestoneLabel(Image& mark, Text& label) : mark_(mark), label_(label) {}

 private:
  // Compares with exact white, so any other tint of the mark turns the number white.
  void OnLateFrame() override { label_->color = mark_->color == kWhite ? kInk : kWhite; }

  Ref<Image> mark_;
  Ref<Text> label_;
};

void AddMilestones(Object& row, AlbaLevelCheck& check) {
  for (int i = 0; const int level : AlbaLevelCheck::kMilestones) {
    const Rect place{-126 + 43 * static_cast<float>(i), -44, 40, 23};
    Image& mark = AddSlab(row, Key("Milestone", level), place, Framed(kWhite, 12, 2.5f));
    Text& label =
        AddText(mark.object(), "Level", mark.object().box(), Dark(17), std::to_string(level));
    mark.object().Add<MilestoneLabel>(mark, label);
    // Marks are stored in the order of kMilestones, and `i` also sets the place, so it may advance
    // only here, after its last use.
    check.img_check[i++] = mark;
  }
  check.txt_nextLvInfo = AddText(row, "Next", {147, -45, 230, 24}, Soft(17, Align::Right));
}

Object& AddWorkerRow(Object& list, ItemManager& shop, HoldToRepeat& hold, int alba) {
  Image& bar = AddRow(list, Key("Worker", alba));
  Object& row = bar.object();
  shop.albaBarImgs[alba] = bar;
  AddPortrait(AddThumbnail(row), {0, 3, 108, 112}, WorkerBody(alba), kExpressions[alba]);
  shop.levelInfos[alba] = AddText(row, "Level", RowTextPlace(40, 32, 130), Dark(26, Align::Left));
  shop.costInfos[alba] = AddText(row, "Cost", RowTextPlace(-3, 52, 132), Dark(23, Align::Left));
  AddMilestones(row, shop.albalLvCheck[alba]);

  Button& buy = AddTextButton(row, OPERATION(shop, PurchaseAlba, alba), {201, 13, 128, 76}, kGreen,
                              Tr("AlbaLevelUp"));
  hold.Bind(buy, [&shop, alba] { shop.PurchaseAlba(alba); });
  FollowTint(buy, bar);

  // The first worker has no lock, so the locks are shifted by one: worker 3 uses albaLocks[2].
  if (alba > 0) {
    const LockCover cover = AddLockCover(row, {}, {});
    ItemManager::Lock& lock = shop.albaLocks[alba - 1];
    lock.cover = cover.object;
    lock.name = cover.title;
    lock.condition = cover.condition;
  }
  return row;
}

// In a fever the musician hops and sways, and notes rise from the instrument.
void AddPerformance(Animator& animator, const Figure& figure) {
  // A child of the figure's object and not of its pose, so the hop and the lean do not carry the
  // note along.
  Object& note = AddSprite(figure.object, "Note", {0, 0, 90, 90}, "icons/music").object();
  note.alpha = 0;
  const auto play = [figure, &note, first = figure.body.sprite()](float progress) {
    // Four slots of 0.2 seconds each: first, second, first, second frame.
    figure.body.SetSprite(static_cast<int>(progress * 4) % 2 ? first + "_b" : first);
    figure.SetExpression("laugh");
    figure.pose.rotation = 9 * Wave(progress);
    // The absolute value makes two hops of one wave: at 0.25 and at 0.75 the figure is 26 up,
    // leaning 9 one way and then 9 the other.
    figure.pose.position.y = 26 * std::abs(Wave(progress));
    note.position = {70 + 24 * Wave(progress), 230 + 150 * progress};
    note.alpha = 1 - progress * progress;
  };
  // The idle pose resets rotation, face and body but not these two values, so without this step
  // the figure could stay in mid-hop with a note beside it.
  const auto settle = [figure, &note](float /*progress*/) {
    figure.pose.position.y = 0;
    note.alpha = 0;
  };
  animator.AddState({.name = "Fever", .seconds = 0.8f, .loop = true, .pose = play});
  animator.AddState({.name = "Settle", .seconds = 0.05f, .pose = settle, .next = "Idle"});
  animator.AddBool("Fever", "Fever", "Settle");
}

void AddFigures(Stage& stage, ItemManager& shop) {
  std::array<int, Config::ALBA_CNT> back_to_front{};
  std::iota(back_to_front.begin(), back_to_front.end(), 0);
  // Higher feet are farther back and are added first, so that nearer figures come later and cover
  // them. Equal heights keep the order of their numbers.
  std::ranges::stable_sort(back_to_front, std::greater{},
                           [](int alba) { return plan::kWorkerFeet[alba].y; });

  std::array<Animator*, Config::ALBA_CNT> animators{};
  for (const int alba : back_to_front) {
    const Vec2 feet = plan::kWorkerFeet[alba];
    Object& spot = AddHidden(stage.pavement, Key("Hired", alba), {feet.x, feet.y, 0, 0});
    // SpringUp ends by setting its object's scale to 1. It sits on the spot, because on the figure
    // it would wipe out kWorkerScale.
    spot.Add<SpringUp>();
    shop.albaObjects[alba] = spot;
    const Figure figure =
        AddFigure(spot, "Figure", {}, plan::kWorkerScale, WorkerBody(alba), kExpressions[alba]);
    // Worker 0 loops in 3.1 seconds and worker 10 in 4.4, so neighbours drift out of step.
    animators[alba] = &AddIdle(figure, 3.1f + 0.13f * static_cast<float>(alba));
    if (std::ranges::count(kMusicians, static_cast<eAlbaType>(alba)) > 0) {
      AddPerformance(*animators[alba], figure);
    }
  }
  for (int seat = 0; const eAlbaType musician : kMusicians) {
    // Click and its m_Fever must exist before this runs.
    Game().click->m_Fever->m_AlbasAnimator[seat++] = *animators[static_cast<int>(musician)];
  }
}

}  // namespace

void BuildWorkers(Stage& stage, TotalAsset& assets) {
  Object& panel = PanelOf(stage, eMainMenu::m_Alba);
  auto& shop = panel.Add<ItemManager>();
  auto& hold = panel.Add<HoldToRepeat>();
  assets.itemManager = shop;
  shop.incomeStyle = kIncomeStyle;
  Object& list = AddList(panel, "List", panel.box()).content();
  for (int alba = 0; alba < Config::ALBA_CNT; ++alba) {
    assets.albas[alba] = AddWorkerRow(list, shop, hold, alba).Add<PurchaseCheck>();
  }
  AddFigures(stage, shop);
}

}  // namespace drovik
