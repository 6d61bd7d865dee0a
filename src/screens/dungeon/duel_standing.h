#pragma once

#include "platform/engine/component.h"

namespace drovik {
class Dungeon_Enemy;
class Dungeon_Player;
class Image;
}  // namespace drovik

namespace drovik::dungeon {

// Shows at a glance who is ahead: in a tug-of-war gauge, in the two piles and on the two faces.
class DuelStanding final : public Component {
 public:
  struct Side {
    Wire<Image> body;
    Wire<Image> face;
    Wire<Object> pile;
  };

  Wire<Dungeon_Player> player;
  Wire<Dungeon_Enemy> enemy;
  Side mine;
  Side theirs;

  void AddGauge(Object& parent, const Rect& place);

 private:
  void OnEnable() override;
  void OnLateFrame() override;

  Wire<Image> bar_;
  Wire<Object> clash_;
  float share_ = 0.5f;  // the player's, of all gold bars, as shown
  float growth_ = 0;    // of the leader's pile, from 0 to 1
};

}  // namespace drovik::dungeon
