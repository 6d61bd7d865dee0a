/*
 * Refills the popup at every showing: the totals come from the save, and the rows from a chart
 * built on the spot. ChartOf adds the sources in a fixed order, and that order alone decides which
 * of the two columns a row falls into. Most sources are groups whose weight rises evenly from row
 * to row, while revivals, cities and planets are worked out with constants of their own.
 */
#include "dungeon/dungeon_gpc_popup.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "dungeon/dungeon_texts.h"
#include "income/alba_data.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/text/rich_text.h"
#include "platform/widgets/text.h"

namespace drovik {
namespace {

// Premium workers from this index on share one label, and workers of both kinds one weight.
constexpr int kLastWorkerRank = 10;

std::string PremiumWorkerLabel(int index) {
  return Tr(Key("U", 153 + std::min(index, kLastWorkerRank)));
}

// The first term is a template argument, so each instance is a plain function that fits the label
// pointer in Group, which could not hold a captured value.
template <int kFirstTerm>
std::string NumberedLabel(int index) {
  return Tr(Key("U", kFirstTerm + index));
}

// A run of rows whose weights rise by `step`.
struct Group {
  std::string (*label)(int index);
  float first_weight;
  float step;
};

constexpr Group kWorkers{AlbaData::ALBA_NAMES, 1, 0.5f};
constexpr Group kBuildings{NumberedLabel<119>, 10, 5};
constexpr Group kPictures{NumberedLabel<138>, 45, 5};
constexpr Group kPremiumWorkers{PremiumWorkerLabel, 80, 5};
constexpr Group kCompanies{NumberedLabel<81>, 135, 5};
constexpr int kFirstPlanetTerm = 269;
// The length of this array sets how many planets get a row, and its order must match
// isBoughtPlanets, which is read at the same index.
constexpr std::array kPlanetWeights{500, 600, 700, 800, 900, 1000, 1500};
constexpr std::int64_t kRevivalWeight = 10;
// The 64-bit type makes the product of a city's int level and its number a 64-bit one, so a high
// level does not overflow int.
constexpr std::int64_t kCityWeight = 5;

class Chart final {
 public:
  void Add(const std::string& label, std::int64_t value) {
    // The count is compared before it goes up, so rows 0 to 40 fill the first column and row 41
    // opens the second.
    columns[rows_++ < Dungeon_GPCPopup::kRowsInChart1 ? 0 : 1] +=
        label + " " + Colored(ToText(value), "red") + "\n";
  }

  void Add(const Group& group, std::span<const int> counts, int last_rank = INT32_MAX) {
    for (int index = 0; const double count : counts) {
      // Only the weight stops rising at last_rank; the label still gets the true index. A worker
      // at index 12 has rank 10 and weighs 1 + 0.5 * 10 = 6, so a count of 3 shows 18.
      const int rank = std::min(index, last_rank);
      const float weight = group.first_weight + group.step * static_cast<float>(rank);
      Add(group.label(index++), Truncate<std::int64_t>(count * weight));
    }
  }

  std::array<std::string, 2> columns;

 private:
  int rows_ = 0;
};

Chart ChartOf(const Save& save, const DataRevival& revival) {
  Chart chart;
  chart.Add(Tr("P118"), revival.ReviveCount * kRevivalWeight);
  chart.Add(Tr("P119"), revival.ClickReviveCoefficient);
  chart.Add(Tr("P120"), save.ceocount);
  chart.Add(kWorkers, save.albaLevels, kLastWorkerRank);
  chart.Add(kBuildings, save.counter);
  chart.Add(kPictures, save.counterp);
  chart.Add(kPremiumWorkers, save.alba20Level, kLastWorkerRank);
  chart.Add(kCompanies, save.counterM);
  for (int number = 1; const int level : save.lv_city) {
    // Level 3 in the second city gives 3 * 5 * 2 = 30, plus the flat 100, so 130. At level 0 both
    // parts are 0.
    chart.Add(Tr("P169") + ToText(number),
              level * kCityWeight * number + Dungeon_GPCPopup::DivideCity(level));
    ++number;
  }
  for (int index = 0; const std::int64_t weight : kPlanetWeights) {
    chart.Add(NumberedLabel<kFirstPlanetTerm>(index), save.isBoughtPlanets[index] * weight);
    ++index;
  }
  return chart;
}

}  // namespace

void Dungeon_GPCPopup::OnEnable() {
  const Save& save = GameSave();
  txt_titleTotalGPC->SetText(AmountLine("P111", save.GetTotalGoldbarPerClick()));
  txt_infoTotalGPC->SetText(AmountLine("P113", save.GetTotalGoldbarPerClick()));
  txt_infoPureGPC->SetText(AmountLine("P114", save.GetPureGoldbarPerClick()));
  txt_infoBonusGPC->SetText(AddsLine("  "));

  const Chart chart = ChartOf(save, Game().d_Revival);
  txt_chart1->SetText(chart.columns[0]);
  txt_chart2->SetText(chart.columns[1]);
}

}  // namespace drovik
