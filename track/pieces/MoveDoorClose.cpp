#include "track/pieces/MoveDoorClose.hpp"

#include "framework/Node_Position.hpp"
#include "framework/Tweener_Delay.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Move.hpp"

namespace Quib::Application {

void MoveDoorClose::OnCreate() {
  // Not the block's step: the piece stays marked active, so nothing waits for the ball.
  Figure::OnCreate();
  // A pooled piece comes back with its doors where its last life left them.
  if (!startsRead) {
    leftStart = GetPosition(leftCell);
    rightStart = GetPosition(rightCell);
    startsRead = true;
  }
  SetPosition(leftCell, leftStart);
  SetPosition(rightCell, rightStart);
  constexpr double kStep = 0.2;
  const Easing ease = engine::Ease::InOutSine;
  if (leftCell) leftCell->Sequence({Move(leftCell, kStep, -5, 5, 0, ease), Move(leftCell, kStep, -9, 5, 0, ease)});
  if (rightCell) rightCell->Sequence({Move(rightCell, kStep, 13, 5, 0, ease), Move(rightCell, kStep, 17, 5, 0, ease)});
  // The piece's own beat: two holds, repeated; it moves nothing and dies with the piece.
  Sequence({Delay(this, 0.5), Delay(this, 0.5), Loops(this)});
}

void MoveDoorClose::OnRelease() {
  BlockBase::OnRelease();
  StopTweens();
}

}  // namespace Quib::Application
