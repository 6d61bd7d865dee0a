#include <vector>

#include "platform/ports/draw_list.h"
#include "support/journey.h"

namespace drovik {
namespace {

// Everything that a host draws from a picture, in one list of numbers.
std::vector<float> Looks(const DrawList& list) {
  std::vector<float> looks;
  const auto add = [&looks](std::initializer_list<float> numbers) {
    looks.insert(looks.end(), numbers);
  };
  for (const DrawCommand& command : list) {
    const Affine& map = command.transform;
    add({static_cast<float>(command.kind), map.a, map.b, map.c, map.d, map.tx, map.ty});
    for (const Rect& rect : {command.clip, command.rect, command.source}) {
      add({rect.x, rect.y, rect.width, rect.height});
    }
    for (const Color& color : {command.color, command.outline_color}) {
      add({color.r, color.g, color.b, color.a});
    }
    add({command.radius, static_cast<float>(command.sprite), command.outline_width});
    for (const PlacedGlyph& glyph : command.glyphs) {
      add({static_cast<float>(glyph.code), glyph.pen.x, glyph.pen.y, glyph.size, glyph.color.a});
    }
  }
  return looks;
}

using IdleStreet = Journey;

// A host that shows only the frames that change the picture then shows no more of them than the
// slowest ambient motion takes steps, however many things move and tell the time.
TEST_F(IdleStreet, ChangesOnlyInTheSlowestStepsOfAmbientMotion) {
  Start();
  for (const char* name : {"OnClickConnectReward", "OnClickGetPresent", "OnClickYes",
                           "StartNotice/Card/OnClickClose"}) {
    for (int waited = 0; !CanPress(name) && waited < 60; ++waited) Wait(0.5);
    Tap(name);
  }
  // The first note of an automatic save comes soon after the start, and the next a minute later.
  for (int waited = 0; !IsShown("SaveNote") && waited < 60; ++waited) Wait(0.5);
  for (int waited = 0; IsShown("SaveNote") && waited < 60; ++waited) Wait(0.5);
  Wait(1);
  ASSERT_TRUE(IsShown("TapHint") && IsShown("Goose/Countdown"));

  std::vector<float> before = Looks(player().Draw());
  int changes = 0;
  for (int frame = 0; frame < 5 * Player::kFrameRate; ++frame) {
    player().Step();
    std::vector<float> looks = Looks(player().Draw());
    if (looks == before) continue;
    ++changes;
    EXPECT_TRUE(player().engine().time().slow_ambient_step()) << "frame " << frame;
    before = std::move(looks);
  }
  EXPECT_GT(changes, 0);
}

}  // namespace
}  // namespace drovik
