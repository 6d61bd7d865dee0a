#pragma once

#include <any>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/game_time.h"
#include "platform/engine/random.h"
#include "platform/engine/store.h"
#include "platform/ports/ports.h"

// How the game reaches the running engine.
namespace drovik {

class Localization;
class Object;
class Resources;
struct Touch;

Store& PlainStore();
Store& SecondStore();
Store& StoreOf(StoreId id);
std::optional<StorageNotice> TakeStorageNotice();

GameTime& Time();
RandomNumbers& Random();
// The host's ports: Host().device.Now(), Host().settings.Text("time_server").
const Ports& Host();

// The text of a term in the current language. A missing term is reported, and reads as its key.
std::string Tr(std::string_view term);
Localization& Languages();

// What began in this frame.
std::span<const Touch> NewTouches();
bool BackPressed();

Object& SceneRoot();
Resources& SceneResources();
// For the scene's build: `step` builds more of it as a step of its own, which a host may run apart
// from the others to keep answering. It runs at the end of the build or of the step that queues
// it, before anything comes to life.
void AddBuildStep(std::function<void()> step);
// Both happen at the end of the frame.
void ReloadScene();
void QuitGame();
void SetTargetFrameRate(int rate);

// False when the link is not http, https or mailto, or nothing could open it.
bool OpenLink(const std::string& url);
void Log(std::string_view line);
// A fault in the content, which tests and the driver bring to light.
void ReportProblem(std::string problem);

std::any& RunStateSlot(const void* key);
// The one T of this run of the game. Unlike a component it survives scene reloads; unlike a static
// variable it does not leak from one test's game into the next.
template <typename T>
T& RunState() {
  static char key;
  std::any& slot = RunStateSlot(&key);
  if (!slot.has_value()) slot.emplace<T>();
  return *std::any_cast<T>(&slot);
}

}  // namespace drovik
