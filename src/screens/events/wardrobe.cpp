#include "screens/events/wardrobe.h"

#include "events/inventory/cloth.h"
#include "events/inventory/otjang.h"
#include "platform/engine/store.h"
#include "screens/kit/figure.h"

namespace drovik {
namespace {

constexpr float kIdleSeconds = 3.6f;
constexpr int kFramesPerIdle = 6;

}  // namespace

Sprite OutfitSprite(int index) {
  return Key("figures/drovik", index + 1);
}

Sprite RoomSprite(int index) {
  return Key("rooms/room", index + 1);
}

Sprite PetSprite(int index) {
  return Key("pets/pet", index + 1);
}

Otjang& AddDressedDrovik(Object& parent, Vec2 feet, float scale) {
  const kit::Figure figure =
      kit::AddFigure(parent, "Drovik", feet, scale, OutfitSprite(0), "happy");
  Cloth& cloth = figure.object.Add<Cloth>();
  cloth._bodyImage = figure.body;
  for (int outfit = 0; outfit < Config::OTJANG_CNT; ++outfit) {
    cloth._clothSpr1[outfit] = OutfitSprite(outfit);
    cloth._clothSpr2[outfit] = OutfitSprite(outfit) + "_b";
  }

  Animator::State idle = kit::IdleState(figure, kIdleSeconds, false);
  for (int frame = 0; frame < kFramesPerIdle; ++frame) {
    const auto change = frame % 2 == 0 ? &Cloth::ChangeImage1 : &Cloth::ChangeImage2;
    idle.cues.push_back(
        {static_cast<float>(frame) / kFramesPerIdle, [&cloth, change] { (cloth.*change)(); }});
  }
  figure.object.Add<Animator>().AddState(std::move(idle));

  Otjang& wardrobe = figure.object.Add<Otjang>();
  wardrobe.cloth = cloth;
  return wardrobe;
}

}  // namespace drovik
