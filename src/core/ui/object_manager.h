#pragma once

#include <string>
#include <string_view>

#include "platform/engine/component.h"

namespace drovik {

class Messages;

// Spawns the popups that PrefebList names. An unknown name spawns nothing and gives null.
class ObjectManager final : public Component {
 public:
  Wire<Messages> messages;
  // Holds what the treasure goblin drops.
  Wire<Object> treasureTrans;

  Object* ShowMessage(std::string_view code);
  // Shows `target` and spawns under it.
  Object* ShowMessage(std::string_view code, Object& target);
  Object* ShowTresure(std::string_view code);
  Object& CreateObject(std::string name, const Template& build);

  // A story of CardList, unless the player has switched story cards off.
  void ShowCardMessage(std::string_view cardSetName);
  void ShowCardMessage(std::string_view cardSetName, bool isCardOn);
};

}  // namespace drovik
