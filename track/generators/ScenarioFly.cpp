#include "track/generators/ScenarioFly.hpp"

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "core/LevelData.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Pool.hpp"
#include "track/generators/Scenarious.hpp"

namespace Quib::Application {

bool ScenarioFly::State() const {
  const Counter* counter = controller ? controller->counter : nullptr;
  if (!active || !counter || counter->values.flyScenarioCount >= kRampsPerRace) return false;
  if (!(position.z - CameraZ() < RaceDistance())) return false;
  const float sequencerZ = scenarious ? scenarious->position.z : position.z;
  return static_cast<float>(finishMargin) < static_cast<float>(counter->values.finishDistance) - sequencerZ;
}

void ScenarioFly::Create() {
  if (!State()) return;
  Quib::Pool* ramps = controller->elements.figureFly;
  // On the road where the section runs: after a fall gap the road lies lower than at the start,
  // and a ramp left at the start's height would hang out of reach.
  if (Quib::Node* ramp = ramps ? ramps->Create() : nullptr) Quib::SetPosition(ramp, position.x, position.y, position.z);
  ++controller->counter->values.flyScenarioCount;
  position.z += LevelData::FigureSmallSpace;
  remaining -= LevelData::FigureSmallSpace;
  Scenario::Create();
}

}  // namespace Quib::Application
