#include "screens/remodel/building_site.h"

#include "platform/engine/pointer_target.h"
#include "platform/engine/services.h"
#include "remodel/brick_effects.h"
#include "remodel/clicker_game.h"
#include "remodel/get_brick.h"
#include "remodel/house.h"
#include "remodel/worker.h"
#include "screens/kit/basics.h"
#include "screens/kit/figure.h"
#include "screens/kit/motion.h"

namespace drovik {
namespace {

using namespace kit;

constexpr Vec2 kHouseFoot{0, -62};
constexpr Vec2 kHouseSize{240, 360};
constexpr Vec2 kDrovikFeet{-6, -222};

struct Spot {
  Vec2 feet;
  float scale;
};
using Spots = std::array<Spot, DataRemodeling::WORKER_MAX_CNT / 2>;
// On the left, in the order of hiring; every second builder takes the same spot on the right.
constexpr Spots kGroundSpots{{{{-132, -134}, 0.35f},
                              {{-198, -128}, 0.35f},
                              {{-264, -134}, 0.35f},
                              {{-150, -228}, 0.39f},
                              {{-240, -226}, 0.39f}}};
constexpr Spots kScaffoldSpots{{{{-152, 34}, 0.31f},
                                {{-186, 142}, 0.31f},
                                {{-210, 34}, 0.31f},
                                {{-254, 142}, 0.31f},
                                {{-268, 34}, 0.31f}}};
constexpr std::array kExpressions{"smile", "determined", "happy", "smug", "laugh", "cool", "smile"};

// One blow of the tool: the second frame, with a lean into it.
void AddBlow(Animator& animator, const Figure& figure, const char* name, float seconds) {
  const Sprite raised = figure.body.sprite();
  const auto pose = [figure, raised, struck = raised + "_b"](float progress) {
    const float effort = Wave(progress / 2);
    figure.body.SetSprite(progress < 0.55f ? struck : raised);
    figure.pose.scale = {1 + 0.03f * effort, 1 - 0.05f * effort};
    figure.pose.rotation = -4 * effort;
  };
  const auto rest = [figure, raised, idle = IdleState(figure, 3.6f, false).pose](float progress) {
    figure.body.SetSprite(raised);
    idle(progress);
  };
  animator.AddState({.name = "Idle", .seconds = 3.6f, .loop = true, .pose = rest});
  animator.AddState({.name = name, .seconds = seconds, .pose = pose, .next = "Idle"});
  animator.AddTrigger(name, name);
}

Worker& AddBuilder(Object& site, eWorkerType type, int slot) {
  const bool apprentice = type == eWorkerType::worker1;
  const Spot& spot = (apprentice ? kGroundSpots : kScaffoldSpots)[slot / 2];
  const float side = slot % 2 == 0 ? 1 : -1;
  const std::string name = Key(apprentice ? "apprentice" : "master", slot + 1);

  Object& object = AddHidden(site, name, {spot.feet.x * side, spot.feet.y, 0, 0});
  object.scale.x = side;  // everybody works towards the house
  Object& arrival = object.AddChild("Arrival");
  arrival.Add<SpringUp>();
  const Figure figure =
      AddFigure(arrival, "Figure", {}, spot.scale, "remodel/" + name,
                kExpressions[(slot + (apprentice ? 0 : 3)) % kExpressions.size()]);

  auto& worker = object.Add<Worker>(type, slot);
  worker.animator = figure.object.Add<Animator>();
  AddBlow(*worker.animator, figure, "Work", 1);
  worker.delivery = object.Add<GetBrick>();
  worker.delivery->pos = object.AddChild("pos", {0, 215 * spot.scale + 10, 0, 0});
  return worker;
}

void AddHouse(Object& site, ClickerGame& clicker) {
  auto& house = site.Add<House>();
  clicker.house = house;
  house.clickerGame = clicker;
  house.house = site.AddChild("Building", {kHouseFoot.x, kHouseFoot.y, 0, 0});
  clicker.img_house =
      AddSprite(*house.house, "Picture", {0, kHouseSize.y / 2, kHouseSize.x, kHouseSize.y}, {});

  const Figure drovik = AddFigure(site, "Drovik", kDrovikFeet, 0.62f, "remodel/drovik", "happy");
  // The automatic tap's brick sets off from the animator's object.
  house.drovikAnimator = drovik.object.AddChild("Hammer", {100, 230, 0, 0}).Add<Animator>();
  AddBlow(*house.drovikAnimator, drovik, "Click", 0.22f);
}

void FlyingBrick(Object& brick) {
  brick.size = {56, 56};
  brick.rotation = Random().Range(-50.0f, 50.0f);
  brick.Add<Image>("remodel/brick");
}

void GainText(Object& gain) {
  gain.size = {150, 34};
  gain.Add<Text>("", Outlined(22));
}

}  // namespace

void BuildBuildingSite(ClickerGame& clicker) {
  Object& screen = clicker.object();
  Object& area = AddSprite(screen, "House", kSiteBand, "remodel/site").object();
  area.tag = House::kTapTag;
  area.Add<TapArea>();

  Object& site = screen.AddChild("Site");
  AddHouse(site, clicker);
  for (int slot = 0; slot < DataRemodeling::WORKER_MAX_CNT; ++slot) {
    clicker.obj_workers2[slot] = AddBuilder(site, eWorkerType::worker2, slot);
    clicker.obj_workers1[slot] = AddBuilder(site, eWorkerType::worker1, slot);
  }
  clicker.effects = site.AddChild("Effects").Add<BrickEffects>(FlyingBrick, GainText);
}

}  // namespace drovik
