#include "screens/core/category_popup.h"

#include "core/ui/asset_buff_pet.h"
#include "core/ui/menu_popup.h"
#include "platform/engine/curve.h"
#include "platform/engine/services.h"
#include "screens/kit/panels.h"
#include "screens/stage.h"

namespace drovik {
namespace {

using namespace kit;

constexpr float kFrameWidth = 584;
// How far the ground reaches above the popup's own box, to carry the ribbon.
constexpr float kCollar = 17;
constexpr float kSlideDistance = 90;
constexpr float kSlideSeconds = 0.2f;

// Fits the frame to the size that MenuPopup has chosen, writes the ribbon, and slides the popup up
// when it opens.
class CategoryFrame final : public Component {
 public:
  struct Suffix {
    Ref<Object> panel;
    Ref<Text> text;
  };

  Wire<Object> shade;  // over the street, behind the full-height popup only
  // Faded out then, or they would peep over its edges.
  Wire<Object> hud;
  Wire<Object> offers;
  Wire<Object> ground;
  Wire<Object> head;
  Wire<Text> title;
  Wire<Text> ribbon;
  std::vector<Suffix> suffixes;

 private:
  void OnEnable() override { progress_ = 0; }
  void OnDisable() override { hud->alpha = offers->alpha = 1; }

  void OnLateFrame() override {
    progress_ = std::min(1.0f, progress_ + Time().unscaled_delta() / kSlideSeconds);
    object().position.y = (Eased(Ease::Spring, progress_) - 1) * kSlideDistance;
    shade->position.y = kStreetBand.y - object().position.y;
    shade->SetShown(object().size == MenuPopup::fullRectSize);
    hud->alpha = offers->alpha = shade->IsShown() ? 0 : 1;

    const float top = kCategoryPopupMiddle.y + object().size.y / 2 + kCollar;
    head->position.y = top;
    ground->size.y = top - kMenuBand.y;
    ground->position.y = (top + kMenuBand.y) / 2;

    std::string heading = title->text();
    for (const auto& [panel, text] : suffixes) {
      if (panel->IsShown()) heading.append(" ").append(text->text());
    }
    ribbon->SetText(std::move(heading));
  }

  float progress_ = 0;
};

// Holds words for the ribbon without drawing them.
Text& AddRibbonPart(Stage& stage, std::string name) {
  return AddHidden(stage.category_popup, std::move(name)).Add<Text>();
}

// The cat sits on the frame's left shoulder while it makes assets rise faster.
void AddPetBadge(Object& panel) {
  Object& badge = panel.AddChild("PetBadge", {-232, 334 - panel.position.y});
  auto& buff = badge.Add<AssetBuffPet>();
  buff.buffPetImg = AddSprite(badge, "Pet", {0, 10, 62, 62}, "pets/pet2");
  buff.buffPetTxt = AddText(badge, "Bonus", {0, -28, 110, 26}, Outlined(20));
}

}  // namespace

void BuildCategoryPopup(Stage& stage) {
  Object& root = stage.category_popup;
  auto& popup = root.Add<MenuPopup>();
  auto& frame = root.Add<CategoryFrame>();
  for (std::size_t entry = 0; entry < popup.panels.size(); ++entry) {
    popup.panels[entry] = *stage.panels[entry];
  }

  using enum eMainMenu;
  for (const eMainMenu assets : {m_Building, m_Picture, m_AlbaHappy, m_Mna}) {
    AddPetBadge(PanelOf(stage, assets));
  }

  Object& back = root.AddChild("Back");
  back.SetSiblingIndex(0);
  frame.shade = AddSlab(back, "Shade", kStreetBand, Flat(kInk.WithAlpha(0.5f))).object();
  frame.shade->Add<Blocker>();
  frame.hud = stage.hud;
  frame.offers = stage.offers;
  frame.ground = AddPanel(back, "Ground", {0, 0, kFrameWidth, 0});

  Object& head = root.AddChild("Head");
  frame.head = head;
  frame.ribbon = AddRibbon(head, {0, -2}, 340, {});
  popup.subjectTxt = AddRibbonPart(stage, "Subject");
  frame.title = *popup.subjectTxt;
  popup.buffTxt = AddText(head, "Buff", {0, -43, 540, 22}, Soft(17));
  Clicky(AddCloseButton(head, OPERATION(popup, OnClickPopupfalse), {254, -4}));
}

Text& AddTitleSuffix(Stage& stage, eMainMenu entry) {
  Text& text = AddRibbonPart(stage, "Suffix");
  stage.category_popup.Get<CategoryFrame>()->suffixes.push_back({PanelOf(stage, entry), text});
  return text;
}

}  // namespace drovik
