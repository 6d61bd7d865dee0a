#include <algorithm>
#include <cmath>
#include <span>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "events/inventory/pet_list.h"
#include "income/alba_data.h"
#include "platform/engine/numbers.h"
#include "remodel/clicker_game.h"

namespace drovik {
namespace {

// The rooms and dresses that are bought with mana begin here; each is worth the same bonus.
constexpr std::size_t kFirstBonusRoom = 11;
constexpr std::size_t kFirstBonusDress = 5;
constexpr float kItemBonus = 0.05f;

constexpr std::array<int, Config::ALBA_CNT> kAlba20Goldbars{
    80, 85, 90, 95, 100, 105, 110, 115, 120, 125, 130, 350, 400, 450, 500, 550, 600};
constexpr std::array<int, Config::PLANET_CNT> kPlanetGoldbars{500, 600, 700, 800, 900, 1000, 1500};

float Antique(eAntique type) {
  return Game().d_Antique.AntiqueValue(type);
}

float AlbaIncome(int alba, float level) {
  return AlbaData::albaDefaultTickValues[alba] * level * (level + 1);
}

float CityIncome(int city, float level) {
  return (level + 1) * 0.5f * level * Config::CITY_VALUE[city] * 2.3f;
}

float PercentFactor(int percent) {
  return 1 + 0.01f * static_cast<float>(percent);
}

float ItemBonus(std::span<const int> counts) {
  float bonus = 0;
  for (const int count : counts) {
    if (count == 1) bonus += kItemBonus;
  }
  return bonus;
}

}  // namespace

float Save::AlbaTicValue(int alba) const {
  return AlbaIncome(alba, static_cast<float>(albaLevels[alba]));
}

float Save::NextAlbaTicValue(int alba) const {
  return AlbaIncome(alba, static_cast<float>(albaLevels[alba]) + 1);
}

float Save::AlbaTicValueWithBuff(int alba) const {
  return AlbaTicValue(alba) * Antique(eAntique::Clock);
}

float Save::NextAlbaTicValueWithBuff(int alba) const {
  return NextAlbaTicValue(alba) * Antique(eAntique::Clock);
}

float Save::GetCityTickValue(int city) const {
  return CityIncome(city, static_cast<float>(lv_city[city]));
}

float Save::GetNextCityTickValue(int city) const {
  return CityIncome(city, static_cast<float>(lv_city[city]) + 1);
}

float Save::GetGoldPerSec() const {
  float sources = 0;
  for (int alba = 0; alba < Config::ALBA_CNT; ++alba) sources += AlbaTicValueWithBuff(alba);
  for (int city = 0; city < Config::CITY_CNT; ++city) {
    sources += GetCityTickValue(city) * Antique(eAntique::Turntable);
  }
  float gold = GetPracticeTotalGpsBuff() * (sources * (1 + GetGPSBuffByBG()));
  gold = gold * PercentFactor(Game().d_Dungeon.GetDungeonBonusGPSBuff()) *
         PercentFactor(ClickerGame::GetTotalReward());
  // Extreme stored levels can bring an infinity together with a zero.
  return std::isnan(gold) ? 0 : BuffValue() * gold;
}

float Save::BuffValue() const {
  if (_buffSecond <= 0 || _buffAdCnt <= 0) return 1;
  return _buffAdCnt == kFullBuffCount ? 2 : 1.5f;
}

float Save::GetGoldOfFlyingCan(bool isAd) const {
  return (isAd ? 600.0f : 60.0f) * (GetGoldPerSec() * Antique(eAntique::Camera));
}

float Save::HowManyDonationFromPlanet() const {
  if (pause) return 0;
  double donation = 0;
  for (int planet = 0; planet < Config::PLANET_CNT; ++planet) {
    if (isBoughtPlanets[planet] != 1) continue;
    donation += static_cast<double>(Config::PLANETS_VALUE[planet] * Antique(eAntique::Ceramic));
  }
  return static_cast<float>(donation);
}

float Save::GetTotalGoldbarPerClick() const {
  const DataRevival& revival = Game().d_Revival;
  auto total = static_cast<float>(
      SaturatingAdd(SaturatingMultiply(10, revival.ReviveCount), revival.ClickReviveCoefficient));
  total += static_cast<float>(ceocount);

  const auto add_each = [&total](std::span<const int> levels, int from_level, auto worth) {
    for (int i = 0; i < std::ssize(levels); ++i) {
      if (levels[i] >= from_level) total += static_cast<float>(worth(i));
    }
  };
  add_each(albaLevels, kAlba20Level, [](int i) { return 30 + 15 * i; });
  add_each(counter, 1, [](int i) { return 10 + 5 * i; });
  add_each(counterp, 1, [](int i) { return 45 + 5 * i; });
  add_each(alba20Level, 1, [](int i) { return kAlba20Goldbars[i]; });
  add_each(counterM, 1, [](int i) { return 135 + 5 * i; });
  add_each(lv_city, 1, [this](int i) {
    return SaturatingAdd(SaturatingMultiply(5 * (i + 1), lv_city[i]), 100);
  });
  add_each(isBoughtPlanets, 1, [](int i) { return kPlanetGoldbars[i]; });

  return total + Game().d_Dungeon.GetAddGPC1(0) + Game().d_Dungeon.GetAddGPC2(0);
}

float Save::GetPureGoldbarPerClick() const {
  const DataDungeon& dungeon = Game().d_Dungeon;
  return GetTotalGoldbarPerClick() - dungeon.GetAddGPC1(0) - dungeon.GetAddGPC2(0);
}

float Save::GetGPSBuffByBG() const {
  return ItemBonus(std::span(itemData_Room).subspan(kFirstBonusRoom));
}

float Save::GetGPCBuffByCloth() const {
  return ItemBonus(std::span(itemData_Dress).subspan(kFirstBonusDress));
}

float Save::PetAbility(int which) const {
  return pet == which && m_PetOn ? Config::Live().PET_ABILITY[which] : 0;
}

float Save::GetGPCBuffByPet() const {
  return PetAbility(PetList::DOG);
}

float Save::GetAssetBuffByPet() const {
  return PetAbility(PetList::CAT);
}

float Save::GetConnectBuffByPet() const {
  return PetAbility(PetList::HAMSTER);
}

float Save::GetGoldenManaBuffByPet() const {
  return PetAbility(PetList::TURTLE);
}

float Save::GetFailBuffByPet() const {
  return PetAbility(PetList::PARROT);
}

float Save::GetRareBuffByPet() const {
  return PetAbility(PetList::GORILLA);
}

}  // namespace drovik
