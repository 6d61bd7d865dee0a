/*
 * Draws the six upgrade rows and sells one level at a time. Offers builds a fresh snapshot of
 * levels, effects and prices from the dungeon data, and drawing and buying both go through it, so
 * a purchase is judged by the same rules as the display. A click hands its row to Buy, which
 * levels up the matching offer and then redraws every row, since one purchase can change what the
 * others can afford.
 */
#include "dungeon/dungeon_upgrade.h"

#include "core/game_manager.h"
#include "core/state/save.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr Color kAffordable{1, 0.9f, 0.65f, 1};
constexpr float kDebugGrant = 50'000'000;

// Whether it is payable is settled when the price is built, so a Price is outdated once the
// balance changes. An exact balance is enough: 500 bars pay a price of 500.
struct Price {
  std::string text;
  bool payable;
};

Price InGoldbars(float price) {
  return {Grouped(price), Game().d_Dungeon._myGoldbar >= price};
}

Price InMana(int price) {
  return {ToText(price), Game().click->Mana() >= price};
}

}  // namespace

struct Dungeon_Upgrade::Offer {
  // Refers to the component's own member, so that Buy can recognise the row by its address. An
  // offer must not outlive the component.
  const Row& row;
  void (DataDungeon::*level_up)();
  std::string name;
  int level;
  std::string effect;
  std::string next_effect;
  Price price;
  // Stays false for the two flat upgrades, which are given no cap in Offers.
  bool capped = false;
};

std::vector<Dungeon_Upgrade::Offer> Dungeon_Upgrade::Offers() const {
  const DataDungeon& data = Game().d_Dungeon;
  return {
      {addGPC1, &DataDungeon::LevelUpAddGPC1, Tr("P147") + "1", data._addGPC1,
       Grouped(data.GetAddGPC1(0)), Grouped(data.GetAddGPC1(1)),
       InGoldbars(data.GetPriceAddGPC1())},
      {addGPC2, &DataDungeon::LevelUpAddGPC2, Tr("P147") + "2", data._addGPC2,
       Grouped(data.GetAddGPC2(0)), Grouped(data.GetAddGPC2(1)), InMana(data.GetPriceAddGPC2())},
      {criticalGPC, &DataDungeon::LevelUpCriticalGPC, Tr("P149"), data._criticalGPC,
       Fixed(data.GetCriticalGPC(0), 1) + "%", Fixed(data.GetCriticalGPC(1), 1) + "%",
       InGoldbars(data.GetPriceCriticalGPC()), data._checkCriticalGPCMax()},
      {criticalRate, &DataDungeon::LevelUpCriticalRate, Tr("P151"), data._criticalRate,
       Fixed(data.GetCriticalRate(0), 1) + "%", Fixed(data.GetCriticalRate(1), 1) + "%",
       InGoldbars(data.GetPriceCriticalRate()), data._checkCriticalRateMax()},
      {skill1, &DataDungeon::LevelUpSkill1, Tr("P154"), data._skill1,
       "x " + Grouped(data.GetSkill1Effect(0)), "x " + Grouped(data.GetSkill1Effect(1)),
       InMana(data.GetPriceSkill1()), data._checkSkill1Max()},
      {skill2, &DataDungeon::LevelUpSkill2, Tr("P157"), data._skill2,
       Fixed(data.GetSkill2Effect(0), 1) + Tr("P162"), ToText(data.GetSkill2Effect(1)) + Tr("P162"),
       InMana(data.GetPriceSkill2()), data._checkSkill2Max()},
  };
}

void Dungeon_Upgrade::OnEnable() {
  // UpdateScreen can show a max mark but never hides one, so the marks are cleared before the
  // first drawing.
  for (const Offer& offer : Offers()) offer.row.obj_max->Hide();
  UpdateScreen();
}

void Dungeon_Upgrade::UpdateScreen() {
  for (const Offer& offer : Offers()) {
    const Row& row = offer.row;
    row.img->color = offer.price.payable && !offer.capped ? kAffordable : kWhite;
    if (offer.price.payable && offer.capped) row.obj_max->Show();
    row.txt_level->SetText(offer.name + " Lv" + ToText(offer.level));
    // A capped upgrade has no next level to announce, so the arrow and the second figure are
    // dropped.
    row.txt_content->SetText(offer.capped ? offer.effect
                                          : offer.effect + " -> " + offer.next_effect);
    row.txt_price->SetText(offer.price.text);
  }
  wallet.Refresh();
  txt_info1->SetText(AmountLine("P113", GameSave().GetTotalGoldbarPerClick()));
  txt_info2->SetText(AmountLine("P114", GameSave().GetPureGoldbarPerClick()));
  txt_info3->SetText(AddsLine(" "));
}

void Dungeon_Upgrade::Buy(const Row& row) {
  for (const Offer& offer : Offers()) {
    // Rows carry no identifier, so addresses are compared. They are distinct members, so a click
    // buys one level at most.
    if (&offer.row != &row || !offer.price.payable || offer.capped) continue;
    (Game().d_Dungeon.*offer.level_up)();
    as_bought->Play();
  }
  UpdateScreen();
}

void Dungeon_Upgrade::AddGoldBar() {
  Game().d_Dungeon.AddGoldbar(kDebugGrant);
  UpdateScreen();
}

}  // namespace drovik
