#pragma once

#include <array>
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
  // For kBuilding to kPlanet, after a buy or a sale: sets it to the price of the first item that is
  // not owned.
  void Rescan(Category category);

  void AlbaTrainingOpen(bool isOn) { albaTrainingMark->SetShown(isOn); }
  void RemodelingMarkOn() { ShowMarks(remodelingMarks, true); }
  void RemodelingMarkOff() { ShowMarks(remodelingMarks, false); }
  void AntiqueJarMarkOn() { ShowMarks(antiqueMarks, true); }
  void AntiqueJarMarkOff() { ShowMarks(antiqueMarks, false); }
  // Records that the building of that index has been owned, and so can be remodelled.
  void RemodelingAvailable(int building);
  // Only the first remodelling of a building waits for it to be bought.
  static bool HasBuildingFor(int step);
  // Whether a remodelling step can be played now.
  bool GetRemodelingNoticeEnable() const;
  // Also refreshes the remodelling and antique marks.
  void UpdateRemodelingText();

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine Cor_NoticeImgCheck();
  // `counts` is above 0 for each item that is owned; `price` gets an index into it.
  template <typename Price>
  void SetFirstUnowned(Category category, std::span<const int> counts, Price price);
  static void ShowMarks(std::span<const Ref<Object>> marks, bool on);
};

}  // namespace drovik
