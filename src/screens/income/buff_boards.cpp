#include "screens/income/buff_boards.h"

#include "income/assets/artifact.h"
#include "income/assets/mna_buff.h"
#include "income/shop_texts.h"
#include "platform/engine/services.h"
#include "platform/text/localization.h"
#include "screens/kit/lit_tile.h"
#include "screens/kit/panels.h"
#include "screens/stage.h"

namespace drovik {
namespace {

using namespace kit;

constexpr Vec2 kTile{172, 176};
constexpr Rect kTileIcon{0, 30, 104, 104};
constexpr Rect kTileText{0, -52, 160, 56};

// Returns the grid that takes the tiles.
Object& AddBoard(Object& window, std::string title) {
  const Popup popup = AddPopup(window, {568, 760}, std::move(title));
  Clicky(popup.AddClose(OPERATION(window, Hide)));
  return AddList(popup.panel, "Tiles", {0, -14, 540, 696}, 3).content();
}

Object& AddTile(Object& grid, std::string name) {
  return AddRow(grid, std::move(name), kTile.y, kTile.x).object();
}

}  // namespace

Artifact& BuildArtifactBoard(Stage& stage) {
  Object& window = AddHidden(stage.windows, "Artifacts");
  auto& board = window.Add<Artifact>();
  Object& grid = AddBoard(window, Tr("U54"));
  for (int i = 0; i < Config::ALBA_CNT; ++i) {
    const std::string name = Key("Artifact", i + 1);
    const Sprite sprite = Key("artifacts/artifact", i + 1);
    Object& tile = AddTile(grid, name);

    Object& found = tile.AddChild("Found");
    AddSlab(found, "Halo", kTileIcon, Flat(kGold.WithAlpha(0.35f), kTileIcon.width));
    AddSprite(found, "Icon", kTileIcon, sprite);
    Text& buff = AddText(found, "Buff", kTileText, Dark(19));
    board.artifacts[i] = found;

    Object& cover = AddSlab(tile, "Lock", tile.box(), Framed(kSlate, 18)).object();
    AddSprite(cover, "Shadow", kTileIcon, sprite).color = kBlack.WithAlpha(0.3f);
    AddSprite(cover, "Icon", {0, kTileIcon.y, 48, 48}, "icons/lock");
    Text& condition = AddText(cover, "Condition", kTileText, Light(18));
    board.artifactLocks[i] = cover;

    if (i >= Artifact::kFirstWorded) {
      board.artifactBuffTxt[i - Artifact::kFirstWorded] = buff;
      board.artifactRockTxt[i - Artifact::kFirstWorded] = condition;
    } else {
      buff.SetText(Tr(name) + "\n" + PerTapText(Config::ARTIFACT_BUFFS[i]));
      condition.SetText(WithParameters(Tr("ArtifactLock"), {{"Name", Tr(Key("Premium", i + 1))}}));
    }
  }
  return board;
}

Object& BuildCompanyBoard(Stage& stage) {
  Object& window = AddHidden(stage.windows, "CompanyPerks");
  auto& board = window.Add<MnaBuff>();
  Object& grid = AddBoard(window, Tr("CompanyBoard"));
  for (int i = 0; i < Config::MNA_CNT; ++i) {
    const std::string name = Key("Company", i + 1);
    const std::string perk = PerTapText(Config::MNA_BUFF[i]);
    Object& tile = AddTile(grid, name);
    board.mnaImg[i] = AddSprite(tile, "Icon", kTileIcon, Key("companies/company", i + 1));
    LightWith(*tile.Get<Image>(), *board.mnaImg[i]);
    board.mnaTxt[i] = AddText(tile, "Perk", kTileText, Dark(19), Tr(name) + "\n" + perk);
  }
  return window;
}

}  // namespace drovik
