/*
 * Builds the engine stack from one set of options, advances it a frame at a time and takes it down
 * in a fixed order. Construction goes from the services through the window to the engine and its
 * modules, and destruction runs the other way.
 */
#include "engine/runtime/Runtime.hpp"

#include "engine/anim/AnimSystem.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/tween/TweenModule.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {

Runtime::Runtime(const RuntimeOptions& options) : options_(options) {
  prefs_ = options.prefsPath.empty() ? std::make_unique<PreferenceStore>()
                                     : std::make_unique<PreferenceStore>(options.prefsPath);
  analytics_ = std::make_unique<Analytics>();
  if (!options.analyticsPath.empty()) analytics_->SetLogPath(options.analyticsPath);
  // The window comes before the engine: the renderer finds its GL context at install.
  if (!options.headless) window_ = std::make_unique<Window>(options.windowWidth, options.windowHeight, "Ball Race");
  engine_ = std::make_unique<Engine>(options.seed);
  Input::Install(*engine_);
  AdNetworkConfig ads;
  ads.mode = options.adMode;
  AdNetwork::Install(*engine_, ads);
  UiSystem::Install(*engine_);
  PhysicsWorld::Install(*engine_);
  TweenModule::Install(*engine_);
  AnimSystem::Install(*engine_);
  AudioOptions audio;
  audio.openDevice = !options.headless && options.sound;
  AudioSystem::Install(*engine_, audio);
  Renderer::Install(*engine_);
}

Runtime::~Runtime() {
  // Scene objects reach the modules and services in their destroy hooks: engine first.
  engine_.reset();
  // The window outlives the engine because the renderer installed there uses its GL context.
  window_.reset();
  analytics_.reset();
  prefs_.reset();
}

bool Runtime::Step(double dt) {
  if (window_) {
    // Events are polled before the frame so that it sees this step's input. A close request
    // returns at once, without running another frame.
    window_->PollEvents(&Input::Get());
    if (window_->quitRequested()) return false;
  } else {
    // Replaces whatever the caller passed, so 60 headless steps advance the engine by one second
    // however fast they run.
    dt = 1.0 / 60.0;
  }
  engine_->Frame(dt);
  return !engine_->quitRequested();
}

}  // namespace engine
