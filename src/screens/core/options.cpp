#include "screens/core/options.h"

#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/ui/messages.h"
#include "core/ui/option_container.h"
#include "platform/engine/services.h"
#include "platform/text/localization.h"
#include "screens/kit/panels.h"
#include "screens/stage.h"

namespace drovik {
namespace {

using namespace kit;

constexpr float kInnerWidth = 500;

struct Item {
  Operation operation;
  const char* icon;
  const char* term;
};

// The whole row is the button. Returns the picture of its switch.
Image& AddSwitch(Object& panel, int row, const Item& item) {
  const Rect place{0, 270 - 72 * static_cast<float>(row), kInnerWidth, 66};
  Button& button = AddHotspot(panel, item.operation, place);
  Object& face = button.object();
  button.image = face.Add<Image>(Framed(kWhite, 18));
  AddSprite(face, "Icon", {-210, 0, 46, 46}, item.icon);
  button.label = AddText(face, "Label", {-22, 0, 300, 44}, Dark(26, Align::Left), Tr(item.term));
  return AddSprite(face, "Switch", {192, 0, 92, 50}, "options/switch_on");
}

void AddSwitches(Object& panel, OptionContainer& options) {
  options._spriteToggleOn = "options/switch_on";
  options._spriteToggleOff = "options/switch_off";
  options._toggleEffectSound = AddSwitch(
      panel, 0, {OPERATION(options, OnClickEffectSoundBtn), "icons/speaker", "Option_Effects"});
  options._toggleFeverSound = AddSwitch(
      panel, 1, {OPERATION(options, OnClickFeverSoundBtn), "icons/music", "Option_Music"});
  options._toggleCoinEffect =
      AddSwitch(panel, 2, {OPERATION(options, OnClickCoinEffectBtn), "icons/coin", "Option_Coins"});
  options._toggleCardSkip =
      AddSwitch(panel, 3, {OPERATION(options, OnClickCardSkipBtn), "icons/book", "Option_Cards"});
}

void AddLinks(Object& panel, OptionContainer& options) {
  const Item links[] = {
      {OPERATION(options, OpenStoreApp), "icons/star", "Option_Rate"},
      {OPERATION(options, OpenFacebook), "icons/chat", "Option_News"},
      {OPERATION(options, OpenYoutube), "icons/video", "Option_Videos"},
      {OPERATION(options, OpenLocalize), "icons/pencil", "Option_Translate"},
      {OPERATION(options, MoreQuorvaleGames), "icons/home", "Option_Studio"},
      {OPERATION(options, OpenMoreGames), "icons/gamepad", "Option_MoreGames"},
  };
  for (float x = -210; const Item& link : links) {
    Button& button = AddButton(panel, link.operation, {x, -136, 80, 108}, kPaper);
    AddSprite(button.object(), "Icon", {0, 18, 50, 50}, link.icon);
    button.label = AddText(button.object(), "Label", {0, -27, 70, 38}, Dark(16), Tr(link.term));
    x += 84;
  }
}

Button& AddAction(Object& panel, Vec2 at, Color color, const Item& item) {
  return AddCaptionedButton(panel, item.operation, {at.x, at.y, 244, 70}, color, item.icon,
                            Tr(item.term));
}

// Each language is named in its own script, so that anybody can find theirs.
void AddLanguagePopup(Object& window, OptionContainer& options) {
  options._languagePopup = AddHidden(window, "LanguagePopup");
  const Popup popup = AddPopup(*options._languagePopup, {420, 478}, Tr("Option_Language"));
  popup.AddClose(OPERATION(options, OnClickLanguagePopupClose));
  for (float y = 154; const Language& language : kLanguages) {
    const bool current = language.name == Languages().current().name;
    Button& button = AddButton(popup.panel, OPERATION(options, SwitchLanguage, language.name),
                               {0, y, 360, 72}, current ? kGold : kWhite);
    button.label = AddText(button.object(), "Label", {0, 2, 240, 50}, Dark(30),
                           std::string(language.own_name));
    if (current) AddSprite(button.object(), "Current", {142, 2, 42, 42}, "icons/check");
    y -= 82;
  }
}

}  // namespace

void BuildOptions(Stage& stage) {
  Object& window = AddHidden(stage.windows, "Options");
  stage.windows.Get<Messages>()->m_Option = window;
  auto& options = window.Add<OptionContainer>();
  Save& save = *Game().save;

  const Popup popup = AddPopup(window, {544, 700}, Tr("Option_Title"));
  Object& panel = popup.panel;
  popup.AddClose(OPERATION(options, CloseOption));
  AddSwitches(panel, options);
  AddAction(panel, {-128, -31}, kBlue,
            {OPERATION(options, OnClickLanguageBtn), "icons/globe", "Option_Language"});
  Clicky(AddAction(panel, {128, -31}, kGreen,
                   {OPERATION(save, OpenSaveOption), "icons/disk", "Option_Saves"}));
  AddLinks(panel, options);
  Clicky(AddAction(panel, {-128, -241}, kCoral,
                   {OPERATION(save, OpenRestart), "icons/bin", "Restart_Title"}));
  AddAction(panel, {128, -241}, kAmber,
            {OPERATION(options, QuitOption), "icons/door", "Quit_Quit"});
  options.version = AddText(panel, "Version", {0, -312, kInnerWidth, 28}, Soft(20));

  AddLanguagePopup(window, options);
}

}  // namespace drovik
