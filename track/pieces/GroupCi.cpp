/*
 * Slides paired obstacles inwards when activated; OnCreate puts them back at their outer positions
 * for each new life.
 */
#include "track/pieces/GroupCi.hpp"

#include "framework/Node_Position.hpp"
#include "framework/Tweener_Move.hpp"

namespace Quib::Application {

void GroupCi::OnCreate() {
  BlockBase::OnCreate();
  SetPosition(leftTarget, leftPath[0]);
  SetPosition(rightTarget, rightPath[0]);
}

void GroupCi::Activate() {
  const Easing ease = engine::Ease::InOutSine;
  // The end point is absolute: the left row goes from -7 to -4.4.
  if (leftTarget) leftTarget->Sequence({Move(leftTarget, 0.2, leftPath[1], ease)});
  if (rightTarget) rightTarget->Sequence({Move(rightTarget, 0.2, rightPath[1], ease)});
}

void GroupCloseWall::OnCreate() {
  BlockBase::OnCreate();
  SetPositionX(leftCell, 0);
  SetPositionX(rightCell, 14);
}

void GroupCloseWall::Activate() {
  const Easing ease = engine::Ease::InOutSine;
  // The move is relative, so it relies on the reset in OnCreate: the walls go from 0 to 3.5 and
  // from 14 to 10.5. Without the reset, a reused wall would start from its last end point.
  if (leftCell) leftCell->Sequence({MoveBy(leftCell, 0.3, 3.5, 0, 0, ease)});
  if (rightCell) rightCell->Sequence({MoveBy(rightCell, 0.3, -3.5, 0, 0, ease)});
}

}  // namespace Quib::Application
