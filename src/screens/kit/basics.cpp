/*
 * Makes the texts, pictures and slabs from which the other builders compose a screen. Each
 * function adds a named child and puts a component on it, then returns the part that a caller is
 * likely to change later. Where a piece is nested, that is the inner part, and its surroundings
 * are reached through its parent.
 */
#include "screens/kit/basics.h"

namespace drovik::kit {

Text& AddText(Object& parent, std::string name, const Rect& place, const TextStyle& style,
              std::string text) {
  return parent.AddChild(std::move(name), place).Add<Text>(std::move(text), style);
}

Image& AddSprite(Object& parent, std::string name, const Rect& place, Sprite sprite) {
  return parent.AddChild(std::move(name), place).Add<Image>(std::move(sprite));
}

Image& AddSlab(Object& parent, std::string name, const Rect& place, const Slab& slab) {
  return parent.AddChild(std::move(name), place).Add<Image>(slab);
}

Object& AddHidden(Object& parent, std::string name, const Rect& place) {
  Object& child = parent.AddChild(std::move(name), place);
  child.Hide();
  return child;
}

Object& AddNoticeMark(Object& parent, Vec2 at) {
  Object& mark = AddHidden(parent, "Mark", {at.x, at.y, 21, 21});
  mark.Add<Image>(Framed(kCoral, 11, 2.5f));
  return mark;
}

Image& AddGauge(Object& parent, std::string name, const Rect& place, Color color) {
  Object& groove = AddSlab(parent, std::move(name), place, Flat(kInk, place.height)).object();
  // The bar is a child of the groove, so hiding the bar alone leaves the groove in sight.
  Image& bar = AddSlab(groove, "Bar", groove.box().Inset(3),
                       {.fill = color, .radius = place.height, .gloss = true});
  bar.fill = 0;
  return bar;
}

Text& AddAmount(Object& parent, std::string name, const Rect& place, Sprite icon,
                std::string text) {
  Object& pill = AddSlab(parent, std::move(name), place, Flat(kInk, place.height)).object();
  const float side = place.height;
  // On a pill of 160 by 40 the icon spans -72 to -40 and the number -36 to 64, so they never
  // touch.
  AddSprite(pill, "Icon", {side * 0.6f - place.width / 2, 0, side * 0.8f, side * 0.8f},
            std::move(icon));
  return AddText(pill, "Amount", {side * 0.35f, 0, place.width - side * 1.5f, side},
                 Light(side * 0.65f, Align::Right), std::move(text));
}

}  // namespace drovik::kit
