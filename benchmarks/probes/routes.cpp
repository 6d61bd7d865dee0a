#include "probes/routes.h"

#include "core/ui/main_menu_entry.h"

namespace drovik {
namespace {

std::string Entry(eMainMenu menu) {
  return "OnClickMainMenuBtn:" + NameOf(menu);
}

}  // namespace

std::vector<Route> RoutesToEveryScreen(bool late_game) {
  using enum eMainMenu;
  std::vector<Route> routes{
      {"OnClickConnectReward"},
      {"OpenBuffBoard"},
      {"OnClickGetPresent"},
      {"StartEvent"},
      {"OnClickPopup:1"},
      {"OnClickBuffBtn"},
      {Entry(b_Option), "OpenMoreGames", "OpenNewGamePopup"},
      {Entry(m_Drovik), "OpenSkills"},
      {Entry(b_Inventory), "OnClickTab:1", "OnClickTab:2", "OnClickTab:3", "OnClickTab:0"},
      {Entry(b_WorldMap), "Earth"},
      {Entry(b_Option), "OnClickLanguageBtn"},
      {Entry(b_Option), "OpenSaveOption"},
      {Entry(b_Option), "OpenRestart"},
      {Entry(b_Option), "QuitOption"},
  };
  for (int index = 0; index < kMenuCount; ++index) {
    const auto menu = static_cast<eMainMenu>(index);
    if (menu != m_Dungeon) routes.push_back({Entry(menu)});
  }
  if (!late_game) return routes;

  const Route late_routes[] = {
      {Entry(m_Planet), "ShowReceiveMoneyPopup"},
      {Entry(b_Card), "ShowAlbaCard:0"},
      {Entry(b_Card), "OnClickRemember:0"},
      {Entry(b_Card), "RichTowerSmallCard"},
      {Entry(b_Card), "PlanetSmallCard:6"},
      {Entry(m_AntiqueJar), "OnDraw11ButtonClick"},
      {Entry(m_Revival), "OnClickRevival"},
      {Entry(m_Remodeling), "Step13/OnButtonClick", "OnClickBrickBoostSkill"},
      {Entry(m_Dungeon), "OnClickUpgrade:1"},
      {Entry(m_Dungeon), "OnClickGPCPopup:1"},
      {Entry(m_Dungeon), "OnClickPlayGame", "OnClickGetOut"},
  };
  routes.insert(routes.end(), std::begin(late_routes), std::end(late_routes));
  return routes;
}

}  // namespace drovik
