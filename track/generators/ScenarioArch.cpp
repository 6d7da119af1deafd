/*
 * Puts each piece at x 4 or -4 with equal chance, and drops a finish event on the centre line when
 * the section completes.
 */
#include "track/generators/ScenarioArch.hpp"

#include "core/Controller.hpp"
#include "core/Event.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Pool.hpp"

namespace Quib::Application {

double ScenarioArch::LateralPosition() const {
  return Math::Probably(50) ? 4.0 : -4.0;
}

std::vector<std::pair<double, double>> ScenarioArch::LateralRanges() const { return {{-4, -4}, {4, 4}}; }

// The marker goes down before the base step so that it takes the cursor as the section left it; a
// missing pool skips only the marker.
void ScenarioArch::Complete() {
  if (controller && controller->elements.events) {
    if (auto* marker = controller->elements.events->Create<Event>()) {
      Quib::SetPosition(marker, 0, position.y, position.z);
      marker->type = EventType::SCENARIO_5_FINISH;
    }
  }
  LaneScenario::Complete();
}

}  // namespace Quib::Application
