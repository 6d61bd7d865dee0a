#pragma once

// The pets' indexes.
namespace drovik::PetList {

// Each of these has an ability while it is equipped and shown.
inline constexpr int DOG = 0;
inline constexpr int CAT = 1;
inline constexpr int HAMSTER = 2;
inline constexpr int TURTLE = 3;
inline constexpr int PARROT = 4;
inline constexpr int GORILLA = 5;
// Each of these lowers one kind of price while it is owned.
inline constexpr int PIG = 6;
inline constexpr int CRAN = 7;
inline constexpr int MEERKAT = 8;
inline constexpr int CHAMELEON = 9;
inline constexpr int ROCK = 10;
inline constexpr int HEDGEHOG = 11;
inline constexpr int RACCOONS = 12;

}  // namespace drovik::PetList
