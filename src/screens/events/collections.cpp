#include "screens/events/collections.h"

#include "core/ui/main_menu_entry.h"
#include "core/ui/prefeb_list.h"
#include "platform/engine/resources.h"
#include "platform/engine/services.h"
#include "screens/stage.h"

namespace drovik {

void BuildCollections(Stage& stage) {
  const auto panel = [&stage](eMainMenu entry) -> Object& {
    return *stage.panels[static_cast<int>(entry)];
  };
  RegisterStories();
  BuildAlbum(panel(eMainMenu::b_Card));
}

}  // namespace drovik
