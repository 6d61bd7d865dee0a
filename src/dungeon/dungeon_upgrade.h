#pragma once

#include <vector>

#include "dungeon/dungeon_texts.h"
#include "platform/engine/component.h"

namespace drovik {

class AudioSource;
class Image;

// The lobby's screen on which gold bars and mana buy the dungeon's six upgrades.
class Dungeon_Upgrade final : public Component {
 public:
  struct Row {
    Wire<Image> img;  // tinted while the upgrade can be bought
    Wire<Text> txt_level;
    Wire<Text> txt_content;
    Wire<Text> txt_price;
    Wire<Object> obj_max;
  };

  DungeonWallet wallet;
  Wire<Text> txt_info1;
  Wire<Text> txt_info2;
  Wire<Text> txt_info3;
  Row addGPC1;
  Row addGPC2;
  Row criticalGPC;
  Row criticalRate;
  Row skill1;
  Row skill2;
  Wire<AudioSource> as_bought;

  void UpdateScreen();
  void OnClickAddGPC1() { Buy(addGPC1); }
  void OnClickAddGPC2() { Buy(addGPC2); }
  void OnClickCriticalGPC() { Buy(criticalGPC); }
  void OnClickCriticalRate() { Buy(criticalRate); }
  void OnClickSkill1() { Buy(skill1); }
  void OnClickSkill2() { Buy(skill2); }
  // A grant for debugging.
  void AddGoldBar();

 private:
  // An upgrade as it stands now.
  struct Offer;

  void OnEnable() override;
  void Buy(const Row& row);
  std::vector<Offer> Offers() const;
};

}  // namespace drovik
