// Gold per tap. The factors are applied one by one in a fixed order, since that decides the
// rounding.

#include "core/game_manager.h"
#include "core/state/save.h"
#include "income/assets/artifact.h"
#include "income/assets/mna_buff.h"
#include "tapping/alba20_buff.h"
#include "tapping/click.h"
#include "tapping/items.h"

namespace drovik {
namespace {

template <typename Number>
float Factor(Number percent) {
  return 1 + static_cast<float>(percent) * 0.01f;
}

}  // namespace

float Click::GetTotalGPC() const {
  return GetTotalGPCWithNoInstantBuff() * items->GetGoldPerClick() * m_FeverCoefficient *
         GameSave().BuffValue();
}

float Click::GetTotalGPCWithNoInstantBuff() const {
  return WithLastingBuffs(goldperClick * Factor(Alba20Buff::GetBuffPercent()));
}

float Click::GetTotalGPCAlbaMsg() const {
  return WithLastingBuffs(goldperClick);
}

float Click::WithLastingBuffs(float gold) const {
  const Save& save = GameSave();
  gold *= Factor(Artifact::GetBuffPercent());
  gold *= Factor(MnaBuff::GetBuffPercent());
  gold *= 1 + save.GetGPCBuffByPet();
  gold *= 1 + save.GetGPCBuffByCloth();
  gold *= Game().d_Antique.AntiqueValue(eAntique::Lamp);
  return gold * Factor(m_RevivalCoefficient);
}

}  // namespace drovik
