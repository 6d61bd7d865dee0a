#include "core/ui/prefeb_list.h"
#include "platform/engine/resources.h"
#include "platform/engine/services.h"
#include "screens/kit/dialog.h"
#include "screens/services/service_parts.h"
#include "screens/services/services.h"
#include "services/cloud_save.h"
#include "services/savecopy/option.h"
#include "services/savecopy/save_to_slot.h"

namespace drovik {
namespace {

using namespace kit;

constexpr float kWidth = 524;

SaveToSlot& AddSlot(Object& panel, Option& option, int index) {
  const Rect place{0, 234 - 100 * static_cast<float>(index), kWidth, 92};
  Object& row = AddSlab(panel, Key("Slot", index), place, Framed(kWhite, 18)).object();
  auto& slot = row.Add<SaveToSlot>(index);
  slot.OptScript = option;
  Object& badge = AddSlab(row, "Badge", {-226, 0, 52, 52}, Framed(kCream, 26)).object();
  slot.slotNumTxt = AddText(badge, "Number", badge.box().Inset(4), Dark(32));
  slot.msg = AddAmount(row, "Gold", {-76, 0, 234, 46}, "icons/coin");
  KeepToOneLine(*slot.msg);
  slot.saveBtn =
      AddTextButton(row, OPERATION(slot, OnClickSave), {98, 0, 100, 62}, kGreen, Tr("Saves_Save"));
  slot.loadBtn =
      AddTextButton(row, OPERATION(slot, OnClickLoad), {202, 0, 100, 62}, kBlue, Tr("Saves_Load"));
  slot.autoSaveMsg =
      AddText(row, "Playing", {150, 0, 200, 68}, Dark(22), Tr("Saves_Playing")).object();
  return slot;
}

CloudSave& AddCloudPanel(Object& panel) {
  Object& ground = AddSlab(panel, "Cloud", {0, -254, kWidth, 228}, Framed(kPaper, 20)).object();
  auto& cloud = ground.Add<CloudSave>();
  AddShowcase(ground, {-188, 42, 120, 116}, "icons/cloud");
  AddText(ground, "Title", {66, 82, 360, 36}, Dark(27, Align::Left), Tr("Cloud_Title"));
  cloud.lastSaveTxt = AddText(ground, "State", {66, 24, 360, 74}, Soft(22, Align::Left));
  AddCaptionedButton(ground, OPERATION(cloud, OnClickSave), {-126, -65, 244, 68}, kGreen,
                     "icons/arrow_up", Tr("Saves_Save"));
  cloud.loadButtonFromCloud =
      AddCaptionedButton(ground, OPERATION(cloud, OnClickLoad), {126, -65, 244, 68}, kBlue,
                         "icons/arrow_down", Tr("Saves_Load"));
  return cloud;
}

// Returns the confirming button.
Button& AddCloudQuestion(Object& window, CloudSave& cloud, Operation confirm,
                         std::string_view question, std::string_view answer) {
  const Dialog dialog = AddDialog(window, Tr("Cloud_Title"), "worried", Tr(question));
  dialog.AddLeft(OPERATION(cloud, OnClickConfirmCancel), kStone, Tr("Shell_Cancel"));
  return dialog.AddRight(std::move(confirm), kGreen, Tr(answer));
}

void BuildSaveOption(Object& window) {
  auto& option = window.Add<Option>();
  const Popup popup = AddPopup(window, {564, 780}, Tr("Option_Saves"));
  popup.AddClose(OPERATION(option, OnClickClose));
  AddText(popup.panel, "Explanation", {0, 320, kWidth - 20, 60}, Soft(21), Tr("Saves_Explanation"));
  for (int index = 0; index < TOTAL_SLOT_NUM; ++index) {
    option.saveSlots[index] = AddSlot(popup.panel, option, index);
  }
  CloudSave& cloud = AddCloudPanel(popup.panel);
  cloud.saveOption = window;

  option.comfirmWin = AddHidden(window, "ConfirmSlot");
  const Dialog dialog = AddDialog(*option.comfirmWin, Tr("Option_Saves"), "smile");
  option.confirmSaveTxt = dialog.message;
  dialog.AddLeft(OPERATION(option, CloseConfirmWin), kStone, Tr("Shell_Cancel"));
  dialog.AddRight(OPERATION(option, OnClickSaveOK), kGreen, Tr("Saves_Save"));

  cloud.confirmWin_save = AddHidden(window, "ConfirmCloudSave");
  cloud.savingBtn =
      AddCloudQuestion(*cloud.confirmWin_save, cloud, OPERATION(cloud, OnClickConfirmSave),
                       "Cloud_AskSave", "Saves_Save");
  cloud.confirmWin_load = AddHidden(window, "ConfirmCloudLoad");
  cloud.loadingBtn =
      AddCloudQuestion(*cloud.confirmWin_load, cloud, OPERATION(cloud, OnClickConfirmLoad),
                       "Cloud_AskLoad", "Saves_Load");
}

}  // namespace

void RegisterSaveCopies() {
  SceneResources().Register(PrefebList::Path(PrefebList::SaveOption), BuildSaveOption);
}

}  // namespace drovik
