#pragma once

#include <string>
#include <string_view>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "platform/engine/store.h"
#include "support/journey.h"
#include "tapping/click.h"

namespace drovik {

// A journey through the shops, with story cards switched off unless a test seeds otherwise.
class Shopping : public Journey {
 protected:
  Shopping() { SeedPlain("isCardOn", 0); }

  static float& Gold() { return Game().click->totalGold; }

  // Seeds the keys from prefix + first to prefix + last.
  void SeedRange(std::string_view prefix, int first, int last, int value) {
    for (int number = first; number <= last; ++number) SeedPlain(Key(prefix, number), value);
  }
  void SeedPet(int pet) {
    SeedPlain("itemData_Pet", std::string(static_cast<std::size_t>(pet), '|') + "1");
  }
  // By the name of its menu entry: "m_Alba".
  void Open(const std::string& entry) {
    Tap("OnClickMainMenuBtn:" + entry);
    Wait(0.25);
  }
};

}  // namespace drovik
