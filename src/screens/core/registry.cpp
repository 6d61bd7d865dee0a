#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/time/cool_time_mgr.h"
#include "core/time/timer_manager.h"
#include "platform/engine/services.h"
#include "platform/text/localization.h"
#include "screens/core/state_screens.h"
#include "screens/kit/basics.h"
#include "screens/kit/motion.h"
#include "screens/stage.h"

namespace drovik {
namespace {

Object& AddSaveNote(Object& parent) {
  Object& note = kit::AddHidden(parent, "SaveNote", {0, 393, 190, 30});
  note.Add<kit::SpringUp>();
  kit::AddSlab(note, "Pill", note.box(), kit::Framed(kit::kCream, 15));
  kit::AddSprite(note, "Icon", {-74, 0, 22, 22}, "icons/disk");
  kit::AddText(note, "Text", {12, 0, 144, 26}, kit::Dark(17), Tr("AutoSaved"));
  return note;
}

void AddManagers(Stage& stage) {
  GameManager& game = Game();
  stage.managers.AddChild("TimerManager").Add<TimerManager>().SetCreationOrder(kManagersOrder);
  game.cooltimeMgr = stage.managers.AddChild("CoolTimeMgr").Add<CoolTimeMgr>();

  auto& save = stage.managers.AddChild("Save").Add<Save>();
  save.SetCreationOrder(kSaveOrder);
  save.saveMsg = AddSaveNote(stage.effects);
  game.save = save;
}

}  // namespace

void BuildRegistry(Stage& stage) {
  // The registry chooses the language. Reading its texts takes longer than most builders, so it is
  // a step of its own, before the first text is asked for.
  stage.managers.AddChild("GameManager").Add<GameManager>().SetCreationOrder(kRegistryOrder);
  stage.Then([](Stage&) { Languages().ReadTexts(); });
  stage.Then(AddManagers);
}

}  // namespace drovik
