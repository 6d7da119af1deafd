#pragma once
// Small motions the moving block pieces share: showing and hiding a part, and tweens in the
// piece's own frame (a piece laid turned half a turn must move its parts the same way).
#include "engine/core/Math.hpp"
#include "engine/tween/Tween.hpp"
#include "framework/Easing.hpp"

namespace Quib {
class Node;
}

namespace Quib::Application::Motion {

/// This frame's time step in seconds, for the pieces that move their parts by hand.
float FrameTime();
/// Switches the part on (a new life when it was hidden). Null is ignored.
void Show(Quib::Node* part);
/// Switches the part off; its tweens stop with it. Null is ignored.
void Hide(Quib::Node* part);
/// Appends a turn to the local Euler angles (the shortest way) to the part's open chain.
engine::Tween LocalRotate(Quib::Node* part, double time, const engine::Vec3& angles, Easing ease = {});
/// Turns the part about one of its own axes by `degrees`, at once.
void Turn(Quib::Node* part, const engine::Vec3& axis, float degrees);
/// The part's local angle about its own z axis, read in [0, 360).
float AngleZ(const Quib::Node* part);
/// A wall `size` (width, height, depth) flush with the left road edge (x = width/2 - 1) or the
/// right one (x = 9 - width/2), at height y and depth z in its piece's layout frame. Returns the
/// position given.
engine::Vec3 PlaceWall(Quib::Node* cell, const engine::Vec3& size, bool left, float y, float z);

}  // namespace Quib::Application::Motion
