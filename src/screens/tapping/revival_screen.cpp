/*
 * Builds the revival window in three layers: the screen itself, a hidden confirmation and a hidden
 * ascent. Their buttons call Revival, which holds the two later layers as obj_ConfirmPopup and
 * obj_RevivalScene. AddReckoning lays out the same sheet for the screen and the confirmation,
 * filling a separate set of texts for each. The ascent is one animation whose last cue calls
 * RevivalScene::EndAnimation.
 */
#include "screens/tapping/revival_screen.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/sound_components.h"
#include "core/ui/closers.h"
#include "events/inventory/otjang.h"
#include "platform/engine/curve.h"
#include "platform/engine/services.h"
#include "platform/text/localization.h"
#include "platform/text/number_format.h"
#include "screens/events/wardrobe.h"
#include "screens/kit/figure.h"
#include "screens/kit/motion.h"
#include "screens/kit/panels.h"
#include "tapping/data_revival.h"
#include "tapping/revival.h"
#include "tapping/revival_scene.h"

namespace drovik {
namespace {

using namespace kit;

// Shared by the screen and its confirmation, so that one covers the other exactly.
constexpr Vec2 kPopupSize{552, 760};
constexpr float kButtonRow = -318;
constexpr float kAscentSeconds = 3.6f;

// What Drovik leaves behind, which tumbles past him as he rises.
constexpr std::array kBelongings{"buildings/house1_1", "icons/coin",         "pictures/picture2",
                                 "companies/company3", "cities/city3",       "icons/coin",
                                 "planets/planet1",    "buildings/house5_1", "icons/coin"};

// Drovik with a halo and beating wings.
Figure AddAngel(Object& parent, Vec2 feet, float scale, std::string_view expression) {
  // Read once, when the angel is built; a change of clothes after that doesn't reach it.
  const Sprite outfit = OutfitSprite(Game().otjangScript->clothNum());
  const Figure angel = AddFigure(parent, "Angel", feet, scale, outfit, expression);
  // One wing picture serves both sides. A scale of -1 mirrors the left one, and the beat is
  // multiplied by side as well, so the wings rise and fall together.
  for (const float side : {-1.0f, 1.0f}) {
    Object& shoulder = angel.pose.AddChild("Shoulder", {side * 30, 110, 0, 0});
    // Puts the wing behind the body, which would otherwise be covered by it.
    shoulder.SetSiblingIndex(0);
    shoulder.scale.x = side;
    AddSprite(shoulder, "Wing", {72, 44, 170, 150}, "tapping/wing");
    const auto beat = [&shoulder, side](float t) { shoulder.rotation = side * 12 * Wave(t); };
    AddLoop(shoulder, 0.8f, beat);
  }
  AddSprite(angel.pose, "Halo", {0, 300, 110, 46}, "tapping/halo");
  return angel;
}

// The part that the screen and its confirmation share.
void AddReckoning(Object& panel, Revival::Texts& texts, std::string_view expression,
                  const char* note) {
  Object& plate =
      AddSlab(panel, "Total", {0, 298, 512, 68}, Framed(kGold.Mix(kWhite, 0.6f), 18)).object();
  texts.total = AddText(plate, "Amount", plate.box().Inset(8), Dark(30));

  Object& sheet = AddSlab(panel, "Breakdown", {0, 68, 512, 372}, Framed(kWhite, 18)).object();
  texts.breakdown = AddText(sheet, "Lines", {-88, 0, 300, 352}, Dark(24, Align::Left));
  Object& sky = AddSlab(sheet, "Sky", {156, 0, 176, 348}, Framed(kSky, 14)).object();
  Object& view = sky.AddChild("View", sky.box().Inset(3));
  // The sunburst is 330 across in a view 170 wide, so it has to be cut off at the frame.
  view.clips = true;
  AddSunburst(view, {}, 330, kWhite);
  AddAngel(view, {0, -72}, 0.47f, expression).object.Add<Bob>(10.0f, 2.4f);

  texts.current = AddText(panel, "Current", {0, -146, 512, 36}, Dark(23));
  AddText(panel, "Note", {0, -218, 500, 96}, Soft(21), Tr(note));
}

Object& AddConfirmation(Object& window, Revival& revival) {
  Object& confirmation = AddHidden(window, "Confirmation");
  Object& panel = AddPopup(confirmation, kPopupSize, Tr("Revival_Sure")).panel;
  AddReckoning(panel, revival.popupTexts, "worried", "Revival_Warning");
  Clicky(AddTextButton(panel, OPERATION(revival, OnClickReviveCancel), {-164, kButtonRow, 184, 76},
                       kStone, Tr("Revival_NotYet")));
  AddTextButton(panel, OPERATION(revival, OnClickRevive), {164, kButtonRow, 184, 76}, kCoral,
                Tr("Revival_Go"));
  return confirmation;
}

Object& AddAscent(Object& window) {
  Object& ascent = AddHidden(window, "Ascent", kScreen);
  // Stops taps from reaching the popups underneath while he rises.
  ascent.Add<Blocker>();
  Image& sky = ascent.Add<Image>(Flat(kWhite));
  Image& rays = AddSunburst(ascent, {}, 1300, kWhite.WithAlpha(0.7f));
  Object& belongings = ascent.AddChild("Belongings");
  for (const char* sprite : kBelongings) AddSprite(belongings, "Thing", {0, 0, 110, 110}, sprite);
  const Figure angel = AddAngel(ascent, {}, 1, "happy");
  Text& farewell =
      AddText(ascent, "Farewell", {0, -380, 560, 70}, Outlined(42), Tr("Revival_Farewell"));
  // Added last, so that it covers the angel and everything else when it brightens.
  Object& flash = AddSlab(ascent, "Flash", kScreen, Flat(kCream)).object();

  // He rises quickly to -170 by 1.26 seconds, hovers up to -110 until about 2.45, and then leaves
  // through the top.
  const Curve height({{0, -760}, {0.35f, -170}, {0.68f, -110}, {1, 620}}, Ease::InOut);
  // The angel and the curve are locals of this function, so they are copied into the pose, which
  // outlives it. The farewell fades in from t = 0.27 to 0.43, and the flash starts at 0.86 and is
  // full at the end.
  const auto pose = [&, angel, height](float t) {
    ascent.alpha = std::min(t * 8, 1.0f);
    sky.color = kPlum.Mix(kSky, std::min(t * 2, 1.0f));
    angel.object.position = {18 * Wave(t * 2), height.Evaluate(t)};
    rays.object().position.y = angel.object.position.y + 150;
    farewell.object().alpha = std::clamp(t * 6 - 1.6f, 0.0f, 1.0f);
    flash.alpha = std::max(t * 7 - 6, 0.0f);
    // Each thing starts 130 above the one before and all fall by 2500. Thing 0 goes from 600 to
    // -1900, and thing 8 from 1640 to -860, so even the last one leaves the screen.
    for (float i = 0; const auto& thing : belongings.children()) {
      thing->position = {230 * Wave(i * 0.382f + 0.2f), 600 + 130 * i - 2500 * t};
      thing->rotation = 300 * t * Wave(i * 0.3f + 0.1f);
      ++i;
    }
  };
  auto& scene = ascent.Add<RevivalScene>();
  // The coins among his belongings clink as they pass him.
  const auto clink = [&sound = ascent.Add<PlayClickSound>()] { sound.OnClickSound(); };
  // The clinks are timed for the coins, which are things 1, 5 and 8: at 0.3, 0.5 and 0.66 they are
  // at y = -20, 0 and -10. Changing the order of kBelongings, the spacing or the fall means moving
  // these cues too.
  ascent.Add<Animator>().AddState(
      {.name = "Ascend",
       .seconds = kAscentSeconds,
       .pose = pose,
       .cues = {
           {0.3f, clink}, {0.5f, clink}, {0.66f, clink}, {1, [&scene] { scene.EndAnimation(); }}}});
  return ascent;
}

}  // namespace

void BuildRevivalScreen(Object& window) {
  auto& revival = window.Add<Revival>();
  const Popup popup = AddPopup(window, kPopupSize, Tr("P83"));
  auto& closer = window.Add<JustDestroy>();
  closer.DestroyObject = window;
  // The cross does two things: it runs Revival's own close handler and has the closer destroy the
  // window.
  popup.AddClose(OPERATION(revival, OnClickCloseBtn)).clicked.Add(closer, [&closer] {
    closer.OnClickDestroy();
  });
  AddReckoning(popup.panel, revival.screenTexts, "happy", "Revival_Blurb");

  const Rect place{0, kButtonRow, 380, 76};
  revival.revivalBtn = Clicky(AddTextButton(popup.panel, OPERATION(revival, OnClickRevival), place,
                                            kAmber, Tr("Revival_Go")));
  // Covers the revival button exactly and blocks clicks on it while shown. Revival gets both, the
  // button and the blind.
  Object& blind = AddSlab(popup.panel, "Blind", place, Framed(kSlate)).object();
  blind.Add<Blocker>();
  AddSprite(blind, "Lock", {-148, 0, 46, 46}, "icons/lock");
  AddText(blind, "Condition", {26, 0, 290, 56}, Light(25),
          WithParameters(Tr("Revival_Locked"), {{"Level", ToText(DataRevival::MinRevivalLevel)}}));
  revival.obj_ReviveBtnBlind = blind;

  // Both are added after the popup and so lie above it, with the ascent on top.
  revival.obj_ConfirmPopup = AddConfirmation(window, revival);
  revival.obj_RevivalScene = AddAscent(window);
}

}  // namespace drovik
