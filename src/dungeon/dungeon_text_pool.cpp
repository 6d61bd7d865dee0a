/*
 * Floats the tap numbers with two rings of objects, one for normal and one for critical hits,
 * which are filled at the start and then reused.
 */
#include "dungeon/dungeon_text_pool.h"

#include "platform/engine/tween.h"
#include "platform/widgets/text.h"

namespace drovik {
namespace {

constexpr float kRiseSeconds = 0.5f;

Template Rising(const Template& look) {
  // Holds the look by reference, so the prefab must outlive the returned template.
  return [&look](Object& number) {
    look(number);
    number.Add<Dungeon_text>();
  };
}

}  // namespace

void Dungeon_text::OnEnable() {
  tween::Move(object(), object().WorldPosition() + addPos, kRiseSeconds);
}

void Dungeon_TextPool::OnStart() {
  _normalTexts.Fill(object(), "NormalText", MAX_TEXT, Rising(_normalTextPrefab));
  _criticalTexts.Fill(object(), "CriticalText", MAX_CRITICAL_TEXT, Rising(_criticalTextPrefab));
}

void Dungeon_TextPool::OnDisable() {
  _normalTexts.HideAll();
  _criticalTexts.HideAll();
}

void Dungeon_TextPool::Pull(ObjectRing& ring, Vec2 pos, std::string txt) const {
  Object& number = ring.Next();
  // Placed before it is shown, because showing runs OnEnable, which starts the rise from the
  // position held at that moment.
  number.SetWorldPosition(pos + _addPos);
  number.Show();
  number.GetAll<Text>().front()->SetText(std::move(txt));
}

}  // namespace drovik
