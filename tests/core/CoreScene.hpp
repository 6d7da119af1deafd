/*
 * Spies derive from the real core, screen and popup classes, override their hooks and append
 * entries to one shared log, so a test can check in which order the hub drives its parts. Some
 * spies pass a call on to the real class, others only record it. CoreScene makes the engine,
 * builds the hub, then hangs the parts, screens and popups on it and exposes them as typed
 * pointers. The core spies have a null log until the end of the build, so their start-up leaves no
 * entries. A test acts on the parts and can then drain the log with Take.
 */
#pragma once
// A small hand-built scene of the game core for the unit tests: the real hub, environment,
// counter, level data, curvature, race and touch control, with recording stand-ins for the
// parts of the other subsystems (screens, popups, track generator, player's ball).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Control.hpp"
#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "core/Curvature.hpp"
#include "core/Environment.hpp"
#include "core/LevelData.hpp"
#include "core/Race.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "engine/platform/WallClock.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/TweenModule.hpp"
#include "framework/Grayscale.hpp"
#include "framework/Music.hpp"
#include "framework/Sound.hpp"
#include "framework/Vibration.hpp"
#include "racers/Character.hpp"
#include "track/generators/Generator.hpp"
#include "ui/popups/NewBall.hpp"
#include "ui/popups/Setting.hpp"
#include "ui/screens/Finish.hpp"
#include "ui/screens/Game.hpp"
#include "ui/screens/Menu.hpp"
#include "ui/screens/Msg.hpp"
#include "ui/screens/Promotion.hpp"
#include "ui/screens/Revive.hpp"
#include "ui/screens/Store.hpp"
#include "ui/screens/Task.hpp"

namespace Quib::Application::TestScene {

using Log = std::vector<std::string>;

/// A screen that records being shown and hidden and does nothing of its own.
template <class S>
class SpyScreen : public S {
 public:
  // Must point at a log before the first show or hide: unlike the core spies, OnShow and OnHide
  // use it without a null check.
  Log* log = nullptr;
  std::string name;
  void OnStart() override {}
  // The qualified call goes straight to the Node version, so an OnCreate of S itself does not run.
  void OnCreate() override { Quib::Node::OnCreate(); }
  void OnRelease() override {}
  bool CustomShow() override { return false; }
  bool CustomHide() override { return false; }
  // Records first, then calls the Screen version by name, which passes over any OnShow of S. The
  // entry is the name plus a suffix, so a screen called "menu" logs "menu.show".
  void OnShow() override {
    log->push_back(name + ".show");
    Quib::Screens::Screen::OnShow();
  }
  void OnHide() override {
    log->push_back(name + ".hide");
    Quib::Screens::Screen::OnHide();
  }
};

// The popup counterpart records showing only. OnHide is not overridden, so a hide runs P's own
// code and leaves no entry.
template <class P>
class SpyPopup : public P {
 public:
  Log* log = nullptr;
  std::string name;
  void OnStart() override {}
  void OnCreate() override { Quib::Node::OnCreate(); }
  bool CustomShow() override { return false; }
  bool CustomHide() override { return false; }
  void OnShow() override {
    log->push_back(name + ".show");
    Quib::Popups::Popup::OnShow();
  }
};

// Keeps the real state hooks, since tests check the values they change, but reduces the per-frame
// hooks to a bare entry.
class SpyCounter : public Counter {
 public:
  Log* log = nullptr;
  // The lambda has to name Counter:: explicitly. A plain OnMenu() would dispatch back to this
  // override and recurse without end.
  void OnMenu() override { Hit("counter.OnMenu", [this] { Counter::OnMenu(); }); }
  void OnGame() override { Hit("counter.OnGame", [this] { Counter::OnGame(); }); }
  void OnFinish() override { Hit("counter.OnFinish", [this] { Counter::OnFinish(); }); }
  void OnRevive() override { Hit("counter.OnRevive", [this] { Counter::OnRevive(); }); }
  void OnStore() override { Hit("counter.OnStore", [this] { Counter::OnStore(); }); }
  void UpdateMenu() override { Hit("counter.UpdateMenu", [] {}); }
  void UpdateGame() override { Hit("counter.UpdateGame", [] {}); }
  void UpdateFinish() override { Hit("counter.UpdateFinish", [] {}); }
  void UpdateRevive() override { Hit("counter.UpdateRevive", [] {}); }

 private:
  // Takes the base call as a callable, so recording and forwarding sit in one place. The entry
  // goes in before the call, so anything the base causes to be logged comes after it.
  template <class F>
  void Hit(const char* what, F base) {
    // Still null while the scene is being built; the base call must run even then.
    if (log) log->push_back(what);
    base();
  }
};

// OnMenu reaches the real level data, OnGame is recorded only. A test that depends on the real
// OnGame cannot get it through this spy.
class SpyLevelData : public LevelData {
 public:
  Log* log = nullptr;
  void OnMenu() override {
    if (log) log->push_back("levelData.OnMenu");
    LevelData::OnMenu();
  }
  void OnGame() override {
    if (log) log->push_back("levelData.OnGame");
  }
};

// Nothing here is forwarded, so the state changes of a core scene pick and push no bend. The real
// class has its own fixture in CurvatureTest.
class SpyCurvature : public Curvature {
 public:
  Log* log = nullptr;
  void OnMenu() override { Hit("curvature.OnMenu"); }
  void OnGame() override { Hit("curvature.OnGame"); }
  void OnFinish() override { Hit("curvature.OnFinish"); }
  void OnRevive() override { Hit("curvature.OnRevive"); }
  void UpdateMenu() override { Hit("curvature.UpdateMenu"); }
  void UpdateGame() override { Hit("curvature.UpdateGame"); }
  void UpdateFinish() override { Hit("curvature.UpdateFinish"); }
  void UpdateRevive() override { Hit("curvature.UpdateRevive"); }

 private:
  void Hit(const char* what) {
    if (log) log->push_back(what);
  }
};

// Entering the menu and the per-frame hooks run the real race, while OnGame, OnFinish and OnRevive
// are recorded only. A test has to set by hand any race state it expects from those three.
class SpyRace : public Race {
 public:
  Log* log = nullptr;
  void OnMenu() override {
    Hit("race.OnMenu");
    Race::OnMenu();
  }
  void OnGame() override { Hit("race.OnGame"); }
  void OnFinish() override { Hit("race.OnFinish"); }
  void OnRevive() override { Hit("race.OnRevive"); }
  void UpdateMenu() override {
    Hit("race.UpdateMenu");
    Race::UpdateMenu();
  }
  void UpdateGame() override {
    Hit("race.UpdateGame");
    Race::UpdateGame();
  }
  void UpdateFinish() override {
    Hit("race.UpdateFinish");
    Race::UpdateFinish();
  }
  void UpdateRevive() override {
    Hit("race.UpdateRevive");
    Race::UpdateRevive();
  }

 private:
  void Hit(const char* what) {
    if (log) log->push_back(what);
  }
};

// No hook overridden here reaches Generator's own code, so a state change shows up in the log and
// nowhere else.
class SpyGenerator : public Generator {
 public:
  Log* log = nullptr;
  void OnStart() override {}
  void OnMenu() override { Hit("generator.OnMenu"); }
  void OnGame() override { Hit("generator.OnGame"); }
  void OnFinish() override { Hit("generator.OnFinish"); }
  void OnRevive() override { Hit("generator.OnRevive"); }
  void UpdateMenu() override { Hit("generator.UpdateMenu"); }
  void UpdateGame() override { Hit("generator.UpdateGame"); }
  void UpdateFinish() override { Hit("generator.UpdateFinish"); }
  void UpdateRevive() override { Hit("generator.UpdateRevive"); }

 private:
  void Hit(const char* what) {
    if (log) log->push_back(what);
  }
};

/// The player's ball reduced to its place on the track and its state hooks.
class SpyCharacter : public Character {
 public:
  Log* log = nullptr;
  // A test sets these two fields to choose what IsInFly and GetCameraFollowY answer.
  bool flying = false;
  float followY = 0.5f;
  void OnStart() override {}
  void OnCreate() override { Quib::Node::OnCreate(); }
  void OnRelease() override {}
  void OnMenu() override { Hit("character.OnMenu"); }
  void OnGame() override { Hit("character.OnGame"); }
  void OnFinish() override { Hit("character.OnFinish"); }
  void CreateCharacterTrail() override { Hit("character.CreateCharacterTrail"); }
  void StartFly() override { Hit("character.StartFly"); }
  bool IsInFly() const override { return flying; }
  float GetCameraFollowY() const override { return followY; }
  // Stores the position as given, so a test can read back what it was handed.
  void UpdateInfo(int position) override { racePosition = position; }
  void CheckFinish() override {}

 private:
  void Hit(const char* what) {
    if (log) log->push_back(what);
  }
};

/// The hub with a pointer the test holds.
class TestHub : public Controller {
 public:
  // Returned as it stands by GetMousePosition, so a test moves the pointer by assigning this
  // field.
  engine::Vec2 mouse{540, 960};
  engine::Vec2 GetMousePosition() const override { return mouse; }
};

/// The engine, a memory store and a fake clock, and the core's parts wired like the game's.
class CoreScene : public ::testing::Test {
 protected:
  // Starts at a fixed second, so time stamps can be compared exactly; tests move it with Advance.
  engine::FakeWallClock clock{1'700'000'000};
  engine::PreferenceStore prefs;
  // Made in SetUp and released in TearDown, so the clock and the store above exist before it and
  // outlive it.
  std::unique_ptr<engine::Engine> engine;
  Log log;

  // Borrowed pointers, filled in by Build. The fixture never deletes them, and they must not be
  // used after TearDown.
  TestHub* hub = nullptr;
  Environment* environment = nullptr;
  SpyCounter* counter = nullptr;
  SpyLevelData* levelData = nullptr;
  SpyCurvature* curvature = nullptr;
  SpyRace* race = nullptr;
  SpyGenerator* generator = nullptr;
  SpyCharacter* character = nullptr;
  Control* control = nullptr;
  SpyScreen<Screens::Menu>* menu = nullptr;
  SpyScreen<Screens::Game>* game = nullptr;
  SpyScreen<Screens::Finish>* finish = nullptr;
  SpyScreen<Screens::Revive>* revive = nullptr;
  SpyScreen<Screens::Store>* store = nullptr;
  SpyScreen<Screens::Task>* task = nullptr;
  SpyScreen<Screens::Msg>* msg = nullptr;
  SpyScreen<Screens::Promotion>* promotion = nullptr;
  SpyPopup<Popups::NewBall>* newBall = nullptr;
  SpyPopup<Popups::Setting>* setting = nullptr;

  // A derived fixture that overrides this must call it before touching the scene: until then the
  // engine and the part pointers are null.
  void SetUp() override {
    engine = std::make_unique<engine::Engine>(7);
    engine::TweenModule::Install(*engine);
    Quib::Sound::Reload();
    Quib::Music::Reload();
    Quib::Vibration::Reload();
    Build();
  }
  void TearDown() override { engine.reset(); }

  // Makes a named object carrying one component of type T and ties it to the hub. It also turns
  // autocreate on, which a caller can undo afterwards, as Build does for the character.
  template <class T>
  T* Part(const std::string& name) {
    auto* t = engine::GameObject::Create(name)->AddComponent<T>();
    t->controller = hub;
    t->autocreate = true;
    return t;
  }
  // Serves popups as well as screens, since it only needs S to have controller, log and name. The
  // log is attached at once, because the show and hide hooks rely on it.
  template <class S>
  S* Screen(const std::string& name) {
    auto* s = engine::GameObject::Create(name)->AddComponent<S>();
    s->controller = hub;
    s->log = &log;
    s->name = name;
    return s;
  }

  void Build() {
    engine::Scene& scene = engine->scene();
    scene.BeginBuild();
    // The hub must come first: Part and Screen copy the hub pointer into what they make, and
    // before this point they would copy null.
    auto* hubObject = engine::GameObject::Create("Controller");
    hub = hubObject->AddComponent<TestHub>();
    hub->autocreate = true;
    hub->controller = hub;

    Cameras& cams = hub->cameras;
    auto* rig = engine::GameObject::Create("Rig");
    cams.mainParent = rig->AddComponent<Quib::Node>();
    cams.mainParent->autocreate = true;
    // The camera object is a child of the rig, so moving mainParent carries main along. The node,
    // the camera and the grayscale effect share this one object.
    auto* cam = engine::GameObject::Create("MainCamera", &rig->transform());
    cams.main = cam->AddComponent<Quib::Node>();
    cams.main->autocreate = true;
    cams.camera = cam->AddComponent<engine::Camera>();
    cams.grayscale = cam->AddComponent<Quib::Post::Grayscale>();

    environment = Part<Environment>("Environment");
    hub->environment = environment;
    counter = Part<SpyCounter>("Counter");
    hub->counter = counter;
    levelData = Part<SpyLevelData>("LevelData");
    hub->levelData = levelData;
    curvature = Part<SpyCurvature>("Curvature");
    hub->curvature = curvature;
    race = Part<SpyRace>("Race");
    hub->race = race;
    generator = Part<SpyGenerator>("Generator");
    hub->generator = generator;
    character = Part<SpyCharacter>("Character");
    // Undoes what Part has just set, leaving it to a test to decide through states.create whether
    // the player is alive.
    character->autocreate = false;
    hub->character = character;
    control = Part<Control>("Control");
    hub->control = control;

    ScreenRefs& s = hub->screens;
    // In each chained assignment the spy pointer goes into the fixture first and then, as its base
    // type, into the hub. Both refer to the same object, so a test can reach the spy's fields
    // directly.
    s.menu = menu = Screen<SpyScreen<Screens::Menu>>("menu");
    s.game = game = Screen<SpyScreen<Screens::Game>>("game");
    s.finish = finish = Screen<SpyScreen<Screens::Finish>>("finish");
    s.revive = revive = Screen<SpyScreen<Screens::Revive>>("revive");
    s.store = store = Screen<SpyScreen<Screens::Store>>("store");
    s.task = task = Screen<SpyScreen<Screens::Task>>("task");
    s.msgUi = msg = Screen<SpyScreen<Screens::Msg>>("msg");
    s.promotion = promotion = Screen<SpyScreen<Screens::Promotion>>("promotion");
    hub->popups.newBall = newBall = Screen<SpyPopup<Popups::NewBall>>("newBall");
    hub->popups.setting = setting = Screen<SpyPopup<Popups::Setting>>("setting");
    // The six core spies still have no log here, whereas screens and popups already do.
    scene.EndBuild();
    // The tests enter the states themselves.
    hub->StopTweens();
    // Recording starts once everything has started.
    for (Log** l : {&counter->log, &levelData->log, &curvature->log, &race->log, &generator->log, &character->log})
      *l = &log;
  }

  // Returns the entries since the last call and empties the log. The spies keep pointing at the
  // same vector, so recording simply goes on.
  std::vector<std::string> Take() {
    auto out = log;
    log.clear();
    return out;
  }
};

}  // namespace Quib::Application::TestScene
