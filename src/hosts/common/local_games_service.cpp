/*
 * Answers the game's requests from GamesRecords, but not before the next Poll. Each public request
 * queues a closure through Request, and Poll runs them in the order they were made. Scores gather
 * in reported_ until a queued report writes them together. last_seen_ remembers each game as it
 * was opened or written, which is how Commit notices a change made elsewhere.
 */
#include "hosts/common/local_games_service.h"

#include <algorithm>
#include <utility>

namespace drovik {

// Permission is settled at the call, not in Poll: a request made while SignIn is still queued is
// refused. A refused request skips its work and completes with Result{}, which is false or empty.
template <typename Result, typename Work>
void LocalGamesService::Request(Operation operation, Completion<Result> done, Work work) {
  requests_.push_back(
      [allowed = Allows(operation), done = std::move(done), work = std::move(work)] {
        Result result = allowed ? work() : Result{};
        if (done) done(std::move(result));
      });
}

void LocalGamesService::Poll() {
  // What a completion asks for waits until the next frame.
  for (const auto& request : std::exchange(requests_, {})) request();
}

void LocalGamesService::SignIn(Completion<bool> done) {
  Request(Operation::SignIn, std::move(done), [this] { return signed_in_ = true; });
}

void LocalGamesService::ReportScore(const std::string& board, std::int64_t score,
                                    Completion<bool> done) {
  // Gathered at the call, so that the first queued report can write them all. Reports of 50 and
  // then 40 for one board leave 50.
  if (Allows(Operation::ReportScore)) {
    std::int64_t& best = reported_.try_emplace(board, score).first->second;
    best = std::max(best, score);
  }
  Request(Operation::ReportScore, std::move(done), [this] {
    // Whichever report runs first empties reported_. A later one that finds it empty repeats the
    // last outcome.
    if (!reported_.empty()) reports_kept_ = KeepBest(std::exchange(reported_, {}));
    return reports_kept_;
  });
}

void LocalGamesService::LoadScores(Completion<std::optional<Scores>> done) {
  Request(Operation::LoadScores, std::move(done), [this] { return records_.LoadScores(); });
}

void LocalGamesService::OpenSavedGame(const std::string& name,
                                      Completion<std::optional<SavedGameInfo>> done) {
  Request(Operation::Open, std::move(done), [this, name]() -> std::optional<SavedGameInfo> {
    const std::optional<SavedGameRecord> record = records_.LoadGame(name);
    if (!record) return std::nullopt;
    last_seen_[name] = *record;
    return SavedGameInfo{name, record->modified};
  });
}

// Leaves last_seen_ alone, so reading a game that has changed elsewhere does not settle the
// conflict.
void LocalGamesService::ReadSavedGame(const std::string& name,
                                      Completion<std::optional<std::string>> done) {
  Request(Operation::Read, std::move(done), [this, name]() -> std::optional<std::string> {
    std::optional<SavedGameRecord> record = records_.LoadGame(name);
    if (!record) return std::nullopt;
    return std::move(record->data);
  });
}

void LocalGamesService::CommitSavedGame(const std::string& name, std::string data,
                                        double played_seconds, Completion<bool> done) {
  Request(Operation::Commit, std::move(done), [this, name, data = std::move(data), played_seconds] {
    return Commit(name, {data, UniversalNow(), played_seconds});
  });
}

void LocalGamesService::SetFailing(Operation operation, bool failing) {
  if (failing) {
    failing_.insert(operation);
  } else {
    failing_.erase(operation);
  }
}

bool LocalGamesService::Allows(Operation operation) const {
  return !failing_.contains(operation) && (signed_in_ || operation == Operation::SignIn);
}

// Writes just the scores that beat the stored ones. With 80 stored, a report of 80 or 60 is
// dropped, and having nothing left to write counts as success.
bool LocalGamesService::KeepBest(Scores reported) {
  const std::optional<Scores> best = records_.LoadScores();
  if (!best) return false;
  std::erase_if(reported, [&](const auto& report) {
    const auto found = best->find(report.first);
    return found != best->end() && found->second >= report.second;
  });
  return reported.empty() || records_.SaveScores(reported);
}

bool LocalGamesService::Commit(const std::string& name, SavedGameRecord record) {
  const std::optional<SavedGameRecord> stored = records_.LoadGame(name);
  if (!stored) return false;
  // A name not seen before gives a blank record here. That equals a game never saved, so a first
  // commit needs no opening.
  const bool conflict = *stored != last_seen_[name];
  // In a conflict, 100 stored seconds refuse a commit with 90 but let one with 100 through.
  if (conflict && stored->played_seconds > record.played_seconds) return false;
  if (!records_.SaveGame(name, record)) return false;
  // Reached only after a successful write, so a failed one leaves the conflict test as it was.
  last_seen_[name] = std::move(record);
  return true;
}

DateTime LocalGamesService::UniversalNow() {
  const DateTime local = device_.Now();
  DateTime universal = local;
  // The first guess takes the zone's offset at the wrong hour, which matters when summer time
  // begins or ends.
  for (int guess = 0; guess < 2; ++guess) {
    // Two hours ahead of universal time, local 12:00 is first taken as universal. That would be
    // 14:00 locally, so the guess moves back to 10:00, and the second round adds nothing.
    universal = universal.AddSeconds(local - device_.ToLocal(universal));
  }
  // Whole seconds survive any store unchanged.
  return DateTime::From(universal.fields()).value_or(universal);
}

}  // namespace drovik
