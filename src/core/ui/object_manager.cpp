/*
 * Turns a popup's name into a resource path and spawns it under a parent: the message container, a
 * given target or the treasure holder. The story card goes through the same route and is then told
 * which set to show.
 */
#include "core/ui/object_manager.h"

#include "core/game_manager.h"
#include "core/ui/messages.h"
#include "core/ui/prefeb_list.h"
#include "events/cards/card_message.h"
#include "platform/engine/resources.h"
#include "platform/engine/services.h"

namespace drovik {
namespace {

Object* Spawn(std::string_view code, Object& parent) {
  return SceneResources().Spawn(PrefebList::Path(code), parent);
}

}  // namespace

Object* ObjectManager::ShowMessage(std::string_view code) {
  return Spawn(code, *messages->prefebContainer);
}

Object* ObjectManager::ShowMessage(std::string_view code, Object& target) {
  target.Show();
  return Spawn(code, target);
}

Object* ObjectManager::ShowTresure(std::string_view code) {
  return Spawn(code, *treasureTrans);
}

Object& ObjectManager::CreateObject(std::string name, const Template& build) {
  return messages->prefebContainer->Spawn(std::move(name), build);
}

void ObjectManager::ShowCardMessage(std::string_view cardSetName) {
  ShowCardMessage(cardSetName, Game()._isCardOn);
}

void ObjectManager::ShowCardMessage(std::string_view cardSetName, bool isCardOn) {
  // Uses the spawned object at once, so the CardMessage resource must be registered and carry a
  // CardMessage component.
  if (isCardOn) ShowMessage(PrefebList::CardMessage)->Get<CardMessage>()->Show(cardSetName);
}

}  // namespace drovik
