#pragma once

#include "platform/engine/component.h"

namespace drovik {

class Image;
class Text;

// A badge that shows how much faster the worn pet makes assets rise in value, if it does.
class AssetBuffPet final : public Component {
 public:
  Wire<Image> buffPetImg;
  Wire<Text> buffPetTxt;

  void ChkBuffPet();

 private:
  void OnEnable() override { ChkBuffPet(); }
  void OnStart() override { ChkBuffPet(); }
};

}  // namespace drovik
