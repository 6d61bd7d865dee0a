#pragma once

#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace drovik {

class FadeOut;
class Fever;
class GoldPerSec;
class Image;
class Items;
class TapArea;
class Text;
class WallClickCoinPool;

// The player's wallet, and the handler that turns taps on the play field into gold and fever. In
// its names, "cash" is mana, "cash super" golden mana and "GPC" gold per tap.
class Click final : public Component {
 public:
  static constexpr const char* kTapTag = "Click";

  float totalGold = 0;
  int cash = 0;
  int cash_super = 0;
  // What a tap is worth before any bonus; it follows Drovik's level.
  float goldperClick = 1;
  // Set during a dungeon match, when taps, the fever's decay and the money loop rest.
  bool bPlayingOthergame = false;

  int _feverType = 0;  // the fever's stage, from 0 to 4
  float m_FeverGageFillMount = 0;
  float m_FeverCoefficient = 1;

  Wire<Text> goldDisplay, gpc, gpcScore, _mana, _goldenMana, txt_feverCoefficient;
  Wire<Image> img_feverGage;
  Wire<Object> coinPoolPos;
  Wire<TapArea> myCollider;
  Wire<Items> items;
  Wire<GoldPerSec> gpsScript;
  Wire<WallClickCoinPool> m_ClickCoinPool;
  Wire<FadeOut> m_GPCScoreFadeOut;
  Wire<Fever> m_Fever;

  // For the scene to liven things up with.
  Event<> tapped;        // by a finger or automatically
  Event<Vec2> touched;   // by a finger, at this point of the canvas
  Event<int> feverRose;  // to this stage
  Event<> screenUpdated;

  // Gold never becomes NaN through these, even when it and the amount are both infinite.
  void AddGold(float amount);
  // False, taking nothing, when there is too little.
  bool SpendGold(float price);
  // The debug panel's four gifts of gold, numbered from 0.
  void Cheat(int number);

  // These save the wallet at once. Subtracting has no floor: spenders test first.
  void AddCash(int amount);
  void AddCashsuper(int amount);
  void SubtractCash(int amount);
  void SubtractCashsuper(int amount);
  int Mana() const { return cash; }
  int GoldMana() const { return cash_super; }
  bool ManaMorethan0() const { return cash > 0; }
  // Pays in mana or golden mana; with too little it shows the lack popup and returns false.
  bool SpendMana(int price, bool golden = false);
  // Writes the three currencies to the store, without flushing it.
  void SaveWallet() const;

  void UpdateScreen();
  void UpdateManaText();
  void UpdateGoldenManaText();

  // One tap, whose coin sets off from `point`.
  void Clicked(Vec2 point);
  // The same, in silence.
  void AutoClicked();
  void ColliderOff();
  void ColliderOn();
  void SetCoinEffect(bool turnOn);
  bool isCoinEffectOn() const { return bCoinEffect == 1; }

  float GetTotalGPC() const;
  // Without what passes: boost, fever and the timed gold buff.
  float GetTotalGPCWithNoInstantBuff() const;
  // Without those, and without the awakened workers.
  float GetTotalGPCAlbaMsg() const;
  float GetNonBuffedGPCToBuffBoard() const { return goldperClick; }

  void FeverUp();
  void FeverDown();
  // Drops to an empty gauge at once.
  void FeverOff();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  Routine UpdateFunc();
  void CommitWallet();
  void PayTap(Vec2 point);
  float WithLastingBuffs(float gold) const;

  Routine DecreaseFever();
  void RaiseFever(float step);
  void ResetFever();
  void EnterFeverStage(int stage, float gauge);
  void UpdateFeverGauge();

  float m_RevivalCoefficient = 0;
  int bCoinEffect = 1;
};

}  // namespace drovik
