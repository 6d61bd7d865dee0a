#include "screens/events/showcase.h"

#include "screens/kit/basics.h"
#include "screens/kit/motion.h"

namespace drovik {

using namespace kit;

Object& AddShowcase(Object& parent, const Rect& place, Color ground) {
  Object& frame = AddSlab(parent, "Showcase", place, Framed(ground, 14)).object();
  Object& inside = frame.AddChild("Rays", frame.box().Inset(5));
  inside.clips = true;
  AddSunburst(inside, {}, place.size().Length() * 1.2f, kWhite.WithAlpha(0.3f));
  return frame;
}

Image& AddFloating(Object& parent, const Rect& place, Sprite sprite, float phase) {
  Image& image = AddSprite(parent, "Picture", place, std::move(sprite));
  image.object().Add<Bob>(4.0f, 1.8f, phase);
  return image;
}

Object& AddToast(Object& parent, std::string name, const Rect& place, Color ground) {
  Object& toast = AddHidden(parent, std::move(name), place);
  toast.Add<Image>(Framed(ground, 26, 4));
  toast.Add<SpringUp>();
  return toast;
}

}  // namespace drovik
