/*
 * Moves the parts of block pieces either at once through their transform or, in LocalRotate, as a
 * tween step, and keeps no state between calls.
 */
#include "track/pieces/PieceMotion.hpp"

#include <cmath>

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "framework/Node.hpp"
#include "framework/TweenStep.hpp"

namespace Quib::Application::Motion {

float FrameTime() { return static_cast<float>(engine::Time::Get().deltaTime); }

// A part that is already on is left as it is, so calling this again does not start a new life.
void Show(Quib::Node* part) {
  if (part && !part->states.create) part->Create(true);
}

void Hide(Quib::Node* part) {
  if (part) part->Destroy(false);
}

engine::Tween LocalRotate(Quib::Node* part, double time, const engine::Vec3& angles, Easing ease) {
  engine::TweenModule* tweens = Quib::detail::Tweens(part);
  if (!tweens) return {};
  engine::Tween t = tweens->LocalRotate(part->transform(), angles, time, engine::RotateMode::Shortest);
  return Quib::detail::AppendStep(part, t, ease);
}

// Multiplying on the right turns about the part's own axis, not its parent's; the axis must have
// length 1.
void Turn(Quib::Node* part, const engine::Vec3& axis, float degrees) {
  if (!part) return;
  engine::Transform& t = part->transform();
  t.SetLocalRotation(t.localRotation() * glm::angleAxis(degrees * engine::kDeg2Rad, axis));
}

float AngleZ(const Quib::Node* part) {
  if (!part) return 0;
  // fmod keeps the sign, so -30 stays -30 here and becomes 330 below.
  float a = std::fmod(part->transform().localEulerAngles().z, 360.0f);
  if (a < 0) a += 360.0f;
  return a;
}

engine::Vec3 PlaceWall(Quib::Node* cell, const engine::Vec3& size, bool left, float y, float z) {
  // The road runs from x = -1 to 9: a width of 4 centres at 1 on the left (-1 to 3) and at 7 on
  // the right (5 to 9).
  const engine::Vec3 at{left ? size.x / 2 - 1 : 9 - size.x / 2, y, z};
  if (cell) {
    cell->transform().SetLocalScale(size);
    cell->transform().SetLocalPosition(at);
  }
  return at;
}

}  // namespace Quib::Application::Motion
