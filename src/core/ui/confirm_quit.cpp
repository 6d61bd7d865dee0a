/*
 * Runs the quit window: enabling it stores the progress up front, so OnClickQuit can quit without
 * saving, while cancelling or moving on to the save copies destroys the window.
 */
#include "core/ui/confirm_quit.h"

#include "core/fb_analytics.h"
#include "core/game_manager.h"
#include "core/settings.h"
#include "core/sound_manager.h"
#include "core/state/save.h"
#include "platform/widgets/text.h"
#include "services/account_manager.h"

namespace drovik {

void ConfirmQuit::OnEnable() {
  AccountManager::RememberSignIn();
  Game().SaveEverything();
  bannerText->SetText(Tr("NewGame_Pellowmarch"));
}

void ConfirmQuit::OnClickDownloadLink() {
  PlayEffect("ButtonClick");
  // The event counts only the clicks for which FollowLink returned true.
  if (FollowLink(settings::kPromotedGame)) FBAnalytics::SendEvent("Banner_Quit_Wispmoor");
}

void ConfirmQuit::CloudSave() {
  PlayEffect("ButtonClick");
  GameSave().OpenSaveOption();
  OnClickCancel();
}

void ConfirmQuit::OnClickCancel() {
  PlayEffect("ButtonClick");
  object().Destroy();
}

void ConfirmQuit::OnClickQuit() {
  PlayEffect("ButtonClick");
  QuitGame();
}

}  // namespace drovik
