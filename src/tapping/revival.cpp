/*
 * Shows what a revival would earn and carries it out. The screen and its confirmation popup are
 * filled by the same function, from the live save and the revival data. Confirming saves
 * everything, adds the bonus, stops further saving and wipes the run's keys, in that order, and
 * then shows the revival scene. The bReset flag of the game marks that this has begun.
 */
#include "tapping/revival.h"

#include <array>

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/state/save.h"
#include "core/state/wipes.h"
#include "income/assets/total_asset.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/text/rich_text.h"
#include "platform/text/strings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "remodel/clicker_game.h"
#include "tapping/click.h"

namespace drovik {
namespace {

// Where the breakdown's text takes each of DataRevival::CoefficientAssets.
constexpr std::array kCollectionMarks{"$$", "@#", "@$", "#@", "#$", "$@", "$#"};

std::string Red(int number) {
  return Colored(ToText(number), "red");
}

std::string Breakdown(const DataRevival& data, int level) {
  std::string text = Replace(Tr("P89"), "@@", ToText(level));
  text = Replace(text, "##", Red(DataRevival::GetCoefficientOnlyDrovikLv(level)));
  // Each mark takes the entry at its own index: if the first collection gave 20, "$$" becomes a
  // red 20.
  for (std::size_t i = 0; i < kCollectionMarks.size(); ++i) {
    text = Replace(text, kCollectionMarks[i], Red(data.CoefficientAssets[i]));
  }
  // Filled in before it is joined to the text, because its marks are single characters that also
  // occur inside the two-character marks above.
  const auto line = [](const char* term, const std::string& source, int bonus) {
    return "\n" + Replace(Replace(Tr(term), "#", source), "@", Red(bonus));
  };
  // The buff is a factor, so 1.25 is shown as 25 percent.
  text += line("P89+AlbaTraining", Grouped((GameSave().GetPracticeTotalGpsBuff() - 1) * 100, 1),
               DataRevival::GetCoefficientOfAlbaTraining());
  return text + line("P89+Remodeling", Grouped(ClickerGame::GetTotalReward()),
                     DataRevival::GetCoefficientOfRemodeling());
}

void Fill(const Revival::Texts& texts) {
  DataRevival& data = Game().d_Revival;
  const int level = GameSave().ceocount;
  // The total comes first: computing it fills CoefficientAssets for the breakdown.
  texts.total->SetText(Replace(Tr("P88"), "#", Red(data.GetCoefficientToGainRevive(level))));
  texts.breakdown->SetText(Breakdown(data, level));
  texts.current->SetText(Replace(Replace(Tr("P90"), "!@", ToText(data.ReviveCount)), "@!",
                                 ToText(data.ClickReviveCoefficient)));
}

}  // namespace

void Revival::OnEnable() {
  obj_ConfirmPopup->Hide();
  obj_RevivalScene->Hide();
  revivalBtn->SetInteractable(true);
  // At level 299 the cover is shown, at 300 it is gone.
  obj_ReviveBtnBlind->SetShown(GameSave().ceocount < DataRevival::MinRevivalLevel);
  Fill(screenTexts);
}

void Revival::OnClickRevival() {
  obj_ConfirmPopup->Show();
  // Filled again on opening, so that progress made since the screen was enabled is counted.
  Fill(popupTexts);
}

void Revival::OnClickRevive() {
  // A second press would otherwise add the bonus and count the revival twice.
  if (Game().bReset) return;
  Game().click->FeverOff();
  revivalBtn->SetInteractable(false);
  // Nothing is saved from here on, so what survives must be in the stores by now.
  Game().SaveEverything();
  Game().bReset = true;
  // The bonus belongs to the run that is ending, so it is worked out from that run's level and
  // holdings before Revive wipes the keys.
  Game().d_Revival.SetCoefficient(GameSave().ceocount);
  Revive();
  obj_RevivalScene->Show();
}

void Revival::Revive() {
  // Set before the keys are deleted, since a save falling due afterwards would write the old run
  // back.
  GameSave().pause = true;
  DeleteRevivalKeys();
  Game().totalAsset->TotalDonationFromPlanet = 0;
}

void Revival::OnClickCloseBtn() {
  PlayEffect("ButtonClick");
}

}  // namespace drovik
