#include "core/ui/notice_controller.h"

#include <algorithm>
#include <limits>

#include "platform/engine/services.h"

namespace drovik {

void NoticeController::OnCreate() {
  if (!ClaimSlot(*this)) object().Destroy();
}

void NoticeController::ShowMarks(std::span<const Ref<Object>> marks, bool on) {
  for (const Ref<Object>& mark : marks) mark->SetShown(on);
}

void NoticeController::SetMinPrice(Category category, std::span<const float> prices) {
  float lowest = std::numeric_limits<float>::max();
  for (const float price : prices) lowest = std::min(lowest, price);
  minPrices[category] = lowest;
}

void NoticeController::SetFirstUnowned(Category category, int count,
                                       const std::function<bool(int)>& owned,
                                       const std::function<float(int)>& price) {
  int index = 0;
  while (index < count && owned(index)) ++index;
  minPrices[category] = index < count ? price(index) : 0;
  if (index > 0) noticeImgs[category]->Hide();
}

void NoticeController::RemodelingAvailable(int building) {
  const std::string key = Key("Remodeling_", building);
  if (SecondStore().GetBool(key)) return;
  SecondStore().SetBool(key, true);
  SecondStore().Flush();
  RemodelingMarkOn();
}

}  // namespace drovik
