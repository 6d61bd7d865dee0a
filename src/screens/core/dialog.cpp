#include "screens/core/dialog.h"

#include "screens/kit/figure.h"
#include "screens/kit/motion.h"

namespace drovik {
namespace {

using namespace kit;

Button& AddAnswer(Object& panel, float x, Operation operation, Color color, std::string caption) {
  return Clicky(
      AddTextButton(panel, std::move(operation), {x, -128, 228, 68}, color, std::move(caption)));
}

}  // namespace

Button& Dialog::AddOnly(Operation operation, std::string caption) const {
  return AddAnswer(panel, 0, std::move(operation), kGreen, std::move(caption));
}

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
  AddLoop(drovik.object, 2.4f, [drovik](float t) { Breathe(drovik, t); });
  return {panel, AddText(panel, "Message", {94, 34, 292, 204}, Dark(25), std::move(message))};
}

Button& AddCaptionedButton(Object& parent, Operation operation, const Rect& place, Color color,
                           Sprite icon, std::string caption) {
  Button& button = AddButton(parent, std::move(operation), place, color);
  AddSprite(button.object(), "Icon", {36 - place.width / 2, 2, 44, 44}, std::move(icon));
  button.label = AddText(button.object(), "Label", {24, 2, place.width - 76, place.height - 16},
                         Outlined(24), std::move(caption));
  return button;
}

}  // namespace drovik
