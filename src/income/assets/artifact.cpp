#include "income/assets/artifact.h"

#include "core/game_manager.h"
#include "core/state/save.h"
#include "income/shop_texts.h"
#include "platform/engine/services.h"
#include "platform/widgets/text.h"

namespace drovik {

int Artifact::GetBuffPercent() {
  int percent = 0;
  for (int i = 0; i < Config::ALBA_CNT; ++i) {
    if (GameSave().alba20Level[i] > 0) percent += Config::ARTIFACT_BUFFS[i];
  }
  return percent;
}

void Artifact::OnEnable() {
  for (int i = 0; i < Config::ALBA_CNT; ++i) {
    const bool owned = GameSave().alba20Level[i] > 0;
    artifacts[i]->SetShown(owned);
    artifactLocks[i]->SetShown(!owned);
  }
  GetBuffStr();
}

void Artifact::GetBuffStr() {
  for (int k = 0; k < std::ssize(artifactBuffTxt); ++k) {
    artifactBuffTxt[k]->SetText(Tr(Key("P3", k + 16)) + "\n" +
                                PerTapText(Config::ARTIFACT_BUFFS[kFirstWorded + k]));
    artifactRockTxt[k]->SetText(Tr(Key("P3", k + 31)));
  }
}

}  // namespace drovik
