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
inline constexpr Rect kSevenCardsButton = SideButton(-200, 272);
inline constexpr Rect kBuffBoardButton = SideButton(200, 336);
inline constexpr Rect kDebugButton = SideButton(200, 272);
inline constexpr Rect kAutoTapButton = SideButton(-264, -346);
inline constexpr Rect kProxyButton = SideButton(264, -346);

inline constexpr Rect kTotalAssets{0, 354, 320, 28};
// While it is open.
inline constexpr Rect kSkillBar{0, -332, 456, 94};

// Feet of the seventeen workers, in three rows; the first ones stand nearest to Drovik.
inline constexpr float kWorkerScale = 0.33f;
inline constexpr std::array<Vec2, 17> kWorkerFeet{{
    {-206, -240},
    {-144, -242},
    {140, -242},
    {200, -240},
    {-268, -238},
    {-118, -180},
    {-172, -182},
    {-226, -180},
    {166, -182},
    {220, -180},
    {272, -182},
    {-278, -182},
    {-182, -302},
    {-244, -300},
    {-122, -304},
    {118, -304},
    {178, -302},
}};

// The wall holds the pictures, and below them two rows of photographs of the premium workers.
inline constexpr std::array<Rect, 7> kPictures{{
    {-108, -2, 54, 54},
    {176, -2, 54, 54},
    {-162, -2, 52, 52},
    {224, -2, 52, 52},
    {-214, -2, 52, 52},
    {-268, -2, 54, 54},
    {272, -2, 50, 50},
}};
constexpr Rect PremiumPlace(int index) {
  const int step = index / 4;
  const float along = 35 * static_cast<float>(step);
  return {index % 2 == 0 ? -140 - along : 175 + along, index % 4 < 2 ? -47.0f : -82.0f, 32, 32};
}
// The premium alien girl hovers at Drovik's shoulder.
inline constexpr Vec2 kSweetheartFeet{-92, -108};
inline constexpr float kSweetheartScale = 0.33f;

// The skyline rises towards the middle.
constexpr Rect BuildingPlace(int index) {
  constexpr std::array<float, 7> kX{-202, 202, -132, 134, -64, 66, 0};
  const float height = index < 6 ? 168 : 204;
  return {kX[index], kWallTop - 4 + height / 2, height * 2 / 3, height};
}
// In front of the buildings, outwards from both sides of Drovik's hat.
constexpr Rect CompanyPlace(int index) {
  const int step = index / 2;
  const auto along = static_cast<float>(step);
  return {index % 2 == 0 ? -52 - 33 * along : 60 + 37 * along, kWallTop + 26, 42, 60};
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
