#pragma once

#include <string>
#include <string_view>

#include "events/antiques/data_antique.h"
#include "platform/engine/color.h"

// The wording and the tint that the shops have in common.
namespace drovik {

// An amount with the word for gold.
std::string PriceText(float gold);
// "600/sec -> 650/sec", in place of the "@" of `style`.
std::string IncomeStepText(std::string_view style, float now, float next);
// "Stylist Lv24"
std::string LevelText(std::string name, int level);
// "+3000% per tap"
std::string PerTapText(int percent);
// "Value rises 2x", for a building that has been remodelled once or twice.
std::string RisingPriceText(int remodelings);
// What an antique adds, in percent and in brackets.
std::string AntiqueBuffText(eAntique antique);
// The text of one worker's term in a family: ("Alba", 3) reads the term "Alba03".
std::string AlbaTerm(std::string_view prefix, int alba);

bool CanAfford(float price);
// The tint of a row with that price.
Color RowTint(float price);

}  // namespace drovik
