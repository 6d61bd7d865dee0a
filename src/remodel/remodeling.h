#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/config.h"
#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "remodel/data_remodeling.h"

namespace drovik {

class ClickerGame;
class Image;
class RemodelingSlot;
class Text;

// The remodelling screen: the building being worked on, the reward so far, and a slot for each
// step. The current step's slot leads to the brick clicker.
class Remodeling final : public Component {
 public:
  std::array<Wire<RemodelingSlot>, DataRemodeling::REMODELING_MAX> _slots;
  // By how often a building has been remodelled, then by building.
  std::array<std::array<std::string, Config::LAND_CNT>, 3> img_step;
  // The body and the title of a complete slot, and of the current one.
  Color complete_bg, complete_title, ing_bg, ing_title;
  Wire<ClickerGame> _clickerGame;
  Wire<Text> remodelingEffect, txt_building;
  Wire<Image> img_building;

  // A step goes by the name of its building as it is beforehand.
  static std::string NameOfStep(int step);
  // The term, followed by the percent in red.
  static std::string BonusLine(std::string_view term, double percent);
  const std::string& PictureBefore(int step) const;
  const std::string& PictureAfter(int step) const { return PictureBefore(step + Config::LAND_CNT); }

  // Refreshes everything.
  void Init();
  void SetBuildingUI();
  void EnterClickerGame(int type);

 private:
  void OnEnable() override { StartRoutine(UpdateUIRoutine()); }
  Routine UpdateUIRoutine();
};

}  // namespace drovik
