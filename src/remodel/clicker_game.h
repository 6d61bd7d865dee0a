#pragma once

#include <array>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "remodel/data_remodeling.h"

namespace drovik {

class BrickEffects;
class Button;
class CoolTimeMgr;
class House;
class Image;
class ItemBuy;
class Remodeling;
class RemodelingSkillPopup;
class Text;
class Worker;

// The brick clicker, on which the player works at the current remodelling step. Bricks keep coming
// while it is closed, but a step completes only while it is shown. In its names, "BPC" is the tap
// upgrade (bricks per click), "BPS" the worker upgrade and a "skill" a boost.
class ClickerGame final : public Component {
 public:
  static constexpr int kFreeWorkers = 3;  // of the first kind
  static constexpr int kWorker1Mana = 3;
  static constexpr int kWorker2Mana = 5;
  // The faces of a hire button.
  static constexpr Color kFreeHire{1, 0.66f, 0.61f, 1};
  static constexpr Color kPaidHire{0.5f, 1, 1, 1};

  struct BoostIcon {
    Wire<Image> img_skill;
    Wire<Text> txt_skillTime;
    Wire<Object> obj_notice;  // says that the time has run out
    Wire<Object> obj_alwaysOn;
  };

  Wire<Remodeling> _remodelingPanel;
  Wire<ItemBuy> _landPanel;
  Wire<House> house;
  // By slot.
  std::array<Wire<Worker>, DataRemodeling::WORKER_MAX_CNT> obj_workers1, obj_workers2;
  Wire<BrickEffects> effects;
  // The foreman, who stands for the automatic tap, and his badge.
  Wire<Object> obj_manager, obj_managerApply;

  Wire<Text> txt_title, txt_remodeling_effect, txt_perSec, txt_count, txt_goal;
  Wire<Image> img_house, img_gage;
  Wire<Button> btn_complete;

  Wire<Text> txt_upgradeClickPerBrick, txt_upgradeClickPerBrickCost;
  Wire<Text> txt_upgradeBrickPerSec, txt_upgradeBrickPerSecCost;
  Wire<Text> txt_worker1, txt_worker1Cost, txt_worker2;
  Wire<Button> btn_worker1;
  Wire<Object> obj_worker1CostManaImg;
  // Tinted while what they carry can be paid for.
  Wire<Image> img_BpcUpgrade, img_BpsUpgrade, img_purchaseWorker1, img_purchaseWorker2;

  Wire<Object> obj_completePopup;
  Wire<Text> txt_completeTitle, txt_completeBonusDes;
  Wire<Image> img_completeHouse;

  Wire<RemodelingSkillPopup> skillPopup;
  BoostIcon brickSkill, workerSkill;
  Color c_skillOn{1, 1, 0.7f, 1};

  // The percent that the finished steps add to gold per second.
  static int GetTotalReward();

  // Lets the ticker tap the house and pace the workers, even if this is never shown.
  void FollowTicker(CoolTimeMgr& ticker);
  // Prepares the screen for that step, before it is shown.
  void SetClickerGame(int type);
  void CheckComplete();
  void OnClickCompleteConfirmButton();
  void OnClickCloseButton();

  void OnClickAddWorker1();
  void OnClickAddWorker2();
  // Shows or hides the figure of that slot, as it is hired or not.
  void AddWorker(eWorkerType type, int index);

  // One level, if the bricks pay for it.
  void UpgradeBPC();
  void UpgradeBPS();
  // An upgrade repeats from its ButtonDown until its ButtonUp. Click is a ButtonDown whose first
  // level does not wait for its turn.
  void BpcUpButtonDown() { _isBPCUpgradeBtnDown = true; }
  void BpsUpButtonDown() { _isBPSUpgradeBtnDown = true; }
  void BpcUpClick();
  void BpsUpClick();
  void BpcUpButtonUp();
  void BpsUpButtonUp();

  // The count, the gauge, the completion button and the four tints.
  void UpdateCountText();
  void UpdateClickPerBrickText();
  void UpdateBrickPerSecText();
  void UpdateWorker1Text();
  void UpdateWorker2Text();
  // What a tap and the workers yield.
  void UpdateStateText();
  void UpdateBrickSkillTimeText();
  void UpdateWorkerSkillTimeText();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  static bool CanPay(double bricks);
  Routine UpdateTextRoutine();
  Worker& WorkerAt(eWorkerType type, int index) const;
  void Hire(eWorkerType type, int mana, std::string_view event, Image& tinted);
  void RepeatHeldUpgrades();
  void ShowCompletion(int step);
  void UpdateSkillTimeText(const BoostIcon& icon, int& seconds) const;

  bool _isBPCUpgradeBtnDown = false;
  bool _isBPSUpgradeBtnDown = false;
  float _checkPressTime = 0;  // seconds since the last repeat
};

}  // namespace drovik
