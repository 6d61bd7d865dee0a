#pragma once

#include <string>

namespace drovik {

// The m_ entries are in the menu bar and the b_ entries are side buttons. Alba is a part-time
// worker, AlbaHappy a premium one, and Mna a company.
enum class eMainMenu : int {
  None = -1,
  m_Drovik,
  m_Alba,
  m_Building,
  m_Picture,
  m_AlbaHappy,
  m_Mna,
  m_City,
  m_Planet,
  m_CrazyMan,
  m_Shop,
  b_Card,
  m_Training,
  m_Remodeling,
  m_AntiqueJar,
  m_Dungeon,
  b_Inventory,
  b_Achievement,
  m_Revival,
  b_WorldMap,
  b_Ranking,
  b_Attendence,
  b_BatterySaveMode,
  b_Option,
  Max,
};

inline constexpr int kMenuCount = static_cast<int>(eMainMenu::Max);

// "m_Alba", as in analytics events; a value that is no entry gives its number.
std::string NameOf(eMainMenu menu);

}  // namespace drovik
