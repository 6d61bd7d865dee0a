#pragma once

#include <string_view>

#include "platform/engine/component.h"
#include "platform/widgets/image.h"

namespace drovik {

class Text;

// The options window: four switches, the language, the outside links and the way to quit.
class OptionContainer final : public Component {
 public:
  Wire<Text> version;
  Wire<Object> _languagePopup;
  Wire<Object> _moreGamesPopup;
  Sprite _spriteToggleOn;
  Sprite _spriteToggleOff;
  Wire<Image> _toggleEffectSound;
  Wire<Image> _toggleFeverSound;  // all music
  Wire<Image> _toggleCoinEffect;
  Wire<Image> _toggleCardSkip;  // on while story cards are shown

  void OnClickEffectSoundBtn();
  void OnClickFeverSoundBtn();
  void OnClickCoinEffectBtn();
  void OnClickCardSkipBtn();

  void OnClickLanguageBtn();
  void OnClickLanguagePopupClose();
  // Saves and reloads the scene. An unknown language changes nothing.
  void SwitchLanguage(std::string_view lan);

  void OpenFacebook();
  void OpenYoutube();
  void OpenStoreApp();
  void OpenLocalize();
  void MoreQuorvaleGames();
  // Gives way to the list of other games.
  void OpenMoreGames();

  void CloseOption();
  void QuitOption();

 private:
  void OnEnable() override;
  void ShowSwitches();
};

}  // namespace drovik
