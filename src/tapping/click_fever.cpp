// The fever gauge: taps fill it, time drains it, and its stage multiplies gold per tap.

#include <algorithm>
#include <array>

#include "platform/text/number_format.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "tapping/click.h"
#include "tapping/fever.h"

namespace drovik {
namespace {

struct FeverStage {
  float goal;         // the gauge at which the next stage begins
  float coefficient;  // the tap factor, and also what one step of decay drains
  Color color;
};

constexpr std::array<FeverStage, 5> kStages{{
    {80, 1.0f, {0, 1, 0.5f}},
    {100, 1.2f, {0.8f, 1, 0}},
    {110, 1.3f, {1, 1, 0}},
    {120, 1.4f, {1, 0.5f, 0}},
    {130, 1.5f, {1, 0, 0}},
}};
constexpr int kTopStage = kStages.size() - 1;
// A new stage begins with a little in hand, so that the next decay does not end it.
constexpr float kHeadStart = 10;
constexpr double kDecaySeconds = 0.15;

}  // namespace

void Click::RaiseFever(float step) {
  m_FeverGageFillMount += step;
  if (_feverType == kTopStage) {
    m_FeverGageFillMount = std::min(m_FeverGageFillMount, kStages[kTopStage].goal);
  }
  FeverUp();
}

void Click::FeverUp() {
  if (m_FeverGageFillMount >= kStages[_feverType].goal && _feverType < kTopStage) {
    EnterFeverStage(_feverType + 1, kHeadStart);
    gpcScore->Hide();
    if (_feverType == 1) m_Fever->FeverOn();
    feverRose.Raise(_feverType);
  }
  UpdateFeverGauge();
}

Routine Click::DecreaseFever() {
  while (true) {
    co_await Wait(kDecaySeconds);
    if (bPlayingOthergame) continue;
    if (m_FeverGageFillMount >= 0) m_FeverGageFillMount -= kStages[_feverType].coefficient;
    if (_feverType == 0) m_FeverGageFillMount = std::max(m_FeverGageFillMount, 0.0f);
    FeverDown();
  }
}

void Click::FeverDown() {
  if (m_FeverGageFillMount <= 0 && _feverType > 0) {
    EnterFeverStage(_feverType - 1, kStages[_feverType - 1].goal);
    if (_feverType == 0) m_Fever->FeverOff();
  }
  UpdateFeverGauge();
}

void Click::FeverOff() {
  ResetFever();
  m_Fever->FeverOff();
}

void Click::ResetFever() {
  EnterFeverStage(0, 0);
  UpdateFeverGauge();
}

void Click::EnterFeverStage(int stage, float gauge) {
  _feverType = stage;
  m_FeverGageFillMount = gauge;
  m_FeverCoefficient = kStages[stage].coefficient;
  img_feverGage->color = txt_feverCoefficient->color = kStages[stage].color;
  txt_feverCoefficient->SetText("x" + ToText(m_FeverCoefficient));
}

void Click::UpdateFeverGauge() {
  img_feverGage->fill = m_FeverGageFillMount / kStages[_feverType].goal;
}

}  // namespace drovik
