#pragma once

#include <string>

#include "core/ui/object_ring.h"
#include "platform/engine/component.h"

namespace drovik {

// A number that rises a little whenever it is shown.
class Dungeon_text final : public Component {
 public:
  Vec2 addPos{0, 30};

 private:
  void OnEnable() override;
};

// The numbers that float above the player's taps.
class Dungeon_TextPool final : public Component {
 public:
  static constexpr int MAX_TEXT = 50;
  static constexpr int MAX_CRITICAL_TEXT = 30;

  // Each gives a number a Text, on its object or below, and something that hides it again.
  Template _normalTextPrefab;
  Template _criticalTextPrefab;
  // Keeps the number clear of the finger.
  Vec2 _addPos{0, 170};

  void PullNormalText(Vec2 pos, std::string txt) { Pull(_normalTexts, pos, std::move(txt)); }
  void PullCriticalText(Vec2 pos, std::string txt) { Pull(_criticalTexts, pos, std::move(txt)); }

 private:
  void OnStart() override;
  void OnDisable() override;
  void Pull(ObjectRing& ring, Vec2 pos, std::string txt) const;

  ObjectRing _normalTexts;
  ObjectRing _criticalTexts;
};

}  // namespace drovik
