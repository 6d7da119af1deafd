#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Module.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"

namespace engine {

/// Owns the scene, time, random generator and modules, and runs the frame loop:
///   time; OnFrameBegin (input); Start; per physics step {FixedUpdate; OnFixedStep};
///   Update; routines; OnUpdate (tweens); LateUpdate; destruction; scene load; OnRender.
/// One engine exists at a time; Engine::Get() reaches it.
class Engine {
 public:
  explicit Engine(uint64_t seed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static Engine* TryGet();

  Scene& scene() { return *scene_; }
  Time& time() { return time_; }
  Random& random() { return random_; }

  /// Adds a module; the engine owns it. Returns it for convenience.
  template <class M>
  M* AddModule(std::unique_ptr<M> m) {
    M* raw = m.get();
    AddModuleImpl(std::move(m));
    return raw;
  }
  template <class M>
  M* GetModule() const {
    for (const auto& m : modules_)
      if (auto* t = dynamic_cast<M*>(m.get())) return t;
    return nullptr;
  }

  /// Runs one frame of `dt` real seconds (clamped to 0.25 s).
  void Frame(double dt);
  bool inFrame() const { return inFrame_; }

  using SceneBuilder = std::function<void(Scene&)>;
  void RegisterScene(int index, std::string name, SceneBuilder build);
  /// Loads a registered scene: at the end of the current frame, or at once between frames.
  /// Returns false for an unknown index.
  bool LoadScene(int index);
  int sceneIndex() const { return sceneIndex_; }

  /// Wall time the last frame spent before drawing (simulation) and drawing, in seconds.
  struct FrameTimings {
    double simulate = 0;
    double render = 0;
  };
  const FrameTimings& lastFrameTimings() const { return timings_; }

  void RequestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

 private:
  void AddModuleImpl(std::unique_ptr<Module> m);
  void DoLoadScene(int index);

  std::unique_ptr<Scene> scene_;
  Time time_;
  Random random_;
  std::vector<std::unique_ptr<Module>> modules_;
  struct SceneEntry {
    int index;
    std::string name;
    SceneBuilder build;
  };
  std::vector<SceneEntry> scenes_;
  int sceneIndex_ = -1;
  int pendingScene_ = -1;
  FrameTimings timings_;
  double fixedAccumulator_ = 0;
  bool inFrame_ = false;
  bool quit_ = false;
};

}  // namespace engine
