#include "screens/street.h"

#include "screens/kit/basics.h"
#include "screens/kit/figure.h"
#include "screens/stage.h"
#include "screens/street_plan.h"

namespace drovik {

void BuildStreet(Stage& stage) {
  kit::AddSprite(stage.room, "Backdrop", kStreetBand, "rooms/room1");
  kit::AddIdle(kit::AddFigure(stage.hero, "Drovik", plan::kDrovikFeet, plan::kDrovikScale,
                              "figures/drovik1", "happy"));
}

}  // namespace drovik
