/*
 * Turns a menu value into its identifier for analytics through a table indexed by the enum's
 * number.
 */
#include "core/ui/main_menu_entry.h"

#include <array>

namespace drovik {
namespace {

// In the enum's order: m_Alba is 1 and so kNames[1]. A new entry needs its name at the same place,
// since a short list would compile and leave null pointers at its end.
constexpr std::array<const char*, kMenuCount> kNames{"m_Drovik",      "m_Alba",
                                                     "m_Building",    "m_Picture",
                                                     "m_AlbaHappy",   "m_Mna",
                                                     "m_City",        "m_Planet",
                                                     "m_CrazyMan",    "m_Shop",
                                                     "b_Card",        "m_Training",
                                                     "m_Remodeling",  "m_AntiqueJar",
                                                     "m_Dungeon",     "b_Inventory",
                                                     "b_Achievement", "m_Revival",
                                                     "b_WorldMap",    "b_Ranking",
                                                     "b_Attendence",  "b_BatterySaveMode",
                                                     "b_Option"};

}  // namespace

std::string NameOf(eMainMenu menu) {
  const int index = static_cast<int>(menu);
  // None gives "-1" and Max "23"; neither may index the table.
  return index >= 0 && index < kMenuCount ? kNames[index] : std::to_string(index);
}

}  // namespace drovik
