/*
 * Checks that the art keeps to the elements, attributes and values that the desktop draws.
 * DroppedFeatures cuts the SVG text at its punctuation rather than parsing it, and lists the names
 * that would be lost. One test runs it on a sample with known faults, so that the empty lists the
 * other test expects from the real sprites carry weight.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "content/project_files.h"
#include "platform/text/strings.h"

namespace drovik {
namespace {

using Names = std::set<std::string_view>;

// What the desktop's SVG reader draws. It drops anything else without a word.
const Names kElements{"svg",     "g",       "path", "rect",           "circle",         "ellipse",
                      "line",    "polygon", "defs", "linearGradient", "radialGradient", "stop",
                      "polyline"};
// Looked up by name alone, so an attribute listed here passes on whichever element it stands.
const Names kAttributes{"xmlns",
                        "viewBox",
                        "width",
                        "height",
                        "id",
                        "transform",
                        "d",
                        "points",
                        "x",
                        "y",
                        "x1",
                        "y1",
                        "x2",
                        "y2",
                        "cx",
                        "cy",
                        "r",
                        "rx",
                        "ry",
                        "fill",
                        "fill-rule",
                        "fill-opacity",
                        "opacity",
                        "stroke",
                        "stroke-width",
                        "stroke-opacity",
                        "stroke-linecap",
                        "stroke-linejoin",
                        "stroke-dasharray",
                        "offset",
                        "stop-color",
                        "stop-opacity"};
const Names kPaints{"fill", "stroke", "stop-color"};

// Accepts the short and long hex forms, such as #fff with 4 characters and #ffffff with 7, but
// does not check the digits. Colour names such as teal are refused.
bool IsPaint(std::string_view value) {
  const bool hex = value.starts_with('#') && (value.size() == 4 || value.size() == 7);
  return hex || value == "none" || value.starts_with("url(#");
}

std::vector<std::string> DroppedFeatures(std::string_view svg) {
  std::vector<std::string> dropped;
  for (std::string_view tag : Split(svg, '<')) {
    // Skips the empty piece before the first tag, closing tags and comments. An XML declaration is
    // not skipped and would be reported as ?xml.
    if (tag.empty() || tag.starts_with('/') || tag.starts_with('!')) continue;
    const std::string_view element = tag.substr(0, tag.find_first_of(" />\n"));
    if (!kElements.contains(element)) dropped.emplace_back(element);
    // Between the quotation marks, names and values take turns.
    const std::vector<std::string_view> parts = Split(tag.substr(element.size()), '"');
    // Even pieces hold names and odd ones values: clip-path="url(#a)" fill="teal"/> splits into
    // five, which gives two pairs. The bound leaves out the last piece, the tail after the final
    // quotation mark.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
      const std::string_view name = Trim(parts[i].substr(0, parts[i].find('=')));
      const std::string_view value = parts[i + 1];
      // Within a gradient's own tag, x1="0" is reported and x2="0%" passes. The stop elements are
      // not held to this.
      const bool gradient_place = element.ends_with("Gradient") && name != "id";
      // A group's opacity would be given to each of its shapes, which then show through each other.
      const bool group_opacity = element == "g" && name == "opacity";
      if (!kAttributes.contains(name) || (kPaints.contains(name) && !IsPaint(value)) ||
          (gradient_place && !value.ends_with('%')) || group_opacity) {
        dropped.emplace_back(name);
      }
    }
  }
  return dropped;
}

// The names come in document order. Opacity appears once, for the group, because the same
// attribute on the rect is allowed.
TEST(Art, TheCheckKnowsWhatTheReaderDrops) {
  EXPECT_EQ(DroppedFeatures(R"svg(<svg><text>a</text><g clip-path="url(#a)" fill="teal"/>
                                  <linearGradient id="b" x1="0" x2="0%"/>
                                  <g opacity="0.5"><rect opacity="0.5"/></g></svg>)svg"),
            (std::vector<std::string>{"text", "clip-path", "fill", "x1", "opacity"}));
}

TEST(Art, UsesOnlyWhatTheReaderDraws) {
  const auto sprites = FilesIn(FindAssetsFolder() / "art", ".svg");
  // With no sprites found, the loop would check nothing and the test would pass.
  ASSERT_FALSE(sprites.empty());
  for (const auto& [name, svg] : sprites) {
    EXPECT_EQ(DroppedFeatures(svg), std::vector<std::string>()) << name;
  }
}

}  // namespace
}  // namespace drovik
