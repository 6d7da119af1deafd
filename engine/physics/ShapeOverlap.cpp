/*
 * Answers whether a query box and a Bullet shape overlap, picking the cheapest test that fits the
 * shape. Boxes and spheres have closed tests, compounds recurse into their children, other convex
 * shapes go through GJK, and concave shapes are tested triangle by triangle. QueryBox describes
 * the same box twice, as centre, axes and half sizes and as a Bullet shape with a transform, and
 * both must agree because different tests read different halves.
 */
#include "engine/physics/ShapeOverlap.hpp"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <cmath>

namespace engine::detail {

namespace {

// Separating-axis test of two oriented boxes: the three axes of each and their nine cross
// products. The small epsilon keeps near-parallel edge axes from reporting false gaps.
bool BoxBox(const QueryBox& a, const btVector3& bc, const btMatrix3x3& bb, const btVector3& bh) {
  const btScalar eps = btScalar(1e-6);
  btScalar R[3][3], AbsR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // R[i][j] is the cosine between axis i of a and axis j of b, so it turns b's extents into
      // a's frame.
      R[i][j] = a.basis.getColumn(i).dot(bb.getColumn(j));
      AbsR[i][j] = std::fabs(R[i][j]) + eps;
    }
  const btVector3 d = bc - a.center;
  const btScalar t[3] = {d.dot(a.basis.getColumn(0)), d.dot(a.basis.getColumn(1)), d.dot(a.basis.getColumn(2))};
  const btVector3& ae = a.half;
  const btVector3& be = bh;
  for (int i = 0; i < 3; ++i) {
    btScalar ra = ae[i];
    btScalar rb = be[0] * AbsR[i][0] + be[1] * AbsR[i][1] + be[2] * AbsR[i][2];
    // A gap on one axis settles it. Half sizes 1 and 1 reach 2 together, so centres 2.5 apart are
    // separate, while 2 apart still touch.
    if (std::fabs(t[i]) > ra + rb) return false;
  }
  for (int i = 0; i < 3; ++i) {
    btScalar ra = ae[0] * AbsR[0][i] + ae[1] * AbsR[1][i] + ae[2] * AbsR[2][i];
    btScalar rb = be[i];
    if (std::fabs(t[0] * R[0][i] + t[1] * R[1][i] + t[2] * R[2][i]) > ra + rb) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      // On the cross product of a's axis i and b's axis j, the half sizes along i and j themselves
      // add nothing; only the other two of each box count.
      btScalar ra = ae[i1] * AbsR[i2][j] + ae[i2] * AbsR[i1][j];
      btScalar rb = be[j1] * AbsR[i][j2] + be[j2] * AbsR[i][j1];
      if (std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

bool BoxSphere(const QueryBox& a, const btVector3& c, btScalar r) {
  const btVector3 d = c - a.center;
  btScalar dist2 = 0;
  for (int i = 0; i < 3; ++i) {
    btScalar s = d.dot(a.basis.getColumn(i));
    // How far the centre lies beyond the face on this axis; inside the slab it adds nothing. With
    // half sizes 1, a centre at (2, 0.5, 0) gives a squared distance of 1, so radius 1 just
    // touches.
    btScalar excess = std::fabs(s) - a.half[i];
    if (excess > 0) dist2 += excess * excess;
  }
  return dist2 <= r * r;
}

// Any other convex shape: GJK distance between the cores, against the sum of the margins.
bool BoxConvex(const QueryBox& a, const btConvexShape& shape, const btTransform& placement) {
  btGjkEpaSolver2::sResults result;
  const btVector3 guess = placement.getOrigin() - a.center;
  // Distance returns false both when the cores overlap and when GJK fails; only the first counts
  // as a hit.
  if (!btGjkEpaSolver2::Distance(a.shape, a.transform, &shape, placement, guess, result))
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
  return result.distance <= a.shape->getMargin() + shape.getMargin();
}

// Triangles of a mesh that reach the box's bounds, one by one until one overlaps.
struct TriangleProbe : btTriangleCallback {
  const QueryBox* box;
  const btTransform* placement;
  bool hit = false;
  void processTriangle(btVector3* v, int, int) override {
    // Bullet keeps calling for the remaining triangles, so a hit must not be overwritten by a
    // later miss.
    if (hit) return;
    btTriangleShape tri(v[0], v[1], v[2]);
    // Bullet's default margin would thicken the triangle and report near misses as overlaps.
    tri.setMargin(0);
    hit = BoxConvex(*box, tri, *placement);
  }
};

}  // namespace

bool Overlaps(const QueryBox& box, const btCollisionShape& shape, const btTransform& placement) {
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      const auto& b = static_cast<const btBoxShape&>(shape);
      return BoxBox(box, placement.getOrigin(), placement.getBasis(), b.getHalfExtentsWithMargin());
    }
    case SPHERE_SHAPE_PROXYTYPE:
      return BoxSphere(box, placement.getOrigin(), static_cast<const btSphereShape&>(shape).getRadius());
    case COMPOUND_SHAPE_PROXYTYPE: {
      const auto& compound = static_cast<const btCompoundShape&>(shape);
      // Child transforms are relative to the compound, hence the product. The first overlapping
      // child ends the search, and a compound without children overlaps nothing.
      for (int i = 0; i < compound.getNumChildShapes(); ++i)
        if (Overlaps(box, *compound.getChildShape(i), placement * compound.getChildTransform(i))) return true;
      return false;
    }
    case EMPTY_SHAPE_PROXYTYPE:
      return false;
    default:
      break;
  }
  if (shape.isConvex()) return BoxConvex(box, static_cast<const btConvexShape&>(shape), placement);
  if (shape.isConcave()) {
    // The box's bounds in the mesh's own space.
    btVector3 mn, mx;
    // For a mesh at x = 10 and a box at x = 12, both unrotated, the bounds are taken around x = 2.
    box.shape->getAabb(placement.inverse() * box.transform, mn, mx);
    TriangleProbe probe;
    probe.box = &box;
    probe.placement = &placement;
    static_cast<const btConcaveShape&>(shape).processAllTriangles(&probe, mn, mx);
    return probe.hit;
  }
  return false;
}

}  // namespace engine::detail
