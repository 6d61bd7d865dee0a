#include "core/game_manager.h"
#include "core/time/non_connect_reward.h"
#include "core/ui/active_false.h"
#include "core/ui/closers.h"
#include "core/ui/prefeb_list.h"
#include "events/presents/popup_xmas_present.h"
#include "platform/engine/resources.h"
#include "platform/engine/services.h"
#include "screens/core/state_screens.h"
#include "screens/kit/dialog.h"
#include "screens/kit/motion.h"
#include "screens/services/service_parts.h"
#include "screens/services/services.h"
#include "screens/stage.h"
#include "services/ad_admob.h"
#include "services/start_popups.h"
#include "services/version_check.h"

namespace drovik {
namespace {

using namespace kit;

// It hangs in the sky, so that the street can be played meanwhile.
constexpr Rect kCard{0, 194, 336, 236};

// Returns the label of the version.
Text& AddSaveNotice(Stage& stage) {
  NonConnectReward& reward = *Game().ad_admob->m_NonConnectReward;
  Object& holder = AddHidden(stage.offers, "StartNotice");
  auto& notice = holder.Add<NoticePopup>();
  reward.noticePopup = notice;

  // It waits until the offline reward has left the same piece of sky, and until the present, where
  // it is offered, has been taken.
  const auto& present = *stage.managers.Find("SeasonalPresent")->Get<PopupXmasPresent>();
  Object& card = AddSkyCard(holder, kCard, Tr("Notice_Title"),
                            [&present] { return !OfflineRewardInSky() && !present.IsUnderway(); });
  AddSprite(card, "Disk", {-116, 30, 68, 68}, "icons/disk").object().Add<Bob>(3.0f, 2.0f);
  AddText(card, "Message", {40, 22, 228, 116}, Dark(19, Align::Left), Tr("Notice_Message"));
  AddDoNotShowAgain(card, {-58, -74, 192, 58}, notice);
  Clicky(AddTextButton(card, OPERATION(notice, OnClickClose), {100, -74, 108, 58}, kGreen,
                       Tr("Shell_Ok")));
  return AddText(card, "AppVersion", {-116, -22, 76, 22}, Soft(16));
}

void BuildUpdateOffer(Object& window) {
  auto& closer = window.Add<JustDestroy>();
  closer.DestroyObject = window;
  const Dialog dialog = AddDialog(window, Tr("Update_Title"), "love", Tr("Update_Message"));
  dialog.AddLeft(OPERATION(closer, OnClickDestroy), kStone, Tr("Rate_Later"));
  dialog.AddRight(OPERATION(*VersionCheck::Instance(), OpenStorePage), kGreen, Tr("Update_Go"));
}

}  // namespace

void BuildStartNotices(Stage& stage) {
  stage.managers.AddChild("VersionCheck").Add<VersionCheck>()._textVersion = AddSaveNotice(stage);
  SceneResources().Register(PrefebList::Path(PrefebList::Update), BuildUpdateOffer);
}

}  // namespace drovik
