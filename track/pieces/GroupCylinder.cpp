/*
 * Hides pillars below their resting places and raises them one after another as the ball
 * approaches. Sink prepares each life, and UpdateDistance first waits for the group to come in
 * range, then lets BringInWithin start the pillars.
 */
#include "track/pieces/GroupCylinder.hpp"

#include "engine/core/Transform.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Tweener_Move.hpp"
#include "track/pieces/PieceMotion.hpp"

namespace Quib::Application {

void GroupCylinder::EnsureTargets() {
  // Recorded once, before the first sinking; reading again in a later life would take sunken
  // heights as targets. Null slots get a filler so that indices match cell.
  if (!targets.empty()) return;
  targets.reserve(cell.size());
  for (Quib::Node* n : cell) targets.push_back(n ? GetPosition(n) : engine::Vec3(0));
}

void GroupCylinder::Sink(float y) {
  nextCell = 0;
  EnsureTargets();
  for (size_t k = 0; k < cell.size(); ++k) {
    if (!cell[k]) continue;
    SetPosition(cell[k], targets[k].x, y, targets[k].z);
    Motion::Show(cell[k]);
  }
}

void GroupCylinder::OnCreate() {
  // Not the block's step: the pillars keep their life; only the activation is armed again.
  Element::OnCreate();
  activated = false;
  Sink(-7);
}

void GroupCylinder::BringIn(size_t k) {
  cell[k]->Sequence({Move(cell[k], 0.3, targets[k], engine::Ease::InOutSine)});
}

void GroupCylinder::BringInWithin(float ballZ) {
  while (nextCell < static_cast<int>(cell.size())) {
    const auto k = static_cast<size_t>(nextCell);
    // Stops at the first pillar out of range, so cell has to be ordered nearest first. With a
    // triggerDis of 10 and the ball at 92, a pillar at 100 rises and one at 104 waits.
    if (cell[k] && cell[k]->transform().position().z - ballZ > triggerDis) return;
    if (cell[k]) BringIn(k);
    ++nextCell;
  }
}

void GroupCylinder::UpdateDistance(float ballZ) {
  if (!activated) {
    if (transform().position().z - ballZ > triggerDis) return;
    activated = true;
  }
  BringInWithin(ballZ);
}

void GroupDici::OnCreate() {
  BlockBase::OnCreate();
  Sink(-5);
}

}  // namespace Quib::Application
