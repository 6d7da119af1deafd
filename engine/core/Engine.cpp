/*
 * Runs the game loop and keeps the pointer through which static accessors reach the one live
 * engine. Frame advances the clocks, catches up physics in fixed steps, runs updates and routines,
 * then flushes destroyed objects, swaps scenes and renders. A scene requested during a frame waits
 * in pendingScene_ until after that flush, so the hooks of the frame finish in the scene they
 * started in.
 */
#include "engine/core/Engine.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.hpp"
#include "engine/core/Template.hpp"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(uint64_t seed) : random_(seed) {
  if (g_current) {
    std::fprintf(stderr, "ballrace: a second Engine was created while one exists\n");
    std::abort();
  }
  g_current = this;
  scene_ = std::make_unique<Scene>();
  scene_->onObjectDeleted = [this](Object& o) {
    for (auto& m : modules_) m->OnObjectDeleted(o);
  };
}

Engine::~Engine() {
  // Objects go first: their OnDestroy hooks still reach the modules.
  scene_->Unload(false);
  while (!modules_.empty()) modules_.pop_back();
  // Modules were popped from the highest order down while the scene and g_current still existed,
  // so their destructors could use both.
  scene_.reset();
  g_current = nullptr;
}

Engine& Engine::Get() {
  if (!g_current) {
    std::fprintf(stderr, "ballrace: no Engine exists\n");
    std::abort();
  }
  return *g_current;
}

Engine* Engine::TryGet() { return g_current; }

Time& Time::Get() { return Engine::Get().time(); }

void Engine::AddModuleImpl(std::unique_ptr<Module> m) {
  // Finds the place after modules of equal order, so ties run in the order they were added: a new
  // 20 joining 10, 20, 30 goes just before 30.
  auto at = std::upper_bound(modules_.begin(), modules_.end(), m->order(),
                             [](int order, const std::unique_ptr<Module>& x) { return order < x->order(); });
  modules_.insert(at, std::move(m));
}

void Engine::Frame(double dt) {
  using Clock = std::chrono::steady_clock;
  const auto started = Clock::now();
  inFrame_ = true;
  dt = std::clamp(dt, 0.0, 0.25);
  time_.unscaledDeltaTime = dt;
  // A timeScale of 0 makes this 0, so no physics time accrues while the unscaled clock keeps
  // going.
  time_.deltaTime = dt * time_.timeScale;
  time_.unscaledTime += dt;
  time_.time += time_.deltaTime;
  time_.realtimeSinceStartup += dt;
  ++time_.frameCount;

  for (auto& m : modules_) m->OnFrameBegin();
  scene_->RunStarts();

  fixedAccumulator_ += time_.deltaTime;
  int steps = 0;
  const double fixed = time_.fixedDeltaTime;
  // With a step of 0.02, an accumulated 0.05 gives two steps and carries 0.01 to the next frame.
  // The small tolerance lets a sum that rounding left just short of a step still count as one.
  while (fixedAccumulator_ >= fixed - 1e-9 && steps < Time::kMaxFixedStepsPerFrame) {
    const double frameDelta = time_.deltaTime;
    time_.inFixedStep = true;
    // Code that reads deltaTime during a step sees the step length; the frame's value comes back
    // once the modules' OnFixedStep has run.
    time_.deltaTime = fixed;
    time_.fixedTime += fixed;
    scene_->RunFixedUpdate();
    for (auto& m : modules_) m->OnFixedStep();
    time_.deltaTime = frameDelta;
    time_.inFixedStep = false;
    fixedAccumulator_ -= fixed;
    ++steps;
  }
  // A slow frame drops the backlog instead of spiralling.
  if (fixedAccumulator_ >= fixed) fixedAccumulator_ = 0;
  // A step taken within the tolerance can leave a tiny negative remainder.
  if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;

  scene_->RunUpdate();
  scene_->RunRoutines(time_.time, time_.unscaledTime);
  for (auto& m : modules_) m->OnUpdate();
  scene_->RunLateUpdate();

  scene_->FlushDestroyed();
  if (pendingScene_ >= 0) {
    int index = pendingScene_;
    // Cleared before loading, because inFrame_ is still true: a LoadScene call from the builder
    // sets it again and is served at the end of the next frame.
    pendingScene_ = -1;
    DoLoadScene(index);
  }
  const auto simulated = Clock::now();
  for (auto& m : modules_) m->OnRender();
  inFrame_ = false;
  timings_.simulate = std::chrono::duration<double>(simulated - started).count();
  timings_.render = std::chrono::duration<double>(Clock::now() - simulated).count();
}

void Engine::RegisterScene(int index, std::string name, SceneBuilder build) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const SceneEntry& e) { return e.index == index; });
  // Registering an index again replaces its name and builder, so indices stay unique.
  if (it != scenes_.end()) {
    it->name = std::move(name);
    it->build = std::move(build);
    return;
  }
  scenes_.push_back({index, std::move(name), std::move(build)});
}

bool Engine::LoadScene(int index) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const SceneEntry& e) { return e.index == index; });
  if (it == scenes_.end()) {
    Log::Error("no scene with index ", index);
    return false;
  }
  if (inFrame_) {
    // A later request in the same frame overwrites this one.
    pendingScene_ = index;
  } else {
    DoLoadScene(index);
  }
  return true;
}

void Engine::DoLoadScene(int index) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const SceneEntry& e) { return e.index == index; });
  if (it == scenes_.end()) return;
  Log::Debug("loading scene ", index, " (", it->name, ")");
  scene_->Unload(true);
  sceneIndex_ = index;
  SceneBuilder build = it->build;  // the builder may register scenes
  scene_->BeginBuild();
  build(*scene_);
  scene_->EndBuild();
}

GameObject* Instantiate(const Template& t, Transform* parent) {
  if (!t.build) return nullptr;
  Scene& scene = Scene::Get();
  scene.BeginBuild();
  GameObject* go = t.build(parent);
  scene.EndBuild();
  return go;
}

}  // namespace engine
