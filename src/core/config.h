#pragma once

#include <array>
#include <string>

#include "platform/engine/color.h"

// The game's tuning. An alba is a part-time worker, and an "alba20" the premium worker that one
// can become; kaksung is awakening, mna a company, dosa the proxy earner.
namespace drovik::Config {

// How many there are of each thing.
inline constexpr int ALBA_CNT = 17;
inline constexpr int LAND_CNT = 7;
inline constexpr int PICTURE_CNT = 7;
inline constexpr int MNA_CNT = 15;
inline constexpr int CITY_CNT = 10;
inline constexpr int PLANET_CNT = 7;
inline constexpr int SKILL_CNT = 4;
inline constexpr int DOSA_STAT_CNT = 3;
inline constexpr int ACHIEVEMENT_CNT = 19;
inline constexpr int ANTIQUE_CNT = 12;
inline constexpr int PET_CNT = 13;
// What can be worn and lived in, the free ones included.
inline constexpr int OTJANG_CNT = 20;
inline constexpr int BG_CNT = 25;
// What the inventory holds.
inline constexpr int CLOTH_CNT = 15;
inline constexpr int RARE_ITEM_TOTAL_ROOM = 19;
inline constexpr int RARE_ITEM_TOTAL_COUPON = 33;

inline constexpr int AD_COOLTIME_SECONDS = 30;
inline constexpr float DOSA_PROXY_DROVIK_UNLOCK_COST = 1e8f;

// Percent on gold per tap, from each awakened worker, artifact and company.
inline constexpr std::array<int, ALBA_CNT> ALBA_KAKSUNG_BUFFS{
    30, 50, 70, 100, 150, 200, 300, 400, 500, 700, 1000, 1500, 2000, 2500, 3000, 4000, 5000};
inline constexpr std::array<int, ALBA_CNT> ARTIFACT_BUFFS{
    100, 150, 200, 250, 300, 350, 400, 500, 600, 700, 1000, 3000, 4000, 5000, 6000, 7000, 10000};
inline constexpr std::array<int, MNA_CNT> MNA_BUFF{100, 150, 200, 250, 300,  350,  400, 500,
                                                   600, 700, 800, 900, 1000, 1500, 2000};

inline constexpr std::array<float, LAND_CNT> LAND_COSTS{2e8f, 5e8f, 1e9f, 2e9f, 5e9f, 1e10f, 1e11f};
inline constexpr std::array<float, PICTURE_CNT> PICTURE_COSTS{2e11f, 3e11f, 4e11f, 5e11f,
                                                              6e11f, 7e11f, 4e13f};
inline constexpr std::array<float, MNA_CNT> MNA_COSTS{1e13f, 2e13f, 3e13f, 5e13f, 1e14f,
                                                      2e14f, 3e14f, 5e14f, 1e15f, 2e15f,
                                                      3e15f, 5e15f, 1e16f, 2e16f, 3e16f};
inline constexpr std::array<float, CITY_CNT> CITY_COSTS{1e15f, 5e15f, 1e16f, 5e16f, 1e17f,
                                                        1e18f, 1e19f, 2e19f, 3e19f, 5e19f};
inline constexpr std::array<float, CITY_CNT> CITY_VALUE{1e9f,  5e9f,  1e10f, 5e10f, 1e11f,
                                                        1e12f, 1e13f, 2e13f, 3e13f, 5e13f};
inline constexpr std::array<float, PLANET_CNT> PLANETS_COST{1e20f, 2e20f, 3e20f, 5e20f,
                                                            1e21f, 2e21f, 3e21f};
inline constexpr std::array<float, PLANET_CNT> PLANETS_VALUE{1e14f, 2e14f, 3e14f, 5e14f,
                                                             1e15f, 2e15f, 3e15f};

inline constexpr float TREASURE_GOBLIN_BUY_COST = 1e8f;
inline constexpr int TREASURE_GOBLIN_COOLTIME_MIN_SECONDS = 60;
inline constexpr int TREASURE_GOBLIN_COOLTIME_MAX_SECONDS = 120;  // excluded
inline constexpr float TREASURE_GOBLIN_DURATION_SECONDS = 5;
inline constexpr float TREASURE_GOBLIN_GPC_BUFF_RATE = 2;
inline constexpr float TREASURE_GOBLIN_GPS_BUFF_RATE = 0.01f;
inline constexpr int TREASURE_GOBLIN_ENDING_BONUS_RATE = 30;
inline constexpr int TREASURE_GOBLIN_EXP_1 = 10;
// The chances of the can bet's outcomes.
inline constexpr float TREASURE_GOBLIN_BONUS_GOLDMANA_X5 = 0.005f;
inline constexpr float TREASURE_GOBLIN_BONUS_MANA_X10 = 0.01f;
inline constexpr float TREASURE_GOBLIN_BONUS_GOLDMANA = 0.025f;
inline constexpr float TREASURE_GOBLIN_BONUS_MANA_X5 = 0.03f;
inline constexpr float TREASURE_GOBLIN_BONUS_MANA_X2 = 0.05f;
inline constexpr float TREASURE_GOBLIN_BONUS_COIN = 0.42f;
inline constexpr float TREASURE_GOBLIN_BONUS_FAIL = 0.2f;

inline constexpr float RARE_ITEM_DROP_RATE_BASE = 0.01f;
inline constexpr float RARE_ITEM_DROP_RATE_MAX = 0.1f;
inline constexpr float RARE_ITEM_DROP_RATE_ADD_INIT = 0.01f;
inline constexpr float RARE_ITEM_DROP_RATE_ADD_MULIPLY_RATE = 1.06f;
inline constexpr int RARE_ITEM_DROP_RATE_ADD_SECTION = 20;
inline constexpr float RARE_ITEM_DROP_RATE_ADD_OFFSET = 1.02f;
inline constexpr float RARE_ITEM_COUPON_5UP = 0.2f;
inline constexpr float RARE_ITEM_COUPON_10UP = 0.1f;

// For each remodelling step: the bricks it needs, and the percent it adds to gold per second.
inline constexpr std::array<double, 14> REMODELING_GOAL{1e6, 3e6, 5e6, 1e7, 3e7, 5e7, 2e8,
                                                        1e7, 3e7, 5e7, 1e8, 3e8, 5e8, 2e9};
inline constexpr std::array<double, 14> REMODELING_REWARD{5,  10, 15, 20, 25, 30, 35,
                                                          10, 20, 30, 40, 50, 60, 70};

// Waits, in seconds.
inline constexpr double WFS_1 = 1;
inline constexpr double WFS_05 = 0.5;
inline constexpr double WFS_025 = 0.25;
inline constexpr double WFS_01 = 0.1;

inline constexpr Color C_AVAILABLE{0.9f, 0.8f, 0.6f, 1};
inline constexpr Color C_DISABLE{0.75f, 0.75f, 0.75f, 1};
inline constexpr Color C_BTN_BLUE{0.34f, 0.84f, 1, 1};
inline constexpr Color C_BTN_BLUE_DISABLE{0.3f, 0.55f, 0.65f, 1};

// The values that change while the game runs. They survive scene reloads.
struct Variables {
  // Until the first check for an offline reward.
  bool IsJustStartUp = true;
  // The bonus of each pet that can be equipped, by PetList index. The debug panel raises them.
  std::array<float, 6> PET_ABILITY{0.2f, 0.2f, 0.5f, 0.2f, 0.2f, 0.2f};
};
Variables& Live();

// The goblin's ending bonus, as a fraction.
float GetTrBonusRate();
// The experience that a treasure level needs.
int GetTrExpLvUp(int level);
// What the treasure level adds to the chance of a rare item, from 0 to 1.
float GetRareItemDropAdd();
// The chance of a rare item in a can bet.
float GetFinalRareItemDrop();
// The seconds between an untrained worker's training ticks.
float AlbaTrainingWaitSec(int alba);
// Describes the ability of a pet that can be equipped; "?" for any other.
std::string GetPetDesc(int pet);

}  // namespace drovik::Config
