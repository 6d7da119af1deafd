#pragma once
#include <vector>

#include "racers/BallFly.hpp"

namespace engine {
class GameObject;
}

namespace Quib::Application {

/// An accessory whose thruster parts appear a moment after it is handed out.
class BallFlyTuijinqi : public BallFly {
 public:
  std::vector<engine::GameObject*> tuijinqi;

  /// Seconds after the hand-out at which the thrusters appear.
  static constexpr double kPropellerDelay = 0.3;

  void OnCreate() override;
  void ShowPropellers();
};

}  // namespace Quib::Application
