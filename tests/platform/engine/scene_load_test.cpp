#include <string>
#include <vector>

#include "hosts/desktop/desktop_display.h"
#include "hosts/desktop/file_assets.h"
#include "platform/probe.h"

namespace drovik {
namespace {

using SceneLoad = Bare;

// Build steps within build steps, a creation order, a creation step that shows what is not yet
// created, and a start step that adds a component, which is created once the round is over.
Template SteppedScene(std::string& log) {
  return [&log](Object& root) {
    root.AddChild("a").Add<Probe>(log);
    AddBuildStep([&log, &root] {
      root.AddChild("b").Add<Probe>(log);
      AddBuildStep([&log, &root] { root.AddChild("c").Add<Probe>(log); });
    });
    AddBuildStep([&log, &root] { root.AddChild("d").Add<Probe>(log); });
    Probe& shower = root.AddChild("e").Add<Probe>(log);
    Object& late = root.AddChild("late");
    late.Add<Probe>(log);
    late.Hide();
    shower.on_create = [&late] { late.Show(); };
    shower.on_start = [&log, &root] { root.AddChild("f").Add<Probe>(log); };
    root.AddChild("first").Add<Probe>(log).SetCreationOrder(-1);
  };
}

constexpr const char* kSteppedLoad =
    "first.create first.enable a.create a.enable e.create late.create late.enable e.enable "
    "b.create b.enable c.create c.enable d.create d.enable "
    "first.start a.start late.start e.start b.start c.start d.start f.create f.enable f.start ";

TEST_F(SceneLoad, AStepRunsRightAfterTheStepThatQueuedItAndAllBeforeAnyCreation) {
  Start(SteppedScene(log));
  EXPECT_EQ(TakeLog(), kSteppedLoad);
}

// Each piece's part of the log ends with a bar.
TEST_F(SceneLoad, InPiecesEachCallRunsOneStepInTheOrderOfALoadAtOnce) {
  StartEmpty();
  Scene& scene = player().engine().scene();
  scene.Unload();
  scene.BeginLoad(SteppedScene(log));
  std::string pieces = TakeLog() + "|";
  for (bool whole = false; !whole; pieces += TakeLog() + "|") whole = scene.ContinueLoad();

  EXPECT_EQ(
      pieces,
      "||||"  // the build, and then its three steps
      "first.create first.enable |a.create a.enable |"
      "e.create late.create late.enable e.enable ||"  // e created late, so late's turn is empty
      "b.create b.enable |c.create c.enable |d.create d.enable |"
      "first.start |a.start |late.start |e.start |b.start |c.start |d.start |"
      "f.create f.enable |f.start ||");
}

// A host that spreads the load wants the first frame short: what the load stored is committed in a
// piece of its own, and the first frame, within half a second of it, commits nothing more.
TEST_F(SceneLoad, InPiecesWhatTheLoadStoredIsCommittedBeforeTheFirstFrame) {
  FileAssets assets(FindAssetsFolder());
  DeviceTimeWeb time_web(web, device);
  const Ports ports{RealDisplay(), assets, audio,     storage, time_web,
                    device,        games,  analytics, settings};
  const Template build = [](Object&) {
    AddBuildStep([] {
      PlainStore().SetInt("built", 1);
      PlainStore().Flush();
    });
  };
  Engine engine(ports, build, Engine::Loading::kInPieces);
  while (!engine.ContinueLoad()) {
  }
  EXPECT_EQ(storage.commits, 1);
  EXPECT_EQ(storage.values.size(), 1U);

  PlainStore().SetInt("built", 2);
  PlainStore().Flush();
  engine.Frame(1.0 / 60);
  EXPECT_EQ(storage.commits, 1);
}

}  // namespace
}  // namespace drovik
