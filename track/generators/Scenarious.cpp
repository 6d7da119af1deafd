/*
 * Runs the obstacle sections one at a time: Reset picks the next scenario and starts it, and
 * Create passes each step on to it. Two cursors are in play, the sequencer's own and the running
 * scenario's, and a gap is charged to both. Reset has to come first, because State stays false
 * while there is no current scenario.
 */
#include "track/generators/Scenarious.hpp"

#include <limits>

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "core/LevelData.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Pool.hpp"
#include "track/generators/Scenario.hpp"

namespace Quib::Application {

namespace {

// Without a counter the finish counts as endlessly far, so the margin test in State does not hold
// anything back.
float FinishDistanceOf(const Controller* controller) {
  if (!controller || !controller->counter) return std::numeric_limits<float>::max();
  return static_cast<float>(controller->counter->values.finishDistance);
}

}  // namespace

void Scenarious::Reset() {
  if (current) position.z += kSectionSpacing;
  Scenario* next = nullptr;
  if (LevelData* data = controller ? controller->levelData : nullptr) {
    next = data->getNextScenario();
    // A level without sections would otherwise stop laying the track for good.
    if (!next) next = data->scenarioBlank;
  }
  current = next;
  if (!current) return;
  // Linked before the scenario's Reset so that the scenario can already reach its sequencer there;
  // an existing link is kept.
  if (!current->scenarious) current->scenarious = this;
  current->Reset();
}

bool Scenarious::State() const {
  if (!active || !current || !current->State()) return false;
  // With the finish at 1000, steps stop once this cursor reaches 700.
  return position.z < FinishDistanceOf(controller) - kFinishMargin;
}

void Scenarious::Create() {
  if (State()) current->Create();
}

engine::Vec3 Scenarious::GetCurScenarioPosition() const { return current ? current->position : position; }

void Scenarious::CreateFall(const engine::Vec3& p) {
  if (controller && controller->elements.figureFall)
    if (Quib::Node* piece = controller->elements.figureFall->Create()) Quib::SetPosition(piece, -4, p.y, p.z - 10);
  // Applied even when the pool gave no piece, so the section lengths do not depend on it.
  position.z += kGapLength;
  if (current) current->SkipDistance(kGapLength);
}

void Scenarious::CreateJump(const engine::Vec3& p) {
  if (controller && controller->elements.figureJump)
    if (Quib::Node* piece = controller->elements.figureJump->Create()) Quib::SetPosition(piece, -4, p.y, p.z - 5);
  position.z += kGapLength;
  if (current) current->SkipDistance(kGapLength);
}

}  // namespace Quib::Application
