#include "core/game_manager.h"
#include "core/state/save.h"
#include "support/journey.h"
#include "tapping/click.h"

namespace drovik {
namespace {

class Boosts : public Journey {
 protected:
  static Click& wallet() { return *Game().click; }

  void StartWithOpenBar() {
    SeedPlain("FMenu", 0);
    Start();
    Wait(0.3);
  }
  // What the next whole second pays.
  float Income() {
    const float before = wallet().totalGold;
    Wait(1);
    return wallet().totalGold - before;
  }
};

TEST_F(Boosts, TheBarExplainsItselfOnceAndStaysAsItWasLeft) {
  Start();
  EXPECT_FALSE(CanPress("SkillPlay:0"));
  Tap("OnMenu");
  Wait(0.3);
  Tap("OnClickOffExplan");
  EXPECT_TRUE(CanPress("SkillPlay:0"));

  Restart();
  Wait(0.3);
  Tap("OffMenu");
  Restart();
  Wait(0.3);
  EXPECT_FALSE(CanPress("SkillPlay:0"));
  Tap("OnMenu");
  EXPECT_FALSE(IsShown("BoostExplanation"));
}

TEST_F(Boosts, EachTakesItsCurrencyAndMultipliesItsFlowForTenSeconds) {
  SeedPlain("count1", 1);  // two gold a second
  SeedPlain("cashSuper", 2);
  StartWithOpenBar();
  const struct {
    float per_tap, per_second;
    int mana, golden_mana;
  } kCases[] = {{10, 2, 2, 2}, {1, 20, 1, 2}, {100, 2, 1, 1}, {1, 200, 1, 0}};

  for (int boost = 0; const auto& expected : kCases) {
    SCOPED_TRACE(boost);
    Tap(Key("SkillPlay:", boost));
    EXPECT_EQ(wallet().Mana(), expected.mana);
    EXPECT_EQ(wallet().GoldMana(), expected.golden_mana);
    EXPECT_EQ(analytics.Count(Key("Skill_", boost)), 1);
    EXPECT_FALSE(CanPress(Key("SkillPlay:", (boost + 2) % 4)));  // the same kind
    EXPECT_TRUE(CanPress(Key("SkillPlay:", (boost + 1) % 4)));
    Wait(8.8);
    EXPECT_EQ(Income(), expected.per_second);
    EXPECT_EQ(wallet().GetTotalGPC(), expected.per_tap);
    Wait(0.3);
    EXPECT_EQ(wallet().GetTotalGPC(), 1);
    EXPECT_EQ(Income(), 2);
    ++boost;
  }

  Tap("SkillPlay:2");
  EXPECT_TRUE(IsShown("LackOfMana"));
  EXPECT_FALSE(IsShown("TapBoost"));
  EXPECT_EQ(wallet().GoldMana(), 0);
}

TEST_F(Boosts, SkillsCostTheirNewLevelAndLengthenTheirBoost) {
  SeedPlain("cash", 201);
  SeedPlain("cashSuper", 2);
  SeedSecond("skillLv0", 199);
  StartWithOpenBar();
  Tap("OnClickMainMenuBtn:m_Drovik");
  EXPECT_TRUE(IsShown("OpenSkills/Mark"));
  Tap("OpenSkills");
  EXPECT_EQ(TextOf("Skill0/Description"), "Gold per tap x10\n29.9 -> 30 sec(MAX)");
  Tap("OnClickSkillUpgrade:0");
  EXPECT_EQ(TextOf("Skill0/Title"), "Quick Fingers Lv.200 (MAX)");
  EXPECT_EQ(TextOf("Skill0/Description"), "Gold per tap x10\n30 sec");
  EXPECT_FALSE(CanPress("OnClickSkillUpgrade:0"));

  Tap("OnClickSkillUpgrade:3", 2);  // the second level costs two, and one is left
  EXPECT_TRUE(IsShown("LackOfMana"));
  EXPECT_EQ(analytics.Count("Skill_0_Upgrade_200") + analytics.Count("Skill_3_Upgrade_1"), 2);

  Restart();
  EXPECT_EQ(GameSave()._skillLv, (std::array{200, 0, 0, 1}));
  EXPECT_EQ(wallet().Mana(), 1);
  EXPECT_EQ(wallet().GoldMana(), 1);
  Wait(0.3);
  Tap("SkillPlay:0");
  Wait(29.8);
  EXPECT_TRUE(IsShown("TapBoost"));
  Wait(0.3);
  EXPECT_FALSE(IsShown("TapBoost"));
}

TEST_F(Boosts, TheSkillMarkGoesOutWithTheGoldenManaThoughManaWouldDo) {
  SeedPlain("cash", 50);
  SeedPlain("cashSuper", 0);
  Start();
  Tap("OnClickMainMenuBtn:m_Drovik");
  EXPECT_TRUE(IsShown("OpenSkills/Mark"));  // never opened
  Tap("OpenSkills");
  Back();
  EXPECT_FALSE(IsShown("OpenSkills/Mark"));
}

TEST_F(Boosts, EachLinkRewardPaysOnce) {
  constexpr std::array kLinks{"Rate", "FriendSoge", "OnClickLikeFacebook", "OnClickLinkKestrune"};
  settings.Set("links.store", "https://store.example/drovik");
  SeedPlain("gold", 1000.0f);
  Start();
  Tap("OnClickMainMenuBtn:m_Shop");
  for (const char* link : kLinks) {
    Tap(link);
    EXPECT_FALSE(CanPress(link));
  }
  // The two addresses that are not set opened nothing, and said so.
  EXPECT_EQ(device.opened_links, std::vector<std::string>{"https://store.example/drovik"});
  EXPECT_TRUE(IsShown("MessageBoard"));

  Restart();
  EXPECT_EQ(wallet().totalGold, 3000);
  EXPECT_EQ(wallet().GoldMana(), 3);
  Tap("OnClickMainMenuBtn:m_Shop");
  for (const char* link : kLinks) EXPECT_FALSE(CanPress(link)) << link;
}

}  // namespace
}  // namespace drovik
