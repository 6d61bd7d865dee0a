#include "platform/probe.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/toggle.h"
#include "screens/kit/panels.h"

namespace drovik {
namespace {

class Pointers : public Bare {
 protected:
  Button& AddLoggingButton(Object& parent, const std::string& name, const Rect& place) {
    Button& button = parent.AddChild(name, place).Add<Button>();
    button.pressed.Add(button, [this, name] { log += name + ".press "; });
    button.released.Add(button, [this, name] { log += name + ".release "; });
    button.clicked.Add(button, [this, name] { log += name + ".click "; });
    return button;
  }
  Input& input() { return player().engine().input(); }
};

TEST_F(Pointers, TheTopmostShownTargetTakesEachFinger) {
  Start([this](Object& root) {
    Object& field = root.AddChild("field", kit::kScreen);
    field.tag = "Click";
    field.Add<TapArea>();
    AddLoggingButton(root, "under", {0, 0, 100, 100});
    AddLoggingButton(root, "over", {0, 0, 100, 100});
    AddLoggingButton(root, "hidden", {0, 0, 100, 100}).Hide();
  });
  Time().SetScale(0);  // buttons still work
  input().PointerDown(1, {10, 10});
  input().PointerDown(2, kCanvas.middle());
  input().PointerDown(3, {20, 20});
  input().PointerUp(2, kCanvas.middle());
  Frames(1);
  EXPECT_EQ(TakeLog(), "over.press over.release over.click ");
  ASSERT_EQ(NewTouches().size(), 3U);
  EXPECT_TRUE(NewTouches()[0].Hits("Click"));
  EXPECT_FALSE(NewTouches()[1].Hits("Click"));
  EXPECT_TRUE(NewTouches()[2].Hits("Click"));
  Frames(1);
  EXPECT_TRUE(NewTouches().empty()) << "a held finger is not a new touch";
  EXPECT_FALSE(CanPress("under"));
}

TEST_F(Pointers, APressIsAlwaysReleasedButClicksOnlyWhereItBegan) {
  Start([this](Object& root) { AddLoggingButton(root, "b", {0, 0, 100, 100}); });
  Button& button = *SceneRoot().Find("b")->Get<Button>();

  player().Drag(kCanvas.middle(), {10, 10}, 0.1);
  EXPECT_EQ(TakeLog(), "b.press b.release ");

  button.CallAfter(0.1, [&] { button.Hide(); });
  Hold("b", 0.5);
  EXPECT_EQ(TakeLog(), "b.press b.release ");

  button.Show();
  button.SetInteractable(false);
  player().Tap(kCanvas.middle());
  EXPECT_EQ(TakeLog(), "");
}

TEST_F(Pointers, AListClipsDragsCoastsAndCancelsThePress) {
  Start([this](Object& root) {
    Object& rows = kit::AddList(root, "list", {0, 0, 200, 300}, 1, 0).content();
    for (int i = 0; i < 20; ++i) AddLoggingButton(rows, Key("row", i), {0, 0, 180, 100});
  });
  ScrollView& list = *SceneRoot().Find("list")->Get<ScrollView>();

  player().Tap(kCanvas.middle() - Vec2{0, 200});
  EXPECT_EQ(TakeLog(), "") << "rows outside the view cannot be touched";

  player().Drag(kCanvas.middle(), kCanvas.middle() + Vec2{0, 100}, 0.1);
  EXPECT_EQ(TakeLog(), "row1.press row1.release ");
  const float released_at = list.offset();
  Wait(3);
  EXPECT_GT(list.offset(), released_at + 100);

  input().Wheel(kCanvas.middle(), 1e6f);
  Frames(1);
  EXPECT_EQ(list.offset(), 2008 - 300);
  Tap("row0");
  EXPECT_EQ(TakeLog(), "row0.press row0.release row0.click ");
}

TEST_F(Pointers, TogglesFlipAndSlidersFollowTheFinger) {
  Start([](Object& root) {
    Object& box = root.AddChild("toggle", {0, 200, 60, 60});
    box.Add<Toggle>().mark = box.AddChild("tick");
    Image& bar = kit::AddGauge(root, "slider", {0, 0, 200, 60}, kWhite);
    bar.object().parent()->Add<Slider>().bar = bar;
  });
  EXPECT_FALSE(IsShown("tick"));
  Tap("toggle");
  EXPECT_TRUE(IsShown("tick"));

  player().Drag(kCanvas.middle(), kCanvas.middle() + Vec2{50, 0}, 0.1);
  EXPECT_FLOAT_EQ(SceneRoot().Find("Bar")->Get<Image>()->fill, 0.75f);
}

}  // namespace
}  // namespace drovik
