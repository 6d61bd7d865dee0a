#pragma once

#include <array>

#include "core/config.h"
#include "platform/engine/color.h"
#include "platform/engine/component.h"

namespace drovik {

class Image;
class Text;

namespace PlanetInfo {
inline constexpr int PlanetCount = Config::PLANET_CNT;
}  // namespace PlanetInfo

// The shop of the planets. A planet is bought for good; its aliens then donate every second into a
// pot, which TotalAsset keeps and the player collects here by hand.
class PlanetContainer final : public Component {
 public:
  template <typename T>
  using PerPlanet = std::array<Wire<T>, PlanetInfo::PlanetCount>;

  PerPlanet<Object> m_Planets;  // the view before buying, which holds the buy button
  PerPlanet<Object> m_BoughtPlanets, m_Icon;
  PerPlanet<Object> m_PlanetWallIcon;  // on the street
  PerPlanet<Image> m_PlanetsImage_Color;
  PerPlanet<Text> _planetBtnCostText;
  Color standard, affordable;
  Wire<Text> txt_totalDonationPerSec;

  // The popup in which the pot is handed over.
  Wire<Object> obj_ReceiveMoneyFromAlien;
  PerPlanet<Object> obj_BGAliens;
  Wire<Text> txt_ReceiveMoney;

  void Buy_Planet(int index);
  void ShowCard(int index) const;
  // Does nothing while the pot is empty.
  void ShowReceiveMoneyPopup();
  void ReceiveMoeny();
  void CancelReceiveMoney() { obj_ReceiveMoneyFromAlien->Hide(); }

  // Shows what the freshly loaded run state owns.
  void Restore();

  void UpdateCostText();
  void SettotalDonationText();
  void SetText();
  void UpdateScreen();

 private:
  void OnEnable() override;
  void OnStart() override { UpdateCostText(); }
  void OnFrame() override;
  void ShowPlanet(int index);
};

}  // namespace drovik
