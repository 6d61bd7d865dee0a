#include "income/assets/artifact.h"

#include "core/game_manager.h"
#include "core/state/save.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/widgets/text.h"

namespace drovik {

int Artifact::GetBuffPercent() {
  int percent = 0;
  for (int i = 0; i < Config::ALBA_CNT; ++i) {
    if (GameSave().alba20Level[i] > 0) percent += Config::ARTIFACT_BUFFS[i];
  }
  return percent;
}

std::string Artifact::BuffText(int alba) {
  return Replace(Tr("U67"), "000", ToText(Config::ARTIFACT_BUFFS[alba]));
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
    artifactBuffTxt[k]->SetText(Tr(Key("P3", k + 16)) + "\n" + BuffText(kFirstWorded + k));
    artifactRockTxt[k]->SetText(Tr(Key("P3", k + 31)));
  }
}

}  // namespace drovik
