#include "core/currency_converter.h"

#include <limits>

#include "platform/text/strings.h"
#include "support/journey.h"

namespace drovik {
namespace {

using NumberText = Journey;

struct Case {
  float value;
  const char* korean;
  const char* english;  // with the orange tags as brackets
};

constexpr Case kCases[] = {
    {0, "0", "0"},
    {999, "999", "999[]"},
    {12'345, "1만2345", "12[K]345[]"},
    {10'005, "1만5", "10[K]5[]"},
    {1e8f, "1억", "100[M]"},
    {1'234'567'890.f, "12억3456만8000", "1[B]234[M]568[K]"},
    {1.5e12f, "1조5000억", "1[T]500[B]"},
    {2.5f, "3", "3[]"},
    {0.4f, "", ""},
    {999.5f, "1000", "1[K]"},
    {-123'000, "-12만3000", "-123[K]"},
    {std::numeric_limits<float>::max(), "340간2823구", "340[Ud]282[Dc]300[No]"},
    {std::numeric_limits<float>::infinity(), "Infinity", "Infinity"},
};

TEST_F(NumberText, GroupsThreeDigitsWithColouredUnitsInEnglish) {
  Start();
  for (const Case& test : kCases) {
    EXPECT_EQ(GoldText(test.value),
              Replace(Replace(test.english, "[", "<color=#FF8000>"), "]", "</color>"));
  }
  EXPECT_EQ(GoldText(2000, "brown"), "2<color=brown>K</color>");
}

TEST_F(NumberText, GroupsFourDigitsWithoutColourInEastAsianLanguages) {
  SeedPlain("LANGUAGE", "Korean");
  Start();
  for (const Case& test : kCases) EXPECT_EQ(GoldText(test.value), test.korean);

  for (const auto& [language, text] : {std::pair{"Japanese", "1億2000万"},
                                       {"Chinese (Simplified)", "1亿2000万"},
                                       {"Chinese (Traditional)", "1億2000萬"}}) {
    PlainStore().SetString("LANGUAGE", language);
    Restart();
    EXPECT_EQ(GoldText(1.2e8f, "brown"), text);
  }
}

}  // namespace
}  // namespace drovik
