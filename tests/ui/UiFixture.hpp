#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/SceneBuild.hpp"
#include "content/core/CoreContent.hpp"
#include "content/services/ServicesScene.hpp"
#include "content/ui/InterfaceScene.hpp"
#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "core/LevelData.hpp"
#include "core/Race.hpp"
#include "racers/Character.hpp"
#include "engine/anim/AnimSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/platform/AdNetwork.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "engine/platform/WallClock.hpp"
#include "engine/tween/TweenModule.hpp"
#include "engine/ui/UiSystem.hpp"
#include "framework/Text.hpp"
#include "services/AdsManager.hpp"
#include "ui/Localization.hpp"
#include "ui/screens/Finish.hpp"
#include "ui/screens/Game.hpp"
#include "ui/screens/Menu.hpp"
#include "ui/screens/Msg.hpp"
#include "ui/screens/Revive.hpp"
#include "ui/screens/Store.hpp"
#include "ui/screens/Task.hpp"
#include "ui/popups/NewBall.hpp"

namespace Quib::Application::testing {

/// The interface of the game scene on a bare hub: the real screens, popups, ball list and
/// services, with a counter and a race but no environment, track or racers, so nothing shows
/// a screen unless a test asks. English texts, a fake clock, a store in memory, and an ad
/// network that fills after 0.5 s and shows a 2 s video.
class UiFixture : public ::testing::Test {
 protected:
  static constexpr int64_t kStart = 1'700'000'000;
  static constexpr double kLatency = 0.5;
  static constexpr double kVideo = 2.0;

  engine::Engine eng{5};
  engine::FakeWallClock clock{kStart};
  engine::PreferenceStore prefs;
  engine::Analytics analytics;
  engine::AdNetwork* net = engine::AdNetwork::Install(eng, {engine::AdMode::Fill, kLatency, kVideo});
  Content::SceneBuild b;
  Controller* hub = nullptr;
  Counter* counter = nullptr;
  std::vector<std::pair<GameState, GameState>> changes;

  void SetUp() override {
    engine::TweenModule::Install(eng);
    engine::AnimSystem::Install(eng);
    engine::UiSystem::Install(eng);
    Localization::SetLanguageOverride("en");
    Localization::Reset();
    Build();
  }
  void TearDown() override {
    Localization::SetLanguageOverride("");
    Localization::Reset();
  }

  /// Before the scene is built (stored values the first load must see).
  virtual void BeforeBuild() {}

  void Build() {
    BeforeBuild();
    b.scene = &eng.scene();
    eng.scene().BeginBuild();
    Content::BeginHub(b);
    auto* counterGo = engine::GameObject::Create("Counter");
    counter = counterGo->AddComponent<Counter>();
    counter->controller = b.hub;
    b.hub->counter = counter;
    auto* race = engine::GameObject::Create("Race")->AddComponent<Race>();
    race->controller = b.hub;
    b.hub->race = race;
    auto* character = engine::GameObject::Create("Character")->AddComponent<Character>();
    character->controller = b.hub;
    b.hub->character = character;
    Content::BuildInterfaceRoot(b);
    Content::BuildInterface(b);
    Content::BuildServices(b);
    Content::EndHub(b);
    eng.scene().EndBuild();
    hub = b.hub;
    hub->stateListeners.push_back([this](GameState from, GameState to) { changes.emplace_back(from, to); });
    Run(0.1);  // the hub starts and enters MENU (no environment: nothing is shown)
  }

  void Run(double seconds) {
    const int frames = int(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) eng.Frame(1.0 / 60.0);
  }
  void RunUntilAdsLoaded() { Run(2 * kLatency + 0.2); }

  Screens::Menu& menu() { return *hub->screens.menu; }
  Screens::Game& game() { return *hub->screens.game; }
  Screens::Revive& revive() { return *hub->screens.revive; }
  Screens::Finish& finish() { return *hub->screens.finish; }
  Screens::Store& store() { return *hub->screens.store; }
  Screens::Task& task() { return *hub->screens.task; }
  Screens::Msg& msg() { return *hub->screens.msgUi; }
  Popups::NewBall& newBall() { return *hub->popups.newBall; }

  static bool Shown(const Quib::Node* n) { return n && n->states.create && n->gameObject().activeInHierarchy(); }
  static std::string TextOf(const Quib::Entities::Text* t);
  /// Events named `name` with the parameter key `key`.
  int Events(const std::string& name, const std::string& key) const;
  /// Puts the hub in `state` without entry actions (there is no environment).
  void Enter(GameState state, int argument = 0) { hub->ChangeState(state, argument); }
  int coins() const { return counter->values.currency; }
  void SetCoins(int n) { counter->values.currency = n; }
};

}  // namespace Quib::Application::testing
