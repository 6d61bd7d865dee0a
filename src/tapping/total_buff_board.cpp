/*
 * Gathers seven lasting bonuses from the save, the game data and the asset classes, and writes
 * them under the gold per tap. UpdateScreen reads each value afresh and keeps none; as it runs in
 * every late frame, the board follows a change without being told. The same values decide whether
 * the headline shows the total beside the base.
 */
#include "tapping/total_buff_board.h"

#include "core/currency_converter.h"
#include "core/game_manager.h"
#include "core/state/save.h"
#include "income/assets/artifact.h"
#include "income/assets/mna_buff.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/text/rich_text.h"
#include "platform/widgets/text.h"
#include "tapping/alba20_buff.h"
#include "tapping/click.h"
#include "tapping/items.h"

namespace drovik {
namespace {

std::string Bonus(const std::string& value) {
  return Colored(" + " + value, "red");
}

std::string Headline(bool lasting_buff) {
  const Click& click = *Game().click;
  const std::string title = Tr("GoldPerClick") + " : ";
  const std::string base = GoldText(click.GetNonBuffedGPCToBuffBoard()) + Tr("U465");
  // These three are neutral at 1, whereas the lasting bonuses are neutral at 0. A fever
  // coefficient of 2 therefore brings up the yellow total even with no lasting bonus.
  const bool passing_buff = click.items->GetGoldPerClick() > 1 || click.m_FeverCoefficient > 1 ||
                            GameSave().BuffValue() > 1;
  if (!lasting_buff && !passing_buff) return title + base;
  return title + Colored(GoldText(click.GetTotalGPC()) + Tr("U465"), "yellow") + " (" +
         Tr("BaseValue") + base + ")";
}

}  // namespace

void TotalBuffBoard::UpdateScreen() {
  const Save& save = GameSave();
  const int awakening = Alba20Buff::GetBuffPercent();
  const int artifacts = Artifact::GetBuffPercent();
  const int companies = MnaBuff::GetBuffPercent();
  const float pet = save.GetGPCBuffByPet();
  const float outfits = save.GetGPCBuffByCloth();
  const float lamp = Game().d_Antique.CurrentValue(static_cast<int>(eAntique::Lamp));
  const int revival = Game().d_Revival.ClickReviveCoefficient;

  gpcText->SetText(Headline(awakening != 0 || artifacts != 0 || companies != 0 || pet != 0 ||
                            outfits != 0 || lamp != 0 || revival != 0));
  // The order must match the wiring of buffText, since text and row are paired by index. Pet and
  // outfits are formatted by Percent; the others are printed as they stand, with the sign added.
  const std::array<std::string, kRows> rows{
      Tr("U114") + Bonus(ToText(awakening) + " %"),
      Tr("U54") + Bonus(ToText(artifacts) + " %"),
      Tr("U79") + Bonus(ToText(companies) + " %"),
      Tr("U40") + Bonus(Percent(pet, 0)),
      Tr("clothBonus") + Bonus(Percent(outfits, 0)),
      Tr("AntiqueJar") + " : " + Bonus(ToText(lamp) + "%"),
      Tr("P83") + " : " + Bonus(ToText(revival) + "%"),
  };
  for (int row = 0; row < kRows; ++row) buffText[row]->SetText(rows[row]);
}

}  // namespace drovik
