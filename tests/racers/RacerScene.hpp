#pragma once
// A small real scene for the racers: the engine with physics, tweens and audio, a hub with the
// counter, the race and the track generator's two fields the racers read, a camera rig, the
// racers' pools built from their real templates, and builders for the pieces a test needs (road
// slabs, blocks, fall volumes, ramps, pads, finish ramps). One frame is one physics step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/racers/RacerTemplates.hpp"
#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "core/Race.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "engine/platform/WallClock.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/tween/TweenModule.hpp"
#include "framework/Grayscale.hpp"
#include "racers/Bot.hpp"
#include "racers/Character.hpp"
#include "racers/FinishLine.hpp"
#include "services/AdsManager.hpp"
#include "tests/support/SceneParts.hpp"
#include "track/generators/Generator.hpp"
#include "track/pieces/Figure.hpp"
#include "track/pieces/Plane.hpp"
#include "track/pieces/Shape.hpp"
#include "ui/screens/Task.hpp"

namespace Quib::Application::test {

/// The environment's camera follow, alone: the main camera trails the player by at most 10 and
/// never goes back, at the height the player asks for.
class CameraFollow : public engine::Behaviour {
 public:
  Controller* hub = nullptr;
  void Update() override {
    Character* ch = hub ? hub->character : nullptr;
    Quib::Node* cam = hub ? hub->cameras.main : nullptr;
    if (!ch || !cam || !ch->states.create || hub->cameras.pauseFallow) return;
    const engine::Vec3 local = cam->transform().localPosition();
    const float z = std::max(local.z, ch->transform().position().z - 10.0f);
    cam->transform().SetLocalPosition({local.x, ch->GetCameraFollowY() + 2.2f, z});
  }
};

class RacerScene : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60;

  RacerScene() {
    ResetSceneGlobals();

    GameObject* hubObject = engine::GameObject::Create("Hub");
    hub = hubObject->AddComponent<Controller>();
    counter = Entity<Counter>("Counter");
    race = Entity<Race>("Race");
    generator = Entity<Generator>("Generator");
    raceCollider = engine::GameObject::Create("RaceCollider");
    generator->curRaceColliderTrans = &raceCollider->transform();
    generator->raceDistance = 250;
    hub->counter = counter;
    hub->race = race;
    hub->generator = generator;
    race->trackDistance = 100000;

    // The rig: the main camera under its parent, 2.2 above the road, as the environment puts it.
    GameObject* cam = CameraRig(hub);
    cam->transform().SetLocalPosition({0, 2.2f, 0});
    hub->cameras.grayscale = cam->AddComponent<Quib::Post::Grayscale>();
    cam->transform().parent()->gameObject().AddComponent<CameraFollow>()->hub = hub;

    auto* task = Entity<Screens::Task>("Task");
    hub->screens.task = task;

    auto* ads = engine::GameObject::Create("Ads");
    ads->AddComponent<AdsManager>();

    Elements& e = hub->elements;
    e.ball.trail = Pool("BallTrails", Content::TrailTemplate(hub));
    e.ball.info = Pool("BallInfos", Content::InfoTemplate(hub));
    e.ball.destroyDecoration1 = Pool("BallBursts", Content::BurstTemplate(hub));
    e.ball.destroyDecoration2 = Pool("BallShards", Content::ShardTemplate(hub));
    e.bot = Pool("Bots", Content::BotTemplate(hub));
    e.boost.elements = Pool("Boosts", Content::BoostPadTemplate(hub));
    e.plane.finish = Pool("FinishPlanes", Content::FinishLineTemplate(hub));
    e.trampoline = Pool("Trampolines", Content::TrampolineTemplate(hub));
    // The hub enters MENU 0.01 s after its start; tests then choose their state.
    Step(2);
  }

  template <class T>
  T* Entity(const std::string& name) {
    return LinkedEntity<T>(hub, name);
  }
  Quib::Pool* Pool(const std::string& name, engine::Template t) { return MakePool(name, std::move(t)); }

  void Step(int frames = 1, double dt = kDt) {
    for (int i = 0; i < frames; ++i) engine.Frame(dt);
  }
  void Run(double seconds, double dt = kDt) { Step(static_cast<int>(seconds / dt + 0.5), dt); }
  void SetState(GameState s) { hub->state = s; }

  // ---- racers

  /// The player's ball from its real template, handed out and reset for a race at `position`.
  Character* Player(const engine::Vec3& position = {0, 0.5f, 0}) {
    Character* ch = Content::BuildCharacter(hub);
    hub->character = ch;
    ch->transform().SetPosition(position);
    ch->Create(true);
    ch->OnGame();
    return ch;
  }

  /// A bot from the pool at `position`, activated as the bot generator does.
  Bot* MakeBot(const engine::Vec3& position) {
    auto* bot = hub->elements.bot->Create<Bot>();
    bot->transform().SetPosition(position);
    bot->OnActive();
    bot->OnGame();
    return bot;
  }
  /// A bot in a race at `speed`, not in catch-up, rolling at that speed already.
  Bot* Driving(float x, float z, double speed = 20) {
    SetState(GameState::GAME);
    Bot* bot = MakeBot({x, 0.5f, z});
    bot->catchUp = false;
    bot->speed = speed;
    bot->maxSpeed = static_cast<float>(speed);
    bot->increaseSpeed = 0;
    BodyOf(bot)->SetVelocity({0, 0, static_cast<float>(speed)});
    return bot;
  }
  /// Runs until the ball passes `z`, is taken out of the race, or `seconds` of game time ran.
  void RunUntilZ(Ball* b, float z, double seconds = 10) {
    for (int i = 0; i < static_cast<int>(seconds / kDt) && b->states.create && Pos(b).z < z; ++i) Step();
  }

  static engine::Rigidbody* BodyOf(Ball* b) { return b->GetComponents().rigidBody; }
  static engine::Vec3 Velocity(Ball* b) { return BodyOf(b)->velocity(); }
  static engine::Vec3 Pos(Ball* b) { return b->transform().position(); }

  // ---- track pieces

  /// A road slab tagged "PLANE" on layer "PLANE": its origin on the driving surface at `y`, from
  /// z0 to z1 along the track, 10 wide.
  Entities::Plane* Road(float z0, float z1, float y = 0, const std::string& name = "Plane") {
    auto* go = engine::GameObject::Create(name);
    go->SetTag("PLANE");
    go->SetLayer(engine::LayerMask::kPlane);
    go->transform().SetPosition({0, y, (z0 + z1) / 2});
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({10, 1, z1 - z0});
    box->SetCenter({0, -0.5f, 0});
    auto* plane = go->AddComponent<Entities::Plane>();
    plane->controller = hub;
    plane->autoDestroy = false;
    plane->Create(true);  // a node not handed out switches itself off at its first frame
    return plane;
  }

  /// An obstacle as the track builds them: a solid box and a trigger of the same size, tag
  /// "SHAPE", layer "SHAPE", with its Shape; under `parent` when given. Without `seen` it has no
  /// trigger, so no bot sees it coming.
  Shape* Block(const engine::Vec3& position, const engine::Vec3& size = {1, 1.5f, 1},
               engine::Transform* parent = nullptr, bool seen = true) {
    auto* go = engine::GameObject::Create("Block", parent);
    go->SetTag("SHAPE");
    go->SetLayer(engine::LayerMask::kShape);
    if (parent)
      go->transform().SetLocalPosition(position);
    else
      go->transform().SetPosition(position);
    auto* solid = go->AddComponent<engine::BoxCollider>();
    solid->SetSize(size);
    solid->SetCenter({0, size.y / 2, 0});
    if (seen) {
      auto* trigger = go->AddComponent<engine::BoxCollider>();
      trigger->SetTrigger(true);
      trigger->SetSize(size);
      trigger->SetCenter({0, size.y / 2, 0});
    }
    auto* shape = go->AddComponent<Shape>();
    shape->controller = hub;
    shape->autoDestroy = false;
    shape->Create(true);
    return shape;
  }

  /// A trigger volume tagged `tag` (e.g. "FALL") centred at `centre`.
  engine::GameObject* Volume(const std::string& tag, const engine::Vec3& centre, const engine::Vec3& size) {
    auto* go = engine::GameObject::Create(tag);
    go->SetTag(tag);
    go->transform().SetPosition(centre);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetTrigger(true);
    box->SetSize(size);
    return go;
  }

  /// A ramp tagged `tag` ("JUMP" or "FLY") rising from the road at z0 to `height` at z0 + length.
  engine::GameObject* Ramp(const std::string& tag, float z0, float length, float height, float width = 10) {
    auto* go = engine::GameObject::Create(tag);
    go->SetTag(tag);
    go->transform().SetPosition({0, 0, z0});
    auto mesh = engine::Primitives::WedgeRamp(width, height, length);
    go->AddComponent<engine::MeshCollider>()->SetMesh(mesh->vertices(), mesh->triangles());
    return go;
  }

  engine::Engine engine{11};
  engine::PhysicsWorld& world = engine::PhysicsWorld::Install(engine);
  engine::TweenModule& tweens = engine::TweenModule::Install(engine);
  engine::AudioSystem* audio = engine::AudioSystem::Install(engine);
  engine::PreferenceStore store;
  engine::FakeWallClock clock{1'700'000'000, 0};
  engine::Analytics analytics;

  using GameObject = engine::GameObject;
  Controller* hub = nullptr;
  Counter* counter = nullptr;
  Race* race = nullptr;
  Generator* generator = nullptr;
  engine::GameObject* raceCollider = nullptr;
};

}  // namespace Quib::Application::test
