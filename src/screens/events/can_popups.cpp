#include "core/sound_manager.h"
#include "core/ui/back_key_override.h"
#include "core/ui/prefeb_list.h"
#include "events/goblin/bet_msg.h"
#include "events/goblin/rare_item.h"
#include "events/goblin/tr_lv_up_msg.h"
#include "events/inventory/pet_list.h"
#include "platform/engine/animator.h"
#include "platform/engine/curve.h"
#include "platform/engine/resources.h"
#include "platform/engine/services.h"
#include "screens/events/events.h"
#include "screens/events/showcase.h"
#include "screens/kit/motion.h"
#include "screens/kit/panels.h"

namespace drovik {
namespace {

using namespace kit;

constexpr Vec2 kPopupSize{550, 640};
constexpr Vec2 kCanSize{140, 160};
constexpr float kButtonsY = -262;

// Fills the lower half of the popup for as long as there is no message to show there.
class Placeholder final : public Component {
 public:
  Wire<Text> message;
  Wire<Object> content;

 private:
  void OnLateFrame() override { content->SetShown(message->text().empty()); }
};

Button& AddShutCan(Object& table, ThreeCanPopup& cans, int number, const Rect& place) {
  Button& button = AddHotspot(table, OPERATION(cans, OnClickCan, number), place);
  button.image = AddSprite(button.object(), "Can", button.object().box(), "events/can_shut");

  Object& can = button.image->object();
  const auto sway = [&can, number](float t) {
    can.rotation = 2 * Wave(t + static_cast<float>(number) / 3);
  };
  const auto rattle = [&can](float t) {
    can.rotation = 11 * Wave(3 * t);
    can.position.y = 14 + 6 * Wave(2 * t);
  };
  auto& animator = button.object().Add<Animator>();
  animator.AddState({.name = "Idle", .seconds = 2, .loop = true, .pose = sway});
  animator.AddState({.name = "Shake",
                     .seconds = 0.6f,
                     .loop = true,
                     .pose = rattle,
                     .cues = {{0.1f, [] { PlayEffect("CanShake"); }}}});
  animator.AddBool("isShake", "Shake", "Idle");
  return button;
}

void AddCans(Object& panel, ThreeCanPopup& cans) {
  Object& table = AddShowcase(panel, {0, 112, 506, 326}, kPlum);
  AddSlab(table, "Shelf", {0, -122, 500, 76}, Flat(Color::Hex(0xb9804f), 12));
  Object& prompt =
      AddText(table, "Prompt", {0, 100, 460, 56}, Outlined(40), Tr("Cans_Pick")).object();

  for (int i = 0; i < ThreeCanPopup::kCanCount; ++i) {
    const Rect place{162 * static_cast<float>(i - 1), -42, kCanSize.x, kCanSize.y};
    cans.goldCan[i] = AddShutCan(table, cans, i + 1, place);
    cans.goldCan[i]->clicked.Add(prompt, [&prompt] { prompt.Hide(); });

    cans.resultImg[i] = AddHidden(table, Key("OpenCan", i + 1), place);
    cans.resultImg[i]->Add<Image>("events/can_open");
    cans.arrow[i] = AddHidden(table, Key("Arrow", i + 1), {place.x, -138, 0, 0});
    AddFloating(*cans.arrow[i], {0, 0, 54, 54}, "icons/arrow_up").color = kGold;
  }
}

// The cans and the result's text. Returns the room beside the goblin, who waits where the result
// will be.
Object& FillCanPopup(Object& panel, ThreeCanPopup& cans) {
  AddCans(panel, cans);
  cans.resultMsg = AddText(panel, "Result", {0, -140, 490, 152}, Dark(28));

  auto& placeholder = panel.Add<Placeholder>();
  placeholder.message = *cans.resultMsg;
  placeholder.content = AddHidden(panel, "Host", {0, -182, 0, 0});
  AddFloating(*placeholder.content, {158, 0, 198, 171}, "events/goblin_run2");
  return AddSlab(*placeholder.content, "Bubble", {-98, 0, 306, 200}, Framed(kWhite, 26)).object();
}

void BuildBetMsg(Object& window) {
  auto& bet = window.Add<BetMsg>();
  window.Add<BackKeyOverride>([&bet] { bet.OnBackKey(); });
  const Popup popup = AddPopup(window, kPopupSize, Tr("Bet_Title"));
  bet.titleMsg = popup.title;

  Object& bubble = FillCanPopup(popup.panel, bet);
  AddText(bubble, "Taunt", {0, 36, 274, 104}, Dark(23), Tr("Bet_Taunt"));
  float x = -108;
  for (const char* prize : {"coin", "mana2", "golden_mana", "outfit", "fail"}) {
    AddSprite(bubble, "Prize", {x, -56, 54, 54}, Sprite("events/prize_") + prize);
    x += 54;
  }

  constexpr int kPets[] = {PetList::TURTLE, PetList::PARROT, PetList::GORILLA};
  for (std::size_t i = 0; i < bet.buffPet.size(); ++i) {
    bet.buffPet[i] = AddHidden(popup.panel, "Pet", {0, -244, 0, 0});
    AddFloating(*bet.buffPet[i], {0, 0, 120, 120}, Key("pets/pet", kPets[i] + 1));
  }
  bet.closeBtn = Clicky(AddTextButton(popup.panel, OPERATION(bet, OnClickClose),
                                      {0, kButtonsY, 240, 68}, kGreen, Tr("Shell_Ok")));
}

void BuildLevelUpMsg(Object& window) {
  auto& prize = window.Add<TrLvUpMsg>();
  const Popup popup = AddPopup(window, kPopupSize, {});
  prize.lvMsg = popup.title;
  prize.closeBtn = Clicky(popup.AddClose(OPERATION(prize, OnClickClose)));

  Object& bubble = FillCanPopup(popup.panel, prize);
  prize.detailMsg1 = AddText(bubble, "Detail", {0, 22, 274, 130}, Dark(23));
  AddText(bubble, "Warning", {0, -68, 274, 44}, Soft(18), Tr("Cans_CloseWarning"));

  Object& buttons = AddHidden(popup.panel, "Buttons", {0, kButtonsY, 0, 0});
  prize.afterOpenBox = buttons;
  Clicky(AddTextButton(buttons, OPERATION(prize, OnClickClose), {-126, 0, 236, 68}, kBlue,
                       Tr("Shell_Ok")));
  Clicky(AddCaptionedButton(buttons, OPERATION(prize, OnClickInven), {126, 0, 236, 68}, kGreen,
                            "icons/bag", Tr("Goblin_ToInventory")));
}

// It leaps out of the open can under which it is spawned.
void RegisterContent(std::string_view name, const Sprite& sprite) {
  SceneResources().Register(PrefebList::Path(name), [sprite](Object& content) {
    AddFloating(content, {0, 0, 128, 128}, sprite);
    const auto leap = [&content](float t) {
      const float risen = Eased(Ease::Spring, t);
      content.position.y = Lerp(34, 118, risen);
      content.scale = Lerp({0.3f, 0.3f}, {1, 1}, risen);
    };
    content.Add<Animator>().AddState({.name = "Leap", .seconds = 0.35f, .pose = leap});
  });
}

}  // namespace

void RegisterCanPopups() {
  using namespace PrefebList;
  SceneResources().Register(Path(TgBetMsg), BuildBetMsg);
  SceneResources().Register(Path(PrefebList::TrLvUpMsg), BuildLevelUpMsg);

  constexpr std::pair<std::string_view, const char*> kContents[] = {
      {TgItem_Fail, "events/prize_fail"},
      {TgItem_Coin, "events/prize_coin"},
      {TgItem_Mana, "events/prize_mana1"},
      {TgItem_Manax2, "events/prize_mana2"},
      {TgItem_Manax5, "events/prize_mana5"},
      {TgItem_Manax10, "events/prize_mana10"},
      {TgItem_GoldMana, "events/prize_golden_mana"},
      {TgItem_GoldManax5, "events/prize_crowned_mana"},
      {RareItem_Coupon_1UP, "events/coupon1"},
      {RareItem_Coupon_5UP, "events/coupon2"},
      {RareItem_Coupon_10UP, "events/coupon3"},
      {RareItem_Dress, "events/prize_outfit"},
      {RareItem_Room, "events/prize_room"},
  };
  for (const auto& [name, sprite] : kContents) RegisterContent(name, sprite);
  for (int pet = 1; pet <= BonusItem_Rare::PET_6 - BonusItem_Rare::PET_1 + 1; ++pet) {
    RegisterContent(RareItem_Pet(pet), Key("pets/pet", pet));
  }
}

}  // namespace drovik
