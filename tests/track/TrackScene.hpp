#pragma once
// A small real scene for the track: the engine with physics and tweens, a hub with the counter,
// race, level data and a camera rig, the real track generator with its plane, boost, bot and
// scenario generators, pools built from the track's own templates, and the player's ball from
// its real template held still. Tests drive the generator's frame step themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "content/racers/RacerTemplates.hpp"
#include "content/track/TrackTemplates.hpp"
#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "core/Environment.hpp"
#include "core/LevelData.hpp"
#include "core/Race.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "engine/platform/WallClock.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/TweenModule.hpp"
#include "framework/Music.hpp"
#include "framework/Pool.hpp"
#include "framework/Sound.hpp"
#include "framework/Vibration.hpp"
#include "racers/Character.hpp"
#include "track/generators/Boost.hpp"
#include "track/generators/Bot.hpp"
#include "track/generators/Generator.hpp"
#include "track/generators/Plane.hpp"
#include "tests/support/SceneParts.hpp"
#include "track/generators/Scenarious.hpp"

namespace Quib::Application::test {

class TrackScene : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60;
  static constexpr float kRaceDistance = 250;

  TrackScene() {
    ResetSceneGlobals();

    hub = engine::GameObject::Create("Hub")->AddComponent<Controller>();
    hub->autocreate = true;
    counter = Entity<Counter>("Counter");
    race = Entity<Race>("Race");
    levelData = Entity<LevelData>("LevelData");
    hub->counter = counter;
    hub->race = race;
    hub->levelData = levelData;
    race->count = 16;

    CameraRig(hub);

    generator = Entity<Generator>("Generator");
    generator->autocreate = true;
    generator->levelData = levelData;
    generator->raceDistance = kRaceDistance;
    for (int i = 0; i < 2; ++i) {
      auto* go = engine::GameObject::Create("RaceCollider" + std::to_string(i + 1));
      auto* box = go->AddComponent<engine::BoxCollider>();
      box->SetEnabled(false);
      (i == 0 ? generator->raceColliderTrans1 : generator->raceColliderTrans2) = &go->transform();
      (i == 0 ? generator->raceCollider1 : generator->raceCollider2) = box;
    }
    hub->generator = generator;
    Generator::RaceItems& items = generator->raceItems;
    items.plane = Part<Generators::Plane>("PlaneGenerator");
    items.boost = Part<Generators::Boost>("BoostGenerator");
    items.bot = Part<Generators::Bot>("BotGenerator");
    items.scenarious = Part<Scenarious>("Scenarious");

    // The hub enters MENU 0.01 s after its start.
    Step(2);
    EXPECT_EQ(hub->state, GameState::MENU);
    SetFinish(100000);
  }

  template <class T>
  T* Entity(const std::string& name) {
    return LinkedEntity<T>(hub, name);
  }
  /// An item generator or scenario on an object of its own.
  template <class T>
  T* Part(const std::string& name) {
    return LinkedEntity<T>(hub, name);
  }

  Quib::Pool* Pool(const std::string& name, engine::Template t) { return MakePool(name, std::move(t)); }
  /// A pool of one of the track's own templates.
  Quib::Pool* TrackPool(const std::string& piece) { return Pool(piece + "Pool", Content::TrackTemplate(piece, hub)); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Frame(kDt);
  }
  void Seconds(double s) { Step(static_cast<int>(std::lround(s / kDt))); }
  void SetState(GameState s) { hub->state = s; }
  void SetFinish(int z) { counter->values.finishDistance = counter->values.finishPlaneDistance = z; }
  void MoveCamera(float z) {
    engine::Vec3 p = hub->cameras.mainParent->transform().position();
    p.z = z;
    hub->cameras.mainParent->transform().SetPosition(p);
  }

  /// The player's ball from its real template, created and held where it is put (kinematic, so
  /// it neither falls nor rolls).
  Character* Player(const engine::Vec3& position = {0, 0.5f, 10}) {
    if (!hub->character) {
      hub->character = Content::BuildCharacter(hub);
      hub->character->Create(true);
    }
    Character* ch = hub->character;
    if (engine::Rigidbody* body = ch->GetComponents().rigidBody) body->SetKinematic(true);
    ch->transform().SetPosition(position);
    return ch;
  }

  /// Reseeds the engine's generator with the first seed whose next draws `wanted` accepts
  /// (it is handed a generator of that seed to draw from).
  template <class Wanted>
  void SeedWhere(const Wanted& wanted) {
    for (uint64_t seed = 1;; ++seed) {
      engine::Random probe(seed);
      if (wanted(probe)) {
        engine.random().Seed(seed);
        return;
      }
    }
  }
  /// Reseeds so that the next Probably(p) roll (a whole number from 0 to 100 below p) succeeds
  /// or fails.
  void NextRoll(int p, bool succeeds) {
    SeedWhere([&](engine::Random& r) { return (r.Range(0, 101) < p) == succeeds; });
  }
  /// The next Probably roll is below 30 (`low`) or not.
  void NextRollLow(bool low) { NextRoll(30, low); }

  static int LiveCount(const Quib::Pool* pool) { return pool ? pool->parameters.count : 0; }

  /// A piece handed out of the pool of its track template (one pool per piece), at x -4, z.
  template <class P>
  P* Lay(const std::string& piece, float z) {
    Quib::Pool*& pool = pools[piece];
    if (!pool) pool = TrackPool(piece);
    auto* p = pool->Create<P>();
    p->transform().SetPosition({-4, 0, z});
    return p;
  }
  std::map<std::string, Quib::Pool*> pools;

  /// A collider of something touching a piece, tagged `tag`.
  engine::Collider* Toucher(const std::string& tag, bool trigger) {
    auto* go = engine::GameObject::Create(tag + "Toucher");
    go->SetTag(tag);
    go->transform().SetPosition({50, 0, -50});
    auto* c = go->AddComponent<engine::SphereCollider>();
    c->SetTrigger(trigger);
    return c;
  }

  Scenarious* sequencer() { return generator->raceItems.scenarious; }
  /// `s` runs as the sequencer's current section from `at`, `length` long.
  template <class S>
  S* StartSection(S* s, const engine::Vec3& at, int length) {
    s->scenarious = sequencer();
    s->distanceMin = s->distanceMax = length;
    sequencer()->position = at;
    sequencer()->current = s;
    s->Reset();
    return s;
  }

  engine::Engine engine{7};
  engine::PhysicsWorld& world = engine::PhysicsWorld::Install(engine);
  engine::TweenModule& tweens = engine::TweenModule::Install(engine);
  engine::AudioSystem* audio = engine::AudioSystem::Install(engine);
  engine::PreferenceStore store;
  engine::FakeWallClock clock{1'700'000'000, 0};

  Controller* hub = nullptr;
  Counter* counter = nullptr;
  Race* race = nullptr;
  LevelData* levelData = nullptr;
  Generator* generator = nullptr;
};

}  // namespace Quib::Application::test
