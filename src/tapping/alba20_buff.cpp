/*
 * Reads the awakened flags afresh from the save, both for the sum that feeds gold per tap and for
 * the board, which is repainted every frame.
 */
#include "tapping/alba20_buff.h"

#include "core/config.h"
#include "core/game_manager.h"
#include "core/state/save.h"
#include "income/alba_data.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace drovik {
namespace {

constexpr Color kAwakeText = Color::Hex(0x834900);
constexpr Color kAsleep = Color::Hex(0x909090);

}  // namespace

int Alba20Buff::GetBuffPercentWithAlbaMsg(int index) {
  int percent = 0;
  for (int worker = 1; worker <= kTiles; ++worker) {
    // Workers count from 1, so index 0 leaves nobody out. With workers 1 and 3 awake, index 3
    // gives the first worker's percentage alone.
    if (worker != index && GameSave().IsAlbaKaksung(worker)) {
      percent += Config::ALBA_KAKSUNG_BUFFS[worker - 1];
    }
  }
  return percent;
}

void Alba20Buff::OnFrame() {
  for (int tile = 0; tile < kTiles; ++tile) CheckOn(tile);
}

void Alba20Buff::CheckOn(int tile) {
  const bool awake = GameSave().IsAlbaKaksung(tile + 1);
  albaImgs[tile]->color = awake ? kWhite : kAsleep;
  // The grey's red part doubles as the opacity, about 0.56.
  albaTxts[tile]->color = awake ? kAwakeText : kAsleep.WithAlpha(kAsleep.r);
  albaTxts[tile]->SetText(AlbaData::ALBA_NAMES(tile) + "\n+" +
                          ToText(Config::ALBA_KAKSUNG_BUFFS[tile]) + "%");
}

}  // namespace drovik
