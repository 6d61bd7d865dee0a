#pragma once

#include "platform/engine/component.h"

namespace drovik {

// The proxy earner ("dosa", the hermit) on the play field. He pays gold for as long as he is there.
class Dosa_Sprite final : public Component {
 public:
  // His two pictures: at rest, and earning.
  Wire<Object> DrovikNormal, DrovikRich;

  // Brings him out and starts the payments.
  void Show();
  // Sends him away, which ends them.
  void Pause();
  // Pays what he earns in this much of a second.
  void AddMoney(float seconds);

 private:
  Routine Cor_AddMoney();
  void ShowEarning(bool earning);
};

}  // namespace drovik
