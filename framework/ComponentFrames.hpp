#pragma once
#include "framework/Text.hpp"

namespace Quib {

/// Shows the frame rate, refreshed every `frames` + 2 frames.
class ComponentFrames : public Entities::Text {
 public:
  float count = 0;
  float time = 0;
  float frames = 30.0f;

  /// One frame of `deltaTime` seconds (Update passes the frame's time).
  void Step(double deltaTime);
  void Update() override;
};

}  // namespace Quib
