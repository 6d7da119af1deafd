/*
 * Gives item generators their link to the hub and the distance test that decides whether another
 * piece is due.
 */
#include "track/generators/Components.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"

#include "core/Controller.hpp"
#include "track/generators/Generator.hpp"

namespace Quib::Application {

// Without a generator the reach is 0, so a cursor level with the camera or ahead of it lays
// nothing.
bool Components::State() const { return active && position.z - CameraZ() < RaceDistance(); }

void Components::Awake() {
  // A link set beforehand is kept.
  if (!controller) controller = Controller::Instance();
}

float Components::CameraZ() const {
  if (!controller || !controller->cameras.main) return 0;
  return controller->cameras.main->transform().position().z;
}

Generator* Components::GetGenerator() const { return controller ? controller->generator : nullptr; }

float Components::RaceDistance() const {
  const Generator* g = GetGenerator();
  return g ? g->raceDistance : 0;
}

}  // namespace Quib::Application
