/*
 * Builds a popup with a breathing portrait and a message, and then its answers. AddDialog leaves
 * the bottom of the panel empty, and the caller fills it through the returned Dialog with either
 * AddOnly or the pair AddLeft and AddRight.
 */
#include "screens/kit/dialog.h"

#include "screens/kit/figure.h"
#include "screens/kit/motion.h"

namespace drovik::kit {
namespace {

Button& AddAnswer(Object& panel, float x, Operation operation, Color color, std::string caption) {
  return Clicky(
      AddTextButton(panel, std::move(operation), {x, -128, 228, 68}, color, std::move(caption)));
}

}  // namespace

Button& Dialog::AddOnly(Operation operation, std::string caption) const {
  return AddAnswer(panel, 0, std::move(operation), kGreen, std::move(caption));
}

// With a width of 228, centres at -122 and 122 leave a gap of 16. The single answer sits at 0 and
// would overlap both.
Button& Dialog::AddLeft(Operation operation, Color color, std::string caption) const {
  return AddAnswer(panel, -122, std::move(operation), color, std::move(caption));
}

Button& Dialog::AddRight(Operation operation, Color color, std::string caption) const {
  return AddAnswer(panel, 122, std::move(operation), color, std::move(caption));
}

Dialog AddDialog(Object& window, std::string title, std::string_view expression,
                 std::string message) {
  Object& panel = AddPopup(window, {530, 372}, std::move(title)).panel;
  Object& frame = AddSlab(panel, "Picture", {-152, 34, 168, 204}, Framed(kSky, 18)).object();
  const Figure drovik = AddPortrait(frame, frame.box().Inset(2), "figures/drovik1", expression);
  // Captured by copy, since the local Figure is gone when the loop runs.
  AddLoop(drovik.object, 2.4f, [drovik](float t) { Breathe(drovik, t); });
  return {panel, AddText(panel, "Message", {94, 34, 292, 204}, Dark(25), std::move(message))};
}

}  // namespace drovik::kit
