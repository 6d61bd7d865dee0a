#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/numbers.h"
#include "platform/ports/device.h"
#include "platform/text/date_time.h"
#include "platform/text/localization.h"
#include "platform/text/number_format.h"
#include "platform/text/rich_text.h"

namespace drovik {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(NumberFormat, WritesTheInvariantForms) {
  const std::pair<std::string, const char*> cases[] = {
      {ToText(0.2f), "0.2"},
      {ToText(-0.0f), "0"},
      {ToText(1234567.0f), "1234567"},
      {ToText(12345678.0f), "1.234568E+07"},
      {ToText(1e13f), "1E+13"},
      {ToText(0.0001f), "0.0001"},
      {ToText(0.00001f), "1E-05"},
      {ToText(0.1 + 0.2), "0.3"},
      {ToText(1e15), "1E+15"},
      {ToText(std::numeric_limits<int>::min()), "-2147483648"},
      {ToText(-kInfinity), "-Infinity"},
      {Fixed(2.5f, 0), "3"},
      {Fixed(-2.5f, 0), "-3"},
      {Fixed(-0.04f, 1), "0.0"},
      {Fixed(0.05f, 1), "0.1"},
      {Fixed(0.004f, 1), "0.0"},
      {Fixed(99.95f, 1), "100.0"},
      {Grouped(0), "0"},
      {Grouped(-123456), "-123,456"},
      {Grouped(1234567890.0f), "1,234,568,000"},
      {Grouped(1234.56, 1), "1,234.6"},
      {Grouped(kInfinity), "Infinity"},
      {Percent(0.2f, 0), "20 %"},
      {Percent(0.31f, 2), "31.00 %"},
      {Percent(0.0f, 0), "0 %"},
      {MinutesAndSeconds(605), "10:05"},
      {HoursMinutesAndSeconds(3725, 2), "01:02:05"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(NumberFormat, ReadsWholeNumbersOnly) {
  EXPECT_EQ(ParseFloat(" 1.5E+13 "), 1.5e13f);
  EXPECT_EQ(ParseFloat("Infinity"), kInfinity);
  EXPECT_EQ(ParseInt("-12"), -12);
  for (const char* bad : {"", "1x", "0x10", "1e99", "1e", "--1"})
    EXPECT_FALSE(ParseFloat(bad)) << bad;
  for (const char* bad : {"", "1.0", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
}

TEST(Numbers, ConversionsSaturate) {
  EXPECT_EQ(Truncate(kInfinity), std::numeric_limits<int>::max());
  EXPECT_EQ(Truncate<std::int64_t>(-1e30), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(Truncate(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(Truncate(-1.9), -1);
}

TEST(DateTime, ReadsBothOrdersAndRefusesRubbish) {
  const std::pair<const char*, const char*> cases[] = {
      {"12/17/2026 23:51:25", "12/17/2026 23:51:25"},
      {"2024-02-29 7:05\n", "02/29/2024 07:05:00"},
      {"2026/03/05", "03/05/2026 00:00:00"},
      {"3/5/2026 12:30:00 AM", "03/05/2026 00:30:00"},
      {"01/01/0001 00:00:00", "01/01/0001 00:00:00"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(DateTime::Parse(text)->ToText(), expected);
  for (const char* bad : {"", "<html>", "2026-02-29", "13/01/2026", "1/1/2026 24:00:00",
                          "1/1/2026 1:2:3 x", "1/1/99999"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
}

TEST(DateTime, ArithmeticStaysOnTheCalendar) {
  const DateTime noon = DateTime::FromUnixSeconds(43'200);
  EXPECT_EQ(noon.AddDays(-1).ToDayText(), "1969/12/31 00:00:00");
  EXPECT_EQ(noon - noon.Date(), 43'200);
  EXPECT_EQ(noon.AddSeconds(1e300).ToText(), "12/31/9999 23:59:59");
  EXPECT_EQ(DateTime().AddDays(-1), DateTime());
}

TEST(RichText, TagsNestAndAnythingElseIsText) {
  const auto text =
      ParseRichText("<color=red>a<size=30><b><color=#0f0>b</color></b>c</size></color>d");
  ASSERT_EQ(text.size(), 4U);
  EXPECT_EQ(text[1].color, (Color{0, 1, 0, 1}));
  EXPECT_TRUE(text[1].bold);
  EXPECT_EQ(text[2].color, ParseColor("red").value());
  EXPECT_EQ(text[2].size, 30);
  EXPECT_FALSE(text[2].bold || text[3].color || text[3].size);
  for (const char* literal : {"1 < 2 > 0", "</b>", "<color=mauve>", "<size=-1>", "한<"}) {
    EXPECT_EQ(PlainText(literal), literal);
  }
  // Cut short, half of a surrogate pair, and a zero spelt at length.
  for (const char* bad : {"\xe4\xb8", "\xed\xb0\xb0", "\xc0\x80"}) {
    EXPECT_EQ(PlainText(bad), "\uFFFD");
  }
}

TEST(Localization, ReadsCataloguesParametersAndLocales) {
  const Catalogue expected{{"A", "say \"{Name}\"\nagain"}, {"Empty", ""}};
  EXPECT_EQ(
      ParseCatalogue("msgid \"\"\nmsgstr \"header\"\n# \"note\"\nmsgid \"A\"\n"
                     "msgstr \"say \\\"{Name}\\\"\\n\"\n\"again\"\nmsgid \"Empty\"\nmsgstr \"\""),
      expected);
  EXPECT_EQ(WithParameters("{A}{B}{A}", {{"A", "1"}, {"B", "2"}}), "121");
  EXPECT_EQ(LanguageOfLocale("ko_KR.UTF-8"), "Korean");
  EXPECT_EQ(LanguageOfLocale("zh-HK"), "Chinese (Traditional)");
  EXPECT_EQ(LanguageOfLocale("zh-Hans-HK"), "Chinese (Simplified)");
  EXPECT_EQ(LanguageOfLocale("kok_IN"), "");
}

TEST(Links, OnlyWebAndMailLinksOpen) {
  EXPECT_TRUE(IsOpenableLink("mailto:help@example.invalid?subject=a%20b"));
  for (const char* bad : {"", "file:///etc/passwd", "javascript:1", "-https://a", "https://a b"}) {
    EXPECT_FALSE(IsOpenableLink(bad)) << bad;
  }
}

}  // namespace
}  // namespace drovik
