#include <variant>

#include "support/shopping.h"

namespace drovik {
namespace {

// A trade of gold for something, as the save holds it.
struct Trade {
  const char* menu;
  const char* control;
  const char* key;  // plain, 1 or more while it is owned
  float gold;       // before; a purchase costs all of it
  bool owned;       // before

  friend void PrintTo(const Trade& trade, std::ostream* out) { *out << trade.control; }
};

constexpr Trade kTrades[] = {
    {"m_Alba", "PurchaseAlba:1", "count2", 5e4f, false},
    {"m_Building", "LandBuy:1", "counter1", 2e8f, false},
    {"m_Picture", "PBuy:1", "counterp1", 2e11f, false},
    {"m_AlbaHappy", "OnClickAlba20Purchase:0", "count20alba1", 5e11f, false},
    {"m_Mna", "MBuy:2", "counterM2", 2e13f, false},
    {"m_City", "PurchaseCity:0", "countCity1", 1e15f, false},
    {"m_Planet", "Buy_Planet:0", "isBoughtPlanet0", 1e20f, false},
    {"m_Building", "ClickHouse", "counter1", 0, true},
    {"m_Picture", "ClickP:1", "counterp1", 0, true},
    {"m_AlbaHappy", "OnClickSaleAlba20:0", "count20alba1", 0, true},
    {"m_Mna", "ClickMna:2", "counterM2", 0, true},
};

class Payments : public Shopping, public testing::WithParamInterface<Trade> {
 protected:
  template <typename T>
  T OnDisk(const char* key, T fallback) const {
    const auto found = storage.values.find({StoreId::Plain, key});
    return found == storage.values.end() ? fallback : std::get<T>(found->second);
  }
  bool OwnedOnDisk() const { return OnDisk(GetParam().key, 0) > 0; }
  bool PaidOnDisk() const { return OnDisk("gold", 0.0f) != GetParam().gold; }
};

TEST_P(Payments, EveryCommitHoldsBothSidesOfATradeOrNeither) {
  const Trade& trade = GetParam();
  SeedPlain("count1", 30);
  SeedPlain("gold", trade.gold);
  if (trade.owned) SeedPlain(trade.key, 1);
  Start();
  Open(trade.menu);
  Tap(trade.control);
  const int commits = storage.commits;
  for (int frame = 0; frame < 90; ++frame) {
    Wait(1.0 / 60);
    ASSERT_EQ(PaidOnDisk(), OwnedOnDisk() != trade.owned) << "frame " << frame;
  }
  EXPECT_TRUE(PaidOnDisk());
  EXPECT_GT(storage.commits, commits);
}

INSTANTIATE_TEST_SUITE_P(Shops, Payments, testing::ValuesIn(kTrades), [](const auto& trade) {
  std::string name = trade.param.control;
  return name.substr(0, name.find(':'));
});

}  // namespace
}  // namespace drovik
