/*
 * Writes scores and saved games as text records in the page's storage, and reads them back by
 * cutting pieces off the front. Saving scores is a read, a merge and a write, while a game is
 * replaced whole.
 */
#include "hosts/web/browser_games_records.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "hosts/web/page.h"

namespace drovik {
namespace {

constexpr std::string_view kScores = "scores";

// Removes from `text` everything up to and including `end`, and gives what came before that.
std::string_view TakeUntil(std::string_view& text, char end) {
  // Without `end` the whole text is taken, and the min keeps the step over the separator within
  // bounds. Cutting "12 a" at the space gives "12" and leaves "a".
  const std::string_view taken = text.substr(0, text.find(end));
  text.remove_prefix(std::min(text.size(), taken.size() + 1));
  return taken;
}

}  // namespace

std::optional<GamesService::Scores> BrowserGamesRecords::LoadScores() {
  std::string text;
  if (!page::ReadRecord(kScores, text)) return std::nullopt;
  GamesService::Scores scores;
  for (std::string_view rest = text; !rest.empty();) {
    std::string_view line = TakeUntil(rest, '\n');
    const std::string_view digits = TakeUntil(line, ' ');
    std::int64_t score = 0;
    const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), score);
    // A line with no number in front, or one too large, is skipped and the others still load. What
    // follows the first space is the board, further spaces included.
    if (read.ec == std::errc()) scores.emplace(line, score);
  }
  return scores;
}

bool BrowserGamesRecords::SaveScores(const GamesService::Scores& scores) {
  std::optional<GamesService::Scores> stored = LoadScores();
  // Going on after a failed read would overwrite the boards that could not be read.
  if (!stored) return false;
  // The given score replaces the stored one even if lower; other boards stay.
  for (const auto& [board, score] : scores) (*stored)[board] = score;
  std::string text;
  for (const auto& [board, score] : *stored) text += std::to_string(score) + ' ' + board + '\n';
  return page::WriteRecord(kScores, text);
}

std::optional<SavedGameRecord> BrowserGamesRecords::LoadGame(const std::string& name) {
  std::string text;
  if (!page::ReadRecord("game." + name, text)) return std::nullopt;
  std::string_view rest = text;
  SavedGameRecord record;
  record.modified = DateTime::Parse(TakeUntil(rest, '\n'));
  // Text that is no number reads as 0, and a negative time is raised to 0.
  record.played_seconds = std::max(0.0, std::atof(std::string(TakeUntil(rest, '\n')).c_str()));
  record.data = rest;
  return record;
}

bool BrowserGamesRecords::SaveGame(const std::string& name, const SavedGameRecord& record) {
  // A missing time still takes an empty line, so the data starts after the second line break.
  const std::string modified = record.modified ? record.modified->ToText() : "";
  return page::WriteRecord(
      "game." + name, modified + '\n' + std::to_string(record.played_seconds) + '\n' + record.data);
}

}  // namespace drovik
