// Draws sprites side by side with their names, as the game would draw them.

#include <algorithm>
#include <deque>

#include "hosts/desktop/command_line.h"
#include "hosts/desktop/file_assets.h"
#include "hosts/desktop/graphics/offscreen_canvas.h"
#include "hosts/desktop/graphics/renderer.h"

namespace drovik {
namespace {

namespace fs = std::filesystem;

constexpr float kMargin = 6;
constexpr float kCaptionSize = 16;
constexpr int kCaptionHeight = 24;
constexpr int kLongestSide = 4096;

struct Options {
  fs::path output;
  std::vector<std::string> sprites;
  int cell = 200;
};

// Each argument is a sprite or a folder of them, by its name or by its path.
std::vector<std::string> SpriteNames(const fs::path& art,
                                     const std::vector<std::string>& arguments) {
  std::vector<std::string> names;
  for (const std::string& argument : arguments) {
    const fs::path path = fs::exists(argument) ? fs::path(argument) : art / argument;
    const auto add = [&](const fs::path& file) {
      names.push_back(fs::proximate(fs::absolute(file), art).replace_extension());
    };
    if (!fs::is_directory(path)) {
      add(path);
      continue;
    }
    const auto first = std::ssize(names);
    for (const fs::path& file : fs::recursive_directory_iterator(path)) {
      if (file.extension() == ".svg") add(file);
    }
    std::sort(names.begin() + first, names.end(), [](const std::string& a, const std::string& b) {
      return strverscmp(a.c_str(), b.c_str()) < 0;
    });
  }
  if (names.empty()) throw std::runtime_error("there are no sprites there");
  return names;
}

class Sheet final {
 public:
  explicit Sheet(const fs::path& assets) : display_(assets) {}

  void Add(const std::string& name, const Rect& cell) {
    const std::optional<SpriteInfo> sprite = display_.FindSprite(name);
    if (!sprite) throw std::runtime_error("there is no sprite " + name);
    list_.push_back(
        {.clip = cell, .color = Color::Hex(0xf3e2c0), .rect = cell.Inset(2), .radius = 8});

    const Rect room =
        Rect::FromEdges(cell.left(), cell.bottom() + kCaptionHeight, cell.right(), cell.top())
            .Inset(kMargin);
    const Vec2 size =
        sprite->size * std::min(room.width / sprite->size.x, room.height / sprite->size.y);
    list_.push_back({.kind = DrawCommand::Kind::Sprite,
                     .clip = cell,
                     .rect = {room.x, room.y, size.x, size.y},
                     .sprite = sprite->id});
    AddCaption(fs::path(name).filename(), cell);
  }

  void Save(const fs::path& path, int width, int height) {
    const OffscreenCanvas canvas(width, height);
    if (!canvas.renderer()) throw std::runtime_error(SDL_GetError());
    Renderer renderer(canvas.renderer(), display_);
    renderer.Draw(list_, {.d = -1, .ty = static_cast<float>(height)}, Renderer::Motion::Still);
    if (!canvas.SavePng(path)) throw std::runtime_error("cannot write " + path.string());
  }

 private:
  void AddCaption(const std::string& text, const Rect& cell) {
    std::vector<PlacedGlyph>& glyphs = captions_.emplace_back();
    float width = 0;
    for (const unsigned char letter : text) {
      glyphs.push_back({letter, {width, 0}, kCaptionSize, Color::Hex(0x33263f)});
      width += display_.GlyphAdvance(letter).value_or(0) * kCaptionSize;
    }
    list_.push_back({.kind = DrawCommand::Kind::Glyphs,
                     .transform = {.tx = cell.x - width / 2, .ty = cell.bottom() + 2 * kMargin},
                     .clip = cell,
                     .glyphs = glyphs});
  }

  DesktopDisplay display_;
  DrawList list_;
  std::deque<std::vector<PlacedGlyph>> captions_;
};

void DrawSheet(const Options& options) {
  const fs::path assets = FindAssetsFolder();
  const std::vector<std::string> names = SpriteNames(assets / "art", options.sprites);
  const int count = static_cast<int>(names.size());
  const int columns = std::min(count, static_cast<int>(std::ceil(std::sqrt(count * 1.5))));
  const int rows = (count + columns - 1) / columns;
  const int cell_height = options.cell + kCaptionHeight;
  if (std::max(columns * options.cell, rows * cell_height) > kLongestSide) {
    throw std::runtime_error("too many sprites for one sheet; try a smaller --cell");
  }

  Sheet sheet(assets);
  const Vec2 size{static_cast<float>(options.cell), static_cast<float>(cell_height)};
  for (int i = 0; i < count; ++i) {
    const int row_from_bottom = rows - 1 - i / columns;
    sheet.Add(names[i], {(static_cast<float>(i % columns) + 0.5f) * size.x,
                         (static_cast<float>(row_from_bottom) + 0.5f) * size.y, size.x, size.y});
  }
  sheet.Save(options.output, columns * options.cell, rows * cell_height);
}

}  // namespace
}  // namespace drovik

int main(int argc, char** argv) {
  drovik::Options options;
  CLI::App app("Draws a contact sheet of the game's sprites.", "drovik-sheet");
  app.add_option("output", options.output, "The PNG file to write")->required();
  app.add_option("sprites", options.sprites, "Sprites or folders, as in icons/coin or pets")
      ->required();
  app.add_option("--cell", options.cell, "The side of each picture, in pixels")
      ->check(CLI::Range(32, 2048));
  return drovik::RunProgram(app, argc, argv, [&] { drovik::DrawSheet(options); });
}
