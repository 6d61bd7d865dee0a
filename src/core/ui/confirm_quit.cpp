#include "core/ui/confirm_quit.h"

#include "core/fb_analytics.h"
#include "core/game_manager.h"
#include "core/settings.h"
#include "core/sound_manager.h"
#include "core/state/save.h"
#include "platform/ports/games_service.h"
#include "platform/widgets/text.h"

namespace drovik {

void ConfirmQuit::OnEnable() {
  // The next start signs in by itself if the player is signed in now.
  PlainStore().SetInt("AgreeLogin", Host().games.IsSignedIn() ? 1 : 0);
  Game().SaveEverything();
  bannerText->SetText(Tr("NewGame_Pellowmarch"));
}

void ConfirmQuit::OnClickDownloadLink() {
  PlayEffect("ButtonClick");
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
