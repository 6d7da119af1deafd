#include "track/pieces/GroupCates.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Rotation.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Rotate.hpp"
#include "track/pieces/PieceMotion.hpp"

namespace Quib::Application {

namespace {

/// Half a turn about the vertical, repeated from the starting angle (the parts look the same
/// after half a turn, so the spin never jumps).
void Spin(Quib::Node* part, double time, float degrees) {
  if (!part) return;
  part->Sequence({RotateBy(part, time, 0, degrees, 0, engine::RotateMode::Beyond360, engine::Ease::Linear), Loops(part)});
}

}  // namespace

void GroupCates::OnCreate() {
  BlockBase::OnCreate();
  for (Quib::Node* gate : roateTarget) {
    if (!gate) continue;
    SetRotationY(gate, Math::Random(0, 180));
    gate->Create(true);
    if (gate->transform().childCount() > 0)
      Motion::Show(gate->transform().GetChild(0)->gameObject().GetComponent<Quib::Node>());
  }
  if (roateTarget.size() > 1) Spin(roateTarget[1], 3, 180);
}

void GroupCross::OnCreate() {
  BlockBase::OnCreate();
  const float turns[] = {180, -180, 180};
  for (size_t i = 0; i < cell.size() && i < 3; ++i) Spin(cell[i], 1, turns[i]);
}

}  // namespace Quib::Application
