#pragma once
// Internal to engine/physics: the Bullet side of the physics world. Game code uses
// PhysicsWorld, Rigidbody and the colliders; nothing outside this folder includes Bullet.
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/ContactTracker.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace engine {

class Scene;

inline btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 ToVec3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat ToQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

namespace detail {

/// Bullet's world with one change: the list of predictive contacts (the sweeps of fast bodies)
/// keeps its storage from step to step instead of freeing it, so a step allocates nothing.
class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void createPredictiveContacts(btScalar timeStep) override;
};

/// Bullet state of a collider in the world.
struct ColliderProxy {
  ColliderProxy() = default;
  ColliderProxy(const ColliderProxy&) = delete;
  ColliderProxy& operator=(const ColliderProxy&) = delete;
  ~ColliderProxy() {  // the objects are out of the world by now
    delete object;
    spare.reset();
    delete shape;
  }
  btCollisionShape* shape = nullptr;  // owned
  btRigidBody* object = nullptr;      // owned; the collider's own object (no body, or a trigger)
  std::unique_ptr<btRigidBody> spare;  // the object of an earlier stay, renewed when it is built again
  std::vector<int> meshIndices;       // mesh colliders: the triangles Bullet reads
  std::vector<btScalar> meshVertices;
  std::unique_ptr<btTriangleIndexVertexArray> meshData;
  btTransform offset = btTransform::getIdentity();  // solid colliders of a body: relative to it
  Vec3 builtScale{0, 0, 0};  // object scale the shape was sized for
  uint64_t version = 0;      // transform version last brought into Bullet
  int layer = -1;            // layer as filtered
  const Transform* parent = nullptr;  // parent when the owner was chosen
  int childIndex = -1;       // place in the body's compound shape
  int stillSteps = 0;        // movers: steps since code last moved it
  bool trigger = false;      // role as built
  bool inWorld = false;
  bool mover = false;        // a collider without a body that code moves: kinematic in Bullet
  bool refilter = false;
};

/// Bullet state of a Rigidbody in the world. It outlives a stay in the world (see
/// BulletWorld::RemoveBody), so a pooled body joining again allocates nothing.
struct BodyProxy {
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;  // when the shape is not a single centred collider
  std::unique_ptr<btCompoundShape> spareCompound;  // an emptied compound, for the next rebuild
  std::vector<Collider*> members;             // every collider that belongs to the body
  std::vector<Collider*> solids;              // the shape's colliders, in compound child order
  Vec3 velocityBeforeStep{0};  // for the impact speed of contacts that begin in the step
  Vec3 lastPosition{0};   // what Bullet and the transform last agreed on
  Quat lastRotation{1, 0, 0, 0};
  uint64_t version = 0;
  bool inWorld = false;
  bool dynamic = true;    // as built
  bool refilter = false;
  bool childrenChanged = false;
};

}  // namespace detail

/// Owns the Bullet world and keeps it in step with the components.
class BulletWorld {
 public:
  BulletWorld();
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  // Membership, from the components' hooks.
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  /// Applies a body's pending settings now (its setters call this).
  void Refresh(Rigidbody& rb);
  /// Lists the enabled bodies and colliders of a scene built before the world existed.
  void AdoptScene(const Scene& scene);

  /// Brings changes made by code into Bullet; `step` also does the once-per-step work.
  void Sync(bool step);
  /// A component setting changed: the next query must look through the colliders again.
  void MarkChanged() { changed_ = true; }
  /// One physics step of `dt` seconds with its contact messages.
  void Step(double dt);

  Vec3 gravity() const { return gravity_; }
  void SetGravity(const Vec3& g);
  void SetLayerCollision(int a, int b, bool collide);
  uint32_t CollisionMask(int layer) const;
  bool LayersCollide(int a, int b) const { return (CollisionMask(a) >> (b & 31)) & 1u; }

  bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
               bool includeTriggers);
  int OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, uint32_t layerMask,
                 std::vector<Collider*>& out, bool includeTriggers);

  ContactTracker& contacts() { return contacts_; }
  btCollisionDispatcher& dispatcher() { return *dispatcher_; }

  /// The collider behind a Bullet object (and child index, for a body's compound shape).
  static Collider* ColliderOf(const btCollisionObject* o, int childIndex);
  /// Linear velocity of the body a collider moves with (zero when it stands still); with
  /// `beforeStep`, as it was before the last step.
  static Vec3 VelocityOf(const Collider& c, bool beforeStep = false);
  /// Whether a query with this layer mask and trigger choice reports the collider.
  static bool Accepts(const Collider* c, uint32_t layerMask, bool includeTriggers);

 private:
  enum ObjectKind : int { kBodyObject = 1, kColliderObject = 2 };  // user index of our objects
  struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
  };

  Rigidbody* ResolveOwner(Collider& c);
  void Attach(Collider& c, Rigidbody* owner);
  void Detach(Collider& c);
  /// Takes the collider's own object out of the world and keeps it as the proxy's spare.
  void RetireObject(detail::ColliderProxy& p);
  /// Empties the body's compound and keeps it for the next rebuild.
  static void RetireCompound(detail::BodyProxy& p);
  void BuildObject(Collider& c);
  /// Sizes the collider's shape for `scale`; true when it had to be made anew.
  bool FitShape(Collider& c, const Vec3& scale);
  btTransform WorldPlacement(const Collider& c) const;
  btTransform BodyPlacement(const Rigidbody& rb) const;
  static bool NeedsUpdate(const Collider& c, bool step);
  void UpdateCollider(Collider& c, bool step);
  void UpdateBody(Rigidbody& rb, bool step);
  void Rebuild(Rigidbody& rb);
  void ApplyProps(Rigidbody& rb);
  void UpdateChildren(Rigidbody& rb);
  void Readd(btRigidBody* o, uint32_t group, uint32_t mask);
  void BodyFilter(const Rigidbody& rb, uint32_t& group, uint32_t& mask) const;
  void WriteBack();
  static void ZeroFrozen(Rigidbody& rb);

  // Declared before the Bullet world, so they outlive it.
  PairFilter filter_;
  btEmptyShape emptyShape_;
  btBoxShape queryBox_{btVector3(0.5f, 0.5f, 0.5f)};
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  btSphereBoxCollisionAlgorithm::CreateFunc sphereBox_;
  btSphereBoxCollisionAlgorithm::CreateFunc boxSphere_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<detail::DynamicsWorld> world_;

  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<const btCollisionObject*> queryCandidates_;
  // Borrowed by AddBody and RemoveBody for their collider lists; a nested call finds it
  // empty and uses storage of its own.
  std::vector<Collider*> scratch_;
  std::array<uint32_t, 32> masks_;
  Vec3 gravity_{0.0f, -9.81f, 0.0f};
  double fixedDt_ = 1.0 / 60.0;
  bool matrixChanged_ = false;
  // Queries skip looking through the colliders while nothing moved or changed since the last
  // look (a layer change alone is seen at the next step or the next look).
  bool changed_ = true;
  uint64_t seenTransforms_ = 0;
  ContactTracker contacts_;
};

}  // namespace engine
