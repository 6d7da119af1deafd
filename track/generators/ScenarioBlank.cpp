/*
 * Moves the cursor and the remaining length by the same step, then runs the base step.
 */
#include "track/generators/ScenarioBlank.hpp"

namespace Quib::Application {

void ScenarioBlank::Create() {
  if (!State()) return;
  position.z += kStep;
  remaining -= kStep;
  Scenario::Create();
}

}  // namespace Quib::Application
