/*
 * A stored number for each popup decides whether it opens: 0 lets it come and 1 keeps it away.
 */
#include "services/start_popups.h"

#include "core/fb_analytics.h"
#include "core/settings.h"
#include "platform/widgets/toggle.h"

namespace drovik {

bool StartPopup::CheckCondition() const {
  return PlainStore().GetInt(key_) == 0;
}

void StartPopup::OpenIfWanted() {
  if (CheckCondition()) Show();
}

void StartPopup::OnClickToggle() {
  if (toggle->on()) Hide();
  // Unticking leaves the popup open, so the choice is stored here and not only when it is
  // disabled.
  StoreChoice();
}

void StartPopup::StoreChoice() const {
  PlainStore().SetInt(key_, toggle->on() ? 1 : 0);
  PlainStore().Flush();
}

void NewGamePopup::OnClickPopup() {
  FollowLink(settings::kWispmoorPage);
  FBAnalytics::SendEvent("Banner_Start_Wispmoor");
  OnClickClose();
}

}  // namespace drovik
