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

  void Draw(DrawList list, Color ground = kBlack) {
    list.insert(list.begin(), {.color = ground, .rect = kCanvas});
    renderer_.Draw(list, kView);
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
