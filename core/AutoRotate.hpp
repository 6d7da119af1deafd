#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"

namespace Quib::Application {

/// Spins its object without end: `spin` degrees of local rotation every 2 s.
class AutoRotate : public engine::Behaviour {
 public:
  engine::Vec3 spin{0, 0, -360};
  static constexpr double kTurnTime = 2.0;

 protected:
  void Start() override;
};

}  // namespace Quib::Application
