/*
 * Builds the texts and tints shared by the shops, mostly by putting numbers in place of a marker
 * inside a translated term. A translation must therefore keep its marker, such as "000" or "@", or
 * the number will not appear.
 */
#include "income/shop_texts.h"

#include "core/currency_converter.h"
#include "core/game_manager.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "tapping/click.h"

namespace drovik {

std::string PriceText(float gold) {
  return GoldText(gold) + Tr("U465");
}

std::string IncomeStepText(std::string_view style, float now, float next) {
  const std::string per_second = "/" + Tr("U117");
  return Replace(style, "@", GoldText(now) + per_second + " -> " + GoldText(next) + per_second);
}

std::string LevelText(std::string name, int level) {
  return std::move(name) + " Lv" + ToText(level);
}

std::string PerTapText(int percent) {
  return Replace(Tr("U67"), "000", ToText(percent));
}

std::string RisingPriceText(int remodelings) {
  // One remodeling gives 2x and two give 3x, the same factor that Portfolio::Step applies to land.
  return Replace(Tr("RisingPrice2x"), "2", ToText(remodelings + 1));
}

std::string AntiqueBuffText(eAntique antique) {
  return Replace(Tr("(AntiqueBuff)"), "@", ToText(Game().d_Antique.CurrentValue(antique)));
}

std::string AlbaTerm(std::string_view prefix, int alba) {
  return Tr(std::string(prefix) + Padded(alba, 2));
}

bool CanAfford(float price) {
  // Gold equal to the price is enough.
  return Game().click->totalGold >= price;
}

Color RowTint(float price) {
  return CanAfford(price) ? Config::C_AVAILABLE : kWhite;
}

}  // namespace drovik
