#include "screens/core/leaving.h"

#include "core/ui/confirm_quit.h"
#include "core/ui/prefeb_list.h"
#include "core/ui/restart.h"
#include "platform/engine/resources.h"
#include "platform/engine/services.h"
#include "screens/kit/dialog.h"

namespace drovik {
namespace {

using namespace kit;

void BuildConfirmQuit(Object& window) {
  auto& quit = window.Add<ConfirmQuit>();
  Object& panel = AddPopup(window, {540, 660}, Tr("Quit_Title")).panel;
  AddText(panel, "Message", {0, 254, 480, 68}, Dark(24), Tr("Quit_Message"));

  Object& banner =
      AddHotspot(panel, OPERATION(quit, OnClickDownloadLink), {0, 50, 484, 320}).object();
  banner.Add<Image>(Framed(kWhite, 24));
  AddSprite(banner, "Banner", {0, 48, 460, 200}, "promo/pellowmarch_banner");
  AddSprite(banner, "Icon", {-186, -105, 88, 88}, "promo/pellowmarch_icon");
  quit.bannerText = AddText(banner, "Pitch", {20, -105, 300, 92}, Dark(21, Align::Left));
  Object& go = AddSlab(banner, "Go", {202, -105, 56, 56}, Raised(kGreen)).object();
  AddSprite(go, "Icon", {0, 2, 36, 36}, "icons/arrow_right");

  AddCaptionedButton(panel, OPERATION(quit, CloudSave), {0, -166, 484, 68}, kBlue, "icons/disk",
                     Tr("Option_Saves"));
  AddTextButton(panel, OPERATION(quit, OnClickCancel), {-124, -256, 236, 80}, kGreen,
                Tr("Quit_Stay"));
  AddTextButton(panel, OPERATION(quit, OnClickQuit), {124, -256, 236, 80}, kCoral, Tr("Quit_Quit"));
}

void BuildRestart(Object& window) {
  auto& restart = window.Add<Restart>();
  const Dialog first = AddDialog(window, Tr("Restart_Title"), "worried", Tr("Restart_Message"));
  first.AddLeft(OPERATION(restart, CloseWin), kStone, Tr("Shell_Cancel"));
  first.AddRight(OPERATION(restart, OnClickClearAll), kCoral, Tr("Restart_Clear"));

  // The buttons change sides, so that a double tap cannot wipe a game.
  restart.clearAllConfirmWin = AddHidden(window, "Confirm");
  const Dialog second = AddDialog(*restart.clearAllConfirmWin, Tr("Restart_SureTitle"), "shocked",
                                  Tr("Restart_SureMessage"));
  second.AddLeft(OPERATION(restart, OnClickClearAllConfirmOK), kCoral, Tr("Restart_Clear"));
  second.AddRight(OPERATION(restart, OnClickCancel), kGreen, Tr("Restart_Keep"));
}

}  // namespace

void RegisterLeavingPopups() {
  SceneResources().Register(PrefebList::Path(PrefebList::ConfirmQuit), BuildConfirmQuit);
  SceneResources().Register(PrefebList::Path(PrefebList::Restart), BuildRestart);
}

}  // namespace drovik
