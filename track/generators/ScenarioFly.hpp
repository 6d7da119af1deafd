#pragma once
#include "track/generators/Scenario.hpp"

namespace Quib::Application {

/// Flight ramps: a special ball that leaves one flies. At most two per race, none close to the
/// finish.
class ScenarioFly : public Scenario {
 public:
  /// No flight ramp with less than this left to the finish (measured from the sequencer).
  int finishMargin = 1000;
  /// Flight ramps laid between two finishes.
  static constexpr int kRampsPerRace = 2;

  /// Active, fewer than two ramps this race, the cursor inside the look-ahead and the finish
  /// far enough; a gap ahead does not stop it.
  bool State() const override;
  void Create() override;
};

}  // namespace Quib::Application
