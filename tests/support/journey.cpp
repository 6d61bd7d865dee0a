#include "support/journey.h"

#include <algorithm>

#include "hosts/desktop/desktop_display.h"
#include "hosts/desktop/file_assets.h"
#include "hosts/desktop/screenshot.h"
#include "platform/text/rich_text.h"
#include "platform/widgets/text.h"
#include "screens/scene.h"

namespace drovik {
namespace {

FileAssets& RealAssets() {
  static FileAssets assets(FindAssetsFolder());
  return assets;
}

}  // namespace

// The real fonts and files, so that a text which fits here fits on a player's screen.
DesktopDisplay& Journey::RealDisplay() {
  static DesktopDisplay display(FindAssetsFolder());
  return display;
}

Journey::Journey() : audio(FindAssetsFolder()) {}

Journey::~Journey() {
  Kill();
}

void Journey::SeedPlain(const std::string& key, StoredValue value) {
  storage.values[{StoreId::Plain, key}] = std::move(value);
}

void Journey::SeedSecond(const std::string& key, StoredValue value) {
  storage.values[{StoreId::Second, key}] = std::move(value);
}

void Journey::Start() {
  Start(BuildScene);
}

void Journey::Start(Template build_scene) {
  Kill();
  build_scene_ = std::move(build_scene);
  time_web_ = std::make_unique<DeviceTimeWeb>(*network, device);
  const Ports ports{RealDisplay(), RealAssets(), audio,     storage, *time_web_,
                    device,        games,        analytics, settings};
  player_ = std::make_unique<Player>(ports, device, build_scene_);
  ExpectNoProblems();
}

void Journey::Restart(double seconds_away) {
  player_->engine().Quit();
  Kill();
  device.Pass(seconds_away);
  Start(build_scene_);
}

void Journey::Kill() {
  if (!player_) return;
  ExpectNoProblems();
  player_.reset();
  games.SignOut();
}

void Journey::Wait(double seconds) {
  player_->Wait(seconds);
  ExpectNoProblems();
}

void Journey::Tap(std::string_view name, int times) {
  for (int i = 0; i < times; ++i) {
    ASSERT_TRUE(player_->Tap(name)) << "no finger can reach " << name << " (tap " << i + 1 << ")";
  }
  ExpectNoProblems();
}

void Journey::Press(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    Tap(name);
    Wait(0.4);
  }
}

void Journey::Hold(std::string_view name, double seconds) {
  EXPECT_TRUE(player_->Hold(name, seconds)) << "no finger can reach " << name;
  ExpectNoProblems();
}

void Journey::Back() {
  player_->Back();
  ExpectNoProblems();
}

std::string Journey::TextOf(std::string_view name) {
  if (Object* object = player_->FindShown(name)) {
    for (const Text* text : object->GetAll<Text>()) {
      if (text->IsShown()) return PlainText(text->text());
    }
  }
  ADD_FAILURE() << "no text is shown at " << name;
  return {};
}

bool Journey::Shows(std::string_view words) {
  return std::ranges::any_of(SceneRoot().GetAll<Text>(), [words](const Text* text) {
    return text->IsShown() && PlainText(text->text()).find(words) != std::string::npos;
  });
}

void Journey::Shot(const std::string& file) {
  EXPECT_TRUE(SaveScreenshot(RealDisplay(), player_->Draw(), file)) << file;
}

void Journey::ExpectNoProblems() {
  for (const std::string& problem : player_->TakeProblems()) {
    ADD_FAILURE() << problem;
  }
}

}  // namespace drovik
