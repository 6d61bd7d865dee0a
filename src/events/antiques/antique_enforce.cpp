/*
 * Draws one antique's row from the shared collection and turns presses into attempts to raise its
 * level. The button handlers only record the press; the frame step decides when an attempt is due
 * and calls Reinforce, which rolls, spends a copy, redraws the row and raises the event last, so
 * listeners find the new state.
 */
#include "events/antiques/antique_enforce.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/ui/messages.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/text/rich_text.h"
#include "platform/text/strings.h"
#include "platform/widgets/text.h"

namespace drovik {
namespace {

constexpr float kRepeatSeconds = 0.1f;
constexpr float kResultSeconds = 0.2f;

std::string Blue(const std::string& text) {
  return Colored(text, "blue");
}

}  // namespace

void AntiqueEnforce::Init(int myIndex, const Sprite& sprite) {
  index = myIndex;
  txt_title->SetText("<b>" + Tr("Antique" + Padded(index, 2)) + "</b><size=15> (max Lv200)</size>");
  img_icon->SetSprite(sprite);
}

void AntiqueEnforce::SetText() {
  const DataAntique& data = Game().d_Antique;
  const int level = data.GetAntiqueLv(index);
  const int copies = data._antiqueCnt[index];

  std::string description = Tr("AntiqueDes" + Padded(index, 2));
  // NextValue does not stop at the top level, so the step to the next value is left out there.
  if (level < DataAntique::kMaxLevel) {
    description += "\n" + Blue(Fixed(data.CurrentValue(index), 1) + "% -> " +
                               Fixed(data.NextValue(index), 1) + "%");
  }
  txt_lv->SetText(Key("Lv", level));
  txt_des->SetText(std::move(description));
  txt_cnt->SetText(Blue(ToText(copies) + " ") + "/ 1");
  txt_percent->SetText(
      Replace(Tr("AntiqueEnforcePercent"), "@", Fixed(data.ReinforcePercent(index), 1)));
  img_body->color = copies > 0 ? Config::C_AVAILABLE : kWhite;
}

void AntiqueEnforce::OnClickReinforce() {
  // Filling the timer lets the next frame act on the click without waiting out the interval.
  if (press_.Click()) _checkPressTime = kRepeatSeconds;
}

void AntiqueEnforce::Reinforce() {
  DataAntique& data = Game().d_Antique;
  Messages& messages = *Messages::Instance();
  if (data.GetAntiqueLv(index) == DataAntique::kMaxLevel) {
    messages.ShowDefaultMessage(Tr("AntiqueMax"), 1);
    SetText();
    return;
  }
  if (data._antiqueCnt[index] <= 0) return;

  PlayEffect("Upgrade");
  // Both sides are in tenths of a percent. At level 100 the chance is 70, so a roll up to 700
  // succeeds.
  const bool success = Random().Range(1.0f, 1000.0f) <= data.ReinforcePercent(index) * 10;
  if (success) data.AntiqueLvUp(index);
  messages.ShowDefaultMessage(
      success ? Colored(Tr("SucessReinforce"), "yellow") : Tr("FailReinforce"), kResultSeconds);
  --data._antiqueCnt[index];
  SetText();
  attempted.Raise(success);
}

void AntiqueEnforce::OnFrame() {
  _checkPressTime += Time().delta();
  // Take is asked only after the interval, so a press that comes too early stays pending.
  if (_checkPressTime < kRepeatSeconds || !press_.Take()) return;
  Reinforce();
  _checkPressTime = 0;
}

}  // namespace drovik
