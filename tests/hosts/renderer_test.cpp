#include "hosts/desktop/graphics/renderer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <numbers>

#include "hosts/desktop/graphics/letterbox.h"
#include "hosts/desktop/graphics/offscreen_canvas.h"
#include "support/temporary_folder.h"

namespace drovik {
namespace {

using Kind = DrawCommand::Kind;

constexpr int kSide = 200;
constexpr Affine kView{.d = -1, .ty = kSide};

class RendererTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(canvas_.renderer()) << SDL_GetError();
    std::filesystem::create_directory(assets_ / "art");
    std::ofstream(assets_ / "art/dot.svg")
        << R"(<svg stroke-width="9" viewBox="0 0 10 10" width="100" height="100">)"
        << R"(<circle cx="2.5" cy="2.5" r="2" fill="#ffffff"/></svg>)";
  }

  DrawCommand Dot(const Affine& transform) {
    return {.kind = Kind::Sprite,
            .transform = transform,
            .rect = {0, 0, 100, 100},
            .sprite = display_.FindSprite("dot").value().id};
  }

  static DrawList OnGround(DrawList list, Color ground = kBlack) {
    list.insert(list.begin(), {.color = ground, .rect = kCanvas});
    return list;
  }

  void Draw(DrawList list, Color ground = kBlack) { renderer_.Draw(OnGround(list, ground), kView); }

  // A few frames of each, so that what stays put comes to rest.
  std::vector<Uint8> DrawnAsChanges(const DrawList& before, const DrawList& after) {
    for (int frame = 0; frame < 3; ++frame) Draw(before);
    for (int frame = 0; frame < 3; ++frame) renderer_.DrawChanges(OnGround(after), kView, false);
    return Pixels();
  }

  std::vector<Uint8> Pixels() const {
    const SurfaceHandle picture = canvas_.ReadPixels();
    std::vector<Uint8> pixels;
    for (int y = 0; y < kSide; ++y) {
      const Uint8* row = static_cast<Uint8*>(picture->pixels) + y * picture->pitch;
      pixels.insert(pixels.end(), row, row + kSide * 3);
    }
    return pixels;
  }

  // The area of white that the picture adds up to within `box`.
  double Whiteness(const Rect& box = {100, 100, kSide, kSide}) {
    const SurfaceHandle picture = canvas_.ReadPixels();
    double sum = 0;
    for (int y = 0; y < kSide; ++y) {
      const Uint8* row = static_cast<Uint8*>(picture->pixels) + y * picture->pitch;
      for (int x = 0; x < kSide; ++x) {
        if (box.Contains(kView.Unapply({x + 0.5f, y + 0.5f}))) sum += row[x * 3] / 255.0;
      }
    }
    return sum;
  }

  TemporaryFolder assets_;
  DesktopDisplay display_{assets_.path()};
  OffscreenCanvas canvas_{kSide, kSide};
  Renderer renderer_{canvas_.renderer(), display_};
};

TEST(LetterboxTest, ThePlayAreaKeepsItsShapeOnTallAndWideScreens) {
  for (const auto& [height, area] : {std::pair{2400, Vec2{1080, 1843}}, {1800, {1054, 1800}}}) {
    const Rect shown = Letterbox(1080, height).Bounds(kCanvas);
    EXPECT_EQ((Vec2{std::floor(shown.width), std::floor(shown.height)}), area);
    EXPECT_NEAR(shown.x, 540, 1);
    EXPECT_NEAR(shown.y, height / 2.0, 1);
  }
}

TEST_F(RendererTest, ARoundRectCoversItsTrueAreaUnderAnyTransform) {
  const double area = 80 * 40 - (4 - std::numbers::pi) * 15 * 15;
  for (const auto& [scale, degrees] :
       {std::pair{Vec2{1, 1}, 0.f}, {{1.5f, 1.5f}, 30.f}, {{-2, 0.5f}, 100.f}, {{1, 0.02f}, 0.f}}) {
    Draw({{.transform = Affine::Place({100.3f, 100.4f}, scale, degrees),
           .rect = {0, 0, 80, 40},
           .radius = 15}});
    EXPECT_NEAR(Whiteness(), area * std::abs(scale.x * scale.y), 12) << scale.x << " " << scale.y;
  }
}

TEST_F(RendererTest, SpritesAreUprightCanBeMirroredAndClippedAndHaveNoDarkFringe) {
  const double area = std::numbers::pi * 20 * 20;
  Draw({Dot(Affine::Place({100, 100}, {1, 1}, 0))});
  EXPECT_NEAR(Whiteness({50, 150, 100, 100}), area, 30);

  DrawCommand mirrored = Dot(Affine::Place({100, 100}, {-1, 1}, 0));
  mirrored.clip = Rect::FromEdges(125, 0, 200, 200);
  Draw({mirrored});
  EXPECT_NEAR(Whiteness({150, 150, 100, 100}), area / 2, 30);

  Draw({Dot(Affine::Place({100.5f, 100.5f}, {1.1f, 1.1f}, 20))}, kWhite);
  EXPECT_NEAR(Whiteness(), kSide * kSide, 1);
}

TEST_F(RendererTest, AnimationReusesAFewTexturesAndOldOnesAreDropped) {
  for (int frame = 0; frame < 200; ++frame) {
    const float scale = std::min(frame / 20.f, 1.f) + 0.05f * std::sin(frame / 9.f);
    Draw({Dot(Affine::Place({100, 100}, {scale, scale}, 0))});
  }
  EXPECT_LE(renderer_.sprites().rasterized(), 5);

  for (int size = 0; size < 12; ++size) {
    const float scale = 10 + size / 10.f;
    for (int frame = 0; frame < 3; ++frame) Draw({Dot(Affine::Place({}, {scale, scale}, 0))});
  }
  EXPECT_LE(renderer_.sprites().bytes(), 12u << 20);
}

TEST_F(RendererTest, DrawingOnlyTheChangesGivesThePictureThatDrawingWholeGives) {
  const DrawCommand red{.color = {1, 0, 0, 0.8f}, .rect = {60, 60, 60, 60}, .radius = 8};
  const DrawCommand blue{.color = {0, 0, 1, 0.6f}, .rect = {80, 80, 60, 60}};
  const PlacedGlyph sixty[] = {{U'6', {20, 160}, 30}, {U'0', {38, 160}, 30}};
  const PlacedGlyph ninety[] = {{U'9', {20, 160}, 30}, {U'0', {38, 160}, 30}};
  const DrawCommand dot = Dot(Affine::Place({100, 100}, {0.5f, 0.5f}, 0));
  DrawCommand clipped_red = red;
  clipped_red.clip = Rect::FromEdges(0, 0, 90, 200);

  const struct {
    const char* change;
    DrawList before;
    DrawList after;
  } cases[] = {
      {"a sprite moves", {dot, red}, {Dot(Affine::Place({130.5f, 70}, {0.5f, 0.5f}, 0)), red}},
      {"one grows and turns", {red, dot}, {red, Dot(Affine::Place({90, 90}, {0.8f, 0.8f}, 40))}},
      {"one changes colour", {red, blue}, {red, {.color = {0, 1, 0, 0.6f}, .rect = blue.rect}}},
      {"one goes", {red, blue, dot}, {red, dot}},
      {"one comes", {red}, {red, blue}},
      {"two swap places in the order", {red, blue}, {blue, red}},
      {"one is clipped", {red, blue}, {clipped_red, blue}},
      {"a number changes",
       {{.kind = Kind::Glyphs, .glyphs = sixty}},
       {{.kind = Kind::Glyphs, .glyphs = ninety}}},
  };
  for (const auto& [change, before, after] : cases) {
    const std::vector<Uint8> changed = DrawnAsChanges(before, after);
    Draw(after);
    EXPECT_TRUE(changed == Pixels()) << change;
  }
}

TEST_F(RendererTest, SlowDriftCanWaitButAnythingElseIsDrawnAtOnce) {
  const DrawCommand red{.color = {1, 0, 0, 1}, .rect = {60, 60, 40, 40}, .radius = 8};
  const auto moved = [&](Vec2 by, Color color) {
    DrawCommand command = red;
    command.transform = Affine::Place(by, {1, 1}, 0);
    command.color = color;
    return command;
  };
  const struct {
    const char* change;
    DrawCommand after;
    bool waits;
  } cases[] = {
      {"nothing", red, true},
      {"a drift by a fraction of a pixel", moved({0.4f, 0.3f}, red.color), true},
      {"a step of several pixels", moved({6, 0}, red.color), false},
      {"a fade", moved({}, {1, 0, 0, 0.9f}), false},
  };
  for (const auto& [change, after, waits] : cases) {
    for (int frame = 0; frame < 3; ++frame) Draw({red});
    const bool drawn = !renderer_.DrawChanges(OnGround({after}), kView, true).empty();
    EXPECT_EQ(drawn, !waits) << change;
  }
}

TEST_F(RendererTest, TextIsUnharmedWhenTheAtlasOverflowsInTheSameFrame) {
  const PlacedGlyph letters[] = {{U'D', {10, 80}, 60}, {U'한', {60, 80}, 60}};
  const DrawCommand text{.kind = Kind::Glyphs, .glyphs = letters};
  std::vector<PlacedGlyph> crowd;
  for (char32_t code = U'가'; code < U'가' + 60; ++code) crowd.push_back({code, {400, 400}, 250});

  Draw({text});
  const double alone = Whiteness();
  EXPECT_GT(alone, 1000);
  Draw({text, {.kind = Kind::Glyphs, .glyphs = crowd}});
  EXPECT_EQ(Whiteness(), alone);
}

}  // namespace
}  // namespace drovik
