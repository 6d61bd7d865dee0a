#include "screens/income/training.h"

#include "core/game_manager.h"
#include "income/training/alba_training.h"
#include "income/training/alba_training_slot.h"
#include "platform/engine/services.h"
#include "screens/income/shop_parts.h"
#include "screens/kit/figure.h"
#include "screens/kit/motion.h"
#include "screens/stage.h"

namespace drovik {
namespace {

using namespace kit;

constexpr float kSlotHeight = 252;
constexpr Vec2 kCard{260, 92};

// Sweat has no upper limit. Its figures shrink while they stay readable, and are cut short after.
constexpr TextStyle Shrinking(TextStyle style) {
  style.smallest = 0.5f;
  return style;
}

void AddHeading(Object& row, AlbaTrainingSlot& slot, int alba) {
  AddBust(AddSlab(row, "Face", {-220, 71, 88, 88}, Framed(kSky, 14)).object(), WorkerBody(alba),
          "determined");
  slot.txt_albaName = AddText(row, "Name", {-47, 100, 240, 30}, Dark(24, Align::Left));
  slot.txt_totalExpAmount =
      AddText(row, "Sweat", {-47, 70, 240, 28}, Shrinking(Dark(22, Align::Left)));
  slot.txt_time = AddText(row, "Time", {-47, 43, 240, 24}, Dark(18, Align::Left));

  Button& automatic = AddTintedButton(row, OPERATION(slot, OnAutoBtnClick), {114, 73, 72, 72});
  slot.btn_autoBtn = automatic;
  slot.autoTrueColor = kGold;
  automatic.label =
      AddText(automatic.object(), "Label", {0, -9, 62, 26}, Dark(20), Tr("TrainingAuto"));
  slot.img_autoMark = AddSlab(automatic.object(), "Lamp", {0, 16, 18, 18}, Framed(kWhite, 9, 2.5f));

  slot.img_getExpBtnEffect = AddSlab(row, "Glow", {210, 73, 116, 82}, Flat(kGold, 21));
  Button& start = AddTintedButton(row, OPERATION(slot, OnGetExpBtnClick), {210, 73, 106, 72});
  slot.btn_getExpBtn = start;
  AddSprite(start.object(), "Icon", {0, 16, 28, 28}, "icons/sweat").object().Add<Bob>(2.0f, 0.8f);
  slot.txt_getExpAmount = AddText(start.object(), "Gain", {0, -12, 94, 28}, Shrinking(Dark(23)));
}

void AddGaugeLine(Object& row, AlbaTrainingSlot& slot) {
  slot.img_gageBar = AddGauge(row, "Gauge", {0, 1, 528, 34}, kTeal);
  slot.txt_gageBarMsg = AddText(row, "Doing", {-44, 1, 404, 28}, Outlined(19, Align::Left));
  slot.txt_gageBarTime =
      AddText(row, "Left", {206, 1, 84, 28}, Shrinking(Outlined(19, Align::Right)));
}

// Returns the price.
Text& DressLevelButton(Button& button) {
  AddSprite(button.object(), "Icon", {0, 17, 26, 26}, "icons/sweat");
  button.label = AddText(button.object(), "Price", {0, -11, 88, 30}, Shrinking(Outlined(22)));
  return *button.label;
}

void AddLevelCards(Object& row, AlbaTrainingSlot& slot) {
  constexpr Rect kButton{74, 0, 100, 74};
  constexpr float kTextX = -50;
  constexpr float kTextWidth = 142;

  Object& exp = AddSlab(row, "Exp", {-134, -69, kCard.x, kCard.y}, Framed(kCream, 14)).object();
  AddText(exp, "Caption", {kTextX, 14, kTextWidth, 26}, Dark(19), Tr("TrainingGain"));
  slot.txt_expLv = AddText(exp, "Step", {kTextX, -13, kTextWidth, 28}, Shrinking(Dark(22)));
  Button& exp_up = AddTintedButton(exp, OPERATION(slot, ExpUpClick), kButton);
  exp_up.pressed.Add(slot, [&slot] { slot.ExpUpButtonDown(); });
  exp_up.released.Add(slot, [&slot] { slot.ExpUpButtonUp(); });
  slot.btn_expUp = exp_up;
  slot.txt_expLvCost = DressLevelButton(exp_up);

  Image& gps = AddSlab(row, "Gps", {134, -69, kCard.x, kCard.y}, Framed(kWhite, 14));
  slot.img_gpsUpBg = gps;
  slot.txt_gpsLv = AddText(gps.object(), "Step", {kTextX, 0, kTextWidth, 56}, Shrinking(Dark(19)));
  Button& gps_up = AddTintedButton(gps.object(), OPERATION(slot, GpsUpClick), kButton);
  gps_up.pressed.Add(slot, [&slot] { slot.GpsUpButtonDown(); });
  gps_up.released.Add(slot, [&slot] { slot.GpsUpButtonUp(); });
  slot.btn_gpsUp = gps_up;
  slot.txt_gpsLvCost = DressLevelButton(gps_up);
}

void AddLock(Object& row, AlbaTrainingSlot& slot, int alba) {
  Object& cover = AddSlab(row, "Lock", row.box(), Framed(kSlate, 18)).object();
  cover.Add<Blocker>();
  AddBust(AddSlab(cover, "Face", {-178, 0, 140, 140}, Framed(kStone, 18)).object(),
          WorkerBody(alba), "sleepy");
  AddSprite(cover, "Icon", {-114, -58, 68, 68}, "icons/lock");
  slot.obj_lock = cover;
  slot.txt_lockText = AddText(cover, "Condition", {92, 0, 330, 90}, Light(26));
}

}  // namespace

void BuildTraining(Stage& stage) {
  Object& panel = PanelOf(stage, eMainMenu::m_Training);
  auto& training = stage.managers.AddChild("AlbaTraining").Add<AlbaTraining>();
  Game().albaTraining = training;
  training.albaPanel = panel;

  const ShopFrame frame = AddShopFrame(panel, 54);
  training.txt_totalBuff = AddText(frame.board, "Total", frame.board.box().Inset(10), Light(24));
  for (int alba = 0; alba < AlbaTraining::kSlots; ++alba) {
    Object& row = AddRow(frame.rows, Key("Trainee", alba), kSlotHeight).object();
    auto& slot = row.Add<AlbaTrainingSlot>(alba);
    training.slots[alba] = slot;
    AddHeading(row, slot, alba);
    AddGaugeLine(row, slot);
    AddLevelCards(row, slot);
    AddLock(row, slot, alba);
  }
}

}  // namespace drovik
