#include "screens/income/coupons.h"

#include "income/workers/lv_up_coupon.h"
#include "platform/engine/store.h"
#include "screens/income/shop_parts.h"
#include "screens/kit/figure.h"

namespace drovik {
namespace {

using namespace kit;

constexpr Vec2 kButton{76, 72};
constexpr float kButtonPitch = 80;

void AddCouponRow(Object& list, float width, int alba) {
  Image& ground = AddRow(list, Key("Coupons", alba), 100, width);
  Object& row = ground.object();
  auto& coupon = row.Add<LvUpCoupon>(alba);
  coupon.btnImage = ground;
  AddBust(AddThumbnail(row), WorkerBody(alba), "happy");

  const float first_x = width / 2 - 50 - 2 * kButtonPitch;
  coupon.btnName = AddText(row, "Name", Rect::FromEdges(98 - width / 2, -40, first_x - 42, 40),
                           Dark(19, Align::Left));
  const std::array operations{OPERATION(coupon, OnClick1Up), OPERATION(coupon, OnClick2Up),
                              OPERATION(coupon, OnClick3Up)};
  for (int kind = 0; kind < LvUpCoupon::kKinds; ++kind) {
    const Rect place{first_x + kButtonPitch * static_cast<float>(kind), 0, kButton.x, kButton.y};
    Button& button = Clicky(AddTintedButton(row, operations[kind], place));
    TextStyle style = Dark(20);
    style.smallest = 0.4f;
    button.label = AddText(button.object(), "Label", {0, 2, kButton.x - 8, 54}, style);
    coupon.lvUpBtn[kind] = button;
  }
}

}  // namespace

void AddCouponRows(Object& list, float width) {
  for (int alba = 0; alba < LvUpCoupon::kWorkers; ++alba) AddCouponRow(list, width, alba);
}

}  // namespace drovik
