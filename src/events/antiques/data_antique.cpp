/*
 * Keeps the antique levels and copies, moves them to and from the second store, and turns levels
 * into percentages and factors. Levels are read through GetAntiqueLv, which caps them, so a stored
 * level above the maximum has no extra effect on the bonuses or the chance.
 */
#include "events/antiques/data_antique.h"

#include <algorithm>

#include "core/state/numbered_keys.h"
#include "platform/engine/services.h"

namespace drovik {
namespace {

// Indexed by eAntique, so the order must match the enum.
constexpr std::array<float, Config::ANTIQUE_CNT> kPercentPerLevel{
    2, 0.2f, 1, 0.2f, 0.5f, 0.5f, 0.5f, 0.5f, 0.2f, 0.2f, 1, 1};

bool IsAntique(int index) {
  return index >= 0 && index < Config::ANTIQUE_CNT;
}

}  // namespace

void DataAntique::Load() {
  const Store& store = SecondStore();
  _drawAdCooltime = store.GetInt("drawAdCooltime", -1);
  _drawAdCnt = store.GetInt("drawAdCnt");
  _draw1Cnt = store.GetInt("draw1Cnt");
  _draw11Cnt = store.GetInt("draw11Cnt");
  ReadNumbered(store, "antiqueCnt", 0, _antiqueCnt);
  ReadNumbered(store, "antiqueLv", 0, _antiqueLv);
}

void DataAntique::Save() const {
  Store& store = SecondStore();
  store.SetInt("drawAdCooltime", _drawAdCooltime);
  store.SetInt("drawAdCnt", _drawAdCnt);
  store.SetInt("draw1Cnt", _draw1Cnt);
  store.SetInt("draw11Cnt", _draw11Cnt);
  WriteNumbered(store, "antiqueCnt", 0, _antiqueCnt);
  WriteNumbered(store, "antiqueLv", 0, _antiqueLv);
}

// Clears the stored keys only; values already in memory stay until the next Load.
void DataAntique::Delete() {
  Store& store = SecondStore();
  for (const char* key : {"drawAdCooltime", "drawAdCnt", "draw1Cnt", "draw11Cnt"})
    store.Delete(key);
  for (int antique = 0; antique < Config::ANTIQUE_CNT; ++antique) {
    store.Delete(Key("antiqueCnt", antique));
    store.Delete(Key("antiqueLv", antique));
  }
}

int DataAntique::GetAntiqueLv(int antique) const {
  return std::min(_antiqueLv[antique], kMaxLevel);
}

void DataAntique::AntiqueLvUp(int antique) {
  _antiqueLv[antique] = std::min(GetAntiqueLv(antique) + 1, kMaxLevel);
}

bool DataAntique::IsAllAntiqueMax() const {
  // If the lowest level is at the maximum, so are the others.
  return std::ranges::min(_antiqueLv) >= kMaxLevel;
}

float DataAntique::AntiqueContant(int antique) {
  return IsAntique(antique) ? kPercentPerLevel[antique] : 1;
}

float DataAntique::CurrentValue(int antique) const {
  return static_cast<float>(GetAntiqueLv(antique)) * AntiqueContant(antique);
}

float DataAntique::NextValue(int antique) const {
  // Not capped: at level 200 it gives the value of a level 201.
  return static_cast<float>(GetAntiqueLv(antique) + 1) * AntiqueContant(antique);
}

// Lamp at level 50 gives 100 percent, a factor of 2. Phone at level 200 gives 40 percent off, a
// factor of 0.6, the lowest a price can reach. An unknown type leaves its value unchanged.
float DataAntique::AntiqueValue(eAntique type) const {
  if (!IsAntique(static_cast<int>(type))) return 1;
  const bool lowers_a_price = type == eAntique::Phone || type == eAntique::Pipe;
  return 1 + CurrentValue(type) * (lowers_a_price ? -0.01f : 0.01f);
}

float DataAntique::ReinforcePercent(int antique) const {
  // Falls from 100 at level 0 to 40 at level 200.
  return 100 - 0.3f * static_cast<float>(GetAntiqueLv(antique));
}

}  // namespace drovik
