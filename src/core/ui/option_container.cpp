/*
 * Handles the buttons of the options window. The window keeps no copy of a switch's state: a click
 * changes the setting in its owner, and ShowSwitches then reads all four back and picks the
 * sprites. It does the same whenever the window is enabled, so changes made elsewhere show up too.
 */
#include "core/ui/option_container.h"

#include "core/game_manager.h"
#include "core/settings.h"
#include "core/sound_manager.h"
#include "core/ui/object_manager.h"
#include "core/ui/prefeb_list.h"
#include "platform/engine/services.h"
#include "platform/text/localization.h"
#include "platform/widgets/text.h"
#include "tapping/click.h"

namespace drovik {
namespace {

void PlayClick() {
  PlayEffect("ButtonClick");
}

void Visit(const Setting& address) {
  PlayClick();
  FollowLink(address);
}

}  // namespace

void OptionContainer::OnEnable() {
  version->SetText("ver : " + Game().version());
  _languagePopup->Hide();  // the back key closes the window without it
  ShowSwitches();
}

void OptionContainer::ShowSwitches() {
  const auto show = [this](Image& toggle, bool on) {
    toggle.SetSprite(on ? _spriteToggleOn : _spriteToggleOff);
  };
  const GameManager& game = Game();
  show(*_toggleEffectSound, SoundManager::bEffectSoundOn());
  show(*_toggleFeverSound, SoundManager::bBGSoundOn());
  show(*_toggleCoinEffect, game.click->isCoinEffectOn());
  show(*_toggleCardSkip, game._isCardOn);
}

void OptionContainer::OnClickEffectSoundBtn() {
  if (SoundManager::bEffectSoundOn()) {
    SoundManager::Instance()->EffectSoundOff();
  } else {
    SoundManager::Instance()->EffectSoundOn();
  }
  // Must follow the change, or the sprites would show the previous state.
  ShowSwitches();
  PlayClick();  // last, so that only switching on is heard
}

void OptionContainer::OnClickFeverSoundBtn() {
  PlayClick();
  if (SoundManager::bBGSoundOn()) {
    SoundManager::Instance()->BgSoundOff();
  } else {
    SoundManager::Instance()->BgSoundOn();
  }
  ShowSwitches();
}

void OptionContainer::OnClickCoinEffectBtn() {
  PlayClick();
  Click& click = *Game().click;
  click.SetCoinEffect(!click.isCoinEffectOn());
  ShowSwitches();
}

void OptionContainer::OnClickCardSkipBtn() {
  PlayClick();
  GameManager& game = Game();
  game.SetCardOnOff(!game._isCardOn);
  ShowSwitches();
}

void OptionContainer::OnClickLanguageBtn() {
  PlayClick();
  _languagePopup->Show();
}

void OptionContainer::OnClickLanguagePopupClose() {
  PlayClick();
  _languagePopup->Hide();
}

void OptionContainer::SwitchLanguage(std::string_view lan) {
  // A refused language ends here, before anything is saved or reloaded.
  if (!Languages().SetLanguage(lan)) return;
  Game().SaveEverything();  // the new scene knows only what the stores hold
  PlainStore().SetString("LANGUAGE", std::string(lan));
  // The choice has to be stored before the scene reloads.
  PlainStore().Flush();
  ReloadScene();
}

void OptionContainer::OpenFacebook() {
  Visit(settings::kSocialPage);
}

void OptionContainer::OpenYoutube() {
  Visit(settings::kVideoChannel);
}

void OptionContainer::OpenStoreApp() {
  Visit(settings::kStorePage);
}

void OptionContainer::OpenLocalize() {
  Visit(settings::kTranslationSheet);
}

void OptionContainer::MoreQuorvaleGames() {
  Visit(settings::kDeveloperPage);
}

void OptionContainer::OpenMoreGames() {
  // Plays the click as well, so this handler adds none of its own.
  CloseOption();
  _moreGamesPopup->Show();
}

void OptionContainer::CloseOption() {
  PlayClick();
  Hide();
}

void OptionContainer::QuitOption() {
  // Hides the window itself instead of calling CloseOption, which would play the click a second
  // time. The confirmation is spawned in the message container, apart from this window.
  PlayClick();
  Game().ObjMgr().ShowMessage(PrefebList::ConfirmQuit);
  Hide();
}

}  // namespace drovik
