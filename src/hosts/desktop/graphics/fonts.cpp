/*
 * Turns characters into advances and coverage bitmaps with FreeType. Both go through FaceWith,
 * which prefers the main font and turns to a fallback chosen by language. The library and the
 * faces are opened when first needed, from a usual path or else through fontconfig. A face belongs
 * to the library, and SetLanguage closes the fallback when its choice changes, so a face from
 * FaceWith should not be kept.
 */
#include "hosts/desktop/graphics/fonts.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "hosts/desktop/handle.h"

namespace drovik {
namespace {

constexpr const char* kMainPath = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";
constexpr const char* kMainPattern = "Dosis:extrabold";
constexpr const char* kFallbackPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// An entry's position in the table is also the index of its face within the fallback file.
struct FallbackFace {
  std::string_view language;
  const char* pattern;
};
// In the order of the faces in the file. The first also serves every other language.
constexpr std::array<FallbackFace, 4> kFallbackFaces{{
    {"ja", "Noto Sans CJK JP:bold:lang=ja"},
    {"ko", "Noto Sans CJK KR:bold:lang=ko"},
    {"zh-CN", "Noto Sans CJK SC:bold:lang=zh-cn"},
    {"zh-TW", "Noto Sans CJK TC:bold:lang=zh-tw"},
}};

constexpr float kBoldGrowth = 0.025f;  // in ems

// FreeType counts in sixty-fourths of a pixel.
FT_Pos Fixed(float pixels) {
  // So 1.5 pixels become 96.
  return std::lround(pixels * 64);
}

// Left to itself FreeType maps the file, and every page near a glyph that was ever drawn stays in
// memory. A stream reads just the glyph.
FT_Face OpenFile(FT_Library library, const char* path, int index) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  const int descriptor = error ? -1 : open(path, O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;

  // FreeType closes the stream with the face, or at once if there is none.
  auto* stream = new FT_StreamRec{.size = size, .descriptor = {descriptor}};
  stream->read = [](FT_Stream self, FT_ULong offset, FT_Byte* bytes, FT_ULong count) {
    // pread takes its own offset, so no file position has to be kept. An error becomes 0 bytes
    // read, which FreeType sees as a short read. FreeType may also ask for 0 bytes to test a seek,
    // and there 0 means success.
    const ssize_t read =
        pread(static_cast<int>(self->descriptor.value), bytes, count, static_cast<off_t>(offset));
    return static_cast<FT_ULong>(std::max<ssize_t>(read, 0));
  };
  stream->close = [](FT_Stream self) {
    close(static_cast<int>(self->descriptor.value));
    delete self;
  };
  const FT_Open_Args source{.flags = FT_OPEN_STREAM, .stream = stream};
  FT_Face face = nullptr;
  return FT_Open_Face(library, &source, index, &face) == 0 ? face : nullptr;
}

FT_Face OpenBestMatch(FT_Library library, const char* description) {
  using Pattern = Handle<FcPattern, FcPatternDestroy>;
  const Handle<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(description)));
  if (!config || !wanted) return nullptr;
  // Fontconfig needs both substitutions made before it matches.
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  const Pattern match(FcFontMatch(config.get(), wanted.get(), &result));
  FcChar8* path = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) return nullptr;
  int index = 0;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  // The path belongs to `match`, so the file has to be opened while that is alive.
  return OpenFile(library, reinterpret_cast<char*>(path), index);
}

void Grow(FT_Library library, FT_Glyph& glyph, float by) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, Fixed(by), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // The outer border replaces the glyph, and once filled it covers the letter and `by` pixels
  // around it. If this fails, the glyph keeps its own shape.
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  GlyphBitmap copy{glyph.left, glyph.top, static_cast<int>(source.width),
                   static_cast<int>(source.rows)};
  for (std::ptrdiff_t y = 0; y < copy.height; ++y) {
    // Rows may be padded, so the pitch and not the width leads to the next one.
    const unsigned char* row = source.buffer + y * source.pitch;
    copy.coverage.insert(copy.coverage.end(), row, row + copy.width);
  }
  return copy;
}

}  // namespace

Fonts::~Fonts() {
  if (library_) FT_Done_FreeType(library_);  // closes the faces too
}

void Fonts::SetLanguage(std::string_view code) {
  const auto* found = std::ranges::find(kFallbackFaces, code, &FallbackFace::language);
  const int face =
      found == kFallbackFaces.end() ? 0 : static_cast<int>(found - kFallbackFaces.begin());
  // The open fallback face is kept when the language leads to the same one, as any two unlisted
  // languages do.
  if (face == fallback_face_) return;
  fallback_face_ = face;
  if (fallback_ && *fallback_) FT_Done_Face(*fallback_);
  // An empty optional means not tried yet, so the next character that the main font lacks opens
  // the new face. A null inside it means that opening failed, and is not tried again.
  fallback_.reset();
}

std::optional<float> Fonts::Advance(char32_t code) {
  FT_Face face = FaceWith(code);
  FT_Fixed advance = 0;
  if (!face || FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &advance)) {
    return std::nullopt;
  }
  // Unscaled advances are in the font's own units. With 1000 units to the em, 500 gives 0.5, to be
  // multiplied by the text size.
  return static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
}

GlyphBitmap Fonts::Rasterize(char32_t code, const GlyphStyle& style) {
  FT_Face face = FaceWith(code);
  // Hinting would make text twitch as it changes size, and strokes this heavy do not need it.
  if (!face || FT_Set_Char_Size(face, 0, Fixed(style.size), 72, 72) != 0 ||
      FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  // At a size of 40 pixels, bold grows by 1 pixel, which is 64 units.
  const FT_Pos growth = style.typeface == Typeface::Bold ? Fixed(style.size * kBoldGrowth) : 0;
  if (growth > 0) FT_Outline_Embolden(&face->glyph->outline, growth);
  // Emboldening widens the outline to the right and upwards, so moving it back by half the growth
  // keeps it centred.
  FT_Outline_Translate(&face->glyph->outline, Fixed(style.shift) - growth / 2, -growth / 2);

  FT_Glyph glyph = nullptr;
  // This copy is apart from the face's slot, so it can be stroked and rendered, and has to be
  // released below.
  if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
  if (style.outline > 0) Grow(library_, glyph, style.outline);
  GlyphBitmap bitmap;
  // On success `glyph` is replaced by the bitmap glyph and the outline is freed; on failure it is
  // still the outline. Either way one glyph is left to release.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return bitmap;
}

FT_Face Fonts::FaceWith(char32_t code) {
  const auto has_it = [code](FT_Face face) { return face && FT_Get_Char_Index(face, code) != 0; };
  if (!main_) main_ = Open(kMainPath, kMainPattern, 0);
  // Glyph index 0 stands for a missing character, so that is what sends the search on to the
  // fallback.
  if (has_it(*main_)) return *main_;
  if (!fallback_) {
    fallback_ = Open(kFallbackPath, kFallbackFaces[fallback_face_].pattern, fallback_face_);
  }
  return has_it(*fallback_) ? *fallback_ : nullptr;
}

FT_Face Fonts::Open(const char* usual_path, const char* pattern, int face) {
  if (!library_ && FT_Init_FreeType(&library_) != 0) return nullptr;
  // Asking fontconfig means reading its list of every font, so the usual place is tried first.
  if (FT_Face opened = OpenFile(library_, usual_path, face)) return opened;
  return OpenBestMatch(library_, pattern);
}

}  // namespace drovik
