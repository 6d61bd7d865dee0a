#include "screens/dungeon/duel_standing.h"

#include <algorithm>
#include <cmath>

#include "dungeon/dungeon_enemy.h"
#include "dungeon/dungeon_player.h"
#include "platform/engine/services.h"
#include "screens/kit/basics.h"

namespace drovik::dungeon {
namespace {

constexpr float kEven = 0.5f;
// A share this far from even is a lead worth a change of face.
constexpr float kClearLead = 0.04f;
constexpr float kCatchUpPerSecond = 6;
constexpr float kGrowthSeconds = 60;

// `size` is the pile's share of the largest there can be.
void ShowSide(const DuelStanding::Side& side, const char* face, float size) {
  // The pictures of the outcome have faces of their own.
  const Sprite& body = side.body->sprite();
  side.face->SetSprite(body.ends_with("_lose") || body.ends_with("_win") ? "" : face);
  side.pile->scale = Vec2{1, 1} * std::sqrt(size);
}

}  // namespace

void DuelStanding::AddGauge(Object& parent, const Rect& place) {
  Object& gauge = kit::AddSlab(parent, "Lead", place, kit::Framed(kit::kCoral, 13)).object();
  bar_ = kit::AddSlab(gauge, "Mine", gauge.box(), kit::Framed(kit::kTeal, 13));
  kit::AddSlab(gauge, "Middle", {0, 0, 4, place.height - 6}, kit::Flat(kit::kCream));
  clash_ = kit::AddSprite(gauge, "Clash", {0, 0, 50, 50}, "dungeon/clash").object();
}

void DuelStanding::OnEnable() {
  share_ = kEven;
}

void DuelStanding::OnLateFrame() {
  const float own = std::max(0.0f, player->totalGoldbar());
  const float all = own + enemy->totalGoldbar();
  share_ =
      Lerp(share_, all > 0 ? own / all : kEven, std::min(1.0f, kCatchUpPerSecond * Time().delta()));
  if (all == 0) growth_ = 0;
  if (player->bPlayingGame()) growth_ = std::min(1.0f, growth_ + Time().delta() / kGrowthSeconds);

  bar_->fill = share_;
  clash_->position.x = (share_ - kEven) * bar_->object().size.x;

  const bool ahead = share_ > kEven + kClearLead;
  const bool behind = share_ < kEven - kClearLead;
  const float per_share = growth_ / std::max(share_, 1 - share_);
  ShowSide(mine,
           ahead    ? "faces/laugh"
           : behind ? "faces/worried"
                    : "faces/determined",
           share_ * per_share);
  ShowSide(theirs,
           enemy->frozen() ? "faces/shocked"
           : ahead         ? "faces/angry"
                           : "faces/smug",
           (1 - share_) * per_share);
}

}  // namespace drovik::dungeon
