#pragma once

#include "platform/engine/component.h"

namespace drovik {

class Image;
class Text;

// The switch that taps for the player ten times a second. It stays on across restarts.
class AutoController final : public Component {
 public:
  Wire<Image> purImg;
  Wire<Text> purCurrentText;

  void OnClickPurAuto();

 private:
  void OnStart() override;
  void Switch(bool on);
  Routine Cor_AutoClick();

  bool isPlaying = false;
};

}  // namespace drovik
