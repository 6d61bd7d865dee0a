#include "support/career.h"

#include "core/config.h"

namespace drovik {
namespace {

constexpr double kSecondsBetweenShopping = 15;
constexpr double kNight = 8 * 3600;
constexpr int kMostBackKeys = 6;
// A worker's level is worth buying while it costs no more than this many of Drovik's.
constexpr float kWorkerPriceInLevels = 2;

// The cheapest level that is on offer, or -1 when none is worth its price.
int WorkerToHire(float gold) {
  const Save& save = GameSave();
  float price = std::min(gold, save.DrovikCost() * kWorkerPriceInLevels);
  int best = -1;
  for (int alba = 0; alba < Config::ALBA_CNT; ++alba) {
    if (save.AlbaCosts(alba) <= price) {
      price = save.AlbaCosts(alba);
      best = alba;
    }
    if (save.GetAlbaLv(alba) < Save::kNextAlbaLevel) break;
  }
  return best;
}

}  // namespace

Career::Career() : began_(device.UnbiasedNow()) {
  storage.values.clear();  // a true new game, story cards and all
}

void Career::Drum(double seconds, Vec2 point) {
  for (int tap = 0; tap < seconds * kTapsPerSecond; ++tap) {
    player().Hold(point, 0.05);
    player().Wait(1.0 / kTapsPerSecond - 0.05 - 1.0 / Player::kFrameRate);
  }
  Wait(0);  // looks at the screen
}

void Career::ClearTheWayTo(const std::string& control) {
  for (int presses = 0; presses < kMostBackKeys && !CanPress(control); ++presses) {
    Back();
    Wait(0.3);
  }
}

void Career::Press(const std::string& control) {
  ClearTheWayTo(control);
  Tap(control);
  player().Wait(0.1);
}

void Career::Visit(const std::string& entry) {
  Press("OnClickMainMenuBtn:" + entry);
  Wait(0.3);
}

void Career::BuyLevels(int goal) {
  const auto wanted = [goal] {
    return GameSave().ceocount < goal && GameSave().DrovikCost() <= Gold();
  };
  if (!wanted()) return;
  Visit("m_Drovik");
  while (wanted() && !HasFailure()) Press("PurchasedUpgrad");
  Press("OnClickPopupfalse");
}

void Career::HireWorkers() {
  if (WorkerToHire(Gold()) < 0) return;
  Visit("m_Alba");
  for (int alba = 0; (alba = WorkerToHire(Gold())) >= 0 && !HasFailure();) {
    Press(Key("PurchaseAlba:", alba));
  }
  Press("OnClickPopupfalse");
}

bool Career::ClimbTo(int level, double most_minutes) {
  const double deadline = MinutesPlayed() + most_minutes;
  while (GameSave().ceocount < level) {
    if (HasFailure() || MinutesPlayed() > deadline) return false;
    ClearTheWayTo("PlayField");
    Drum(kSecondsBetweenShopping);
    HireWorkers();
    BuyLevels(level);
  }
  return true;
}

void Career::SleepOnIt() {
  Restart(kNight);
  seconds_asleep_ += kNight;
  Wait(1);
  Press("OfflineReward/OnClickAds:1");
}

double Career::MinutesPlayed() {
  return (device.UnbiasedNow() - began_ - seconds_asleep_) / 60;
}

}  // namespace drovik
