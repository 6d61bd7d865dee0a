/*
 * Shows the app's own version at start and, if a store page is set, fetches that page in a routine
 * that compares the two versions. A failed fetch or a page without a version ends the routine with
 * no popup.
 */
#include "services/version_check.h"

#include "core/game_manager.h"
#include "core/settings.h"
#include "core/ui/object_manager.h"
#include "core/ui/prefeb_list.h"
#include "platform/engine/services.h"
#include "platform/engine/web_request.h"
#include "platform/widgets/text.h"
#include "services/store_page.h"

namespace drovik {

void VersionCheck::OnStart() {
  const bool isTestMode = settings::kStorePage.Text().empty();
  if (!isTestMode) Call_PlayStoreVersionCheck();
  _textVersion->SetText(Game().version());
}

void VersionCheck::OpenStorePage() const {
  FollowLink(settings::kStorePage);
}

Routine VersionCheck::PlayStoreVersionCheck() {
  const WebRequest request(settings::kStorePage.Text());
  // The routine is suspended here, so the version text does not wait for the network.
  co_await request.Finished();
  if (!request.body()) {
    Log("The store page could not be fetched");
    co_return;
  }
  const std::string& version = Game().version();
  const std::optional<std::string> published = CutStoreVersion(*request.body(), version);
  if (!published) co_return;

  const bool same = *published == version;
  Log((same ? "true : " : "false : ") + *published + " : " + version);
  // The versions are compared as text, so the popup opens on a difference without asking which is
  // newer.
  if (!same) Game().ObjMgr().ShowMessage(PrefebList::Update);
}

}  // namespace drovik
