/*
 * Lowers the text's opacity by elapsed time on every late frame.
 */
#include "tapping/fade_out.h"

#include "platform/engine/services.h"
#include "platform/widgets/text.h"

namespace drovik {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr Color kScoreColor{0.1f, 0.1f, 0.1f};

}  // namespace

void FadeOut::ResetInfo() {
  duration = kFadeSeconds;
  currentTime = 0;
}

void FadeOut::OnLateFrame() {
  // Before the first ResetInfo both are 0, so this hides the text and avoids dividing by zero.
  if (currentTime >= duration) return Hide();
  txt_GpsScore->color = kScoreColor.WithAlpha(1 - currentTime / duration);
  currentTime += Time().delta();
}

}  // namespace drovik
