#pragma once
#include "framework/Node.hpp"

namespace Quib::Application {

class Ball;

/// The streak drawn behind a rolling ball. The template carries the trail renderer; the ball
/// places it every frame and clears it whenever it takes it anew.
class BallTrail : public Quib::Node {
 public:
  /// The ball that took it last (compared only, never followed).
  const Ball* owner = nullptr;
};

}  // namespace Quib::Application
