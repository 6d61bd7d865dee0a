#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/config.h"

namespace drovik {

// The seventeen albas, or part-time workers. Premium workers, training and coupons share the index.
enum class eAlbaType {
  fashion,
  picture,
  rocker,
  pianist,
  soccer,
  scientist,
  doctor,
  judge,
  king,
  alien,
  aliemGir,
  teacher,
  farmer,
  golf,
  chef,
  Ustudent,
  wizard,
  Max
};

namespace AlbaData {

// Followed by the index + 1, as are the premium workers' keys.
inline constexpr std::string_view albaDefaultLevelKeys = "count";
// The price of the first level.
inline constexpr std::array<float, Config::ALBA_CNT> albaDefaultCosts{
    1e4f,  5e4f,  1e5f,  5e5f,  1e6f,  5e6f,  1e7f,  5e7f, 1e8f,
    1e10f, 5e10f, 1e11f, 1e12f, 1e13f, 1e14f, 1e15f, 5e17f};
// Gold per second is this times level times (level + 1).
inline constexpr std::array<float, Config::ALBA_CNT> albaDefaultTickValues{
    1,    5,      10,   50,   100,  500,  1000,  5000,   10000,
    5e5f, 2.5e6f, 5e6f, 5e7f, 5e8f, 5e9f, 5e10f, 2.5e13f};

// The worker's name in the current language.
std::string ALBA_NAMES(int alba);

}  // namespace AlbaData

// The premium workers.
namespace Alba20Data {

inline constexpr std::string_view alba20DefaultLevelKeys = "count20alba";
inline constexpr std::string_view alba20PriceKeys = "nowprice20Alba";
inline constexpr std::array<float, Config::ALBA_CNT> alba20DefaultCosts{
    5e11f, 6e11f, 7e11f, 8e11f, 9e11f, 1e12f, 5e12f, 1e13f, 5e13f,
    1e14f, 2e14f, 1e17f, 1e18f, 1e19f, 1e20f, 1e21f, 1e22f};
// What the market value gains each second.
inline constexpr std::array<float, Config::ALBA_CNT> alba20UpgradePrices{
    5e7f,  6e7f, 7e7f,  8e7f,  9e7f,  1e8f,  5e8f,  1e9f, 5e9f,
    1e10f, 0,    1e12f, 1e13f, 1e14f, 1e15f, 1e16f, 1e17f};

}  // namespace Alba20Data
}  // namespace drovik
