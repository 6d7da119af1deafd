/*
 * Each creation turns the nodes to z = 0, and BringIn turns one of them to its stored angles with
 * z = 90.
 */
#include "track/pieces/GroupHammers.hpp"

#include "framework/Node_Rotation.hpp"
#include "track/pieces/PieceMotion.hpp"

namespace Quib::Application {

void GroupHammers::EnsureAngles() {
  // Read once, so a later life reuses the first angles; a null node still gets an entry, keeping
  // both lists matched by index.
  if (!targetAngles.empty()) return;
  targetAngles.reserve(cell.size());
  for (Quib::Node* n : cell) {
    engine::Vec3 a = n ? GetRotation(n) : engine::Vec3(0);
    a.z = 90;
    targetAngles.push_back(a);
  }
}

void GroupHammers::OnCreate() {
  BlockBase::OnCreate();
  nextCell = 0;
  EnsureAngles();
  for (size_t k = 0; k < cell.size(); ++k) {
    if (!cell[k]) continue;
    SetRotation(cell[k], targetAngles[k].x, targetAngles[k].y, 0);
    Motion::Show(cell[k]);
  }
}

void GroupHammers::BringIn(size_t k) {
  cell[k]->Sequence({Motion::LocalRotate(cell[k], 0.2, targetAngles[k], engine::Ease::InExpo)});
}

}  // namespace Quib::Application
