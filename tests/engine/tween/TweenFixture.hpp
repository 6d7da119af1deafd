#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/tween/TweenModule.hpp"

namespace engine {

// A real engine with the tween module, stepped at 60 frames a second, and two plain
// values to tween.
class TweenTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60;

  Engine engine{7};
  TweenModule& tweens = TweenModule::Install(engine);
  float x = 0, y = 0;
  int xWrites = 0;
  std::vector<std::string> log;

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Frame(kDt);
  }
  /// Frames for `seconds` of game time.
  static int Frames(double seconds) { return static_cast<int>(std::lround(seconds * 60)); }
  void Run(double seconds) { Step(Frames(seconds)); }

  /// Linear tween of x (or y) to `to`: exact midpoints make timelines readable.
  Tween X(float to, double seconds) {
    return tweens.To([this] { return x; }, [this](float v) { x = v;
      ++xWrites;
    }, to, seconds).SetEase(Ease::Linear);
  }
  Tween Y(float to, double seconds) {
    return tweens.To([this] { return y; }, [this](float v) { y = v; }, to, seconds).SetEase(Ease::Linear);
  }
  Tween XBy(float by, double seconds) {
    return tweens.By([this] { return x; }, [this](float v) { x = v;
      ++xWrites;
    }, by, seconds).SetEase(Ease::Linear);
  }

  /// A callback that logs "name t=.. x=.. y=.." with the game time it ran at.
  std::function<void()> Mark(std::string name) {
    return [this, name] {
      char buf[96];
      std::snprintf(buf, sizeof buf, "%s t=%.2f x=%.2f y=%.2f", name.c_str(), engine.time().time, x, y);
      log.push_back(buf);
    };
  }
};

}  // namespace engine
