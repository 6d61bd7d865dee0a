#pragma once

#include <array>

#include "platform/engine/geometry.h"

// Where everything on the main screen goes, in one place so that a rich player's street stays
// readable. Places are from the middle of the screen.
namespace drovik::plan {

inline constexpr float kWallTop = 32;
inline constexpr float kWallFoot = -108;

inline constexpr Vec2 kDrovikFeet{0, -230};
inline constexpr float kDrovikScale = 1.1f;
// The mouth of his can, where coins come from.
inline constexpr Vec2 kCanMouth{118, -40};

// Side buttons: two columns from the top, and a few more along the top and bottom edges.
constexpr Rect SideButton(float x, float y) {
  return {x, y, 58, 58};
}
constexpr Rect LeftButton(int row) {
  return SideButton(-264, 336 - 64 * static_cast<float>(row));
}
constexpr Rect RightButton(int row) {
  return SideButton(264, 336 - 64 * static_cast<float>(row));
}
inline constexpr Rect kDailyGiftButton = LeftButton(0);
inline constexpr Rect kAttendanceButton = LeftButton(1);
inline constexpr Rect kAchievementButton = LeftButton(2);
inline constexpr Rect kRankingButton = LeftButton(3);
inline constexpr Rect kGoldBuffBadge = LeftButton(4);
inline constexpr Rect kOptionButton = RightButton(0);
inline constexpr Rect kInventoryButton = RightButton(1);
inline constexpr Rect kAlbumButton = RightButton(2);
inline constexpr Rect kWorldMapButton = RightButton(3);
inline constexpr Rect kBatteryButton = RightButton(4);
inline constexpr Rect kPresentButton = SideButton(-200, 336);
inline constexpr Rect kSevenCardsButton = SideButton(-200, 272);
inline constexpr Rect kBuffBoardButton = SideButton(200, 336);
inline constexpr Rect kDebugButton = SideButton(200, 272);
inline constexpr Rect kAutoTapButton = SideButton(-264, -346);
inline constexpr Rect kProxyButton = SideButton(264, -346);

inline constexpr Rect kTotalAssets{0, 354, 320, 28};
// While it is open.
inline constexpr Rect kSkillBar{0, -332, 456, 94};

// Feet of the seventeen workers; the first ones stand nearest to Drovik. Draw the higher ones
// first.
inline constexpr float kWorkerScale = 0.34f;
inline constexpr std::array<Vec2, 17> kWorkerFeet{{
    {-205, -212},
    {-140, -218},
    {150, -218},
    {212, -212},
    {-265, -206},
    {-116, -165},
    {-176, -161},
    {-238, -158},
    {132, -165},
    {190, -161},
    {248, -158},
    {268, -208},
    {-170, -266},
    {-232, -262},
    {-108, -270},
    {112, -270},
    {172, -266},
}};

// Seventeen premium workers along the foot of the wall, on both sides of Drovik.
inline constexpr float kPremiumScale = 0.2f;
constexpr Vec2 PremiumFeet(int index) {
  const float side = index % 2 == 0 ? -1 : 1;
  const int step = index / 2;
  return {side * (84 + 25 * static_cast<float>(step)), kWallFoot - 2};
}

inline constexpr std::array<Rect, 7> kPictures{{
    {-100, -14, 58, 58},
    {186, -14, 58, 58},
    {-156, -16, 54, 54},
    {252, -16, 58, 58},
    {-212, -14, 54, 54},
    {-268, -16, 54, 54},
    {118, -6, 54, 54},
}};

constexpr Rect BuildingPlace(int index) {
  constexpr std::array<float, 7> kX{-180, 180, -112, 112, -52, 52, 0};
  return {kX[index], kWallTop + 80, 112, 168};
}
constexpr Rect CompanyPlace(int index) {
  return {-280 + 40 * static_cast<float>(index), kWallTop + 28, 44, 63};
}
constexpr Rect CityPlace(int index) {
  return {-198 + 44 * static_cast<float>(index), index % 2 == 0 ? 212.0f : 248.0f, 58, 58};
}
constexpr Rect PlanetPlace(int index) {
  return {-141 + 47 * static_cast<float>(index), index % 2 == 0 ? 302.0f : 312.0f, 46, 46};
}

inline constexpr Rect kWornPet{-72, -222, 70, 70};
// The seven pets that live in the room.
constexpr Rect HousePetPlace(int index) {
  return {-78 + 26 * static_cast<float>(index), index % 2 == 0 ? -254.0f : -272.0f, 46, 46};
}
inline constexpr Rect kGooseNest{254, -268, 84, 84};
// The proxy earner floats beside Drovik's head.
inline constexpr Vec2 kProxyFeet{-135, -60};

}  // namespace drovik::plan
