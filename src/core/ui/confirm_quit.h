#pragma once

#include "platform/engine/component.h"

namespace drovik {

class Text;

// Asks whether to quit, under the banner of another game. It saves as soon as it is shown.
class ConfirmQuit final : public Component {
 public:
  Wire<Text> bannerText;

  void OnClickDownloadLink();
  // Gives way to the window of the save copies.
  void CloudSave();
  void OnClickCancel();
  void OnClickQuit();

 private:
  void OnEnable() override;
};

}  // namespace drovik
