/*
 * Builds the keys of the story-card sets and tells how many pages a set has. The builders that
 * take an index add one before making the key, so index 0 gives number 1, while those that take a
 * number pass it on unchanged. CARD_MAX works from a finished key, so it has to compare with
 * exactly what the builders return.
 */
#include "events/cards/card_list.h"

#include <utility>

#include "platform/engine/store.h"

namespace drovik::CardList {
namespace {

constexpr int kAlbaCount = 17;
constexpr int kGominPages = 3;
// This worker is hired with a long story of her own.
constexpr int kAlienIndex = 10;
constexpr std::string_view kAlienStory = "AlienGirlFriend";

constexpr std::pair<std::string_view, int> kLongStories[] = {
    {REMEMBER_200, 15}, {REMEMBER_250, 11}, {REMEMBER_300, 20}, {REMEMBER_350, 31},
    {REMEMBER_400, 52}, {kAlienStory, 36},  {DUNGEON, 115},
};

}  // namespace

// Index 10 gives the fixed name instead of key number 11, and the page table lists that same name
// with 36 pages.
std::string ALBAS(int index) {
  return index == kAlienIndex ? std::string(kAlienStory) : Key("Alba/AC", index + 1);
}

std::string ALBA_GOMINS(int index) {
  return Key("AlbaGomin", index + 1);
}

std::string ALBA_HAPPYS(int index) {
  return Key("AlbaHappy/AH", index + 1);
}

std::string BUILDING(int number) {
  return Key("Building/B", number);
}

std::string PICTURE(int number) {
  return Key("Picture/PC", number);
}

std::string MNA(int number) {
  return Key("Mna/B", number);
}

std::string CITY(int index) {
  return Key("City/C", index + 1);
}

std::string PLANETS(int index) {
  return Key("Planet/P", index + 1);
}

int CARD_MAX(std::string_view set) {
  for (const auto& [name, pages] : kLongStories) {
    if (set == name) return pages;
  }
  // Rebuilds the keys for indices 0 to 16 to find a match. A set that matches nothing, even an
  // unknown name, counts as one page.
  for (int index = 0; index < kAlbaCount; ++index) {
    if (set == ALBA_GOMINS(index)) return kGominPages;
  }
  return 1;
}

}  // namespace drovik::CardList
