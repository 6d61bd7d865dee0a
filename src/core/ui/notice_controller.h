#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "platform/engine/component.h"

namespace drovik {

class Text;

// Keeps the main screen's red dots current. A category's dot lights up once the gold reaches the
// price of the next thing to buy there.
class NoticeController final : public Component, public Single<NoticeController> {
 public:
  enum Category : int {
    kLevel,
    kAlba,
    kBuilding,
    kPicture,
    kAlba20,
    kMna,
    kCity,
    kPlanet,
    kCategoryCount
  };

  // The price at which each dot lights up; 0 when nothing is left to buy.
  std::array<float, kCategoryCount> minPrices{};
  std::array<Wire<Object>, kCategoryCount> noticeImgs;
  Wire<Object> inventoryOpenMark;
  Wire<Object> albaTrainingMark;
  // One on the menu, and one on each panel that leads to the same place.
  std::vector<Ref<Object>> remodelingMarks;
  std::vector<Ref<Object>> antiqueMarks;
  Wire<Text> txt_remodelingState;

  // Sets the category's threshold to the lowest of the prices.
  void SetMinPrice(Category category, std::span<const float> prices);
  // Sets it to the price of the first of `count` items that is not owned. Both functions get an
  // index from 0.
  void SetFirstUnowned(Category category, int count, const std::function<bool(int)>& owned,
                       const std::function<float(int)>& price);

  void AlbaTrainingOpen(bool isOn) { albaTrainingMark->SetShown(isOn); }
  void RemodelingMarkOn() { ShowMarks(remodelingMarks, true); }
  void RemodelingMarkOff() { ShowMarks(remodelingMarks, false); }
  void AntiqueJarMarkOn() { ShowMarks(antiqueMarks, true); }
  void AntiqueJarMarkOff() { ShowMarks(antiqueMarks, false); }
  // Records that the building of that index has been owned, and so can be remodelled.
  void RemodelingAvailable(int building);

 private:
  void OnCreate() override;
  static void ShowMarks(std::span<const Ref<Object>> marks, bool on);
};

}  // namespace drovik
