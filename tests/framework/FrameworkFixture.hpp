#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "engine/platform/WallClock.hpp"
#include "engine/tween/TweenModule.hpp"
#include "framework/Music.hpp"
#include "framework/Node.hpp"
#include "framework/Sound.hpp"
#include "framework/Vibration.hpp"

namespace Quib::test {

// A headless engine with tweens and audio, a memory-only store and a fixed clock, stepped at
// 60 frames a second.
class FrameworkTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60;

  FrameworkTest() {
    Sound::Reload();
    Music::Reload();
    Vibration::Reload();
  }

  // Quiet first: the audio system says it plays silently.
  int quiet = (engine::Log::SetLevel(engine::LogLevel::Warning), 0);
  engine::Engine engine{7};
  engine::TweenModule& tweens = engine::TweenModule::Install(engine);
  engine::AudioSystem* audio = engine::AudioSystem::Install(engine);
  engine::PreferenceStore store;
  engine::FakeWallClock clock{1'700'000'000, 0};

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Frame(kDt);
  }
  void Run(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

  /// A node of type T on a new scene object (an interface object when `ui`).
  template <class T>
  T* Make(const std::string& name = "node", bool ui = false, engine::Transform* parent = nullptr) {
    engine::GameObject* go = ui ? engine::GameObject::CreateUI(name, parent) : engine::GameObject::Create(name, parent);
    return go->AddComponent<T>();
  }
};

// A node that writes each hook it runs into a shared log.
class LoggingNode : public Node {
 public:
  /// Cleared by each test that reads it.
  static std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
  }
  void Note(const std::string& s) { Log().push_back(gameObject().name() + ":" + s); }
  void OnStart() override { Note("start"); }
  void OnCreate() override {
    Node::OnCreate();
    Note("create");
  }
  void OnRelease() override { Note("release"); }
  void OnActivated() override { Note("activated"); }
  void OnDeactivated() override {
    Node::OnDeactivated();
    Note("deactivated");
  }
  void StopTweens() override {
    Node::StopTweens();
    Note("stop");
  }
};

}  // namespace Quib::test
