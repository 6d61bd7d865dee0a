/*
 * Repaints a tile on each late frame from the colour of its picture, where only exact white counts
 * as lit, so code that tints the picture need not know the tile.
 */
#include "screens/kit/lit_tile.h"

#include "screens/kit/theme.h"

namespace drovik::kit {
namespace {

constexpr Color kLit = kGold.Mix(kWhite, 0.6f);

class LitTile final : public Component {
 public:
  LitTile(Image& tile, const Image& picture) : tile_(tile), picture_(picture) {}

 private:
  void OnLateFrame() override { tile_->slab->fill = picture_->color == kWhite ? kLit : kNight; }

  Ref<Image> tile_;
  Ref<const Image> picture_;
};

}  // namespace

void LightWith(Image& tile, const Image& picture) {
  tile.object().Add<LitTile>(tile, picture);
}

}  // namespace drovik::kit
