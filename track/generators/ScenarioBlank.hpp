#pragma once
#include "track/generators/Scenario.hpp"

namespace Quib::Application {

/// An empty stretch: steps of 20 with nothing laid.
class ScenarioBlank : public Scenario {
 public:
  static constexpr float kStep = 20.0f;

  void Create() override;
};

}  // namespace Quib::Application
