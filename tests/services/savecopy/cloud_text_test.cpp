#include "services/savecopy/cloud_text.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/store.h"
#include "platform/text/strings.h"

namespace drovik {
namespace {

class CloudText : public testing::Test {
 protected:
  std::string Write() const { return WriteCloudText(plain, second); }

  void Restore(std::string_view text) {
    const auto changes = ParseCloudText(text);
    ASSERT_TRUE(changes);
    for (const auto& [id, key, value] : *changes) {
      Store& store = id == StoreId::Plain ? plain : second;
      value ? store.Set(key, *value) : store.Delete(key);
    }
  }

  Store plain{StoreId::Plain};
  Store second{StoreId::Second};
};

TEST_F(CloudText, HoldsEveryRecordInItsPlace) {
  const std::string text = Write();
  EXPECT_TRUE(
      text.starts_with("saveSyncSlot|0&slot0_gold|0&slot1_gold|0&slot2_gold|0&slot3_gold|0&gold|0&"
                       "slot0_ceocount|0&"));
  const std::vector<std::string_view> records = Split(text, '&');
  ASSERT_EQ(records.size(), 2431u);

  const std::pair<int, std::string_view> landmarks[] = {
      {4, "count1|0"},
      {5, "albaTrainingExp0|0"},
      {10, "count2|0"},
      {106, "counter1|0"},
      {107, "coster1|0"},
      {164, "nowpricehouse|0"},
      {178, "nowpriceP8|0"},
      {202, "count20alba1|0"},
      {245, "rating|0"},
      {263, "itemData_LvUpCoupon|"},
      {295, "CloudSaveTime|"},
      {338, "timerCool1|"},
      {353, "Planets2|0"},
      {372, "moreGames_0|0"},
      {429, "isWorker2Working_0|0"},
      {486, "antiqueLv11|0"},
  };
  for (const auto& [number, record] : landmarks) EXPECT_EQ(records[5 * number], record) << number;
}

TEST_F(CloudText, ValuesComeBackToTheFormatsPrecision) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  plain.SetFloat("gold", 123'456'789.0f);
  plain.SetFloat("slot1_gold", kInfinity);
  plain.SetFloat("Remain", 0.00001f);
  plain.SetInt("slot3_cash", -4);
  plain.SetString("itemData_Room", "0|3|1");
  plain.SetString("CloudSaveTime", "then");
  plain.SetString("ceocount", "of the wrong type");
  second.SetDouble("brick", 123'456'789'012.345);
  second.SetBool("isRemodeling", true);
  second.SetBool("Remodeling_0", true);
  const std::string text = Write();
  for (const char* record : {"&gold|1.234568E+08&", "&Remain|1E-05&", "&ceocount|0&"}) {
    EXPECT_NE(text.find(record), text.npos) << record;
  }

  plain = Store(StoreId::Plain);
  second = Store(StoreId::Second);
  Restore(Replace(text, "&Remodeling_0|1", "&Remodeling_0|2"));
  EXPECT_EQ(plain.GetFloat("gold"), 123'456'800.0f);
  EXPECT_EQ(plain.GetFloat("slot1_gold"), kInfinity);
  EXPECT_EQ(plain.GetInt("slot3_cash"), -4);
  EXPECT_EQ(plain.GetString("itemData_Room"), "0|3|1");
  EXPECT_EQ(second.GetDouble("brick"), 123'456'789'012.345);
  EXPECT_TRUE(second.GetBool("isRemodeling"));
  EXPECT_FALSE(second.GetBool("Remodeling_0", true));
  EXPECT_TRUE(plain.Has("tr_level"));
  EXPECT_FALSE(plain.Has("CloudSaveTime"));
  EXPECT_FALSE(plain.Has("nowpriceP8"));
}

TEST_F(CloudText, TheLargestNumberDoesNotSpoilTheCopy) {
  second.SetDouble("brick", std::numeric_limits<double>::max());
  Restore(Write());
  EXPECT_GT(second.GetDouble("brick"), 1.79e308);
}

TEST_F(CloudText, AnAbsentKeyIsDeletedLiveAndInTheFirstSlotOnly) {
  for (const char* key : {"cash", "slot0_cash", "slot1_cash"}) plain.SetInt(key, 9);
  plain.SetString("slot2_ExitTime", "then");
  Restore("saveSyncSlot|2&&stray");
  EXPECT_EQ(plain.GetInt("saveSyncSlot"), 2);
  EXPECT_FALSE(plain.Has("cash"));
  EXPECT_FALSE(plain.Has("slot0_cash"));
  EXPECT_EQ(plain.GetInt("slot1_cash"), 9);
  EXPECT_EQ(plain.GetString("slot2_ExitTime", "absent"), "");
}

TEST_F(CloudText, ABadTextIsRefusedWhole) {
  const std::string good = Write();
  const std::string bad[] = {
      "",
      "gold|5",
      "saveSyncSlot|first",
      good + "&gold|1",
      Replace(good, "&gold|0", "&gold|NaN"),
      Replace(good, "&cash|0", "&cash|2147483648"),
      Replace(good, "&antiqueLv11|0", "&antiqueLv11|1.5"),
      Replace(good, "&isRemodeling|0", "&isRemodeling|"),
  };
  for (const std::string& text : bad) EXPECT_FALSE(ParseCloudText(text)) << &text - bad;
}

}  // namespace
}  // namespace drovik
