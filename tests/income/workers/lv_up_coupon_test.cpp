#include "income/workers/lv_up_coupon.h"

#include "support/shopping.h"

namespace drovik {
namespace {

class LvUpCouponTest : public Shopping {
 protected:
  void OpenCoupons() {
    Open("b_Inventory");
    Tap("OnClickTab:3");
  }
  LvUpCoupon& Row(int alba) { return *player().FindShown(Key("Coupons", alba))->Get<LvUpCoupon>(); }
};

TEST_F(LvUpCouponTest, PassesMilestonesAndShowsInTheShop) {
  SeedPlain("count1", 8);
  SeedPlain("count2", 29);
  SeedPlain("itemData_LvUpCoupon", "0|0|1|0|2");
  Start();
  Open("m_Alba");
  Back();
  OpenCoupons();
  Tap("Coupons0/OnClick3Up");
  Tap("Coupons1/OnClick2Up");
  EXPECT_FALSE(CanPress("Coupons0/OnClick3Up"));
  EXPECT_EQ(TextOf("Coupons1/OnClick2Up"), "2 UP\n(x1)");
  EXPECT_EQ(PlainStore().GetInt("count2"), 31);
  EXPECT_TRUE(PlainStore().GetString("itemData_LvUpCoupon").starts_with("0|0|0|0|1|"));
  EXPECT_EQ(analytics.Count("Alba30Lv_2"), 1);

  Back();
  Open("m_Alba");
  EXPECT_EQ(TextOf("Worker0/Level"), "Stylist Lv11");
  EXPECT_FALSE(IsShown("Worker1/Lock"));
}

TEST_F(LvUpCouponTest, NeedsAHiredWorkerAndACoupon) {
  SeedPlain("count1", 5);
  SeedPlain("itemData_LvUpCoupon", "0|0|0|1");
  Start();
  OpenCoupons();
  Row(0).OnClick1Up();
  Tap("Coupons1/OnClick1Up");
  EXPECT_EQ(GameSave().GetAlbaLvSum(), 5);
  EXPECT_EQ(GameSave().GetAlbaLvUpCoupon(1, 0), 1);
}

}  // namespace
}  // namespace drovik
