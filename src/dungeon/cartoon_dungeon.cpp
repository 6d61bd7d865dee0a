/*
 * Builds the comic's script as one table, a row per page, and splits it into the speaker and
 * picture lists that the base class reads by page index. Both lists come from the same table, so
 * they stay aligned.
 */
#include "dungeon/cartoon_dungeon.h"

#include "platform/engine/services.h"

namespace drovik {
namespace {

constexpr std::string_view kNobody;
constexpr std::string_view kTycoon = "Name_OilRich";
constexpr std::string_view kSecretary = "Name_Secretary";
constexpr std::string_view kDrovik = "Name_Drovik";
constexpr std::string_view kFriends = "Name_Friends";
constexpr std::string_view kPeople = "Name_People";

}  // namespace

std::vector<Cartoon_dungeon::Row> Cartoon_dungeon::Table() {
  std::vector<Row> rows;
  const auto add = [&rows](std::initializer_list<Row> run) { rows.insert(rows.end(), run); };
  const auto narrate = [&rows](std::initializer_list<int> pictures) {
    for (const int picture : pictures) rows.push_back({kNobody, picture});
  };
  // Two speakers take turns, on odd and on even pages.
  const auto converse = [&rows](std::size_t last_page, Row odd, Row even) {
    while (rows.size() <= last_page) rows.push_back(rows.size() % 2 == 1 ? odd : even);
  };

  narrate({1});
  // The limit is a page index and is included. One row exists here, so this fills pages 1 to 37,
  // starting with the tycoon on an odd page. A row inserted earlier would shorten the run by one
  // and not shift what follows.
  converse(37, {kTycoon, 2}, {kSecretary, 3});
  narrate({4, 5, 6});
  add({{kTycoon, 4}, {kSecretary, 3}, {kTycoon, 2}, {kSecretary, 3}});
  narrate({7, 5, 8});
  add({{kSecretary, 9}});
  converse(54, {kDrovik, 10}, {kSecretary, 10});
  add({{kDrovik, 11}, {kSecretary, 11}, {kDrovik, 12}, {kFriends, 12}});
  narrate({7, 13, 14});
  add({{kSecretary, 15}, {kSecretary, 16}, {kDrovik, 16}, {kTycoon, 17}});
  narrate({18});
  add({{kTycoon, 19}, {kPeople, 20}, {kTycoon, 21}});
  narrate({1, 22});
  add({{kTycoon, 23}, {kSecretary, 32}, {kTycoon, 22}, {kDrovik, 24}, {kTycoon, 25}});
  narrate({26, 27, 28, 29, 30, 31, kBlackPicture, 33, 34, 35, 36, kBlackPicture});
  converse(92, {kDrovik, 37}, {kTycoon, 38});
  add({{kSecretary, 39}});
  // Starts on page 94, which is even, so the tycoon speaks first here.
  converse(107, {kDrovik, 37}, {kTycoon, 38});
  add({{kTycoon, 39}, {kSecretary, 39}});
  narrate({40});
  // Ends on page 114, which makes the 115 rows that kPages states.
  add({{kTycoon, 41}, {kDrovik, 42}, {kTycoon, 41}, {kDrovik, 43}});
  return rows;
}

void Cartoon_dungeon::SetName() {
  // A page without a speaker still adds an entry, or every later name would slip by one page.
  for (const Row& row : Table()) _characters.push_back(row.speaker.empty() ? "" : Tr(row.speaker));
}

void Cartoon_dungeon::SetBG() {
  for (const Row& row : Table()) _pictureIndexs.push_back(row.picture);
}

}  // namespace drovik
