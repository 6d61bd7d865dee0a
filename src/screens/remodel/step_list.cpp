#include "screens/remodel/step_list.h"

#include "core/game_manager.h"
#include "platform/engine/services.h"
#include "remodel/remodeling.h"
#include "remodel/remodeling_slot.h"
#include "screens/income/shop_parts.h"
#include "screens/kit/figure.h"

namespace drovik {
namespace {

using namespace kit;

constexpr float kBannerHeight = 170;

// Opens the list at the current step, which may be far down.
class RevealCurrentStep final : public Component {
 private:
  void OnEnable() override { pending_ = true; }
  void OnLateFrame() override {
    if (!std::exchange(pending_, false)) return;
    auto& list = *object().Get<ScrollView>();
    const int step = std::min(Game().d_Remodeling._type, DataRemodeling::REMODELING_MAX - 1);
    list.Reveal(*list.content().children()[step]);
  }

  bool pending_ = false;
};

void FillBanner(Object& banner, Remodeling& steps) {
  AddSprite(banner, "Yard", banner.box(), "remodel/banner");
  // The rules leave these two as they are once every step is done.
  steps.img_building = AddSprite(banner, "Building", {-178, 4, 104, 156},
                                 steps.PictureAfter(DataRemodeling::REMODELING_MAX - 1));
  steps.txt_building = AddText(banner, "Progress", {122, 38, 270, 64}, Outlined(54), "100%");
  AddIdle(AddFigure(banner, "Drovik", {-70, -76}, 0.42f, "remodel/drovik"));

  Object& sign = AddSlab(banner, "Sign", {122, -36, 280, 70}, Framed(kCream)).object();
  steps.remodelingEffect = AddText(sign, "Total", {0, 12, 260, 32}, Dark(24));
  AddText(sign, "Meaning", {0, -16, 260, 24}, Soft(18), Tr("GPSBonusBuff"));
}

void AddProgress(Object& row, RemodelingSlot& slot) {
  Object& part = row.AddChild("Current");
  slot.obj_gage = part;
  const Rect place = RowTextPlace(-26, 38, 130);
  slot.img_gageFill = AddGauge(part, "Gauge", place, kAmber);
  slot.txt_gage = AddText(part, "Percent", place, Outlined(22));
  // The whole row is the button; this only says so.
  Object& go = AddSlab(part, "Go", {202, -26, 124, 56}, Raised(kGreen)).object();
  AddText(go, "Label", {0, 2, 108, 40}, Outlined(24), Tr("RemodelingEnter"));
}

void AddReward(Object& row, RemodelingSlot& slot) {
  Object& part = row.AddChild("Complete");
  slot.obj_complete = part;
  slot.txt_complete = AddText(part, "Reward", RowTextPlace(-26, 56, 204), Dark(22, Align::Left));
  AddSprite(part, "Tick", {236, -26, 52, 52}, "icons/check");
}

void AddLock(Object& row, RemodelingSlot& slot, const Rect& icon) {
  Object& cover = AddSlab(row, "Lock", row.box(), Framed(kSlate, 18)).object();
  cover.Add<Blocker>();
  slot.obj_lock = cover;
  slot.img_lockHouse = AddSprite(AddThumbnail(cover, kStone), "Icon", icon, {});
  slot.img_lockHouse->color = kStone;
  slot.txt_lockCondition =
      AddText(cover, "Condition", RowTextPlace(0, 116, 204), Light(21, Align::Left));
  AddSprite(cover, "Padlock", {236, 0, 52, 52}, "icons/lock");
}

void AddSlot(Object& list, Remodeling& steps, int step) {
  Object& holder = list.AddChild(Key("Step", step), {0, 0, kRowWidth, 130});
  auto& slot = holder.Add<RemodelingSlot>(step);
  steps._slots[step] = slot;
  slot.remodeling = steps;

  Object& row = Clicky(AddHotspot(holder, OPERATION(slot, OnButtonClick), holder.box())).object();
  slot.img_main = row.Add<Image>(Framed(kWhite, 18));
  const Rect icon = BuildingIconPlace(step % Config::LAND_CNT);
  slot.img_icon = AddSprite(AddThumbnail(row), "Icon", icon, {});
  slot.img_title = AddSlab(row, "Title", RowTextPlace(32, 42, 264), Framed(kWhite, 12));
  slot.txt_name =
      AddText(slot.img_title->object(), "Name", {0, 0, 380, 34}, Outlined(24, Align::Left));
  AddProgress(row, slot);
  AddReward(row, slot);
  slot.obj_notice = AddNoticeMark(row, {262, 53});
  AddLock(holder, slot, icon);
}

}  // namespace

void BuildStepList(Remodeling& steps) {
  steps.ing_bg = kWhite;
  steps.ing_title = kAmber;
  steps.complete_bg = Color::Hex(0xdff2d0);
  steps.complete_title = kTeal;

  const ShopFrame frame = AddShopFrame(steps.object(), kBannerHeight);
  FillBanner(frame.board, steps);
  for (int step = 0; step < DataRemodeling::REMODELING_MAX; ++step)
    AddSlot(frame.rows, steps, step);
  frame.rows.parent()->Add<RevealCurrentStep>();
}

}  // namespace drovik
