#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "events/goblin/rare_item_image.h"
#include "platform/engine/event.h"
#include "platform/widgets/image.h"

namespace drovik {

class Button;
class InventoryPopup;
class Text;

// An inventory tab, in which the player looks at, chooses and buys the items of one collection. A
// collection begins with its free items, goes on with the treasure goblin's rare prizes and ends
// with those that are sold for mana.
class InventoryBuyItem : public Component {
 public:
  static constexpr int kPrice = 200;

  std::vector<Sprite> _iconSprites;  // one per item
  Wire<Image> _iconImage;
  Wire<Text> _desText;
  Wire<Button> _buyBtn;
  Wire<Text> _costText;
  Wire<Object> _ananymousBtn;  // stands in for the buy button of a rare item that is missing
  Wire<Object> _selectedBtn;
  Wire<InventoryPopup> _popup;
  Event<int> previewed;

  eITEM_TYPE type() const { return collection_.type; }
  std::string Name(int i) const;
  // Where the count of an item that is not free is kept.
  int SlotOf(int i) const { return i - collection_.first_rare; }

  bool IsFree(int i) const { return i < collection_.first_rare; }
  bool IsOwned(int i) const;
  bool IsForSale(int i) const { return i >= collection_.first_for_sale; }

  // Shows an item and what can be done with it.
  void SetPreview(int i);
  // The same, and chooses it if it is owned.
  void OnClickIcon(int i);
  // Both are of the previewed item.
  void PurchasePopUp();
  void Purchase();

 protected:
  struct Collection {
    eITEM_TYPE type;
    int first_rare;
    int first_for_sale;
    std::string_view name_term;  // followed by the item's number
    std::string_view event;      // followed by its index
  };

  explicit InventoryBuyItem(const Collection& collection) : collection_(collection) {}

  virtual std::string Effect(int i) const = 0;
  virtual void ShowPicture(int i) = 0;
  virtual void Choose(int i) = 0;
  virtual void OnPurchased() {}
  // Puts a bought item to use, as a click on its icon does.
  virtual void ShowPurchased(int i) { OnClickIcon(i); }

  // The text of an effect that every item for sale has, whose term has "#" for the percentage.
  static std::string BoughtEffect(std::string_view term);

 private:
  Collection collection_;
  int previewed_ = 0;
};

}  // namespace drovik
