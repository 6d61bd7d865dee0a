#include "income/assets/mna_buff.h"

#include "core/game_manager.h"
#include "core/state/save.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace drovik {
namespace {

constexpr Color kLitText = Color::Hex(0x834900);
constexpr Color kUnlit = Color::Hex(0x909090);

}  // namespace

int MnaBuff::GetBuffPercent() {
  int percent = 0;
  for (int i = 0; i < Config::MNA_CNT; ++i) {
    if (GameSave().IsMnaBuffed(i + 1)) percent += Config::MNA_BUFF[i];
  }
  return percent;
}

void MnaBuff::CheckOn(int mnaIdx, Image& img, Text& txt) {
  const bool owned = GameSave().IsMnaBuffed(mnaIdx);
  img.color = owned ? kWhite : kUnlit;
  txt.color = owned ? kLitText : kUnlit.WithAlpha(kUnlit.r);
}

void MnaBuff::OnFrame() {
  for (int i = 0; i < Config::MNA_CNT; ++i) CheckOn(i + 1, *mnaImg[i], *mnaTxt[i]);
}

}  // namespace drovik
