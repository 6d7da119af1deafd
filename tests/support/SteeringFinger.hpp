#pragma once
#include "engine/platform/Input.hpp"

namespace Quib::Application::Testing {

/// A finger that steers the ball as a player's does: it goes down once in the middle of the
/// screen and slides sideways, its offset from there following the lane wanted, measured from
/// where the ball was when the finger went down. Input goes in through engine::Input.
class SteeringFinger {
 public:
  /// Down at the middle, then a first move there; `ballX` is the world x the offsets start from.
  void Down(float ballX);
  /// Slides to the place that puts the ball at world x `lane`, at the control's `scale` (pixels
  /// per unit).
  void SlideTo(float lane, float scale);
  /// Lifts the finger at the middle.
  void Up();

 private:
  static constexpr float kCentreX = engine::kVirtualWidth / 2;
  static constexpr float kFingerY = 900;
  float originX_ = 0;
};

}  // namespace Quib::Application::Testing
