/*
 * Previews, chooses and sells the items of one collection, leaving pictures, effects and the use
 * of an item to the derived tab. A click chooses an owned item and previews any item; the buy
 * button then acts on the one previewed last.
 */
#include "events/inventory/inventory_buy_item.h"

#include "core/fb_analytics.h"
#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/ui/messages.h"
#include "core/ui/msgbox.h"
#include "events/goblin/rare_item.h"
#include "events/inventory/inventory_popup.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/widgets/button.h"
#include "tapping/click.h"

namespace drovik {

bool InventoryBuyItem::IsOwned(int i) const {
  // Free items are answered first because their slot is negative: with first_rare 2, item 0 would
  // get slot -2.
  return IsFree(i) || GameSave().HasItem(static_cast<int>(type()), SlotOf(i));
}

std::string InventoryBuyItem::Name(int i) const {
  return Tr(Key(collection_.name_term, i + 1));
}

std::string InventoryBuyItem::BoughtEffect(std::string_view term) {
  return Replace(Tr(term), "#", "5");
}

void InventoryBuyItem::SetPreview(int i) {
  previewed_ = i;
  const bool owned = IsOwned(i);
  // Exactly one of the three shows: owned, for sale, or a rare item still missing.
  _selectedBtn->SetShown(owned);
  _buyBtn->SetShown(!owned && IsForSale(i));
  _ananymousBtn->SetShown(!owned && !IsForSale(i));
  _costText->SetText(ToText(kPrice));
  _iconImage->SetSprite(_iconSprites[i]);
  _desText->SetText("[ " + Name(i) + " ]\n" + Effect(i));
  ShowPicture(i);
  previewed.Raise(i);
}

void InventoryBuyItem::OnClickIcon(int i) {
  if (IsOwned(i)) Choose(i);
  SetPreview(i);
}

void InventoryBuyItem::PurchasePopUp() {
  if (Game().click->Mana() < kPrice) return Messages::Instance()->ShowLackOfManaMessage(0);
  _popup->On(Name(previewed_), WhileAlive([this] { Purchase(); }));
}

void InventoryBuyItem::Purchase() {
  // Checked again, as the mana may have changed while the popup was open.
  if (Game().click->Mana() < kPrice) return;
  const int i = previewed_;
  Game().click->SubtractCash(kPrice);
  // The item must count as owned before ShowPurchased, whose click chooses owned items only.
  RareItem::CountsOf(static_cast<int>(type()))[SlotOf(i)] = 1;
  GameSave().SaveItemData();
  OnPurchased();

  ShowPurchased(i);
  Game().msgBox->SetResult(Name(i), Tr("A_purchased"));
  Game().msgBox->Show();
  FBAnalytics::SendEvent(Key(collection_.event, i));
  _popup->Off();
}

}  // namespace drovik
