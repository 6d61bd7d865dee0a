#include "screens/dungeon/dungeon_kit.h"

#include "dungeon/dungeon_texts.h"
#include "platform/engine/store.h"

namespace drovik::dungeon {
namespace {

using namespace kit;

class PlayWhenShown final : public Component {
 public:
  Wire<AudioSource> source;

 private:
  void OnEnable() override { source->Play(); }
};

}  // namespace

Sounds::Sounds(Object& home)
    : effects(home.AddChild("DungeonEffects").Add<AudioMixer>()),
      music(home.AddChild("DungeonMusic").Add<AudioMixer>()),
      click_(AddEffect(effects.object(), "ButtonClick")) {}

AudioSource& Sounds::AddEffect(Object& object, std::string_view name) const {
  auto& source = object.Add<AudioSource>(std::string("effects/").append(name));
  source.SetMixer(effects);
  return source;
}

AudioSource& Sounds::AddMusic(Object& object, std::string_view name) const {
  auto& source = object.Add<AudioSource>(std::string("music/").append(name), true);
  source.SetMixer(music);
  return source;
}

void Sounds::AddFanfare(Object& object, std::string_view name) const {
  object.Add<PlayWhenShown>().source = AddEffect(object, name);
}

Button& Sounds::Clicky(Button& button) const {
  button.clicked.Add(click_, [&click = click_] { click.Play(); });
  return button;
}

Sprite RivalSprite(int floor, std::string_view ending) {
  return Key("dungeon/rival", floor + 1).append(ending);
}

void AddWallet(Object& parent, float y, DungeonWallet& wallet) {
  wallet.txt_myGoldbar = AddAmount(parent, "Goldbars", {-128, y, 320, 36}, "dungeon/bar");
  wallet.txt_mana = AddAmount(parent, "Mana", {99, y, 122, 36}, "icons/mana");
  wallet.txt_goldMana = AddAmount(parent, "GoldenMana", {227, y, 122, 36}, "icons/golden_mana");
}

Button& AddManaButton(Object& parent, Operation operation, const Rect& place, std::string caption) {
  Button& button = AddButton(parent, std::move(operation), place, kBlue);
  Object& face = button.object();
  AddText(face, "Label", {-36, 2, place.width - 96, 50}, Outlined(24), std::move(caption));
  AddAmount(face, "Price", {place.width / 2 - 46, 2, 70, 36}, "icons/mana", "1");
  return button;
}

}  // namespace drovik::dungeon
