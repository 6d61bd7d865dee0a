#include "platform/engine/services.h"

#include "platform/engine/engine.h"
#include "platform/ports/device.h"
#include "platform/ports/settings.h"

namespace drovik {

Store& PlainStore() {
  return StoreOf(StoreId::Plain);
}

Store& SecondStore() {
  return StoreOf(StoreId::Second);
}

Store& StoreOf(StoreId id) {
  return Engine::Current().preferences().store(id);
}

std::optional<StorageNotice> TakeStorageNotice() {
  return Engine::Current().preferences().TakeNotice();
}

GameTime& Time() {
  return Engine::Current().time();
}

RandomNumbers& Random() {
  return Engine::Current().random();
}

const Ports& Host() {
  return Engine::Current().ports();
}

std::string Tr(std::string_view term) {
  if (const std::string* text = Languages().Find(term)) return *text;
  ReportProblem("missing term: " + std::string(term));
  return std::string(term);
}

Localization& Languages() {
  return Engine::Current().localization();
}

std::span<const Touch> NewTouches() {
  return Engine::Current().input().touches();
}

bool BackPressed() {
  return Engine::Current().input().back_pressed();
}

Object& SceneRoot() {
  return Engine::Current().scene().root();
}

Resources& SceneResources() {
  return Engine::Current().resources();
}

void AddBuildStep(std::function<void()> step) {
  Engine::Current().scene().AddBuildStep(std::move(step));
}

void ReloadScene() {
  Engine::Current().RequestReload();
}

void QuitGame() {
  Engine::Current().RequestQuit();
}

void SetTargetFrameRate(int rate) {
  Engine::Current().SetTargetFrameRate(rate);
}

bool OpenLink(const std::string& url) {
  return IsOpenableLink(url) && Host().device.OpenLink(url);
}

// These lines are for developers; a player should not find them in the terminal.
void Log(std::string_view line) {
  if (Host().settings.Flag("debug")) Host().device.Log(line);
}

void ReportProblem(std::string problem) {
  Engine::Current().ReportProblem(std::move(problem));
}

std::any& RunStateSlot(const void* key) {
  return Engine::Current().run_state(key);
}

}  // namespace drovik
