#pragma once

#include <array>
#include <vector>

#include "platform/engine/component.h"

namespace drovik {

class Animator;

// What a fever looks and sounds like: everybody works twice as fast, and one of three musicians
// among the workers ("albas") plays, if that one has been hired.
class Fever final : public Component {
 public:
  static constexpr int kMusicians = 3;

  // Drovik's figures, of which one is shown at a time.
  std::vector<Ref<Animator>> m_DrovikAnimators;
  std::vector<Ref<Animator>> m_AlbaAnimators;
  // The guitarist, the pianist and the fashionista. Each has the boolean "Fever", and its object's
  // parent is shown once it is hired.
  std::array<Wire<Animator>, kMusicians> m_AlbasAnimator;
  Wire<Object> obj_FeverCoefficientText;

  void FeverOn();
  void FeverOff();
  // Leaves the music alone if another fever has begun meanwhile.
  void StopAudio();

 private:
  void OnStart() override;
  void SetFigureSpeed(float speed);
  void Spotlight(bool on);

  std::array<Vec2, kMusicians> m_AlbasScale;
  int m_FeverAlbaIndex = 0;
};

}  // namespace drovik
