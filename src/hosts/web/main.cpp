// What the page asks of the game. A page is never told to end, so neither is any of this destroyed.

#include "hosts/common/device_time_web.h"
#include "hosts/common/frame_pacer.h"
#include "hosts/common/local_games_service.h"
#include "hosts/web/browser_analytics.h"
#include "hosts/web/browser_assets.h"
#include "hosts/web/browser_audio.h"
#include "hosts/web/browser_device.h"
#include "hosts/web/browser_display.h"
#include "hosts/web/browser_games_records.h"
#include "hosts/web/browser_storage.h"
#include "hosts/web/browser_web.h"
#include "hosts/web/page.h"
#include "platform/engine/engine.h"
#include "platform/ports/settings.h"
#include "screens/scene.h"

namespace drovik {
namespace {

Settings ReadSettings() {
  Settings settings;
  for (std::string key, value; page::NextSetting(key, value);) settings.Set(key, value);
  return settings;
}

struct WebHost {
  Settings settings = ReadSettings();
  BrowserDisplay display;
  BrowserAssets assets;
  BrowserAudio audio;
  BrowserStorage storage;
  BrowserDevice device;
  BrowserWeb network;
  DeviceTimeWeb web{network, device};
  BrowserGamesRecords records;
  LocalGamesService games{records, device};
  BrowserAnalytics analytics;
  Engine engine{{display, assets, audio, storage, web, device, games, analytics, settings},
                BuildScene,
                Engine::Loading::kInPieces};
  DrawList picture;
  FramePacer pacer;
};

WebHost* host = nullptr;

}  // namespace

// The page then calls continueStart until it gives true, and runs no frame before.
PAGE_EXPORT("start") void StartGame() {
  host = new WebHost;
}

// Each call is a small piece of the scene's load, so that the page can answer between them.
PAGE_EXPORT("continueStart") bool ContinueStart() {
  return host->engine.ContinueLoad();
}

// Gives the number of frames a second that the game now wants, or 0 once it has quit.
PAGE_EXPORT("frame") int RunFrame(double elapsed) {
  Engine& engine = host->engine;
  engine.Frame(elapsed);
  if (engine.quit_requested()) {
    engine.Quit();
    return 0;
  }
  engine.Draw(host->picture);
  const bool changed = host->display.Show(host->picture);
  return host->pacer.Rate(engine.time(), changed, engine.target_frame_rate());
}

PAGE_EXPORT("goToBackground") void GoToBackground() {
  host->engine.GoToBackground();
}

PAGE_EXPORT("quit") void Quit() {
  host->engine.Quit();
}

PAGE_EXPORT("pointerDown") void PointerDown(int id, float x, float y) {
  host->pacer.Touched();
  host->engine.input().PointerDown(id, {x, y});
}

PAGE_EXPORT("pointerMove") void PointerMove(int id, float x, float y) {
  host->pacer.Touched();
  host->engine.input().PointerMove(id, {x, y});
}

PAGE_EXPORT("pointerUp") void PointerUp(int id, float x, float y) {
  host->pacer.Touched();
  host->engine.input().PointerUp(id, {x, y});
}

PAGE_EXPORT("pointerCancel") void PointerCancel(int id) {
  host->engine.input().PointerCancel(id);
}

PAGE_EXPORT("wheel") void Wheel(float x, float y, float units) {
  host->pacer.Touched();
  host->engine.input().Wheel({x, y}, units);
}

PAGE_EXPORT("pressBack") void PressBack() {
  host->pacer.Touched();
  host->engine.input().PressBack();
}

// Makes room in a string for the bytes that the page is about to write there.
PAGE_EXPORT("resizeText") char* ResizeText(std::string& text, std::size_t size) {
  text.resize(size);
  return text.data();
}

}  // namespace drovik
