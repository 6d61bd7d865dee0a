#pragma once

#include <array>
#include <string_view>

#include "core/config.h"
#include "income/workers/alba_level_check.h"
#include "platform/engine/component.h"

namespace drovik {

// The shop of the albas, or part-time workers, who are hired and levelled one level at a time.
class ItemManager final : public Component {
 public:
  template <typename T>
  using PerAlba = std::array<T, Config::ALBA_CNT>;

  // Covers the row of the next worker until this one reaches level 10.
  struct Lock {
    Wire<Object> cover;
    Wire<Text> name, condition;
  };

  PerAlba<Wire<Text>> costInfos, levelInfos;
  PerAlba<Wire<Image>> albaBarImgs;
  PerAlba<AlbaLevelCheck> albalLvCheck;
  PerAlba<Wire<Object>> albaObjects;  // the figures on the street
  std::array<Lock, Config::ALBA_CNT - 1> albaLocks;
  // The tags around a row's income, for which "@" stands.
  std::string_view incomeStyle = "@";

  void PurchaseAlba(int albaIndex);

  // Brings out the worker's figure and lifts the covers that its level has earned.
  void ShowProgress(int alba);
  // Tells the player what the level that the worker has just reached brings, if anything.
  void AnnounceLevel(int alba) const;

  void InitCost();
  void InitName();
  void UpdateScreen();
  void SetLocalize();

 private:
  void OnEnable() override;
  void OnStart() override { SetLocalize(); }
  void OnFrame() override;
  Routine UpdateFunc();
};

}  // namespace drovik
