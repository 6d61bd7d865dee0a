#include "screens/income/shop_parts.h"

#include "core/config.h"
#include "platform/engine/store.h"
#include "screens/kit/motion.h"

namespace drovik {
namespace {

using namespace kit;

constexpr float kRowTextLeft = -146;

class TintFollower final : public Component {
 public:
  TintFollower(Image& face, Image& row) : face_(face), row_(row) {}

 private:
  void OnLateFrame() override {
    face_->slab->fill = row_->color == Config::C_AVAILABLE ? kGreen : kStone;
  }

  Ref<Image> face_, row_;
};

}  // namespace

ShopFrame AddShopFrame(Object& panel, float board_height) {
  const Rect box = panel.box();
  const float split = box.top() - board_height;
  Object& board =
      AddSlab(panel, "Board", {0, box.top() - board_height / 2, kRowWidth, board_height},
              Framed(kNight, 18))
          .object();
  const Rect list = Rect::FromEdges(box.left(), box.bottom(), box.right(), split - 4);
  return {board, AddList(panel, "List", list).content()};
}

Rect RowTextPlace(float y, float height, float right) {
  return Rect::FromEdges(kRowTextLeft, y - height / 2, right, y + height / 2);
}

// A low building fills only the bottom of its sprite. These are the heights of the tallest looks.
Rect BuildingIconPlace(int land) {
  constexpr std::array<float, Config::LAND_CNT> kHeights{160, 176, 192, 208, 236, 240, 240};
  constexpr float kRoom = 100;
  const float scale = kRoom / kHeights[land];
  return {0, (240 * scale - kRoom) / 2, 160 * scale, 240 * scale};
}

Text& AddPriceTag(Button& button) {
  Object& face = button.object();
  AddSprite(face, "Coin", {26 - face.size.x / 2, 2, 32, 32}, "icons/coin");
  Text& price = AddText(face, "Price", {17, 2, face.size.x - 54, 32}, Outlined(24));
  button.label = price;
  return price;
}

void FollowTint(Button& button, Image& row) {
  button.object().Add<TintFollower>(*button.image, row);
}

Image& AddBelonging(Object& layer, std::string name, const Rect& place, Sprite sprite) {
  Object& object = AddHidden(layer, std::move(name), place);
  object.Add<SpringUp>();
  return object.Add<Image>(std::move(sprite));
}

Object& AddStarrySky(Object& parent, const Rect& place) {
  constexpr int kStars = 14;
  Object& sky = AddSlab(parent, "Sky", place, Framed(kPlum, 20)).object();
  for (int i = 0; i < kStars; ++i) {
    const auto n = static_cast<float>(i);
    const float size = 16 + static_cast<float>(i % 3) * 8;
    const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (place.width / 2 - 64 + 36 * Wave(n * 0.37f));
    const float y = (place.height - 64) * (0.5f - n / (kStars - 1));
    AddSprite(sky, "Star", {x, y, size, size}, "icons/star").object().Add<Bob>(3.0f, 2.0f, n / 5);
  }
  return sky;
}

Sprite WorkerBody(int alba) {
  return Key("figures/worker", alba + 1);
}

}  // namespace drovik
