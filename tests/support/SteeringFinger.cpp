/*
 * Turns a wanted world x into pointer events at a fixed height; Down must come first, as it sets
 * the origin for SlideTo.
 */
#include "tests/support/SteeringFinger.hpp"

namespace Quib::Application::Testing {

void SteeringFinger::Down(float ballX) {
  originX_ = ballX;
  engine::Input::Get().Push(engine::PointerAction::Down, {kCentreX, kFingerY});
  engine::Input::Get().Push(engine::PointerAction::Move, {kCentreX, kFingerY});
}

void SteeringFinger::SlideTo(float lane, float scale) {
  // With origin 2, lane 3 and scale 100, the finger goes 100 pixels right of the middle.
  engine::Input::Get().Push(engine::PointerAction::Move, {kCentreX + (lane - originX_) * scale, kFingerY});
}

void SteeringFinger::Up() { engine::Input::Get().Push(engine::PointerAction::Up, {kCentreX, kFingerY}); }

}  // namespace Quib::Application::Testing
