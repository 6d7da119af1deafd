#pragma once
// Internal to engine/physics: exact yes-or-no overlap of an oriented box with a Bullet shape,
// for box queries (the lane planner makes up to 150 of them at once). Cheaper than Bullet's
// contact test, which also works out penetration depths nobody reads.
#include <btBulletCollisionCommon.h>

namespace engine::detail {

/// An oriented box in world space.
struct QueryBox {
  btVector3 center;
  btMatrix3x3 basis;  // columns: the box's axes in world space
  btVector3 half;
  btBoxShape* shape;  // the same box as a Bullet shape, for the general test
  btTransform transform;
};

/// True when `shape` placed at `placement` overlaps the box (touching counts).
bool Overlaps(const QueryBox& box, const btCollisionShape& shape, const btTransform& placement);

}  // namespace engine::detail
