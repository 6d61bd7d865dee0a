#include "screens/services/service_parts.h"

#include "core/ui/button_click.h"
#include "platform/engine/services.h"
#include "platform/widgets/toggle.h"
#include "screens/kit/motion.h"
#include "services/start_popups.h"

namespace drovik {
namespace {

using namespace kit;

class Watcher final : public Component {
 public:
  Watcher(Object& target, std::function<bool()> condition)
      : target_(target), condition_(std::move(condition)) {}

 private:
  void OnLateFrame() override { target_->SetShown(condition_()); }

  Ref<Object> target_;
  std::function<bool()> condition_;
};

}  // namespace

void ShowWhile(Object& watcher, Object& target, std::function<bool()> condition) {
  watcher.Add<Watcher>(target, std::move(condition));
}

Object& AddSkyCard(Object& holder, const Rect& place, std::string title,
                   std::function<bool()> its_turn) {
  Object& card = AddPanel(holder, "Card", place);
  card.Hide();
  card.Add<SpringUp>();
  ShowWhile(holder, card, std::move(its_turn));
  AddRibbon(card, {0, place.height / 2}, 290, std::move(title));
  return card;
}

void AddDoNotShowAgain(Object& parent, const Rect& place, StartPopup& popup) {
  Operation operation = OPERATION(popup, OnClickToggle);
  Object& row = parent.AddChild(operation.name, place);
  auto& toggle = row.Add<Toggle>();
  toggle.clicked.Add(popup, std::move(operation.run));
  Clicky(toggle);
  popup.toggle = toggle;

  const Rect box{20 - place.width / 2, 0, 36, 36};
  AddSlab(row, "Box", box, Framed(kWhite, 9));
  toggle.mark = AddSprite(row, "Tick", box, "icons/check").object();
  AddText(row, "Label", {23, 0, place.width - 46, 50}, Soft(19, Align::Left), Tr("DoNotShowAgain"));
}

void KeepToOneLine(Text& amount) {
  amount.object().size.y *= 0.87f;  // just holds two lines of the smallest type
}

Object& AddShowcase(Object& parent, const Rect& place, Sprite picture) {
  Object& frame = AddSlab(parent, "Showcase", place, Framed(kSky, 18)).object();
  AddSprite(frame, "Glow", frame.box().Inset(4), "events/glow_white");
  AddSprite(frame, "Picture", frame.box().Inset(place.height / 7), std::move(picture))
      .object()
      .Add<Bob>(4.0f, 1.8f);
  return frame;
}

}  // namespace drovik
