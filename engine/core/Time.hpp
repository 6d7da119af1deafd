#pragma once
#include <cstdint>

namespace engine {

/// Frame time as behaviours read it. Inside FixedUpdate and physics callbacks `deltaTime`
/// is the fixed step, as game code expects.
struct Time {
  static constexpr double kFixedDeltaTime = 1.0 / 60.0;
  static constexpr int kMaxFixedStepsPerFrame = 3;

  double timeScale = 1.0;
  double deltaTime = 0;          ///< scaled, seconds
  double unscaledDeltaTime = 0;  ///< seconds
  double time = 0;               ///< scaled seconds since start
  double unscaledTime = 0;       ///< seconds since start
  double fixedTime = 0;          ///< scaled time of the last physics step
  double fixedDeltaTime = kFixedDeltaTime;
  double realtimeSinceStartup = 0;
  int64_t frameCount = 0;
  bool inFixedStep = false;

  /// The current engine's time; valid while an Engine exists.
  static Time& Get();
};

}  // namespace engine
