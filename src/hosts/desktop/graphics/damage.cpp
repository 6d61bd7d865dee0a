#include "hosts/desktop/graphics/damage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace drovik {
namespace {

// Each rectangle costs a pass over the draw list and a clip of its own, so neighbours share one.
constexpr int kMostRectangles = 6;
constexpr int kNear = 16;

int Area(const SDL_Rect& rect) {
  return rect.w * rect.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{};
  SDL_UnionRect(&a, &b, &both);
  return both;
}

bool Near(const SDL_Rect& a, const SDL_Rect& b) {
  const SDL_Rect grown{a.x - kNear, a.y - kNear, a.w + 2 * kNear, a.h + 2 * kNear};
  return SDL_HasIntersection(&grown, &b);
}

// Joins `box` to those that it comes near, and those again to any that they then come near.
void AddJoined(std::vector<SDL_Rect>& rects, SDL_Rect box) {
  for (auto other = rects.begin(); other != rects.end();) {
    if (Near(*other, box)) {
      box = Union(box, *other);
      rects.erase(other);
      other = rects.begin();
    } else {
      ++other;
    }
  }
  rects.push_back(box);
}

// Joins the two that waste the least area together, until few enough are left.
void JoinUntilFew(std::vector<SDL_Rect>& rects) {
  while (rects.size() > kMostRectangles) {
    std::pair<std::size_t, std::size_t> best;
    int least_waste = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < rects.size(); ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const int waste = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
        if (waste < least_waste) best = {i, j}, least_waste = waste;
      }
    }
    const SDL_Rect joined = Union(rects[best.first], rects[best.second]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(best.second));
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(best.first));
    AddJoined(rects, joined);
  }
}

// Less than this many pixels, on every side, counts as drifting.
constexpr float kDrift = 2;

// The digests that the other picture also has, in order, and the rest.
struct Sorting {
  std::vector<std::uint64_t> kept;
  std::vector<const Footprint*> changed;
};

Sorting Sort(const std::vector<Footprint>& footprints,
             std::unordered_map<std::uint64_t, int> shared) {
  Sorting sorting;
  for (const Footprint& footprint : footprints) {
    int& left = shared[footprint.digest];
    if (left > 0) {
      --left;
      sorting.kept.push_back(footprint.digest);
    } else {
      sorting.changed.push_back(&footprint);
    }
  }
  return sorting;
}

// How the pictures `was` and `is` differ.
std::pair<Sorting, Sorting> Compare(const std::vector<Footprint>& was,
                                    const std::vector<Footprint>& is) {
  std::unordered_map<std::uint64_t, int> before;
  for (const Footprint& footprint : was) ++before[footprint.digest];
  std::unordered_map<std::uint64_t, int> shared;
  for (const Footprint& footprint : is) {
    const auto found = before.find(footprint.digest);
    if (found != before.end() && found->second > 0) --found->second, ++shared[footprint.digest];
  }
  return {Sort(was, shared), Sort(is, shared)};
}

bool Drifted(const SDL_FRect& was, const SDL_FRect& is) {
  return std::abs(is.x - was.x) < kDrift && std::abs(is.y - was.y) < kDrift &&
         std::abs(is.x + is.w - was.x - was.w) < kDrift &&
         std::abs(is.y + is.h - was.y - was.h) < kDrift;
}

}  // namespace

bool Damage::OnlyDrifted(const std::vector<Footprint>& footprints) const {
  if (!known_) return false;
  const auto [was, is] = Compare(last_, footprints);
  if (was.kept != is.kept || was.changed.size() != is.changed.size()) return false;
  return std::ranges::all_of(is.changed, [&](const Footprint* now) {
    return std::ranges::any_of(was.changed, [&](const Footprint* before) {
      return before->identity == now->identity && Drifted(before->extent, now->extent);
    });
  });
}

const std::vector<SDL_Rect>& Damage::Update(std::vector<Footprint> footprints,
                                            const SDL_Rect& target) {
  const auto [was, is] = Compare(last_, footprints);
  rects_.clear();
  // Things that stayed the same but changed places in the order change what covers what.
  if (!known_ || !SDL_RectEquals(&target, &target_) || was.kept != is.kept) {
    rects_.push_back(target);
  } else {
    for (const auto* changes : {&was.changed, &is.changed}) {
      for (const Footprint* footprint : *changes) {
        if (!SDL_RectEmpty(&footprint->bounds)) AddJoined(rects_, footprint->bounds);
      }
    }
    JoinUntilFew(rects_);
    for (SDL_Rect& rect : rects_) SDL_IntersectRect(&rect, &target, &rect);
    std::erase_if(rects_, [](const SDL_Rect& rect) { return SDL_RectEmpty(&rect); });
  }
  last_ = std::move(footprints);
  target_ = target;
  known_ = true;
  return rects_;
}

}  // namespace drovik
