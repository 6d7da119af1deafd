#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/platform/AdNetwork.hpp"

namespace engine {

class Analytics;
class PreferenceStore;
class Window;

/// What the program, the game tests and the benchmarks start the engine with.
struct RuntimeOptions {
  bool headless = true;
  uint64_t seed = 1;
  /// Save file; empty keeps preferences in memory only (tests).
  std::string prefsPath;
  AdMode adMode = AdMode::Fill;
  std::string analyticsPath;
  int windowWidth = 540;
  int windowHeight = 960;
  /// Open a sound device (window mode only).
  bool sound = false;
};

/// The engine with every module installed in frame-loop order, plus the process-wide services
/// (preference store, analytics, window). One place, so the game, its tests and the benchmarks
/// run the same stack. Throws std::runtime_error when the window cannot be opened.
class Runtime {
 public:
  explicit Runtime(const RuntimeOptions& options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Engine& engine() { return *engine_; }
  PreferenceStore& prefs() { return *prefs_; }
  Analytics& analytics() { return *analytics_; }
  /// The window, or null when headless.
  Window* window() { return window_.get(); }
  const RuntimeOptions& options() const { return options_; }

  /// One frame: window events, the engine's frame (which draws and presents in window mode).
  /// Headless frames are always 1/60 s. Returns false once the window was closed or the game quit.
  bool Step(double dt = 1.0 / 60.0);

 private:
  RuntimeOptions options_;
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<Analytics> analytics_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace engine
