#pragma once

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace drovik {

class Buff2xPopup;
class Market;
class NonConnectReward;

enum class eADMOB_REWARD_TYPE {
  cash,  // one mana
  x2,    // the offline reward, tripled
  LuckyCan,
  Dungeon,
  DailyMana,
  AutoClick,
  RandomMana,  // three to five mana
  TotalBuff,   // ten minutes of the timed gold buff
  FlyingCan,   // ten minutes' worth of gold per second
  AlbaTrainingAutoTime,
  RemodelingBrickBoost,
  RemodelingWorkerBoost,
  AntiqueDraw,
};

// Where every bonus reward is asked for, and granted within the same call. It grants the five
// commented types itself, and leaves the others to the feature that asked.
class Ad_Admob final : public Component {
 public:
  static constexpr int kMana1PerDay = 10;
  static constexpr int kMaxBuffSeconds = 3600;

  Wire<NonConnectReward> m_NonConnectReward;
  Wire<Market> market;
  Wire<Buff2xPopup> _buffPopup;

  // Raised for each type that a feature grants.
  Event<> finishedAd;

  void OnClickAds(eADMOB_REWARD_TYPE type);
  // OnClickAds, with `grant` subscribed to finishedAd for this one request.
  void Request(eADMOB_REWARD_TYPE type, const Entity& owner, std::function<void()> grant);

 private:
  void OnStart() override;

  // False when nothing was granted.
  bool Reward(eADMOB_REWARD_TYPE type);
  bool GrantOneMana();
  void GrantRandomMana();
  void GrantGoldBuff();
};

}  // namespace drovik
