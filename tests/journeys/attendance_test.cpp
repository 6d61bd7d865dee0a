#include "core/game_manager.h"
#include "platform/text/strings.h"
#include "support/journey.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr double kHour = 3600;

class AttendanceCard : public Journey {
 protected:
  void Open() {
    Tap("OnClickMainMenuBtn:b_Attendence");
    Wait(0.5);
  }
  // The mana and the golden mana that pressing a box brings.
  std::pair<int, int> Press(int day) {
    const Click& wallet = *Game().click;
    const int mana = wallet.Mana(), golden = wallet.GoldMana();
    Tap(Key("ClickAttendance:", day));
    return {wallet.Mana() - mana, wallet.GoldMana() - golden};
  }

  static constexpr std::pair kNothing{0, 0};
};

TEST_F(AttendanceCard, SevenDaysPayAndThenItStartsOver) {
  constexpr std::pair<int, int> kRewards[] = {{15, 0}, {0, 3}, {15, 0}, {0, 3},
                                              {15, 0}, {0, 3}, {30, 9}};
  Start();
  Open();
  // Each label says a third of what its box pays.
  const auto mana = [](int amount) { return Replace(Tr("U219"), "#", std::to_string(amount)); };
  const auto golden = [](int amount) { return Replace(Tr("U243"), "#", std::to_string(amount)); };
  EXPECT_EQ(TextOf("ClickAttendance:0/Reward"), mana(5));
  EXPECT_EQ(TextOf("ClickAttendance:1/Reward"), golden(1));
  EXPECT_EQ(TextOf("ClickAttendance:6/Reward"), golden(3) + "\n" + mana(10));
  Tap("CloseAttendancePopup");
  for (int day = 0; day < 7; ++day) {
    SCOPED_TRACE(day);
    if (day > 0) Restart(day == 3 ? 72 * kHour : 24 * kHour);  // missed days cost nothing
    Open();
    EXPECT_EQ(Press((day + 1) % 7), kNothing);
    EXPECT_EQ(Press(day), kRewards[day]);
    EXPECT_EQ(Press(day), kNothing);
    EXPECT_EQ(Press((day + 1) % 7), kNothing);
    Tap("CloseAttendancePopup");
  }
  EXPECT_EQ(TextOf("AttendanceNotice"), "Stamped!\nMana +30 Golden mana +9");
  Wait(2);

  Open();
  EXPECT_TRUE(IsShown("ClickAttendance:6/Stamp"));
  Tap("CloseAttendancePopup");
  EXPECT_FALSE(IsShown("AttendanceNotice"));

  Restart(13 * kHour);  // just past midnight
  Open();
  EXPECT_FALSE(IsShown("ClickAttendance:0/Stamp"));
  EXPECT_EQ(Press(0), kRewards[0]);
}

TEST_F(AttendanceCard, ADottedDateIsReadAndAnUnreadableOneCountsAsYesterday) {
  for (const auto& [stored, mana] : {std::pair{"2026.03.05 00:00:00", 0}, {"last Tuesday", 15}}) {
    SeedSecond("saveTime", std::string(stored));
    Start();
    Open();
    EXPECT_EQ(Press(0).first, mana) << stored;
    Kill();
  }
}

}  // namespace
}  // namespace drovik
