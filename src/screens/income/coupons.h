#pragma once

namespace drovik {

class Object;

// Adds a row of level-up coupons, `width` wide, for each worker that has any to a list.
void AddCouponRows(Object& list, float width);

}  // namespace drovik
