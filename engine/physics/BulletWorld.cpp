#include "engine/physics/BulletWorld.hpp"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/ShapeOverlap.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace engine {

namespace {

// A collider without a body that jumps farther than this in one step was placed, not moved:
// it must not hit what it lands on with the speed of the jump.
constexpr float kTeleportDistance = 2.0f;
// A moved collider without a body goes back to being static after this many still steps.
constexpr int kMoverRestSteps = 30;
constexpr float kDefaultMargin = 0.04f;
constexpr size_t kBodyCollidersReserved = 4;

// Surfaces combine as the average of both sides, so a bouncy pad bounces a plain ball.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

Vec3 Abs(const Vec3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Bullet keeps a box's margin inside its extents; small boxes get a smaller margin.
void SizeBox(btBoxShape& box, const btVector3& half) {
  btScalar smallest = std::max(btScalar(1e-4), half[half.minAxis()]);
  btScalar margin = std::min(btScalar(kDefaultMargin), smallest * btScalar(0.25));
  box.setMargin(margin);
  box.setImplicitShapeDimensions(half - btVector3(margin, margin, margin));
}

// Per-step damping factor for Bullet that divides the velocity by (1 + drag × dt) each step.
btScalar DampingFor(float drag, double dt) {
  if (drag <= 0 || dt <= 0) return 0;
  double keep = 1.0 / (1.0 + drag * dt);
  return static_cast<btScalar>(std::clamp(1.0 - std::pow(keep, 1.0 / dt), 0.0, 1.0));
}

bool SameTransform(const btTransform& a, const btTransform& b) {
  const btScalar eps = btScalar(1e-6);
  if ((a.getOrigin() - b.getOrigin()).length2() > eps * eps) return false;
  btQuaternion qa = a.getRotation(), qb = b.getRotation();
  return std::fabs(qa.dot(qb)) > btScalar(1) - eps;
}

bool IsIdentity(const btTransform& t) { return SameTransform(t, btTransform::getIdentity()); }

// Makes `body` what a new btRigidBody(info) would be, in the same storage: velocities,
// forces, activation, interpolation transforms, sweeping and flags all as Bullet first sets them.
void Renew(btRigidBody& body, const btRigidBody::btRigidBodyConstructionInfo& info) {
  body.~btRigidBody();
  new (&body) btRigidBody(info);
}

// Boxes and spheres are resized in place; other shapes are made anew.
bool ResizesInPlace(const Collider& c) {
  return c.kind() == Collider::Kind::Box || c.kind() == Collider::Kind::Sphere;
}

}  // namespace

// ------------------------------------------------------------------ world

void detail::DynamicsWorld::createPredictiveContacts(btScalar timeStep) {
  for (int i = 0; i < m_predictiveManifolds.size(); ++i) m_dispatcher1->releaseManifold(m_predictiveManifolds[i]);
  m_predictiveManifolds.resize(0);
  if (m_nonStaticRigidBodies.size() > 0)
    createPredictiveContactsInternal(&m_nonStaticRigidBodies[0], m_nonStaticRigidBodies.size(), timeStep);
}

BulletWorld::BulletWorld() {
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  // Balls on slabs and in box triggers are most of the pairs: the exact sphere-box test is
  // far cheaper than the general convex one Bullet picks by default.
  boxSphere_.m_swapped = true;
  dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox_);
  dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere_);
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  // Pairs of moved objects are found in one tree-against-tree pass per step rather than one
  // tree search per moved object.
  broadphase_->m_deferedcollide = true;
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<detail::DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                     config_.get());
  world_->setGravity(ToBt(gravity_));
  world_->getPairCache()->setOverlapFilterCallback(&filter_);
  // Static colliders keep their boxes until they move; we update those ourselves.
  world_->setForceUpdateAllAabbs(false);
  gCalculateCombinedFrictionCallback = &AverageFriction;
  gCalculateCombinedRestitutionCallback = &AverageRestitution;
  masks_.fill(0xFFFFFFFFu);
}

BulletWorld::~BulletWorld() {
  // Components outlive the world only at shutdown; leave them out of any world. Bodies go
  // first: their shapes belong to the colliders.
  for (Rigidbody* rb : bodies_) {
    if (rb->proxy_ && rb->proxy_->inWorld) world_->removeRigidBody(rb->proxy_->body.get());
    rb->proxy_.reset();
    rb->slot_ = -1;
  }
  for (Collider* c : colliders_) {
    if (c->proxy_) RetireObject(*c->proxy_);
    c->proxy_.reset();
    c->slot_ = -1;
    c->owner_ = nullptr;
  }
  colliders_.clear();
  bodies_.clear();
}

void BulletWorld::SetGravity(const Vec3& g) {
  gravity_ = g;
  world_->setGravity(ToBt(g));
  for (Rigidbody* rb : bodies_) rb->Touch(Rigidbody::kProps);
}

void BulletWorld::SetLayerCollision(int a, int b, bool collide) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  uint32_t& ma = masks_[static_cast<size_t>(a)];
  uint32_t& mb = masks_[static_cast<size_t>(b)];
  uint32_t oldA = ma, oldB = mb;
  if (collide) {
    ma |= 1u << b;
    mb |= 1u << a;
  } else {
    ma &= ~(1u << b);
    mb &= ~(1u << a);
  }
  if (ma != oldA || mb != oldB) matrixChanged_ = true;
}

uint32_t BulletWorld::CollisionMask(int layer) const {
  if (layer < 0 || layer > 31) return 0;
  return masks_[static_cast<size_t>(layer)];
}

// ------------------------------------------------------------------ pair rules

bool BulletWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
      !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
    return false;
  struct Side {
    const Rigidbody* owner = nullptr;
    bool trigger = false;
    bool dynamic = false;
  };
  auto side = [](const btBroadphaseProxy* p) {
    Side s;
    const auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
    if (o->getUserIndex() == kBodyObject) {
      s.owner = static_cast<const Rigidbody*>(o->getUserPointer());
      s.dynamic = !o->isKinematicObject();
    } else if (o->getUserIndex() == kColliderObject) {
      const auto* c = static_cast<const Collider*>(o->getUserPointer());
      s.owner = c->owner_;
      s.trigger = !o->hasContactResponse();
      s.dynamic = s.owner && s.owner->proxy_ && s.owner->proxy_->dynamic;
    }
    return s;
  };
  Side a = side(p0), b = side(p1);
  if (a.owner && a.owner == b.owner) return false;  // one body's own parts
  if (!a.owner && !b.owner) return false;           // two colliders without a body
  if (!a.trigger && !b.trigger && !a.dynamic && !b.dynamic) return false;  // nothing to push
  return true;
}

Collider* BulletWorld::ColliderOf(const btCollisionObject* o, int childIndex) {
  if (!o) return nullptr;
  if (o->getUserIndex() == kColliderObject) return static_cast<Collider*>(o->getUserPointer());
  if (o->getUserIndex() != kBodyObject) return nullptr;
  const auto* rb = static_cast<const Rigidbody*>(o->getUserPointer());
  if (!rb->proxy_) return nullptr;
  const auto& solids = rb->proxy_->solids;
  if (solids.empty()) return nullptr;
  if (!rb->proxy_->compound) return solids.front();
  if (childIndex < 0 || childIndex >= static_cast<int>(solids.size())) return nullptr;
  return solids[static_cast<size_t>(childIndex)];
}

Vec3 BulletWorld::VelocityOf(const Collider& c, bool beforeStep) {
  if (c.owner_ && c.owner_->proxy_) {
    const detail::BodyProxy& p = *c.owner_->proxy_;
    return beforeStep ? p.velocityBeforeStep : ToVec3(p.body->getLinearVelocity());
  }
  if (c.proxy_ && c.proxy_->object) return ToVec3(c.proxy_->object->getLinearVelocity());
  return Vec3(0);
}

// ------------------------------------------------------------------ membership

Rigidbody* BulletWorld::ResolveOwner(Collider& c) {
  for (Transform* t = &c.transform(); t; t = t->parent()) {
    auto* rb = t->gameObject().GetComponent<Rigidbody>();
    if (!rb || rb->leaving_ || rb->destroyRequested()) continue;
    if (rb->slot_ < 0) {
      // Its own OnEnable may not have run yet in this activation; it then finds itself listed.
      if (!rb->gameObject().activeInHierarchy()) continue;
      AddBody(*rb);
    }
    return rb;
  }
  return nullptr;
}

void BulletWorld::AddCollider(Collider& c) {
  if (c.slot_ >= 0) return;
  changed_ = true;
  // Colliders come with a proxy (see Collider's constructor); one that outlived a world
  // needs a new one.
  if (!c.proxy_) c.proxy_ = std::make_unique<detail::ColliderProxy>();
  c.dirty_ = Collider::kShapeDirty | Collider::kMaterialDirty;
  Rigidbody* owner = ResolveOwner(c);
  c.slot_ = static_cast<int>(colliders_.size());
  colliders_.push_back(&c);
  Attach(c, owner);
}

void BulletWorld::Attach(Collider& c, Rigidbody* owner) {
  c.owner_ = owner;
  detail::ColliderProxy& p = *c.proxy_;
  p.trigger = c.isTrigger_;
  p.layer = c.gameObject().layer();
  p.parent = c.transform().parent();
  p.version = 0;
  p.mover = false;
  if (owner) {
    owner->proxy_->members.push_back(&c);
    if (!c.isTrigger_) owner->Touch(Rigidbody::kRebuild);
  }
}

void BulletWorld::Detach(Collider& c) {
  detail::ColliderProxy& p = *c.proxy_;
  RetireObject(p);
  if (Rigidbody* owner = c.owner_) {
    auto& m = owner->proxy_->members;
    m.erase(std::remove(m.begin(), m.end(), &c), m.end());
    auto& s = owner->proxy_->solids;
    if (std::find(s.begin(), s.end(), &c) != s.end()) {
      // The body's shape holds this collider's: the body leaves the world until it is rebuilt.
      s.erase(std::remove(s.begin(), s.end(), &c), s.end());
      detail::BodyProxy& bp = *owner->proxy_;
      if (bp.inWorld) world_->removeRigidBody(bp.body.get());
      bp.inWorld = false;
      bp.body->setCollisionShape(&emptyShape_);
      RetireCompound(bp);
      owner->Touch(Rigidbody::kRebuild);
    }
  }
  c.owner_ = nullptr;
  p.childIndex = -1;
  contacts_.Forget(c);
  ++c.generation_;
}

void BulletWorld::RemoveCollider(Collider& c) {
  if (c.slot_ < 0) return;
  changed_ = true;
  Detach(c);
  // The proxy and its shape stay with the collider: pooled objects leave and join again all
  // race long, and joining then allocates nothing (the shape is refitted in place).
  detail::ColliderProxy& p = *c.proxy_;
  p.parent = nullptr;
  p.layer = -1;
  p.version = 0;
  p.stillSteps = 0;
  p.refilter = false;
  size_t slot = static_cast<size_t>(c.slot_);
  colliders_[slot] = colliders_.back();
  colliders_[slot]->slot_ = c.slot_;
  colliders_.pop_back();
  c.slot_ = -1;
}

void BulletWorld::AddBody(Rigidbody& rb) {
  if (rb.slot_ >= 0) return;
  changed_ = true;
  btRigidBody::btRigidBodyConstructionInfo info(rb.mass_, nullptr, &emptyShape_, btVector3(0, 0, 0));
  std::unique_ptr<detail::BodyProxy> p;
  if (rb.spare_) {
    // Back from an earlier stay: the same storage, in the state of a new proxy and body. Its
    // pairs and manifolds went with its broadphase entry when it left.
    detail::BodyProxy fresh;
    fresh.body = std::move(rb.spare_->body);
    fresh.spareCompound = std::move(rb.spare_->spareCompound);
    fresh.members = std::move(rb.spare_->members);
    fresh.solids = std::move(rb.spare_->solids);
    fresh.members.clear();
    fresh.solids.clear();
    Renew(*fresh.body, info);
    *rb.spare_ = std::move(fresh);
    p = std::move(rb.spare_);
  } else {
    p = std::make_unique<detail::BodyProxy>();
    p->body = std::make_unique<btRigidBody>(info);
    // Room for a few colliders, kept across stays: a pooled body's first shape and later
    // children (a bot's vision box) then join mid-race without growing the lists.
    p->members.reserve(kBodyCollidersReserved);
    p->solids.reserve(kBodyCollidersReserved);
  }
  p->body->setUserIndex(kBodyObject);
  p->body->setUserPointer(&rb);
  p->body->setWorldTransform(BodyPlacement(rb));
  p->body->setInterpolationWorldTransform(p->body->getWorldTransform());
  p->body->setLinearVelocity(ToBt(rb.velocity_));
  p->body->setAngularVelocity(ToBt(rb.angularVelocity_));
  p->body->forceActivationState(DISABLE_DEACTIVATION);
  rb.proxy_ = std::move(p);
  rb.slot_ = static_cast<int>(bodies_.size());
  bodies_.push_back(&rb);
  rb.dirty_ = Rigidbody::kRebuild | Rigidbody::kProps;

  // Colliders below that now belong to this body rather than to a farther one (or none).
  std::vector<Collider*> below = std::move(scratch_);
  below.clear();
  rb.gameObject().GetComponentsInChildren<Collider>(below, false);
  for (Collider* c : below) {
    if (c->slot_ < 0 || c->owner_ == &rb) continue;
    if (ResolveOwner(*c) != &rb) continue;
    Detach(*c);
    Attach(*c, &rb);
  }
  scratch_ = std::move(below);
}

void BulletWorld::RemoveBody(Rigidbody& rb) {
  if (rb.slot_ < 0) return;
  changed_ = true;
  rb.leaving_ = true;
  detail::BodyProxy& p = *rb.proxy_;
  if (p.inWorld) world_->removeRigidBody(p.body.get());
  p.inWorld = false;
  // A body taken out of the world stops: it comes back at rest.
  rb.velocity_ = Vec3(0);
  rb.angularVelocity_ = Vec3(0);
  std::vector<Collider*> members = std::move(scratch_);
  members.assign(p.members.begin(), p.members.end());
  for (Collider* c : members) Detach(*c);
  p.body->setCollisionShape(&emptyShape_);
  RetireCompound(p);
  p.solids.clear();
  for (Collider* c : members) {
    if (c->slot_ < 0) continue;
    Attach(*c, c->gameObject().activeInHierarchy() ? ResolveOwner(*c) : nullptr);
  }
  size_t slot = static_cast<size_t>(rb.slot_);
  bodies_[slot] = bodies_.back();
  bodies_[slot]->slot_ = rb.slot_;
  bodies_.pop_back();
  rb.slot_ = -1;
  // The proxy, its Bullet body and its emptied compound stay with the component: pooled
  // racers leave and join all race long (AddBody renews them).
  rb.spare_ = std::move(rb.proxy_);
  rb.leaving_ = false;
  members.clear();
  scratch_ = std::move(members);
}

void BulletWorld::AdoptScene(const Scene& scene) {
  std::vector<Rigidbody*> bodies;
  std::vector<Collider*> colliders;
  scene.FindObjectsOfType<Rigidbody>(bodies);
  scene.FindObjectsOfType<Collider>(colliders);
  for (Rigidbody* rb : bodies)
    if (rb->isActiveAndEnabled()) AddBody(*rb);
  for (Collider* c : colliders)
    if (c->isActiveAndEnabled()) AddCollider(*c);
}

void BulletWorld::Refresh(Rigidbody& rb) {
  if (rb.slot_ < 0 || !rb.dirty_) return;
  if (rb.dirty_ & Rigidbody::kRebuild) {
    Rebuild(rb);
  } else {
    ApplyProps(rb);
  }
}

// ------------------------------------------------------------------ shapes and objects

btTransform BulletWorld::WorldPlacement(const Collider& c) const {
  const Transform& t = c.transform();
  return btTransform(ToBt(t.rotation()), ToBt(t.TransformPoint(c.center_)));
}

btTransform BulletWorld::BodyPlacement(const Rigidbody& rb) const {
  const Transform& t = rb.transform();
  return btTransform(ToBt(t.rotation()), ToBt(t.position()));
}

bool BulletWorld::FitShape(Collider& c, const Vec3& scaleIn) {
  detail::ColliderProxy& p = *c.proxy_;
  const Vec3 scale = Abs(scaleIn);
  p.builtScale = scale;
  switch (c.kind_) {
    case Collider::Kind::Box: {
      const Vec3 size = Abs(static_cast<BoxCollider&>(c).size()) * scale;
      btVector3 half = ToBt(size * 0.5f);
      half.setMax(btVector3(1e-4f, 1e-4f, 1e-4f));
      if (p.shape) {
        SizeBox(*static_cast<btBoxShape*>(p.shape), half);
        return false;
      }
      auto* box = new btBoxShape(half);
      SizeBox(*box, half);
      p.shape = box;
      return true;
    }
    case Collider::Kind::Sphere: {
      float r = std::fabs(static_cast<SphereCollider&>(c).radius()) * std::max({scale.x, scale.y, scale.z});
      r = std::max(r, 1e-4f);
      if (p.shape) {
        static_cast<btSphereShape*>(p.shape)->setUnscaledRadius(r);
        return false;
      }
      p.shape = new btSphereShape(r);
      return true;
    }
    case Collider::Kind::Capsule: {
      auto& cap = static_cast<CapsuleCollider&>(c);
      int axis = std::clamp(cap.direction(), 0, 2);
      float across = 0;
      for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, scale[i]);
      float r = std::max(std::fabs(cap.radius()) * across, 1e-4f);
      float h = std::max(std::fabs(cap.height()) * scale[axis] - 2 * r, 0.0f);
      delete p.shape;
      if (axis == 0) {
        p.shape = new btCapsuleShapeX(r, h);
      } else if (axis == 1) {
        p.shape = new btCapsuleShape(r, h);
      } else {
        p.shape = new btCapsuleShapeZ(r, h);
      }
      return true;
    }
    case Collider::Kind::Mesh: {
      auto& mc = static_cast<MeshCollider&>(c);
      delete p.shape;
      p.shape = nullptr;
      p.meshData.reset();
      const auto& v = mc.vertices();
      const auto& idx = mc.indices();
      size_t triangles = idx.size() / 3;
      bool valid = triangles > 0;
      for (size_t i = 0; i < triangles * 3 && valid; ++i) valid = idx[i] < v.size();
      if (!valid) {
        if (!idx.empty()) Log::Warn("mesh collider on '", c.gameObject().name(), "' has an index past its vertices");
        p.shape = new btEmptyShape();
        return true;
      }
      p.meshVertices.resize(v.size() * 3);
      for (size_t i = 0; i < v.size(); ++i) {
        p.meshVertices[i * 3 + 0] = v[i].x * scaleIn.x;
        p.meshVertices[i * 3 + 1] = v[i].y * scaleIn.y;
        p.meshVertices[i * 3 + 2] = v[i].z * scaleIn.z;
      }
      p.meshIndices.assign(idx.begin(), idx.begin() + static_cast<std::ptrdiff_t>(triangles * 3));
      p.meshData = std::make_unique<btTriangleIndexVertexArray>(
          static_cast<int>(triangles), p.meshIndices.data(), static_cast<int>(3 * sizeof(int)),
          static_cast<int>(v.size()), p.meshVertices.data(), static_cast<int>(3 * sizeof(btScalar)));
      p.shape = new btBvhTriangleMeshShape(p.meshData.get(), true);
      return true;
    }
  }
  return false;
}

void BulletWorld::RetireObject(detail::ColliderProxy& p) {
  if (!p.object) return;
  if (p.inWorld) world_->removeRigidBody(p.object);
  p.spare.reset(p.object);
  p.object = nullptr;
  p.inWorld = false;
  p.mover = false;
}

void BulletWorld::RetireCompound(detail::BodyProxy& p) {
  if (!p.compound) return;
  // From the end, as Bullet removes children itself; the bounds go back to a new compound's.
  for (int i = p.compound->getNumChildShapes() - 1; i >= 0; --i) p.compound->removeChildShapeByIndex(i);
  p.compound->recalculateLocalAabb();
  p.spareCompound = std::move(p.compound);
}

void BulletWorld::BuildObject(Collider& c) {
  detail::ColliderProxy& p = *c.proxy_;
  const Transform& t = c.transform();
  if (!p.shape || (c.dirty_ & Collider::kShapeDirty)) FitShape(c, t.lossyScale());
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, p.shape, btVector3(0, 0, 0));
  if (p.spare) {
    Renew(*p.spare, info);
    p.object = p.spare.release();
  } else {
    p.object = new btRigidBody(info);
  }
  p.object->setUserIndex(kColliderObject);
  p.object->setUserPointer(&c);
  int flags = p.object->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  // A trigger that rides on a body moves every step: kinematic, so Bullet keeps its pairs fresh.
  if (c.owner_) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  } else {
    flags |= btCollisionObject::CF_STATIC_OBJECT;
  }
  if (p.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  p.object->setCollisionFlags(flags);
  p.object->setFriction(c.friction_);
  p.object->setRestitution(c.bounce_);
  btTransform tr = WorldPlacement(c);
  p.object->setWorldTransform(tr);
  p.object->setInterpolationWorldTransform(tr);
  if (c.owner_) p.object->forceActivationState(DISABLE_DEACTIVATION);
  p.layer = c.gameObject().layer();
  world_->addRigidBody(p.object, static_cast<int>(LayerMask::Of(p.layer)), static_cast<int>(CollisionMask(p.layer)));
  p.inWorld = true;
  p.mover = false;
  p.refilter = false;
  p.stillSteps = 0;
  p.version = t.version();
  c.dirty_ = 0;
}

void BulletWorld::Readd(btRigidBody* o, uint32_t group, uint32_t mask) {
  world_->removeRigidBody(o);
  world_->addRigidBody(o, static_cast<int>(group), static_cast<int>(mask));
}

// ------------------------------------------------------------------ bodies

void BulletWorld::BodyFilter(const Rigidbody& rb, uint32_t& group, uint32_t& mask) const {
  group = 0;
  mask = 0;
  for (const Collider* c : rb.proxy_->solids) {
    group |= LayerMask::Of(c->proxy_->layer);
    mask |= CollisionMask(c->proxy_->layer);
  }
  if (!group) {
    int layer = rb.gameObject().layer();
    group = LayerMask::Of(layer);
    mask = CollisionMask(layer);
  }
}

void BulletWorld::Rebuild(Rigidbody& rb) {
  detail::BodyProxy& p = *rb.proxy_;
  btRigidBody* body = p.body.get();
  if (p.inWorld) world_->removeRigidBody(body);
  p.inWorld = false;
  body->setCollisionShape(&emptyShape_);
  RetireCompound(p);

  p.solids.clear();
  for (Collider* c : p.members) {
    if (c->proxy_->trigger) continue;
    if (c->kind_ == Collider::Kind::Mesh && !rb.isKinematic_) {
      Log::Warn("mesh collider on '", c->gameObject().name(), "' is left out of its dynamic body");
      continue;
    }
    p.solids.push_back(c);
  }
  // Creation order keeps the child order, and so the whole simulation, reproducible.
  std::sort(p.solids.begin(), p.solids.end(), [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });

  const btTransform bodyWorld = BodyPlacement(rb);
  const btTransform toBody = bodyWorld.inverse();
  for (Collider* c : p.solids) {
    detail::ColliderProxy& cp = *c->proxy_;
    const Transform& t = c->transform();
    if (!cp.shape || (c->dirty_ & Collider::kShapeDirty) || Abs(t.lossyScale()) != cp.builtScale)
      FitShape(*c, t.lossyScale());
    cp.offset = toBody * WorldPlacement(*c);
    cp.version = t.version();
    cp.layer = c->gameObject().layer();
    c->dirty_ &= static_cast<uint8_t>(~Collider::kShapeDirty);
  }

  btCollisionShape* shape = &emptyShape_;
  if (p.solids.size() == 1 && IsIdentity(p.solids[0]->proxy_->offset)) {
    shape = p.solids[0]->proxy_->shape;
    p.solids[0]->proxy_->childIndex = -1;
  } else if (!p.solids.empty()) {
    if (p.spareCompound) {
      p.compound = std::move(p.spareCompound);
    } else {
      p.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(p.solids.size()));
    }
    for (size_t i = 0; i < p.solids.size(); ++i) {
      p.compound->addChildShape(p.solids[i]->proxy_->offset, p.solids[i]->proxy_->shape);
      p.solids[i]->proxy_->childIndex = static_cast<int>(i);
    }
    shape = p.compound.get();
  }
  body->setCollisionShape(shape);
  body->setWorldTransform(bodyWorld);
  body->setInterpolationWorldTransform(bodyWorld);
  p.lastPosition = ToVec3(bodyWorld.getOrigin());
  p.lastRotation = ToQuat(bodyWorld.getRotation());
  p.version = rb.transform().version();
  p.dynamic = !rb.isKinematic_;
  ApplyProps(rb);
  uint32_t group, mask;
  BodyFilter(rb, group, mask);
  world_->addRigidBody(body, static_cast<int>(group), static_cast<int>(mask));
  p.inWorld = true;
  p.refilter = false;
  p.childrenChanged = false;
  rb.dirty_ = 0;
}

void BulletWorld::ApplyProps(Rigidbody& rb) {
  detail::BodyProxy& p = *rb.proxy_;
  btRigidBody* body = p.body.get();
  const bool dynamic = !rb.isKinematic_;
  int flags = body->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (!dynamic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body->setCollisionFlags(flags);
  btCollisionShape* shape = body->getCollisionShape();
  if (dynamic) {
    btVector3 inertia(0, 0, 0);
    if (shape == &emptyShape_) {
      inertia.setValue(0.1f * rb.mass_, 0.1f * rb.mass_, 0.1f * rb.mass_);  // a ball of radius 0.5
    } else {
      shape->calculateLocalInertia(rb.mass_, inertia);
    }
    body->setMassProps(rb.mass_, inertia);
  } else {
    body->setMassProps(0, btVector3(0, 0, 0));
  }
  body->updateInertiaTensor();
  const int k = rb.constraints_;
  using RC = RigidbodyConstraints;
  body->setLinearFactor(btVector3((k & RC::kFreezePositionX) ? 0 : 1, (k & RC::kFreezePositionY) ? 0 : 1,
                                  (k & RC::kFreezePositionZ) ? 0 : 1));
  body->setAngularFactor(btVector3((k & RC::kFreezeRotationX) ? 0 : 1, (k & RC::kFreezeRotationY) ? 0 : 1,
                                   (k & RC::kFreezeRotationZ) ? 0 : 1));
  body->setDamping(DampingFor(rb.drag_, fixedDt_), DampingFor(rb.angularDrag_, fixedDt_));
  if (dynamic && rb.useGravity_) {
    body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(ToBt(gravity_));
  } else {
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(btVector3(0, 0, 0));
  }
  // No gyroscopic term: it would turn a frozen rotation axis by rounding noise.
  body->setFlags(body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
  body->setFriction(rb.friction_);
  body->setRestitution(rb.bounce_);
  // Continuous collision: a body that moves more than 90% of its smallest width in a step is
  // swept, so a very fast ball stops at a thin wall instead of passing it. Below that, discrete
  // steps cannot miss a wall, and sweeping would only add speculative contacts: they bump balls
  // at the seams between road slabs and keep two racing balls from ever touching.
  if (dynamic && shape != &emptyShape_) {
    btVector3 mn, mx;
    shape->getAabb(btTransform::getIdentity(), mn, mx);
    const btVector3 extent = mx - mn;
    const btScalar r = extent[extent.minAxis()] * btScalar(0.5);
    body->setCcdMotionThreshold(r * btScalar(1.8));
    body->setCcdSweptSphereRadius(r * btScalar(0.9));
  } else {
    body->setCcdMotionThreshold(0);
  }
  body->forceActivationState(DISABLE_DEACTIVATION);
  ZeroFrozen(rb);
  rb.dirty_ &= static_cast<uint8_t>(~Rigidbody::kProps);
}

void BulletWorld::UpdateChildren(Rigidbody& rb) {
  detail::BodyProxy& p = *rb.proxy_;
  if (p.compound) {
    const int n = p.compound->getNumChildShapes();
    for (int i = 0; i < n; ++i)
      p.compound->updateChildTransform(i, p.solids[static_cast<size_t>(i)]->proxy_->offset, i == n - 1);
  }
  if (p.inWorld) world_->updateSingleAabb(p.body.get());
  ApplyProps(rb);  // mass distribution follows the shape
  p.childrenChanged = false;
}

void BulletWorld::ZeroFrozen(Rigidbody& rb) {
  btRigidBody* body = rb.proxy_->body.get();
  // Bullet integrates a velocity written by code whatever the factors say.
  body->setLinearVelocity(body->getLinearVelocity() * body->getLinearFactor());
  body->setAngularVelocity(body->getAngularVelocity() * body->getAngularFactor());
}

// ------------------------------------------------------------------ sync

// Most colliders have not changed since the last look; this says so from a few fields.
bool BulletWorld::NeedsUpdate(const Collider& c, bool step) {
  const detail::ColliderProxy& p = *c.proxy_;
  if (c.dirty_ || c.isTrigger_ != p.trigger || p.refilter) return true;
  if (!p.object && !(c.owner_ && !p.trigger)) return true;  // its own object is not built yet
  if (step && p.mover) return true;                         // counting still steps
  const GameObject& go = c.gameObject();
  return go.transform().version() != p.version || go.layer() != p.layer;
}

void BulletWorld::UpdateCollider(Collider& c, bool step) {
  detail::ColliderProxy& p = *c.proxy_;
  // A new role (trigger or solid) or a new parent, which may bring another body: start afresh.
  if (c.isTrigger_ != p.trigger || c.transform().parent() != p.parent) {
    Rigidbody* owner = c.transform().parent() != p.parent ? ResolveOwner(c) : c.owner_;
    Detach(c);
    Attach(c, owner);
    c.dirty_ |= Collider::kShapeDirty;
  }
  const int layer = c.gameObject().layer();
  Transform& t = c.transform();
  const bool moved = t.version() != p.version;
  const bool ownedSolid = c.owner_ && !p.trigger;

  if (ownedSolid) {
    Rigidbody& rb = *c.owner_;
    if (layer != p.layer) {
      p.layer = layer;
      rb.proxy_->refilter = true;
    }
    if (c.dirty_ & Collider::kMaterialDirty) c.dirty_ &= static_cast<uint8_t>(~Collider::kMaterialDirty);
    if (rb.dirty_ & Rigidbody::kRebuild) return;  // the rebuild reads everything afresh
    bool inShape = std::find(rb.proxy_->solids.begin(), rb.proxy_->solids.end(), &c) != rb.proxy_->solids.end();
    if (!inShape) return;  // left out (a mesh on a dynamic body)
    if (!moved && !(c.dirty_ & Collider::kShapeDirty)) return;
    const Vec3 scale = Abs(t.lossyScale());
    if ((c.dirty_ & Collider::kShapeDirty) || scale != p.builtScale) {
      if (!ResizesInPlace(c)) {
        // The body still holds the old shape: take it out before the shape goes.
        if (rb.proxy_->inWorld) world_->removeRigidBody(rb.proxy_->body.get());
        rb.proxy_->body->setCollisionShape(&emptyShape_);
        RetireCompound(*rb.proxy_);
        rb.proxy_->inWorld = false;
        rb.Touch(Rigidbody::kRebuild);
        return;
      }
      FitShape(c, t.lossyScale());
      rb.proxy_->childrenChanged = true;
    }
    c.dirty_ &= static_cast<uint8_t>(~Collider::kShapeDirty);
    p.version = t.version();
    btTransform offset = BodyPlacement(rb).inverse() * WorldPlacement(c);
    if (!SameTransform(offset, p.offset)) {
      p.offset = offset;
      if (!rb.proxy_->compound) {
        rb.Touch(Rigidbody::kRebuild);  // a single centred shape needs a compound now
        return;
      }
      rb.proxy_->childrenChanged = true;
    }
    return;
  }

  if (!p.object) {
    BuildObject(c);
    return;
  }
  btRigidBody* o = p.object;
  if (c.dirty_ & Collider::kMaterialDirty) {
    o->setFriction(c.friction_);
    o->setRestitution(c.bounce_);
    c.dirty_ &= static_cast<uint8_t>(~Collider::kMaterialDirty);
  }
  if (layer != p.layer) {
    p.layer = layer;
    p.refilter = true;
  }
  bool placed = false;
  if (moved || (c.dirty_ & Collider::kShapeDirty)) {
    const Vec3 scale = Abs(t.lossyScale());
    if ((c.dirty_ & Collider::kShapeDirty) || scale != p.builtScale) {
      if (!ResizesInPlace(c)) {
        // A new shape object: out of the world first, so no pair of the old one survives.
        if (p.inWorld) world_->removeRigidBody(o);
        o->setCollisionShape(&emptyShape_);
        p.inWorld = false;
        FitShape(c, t.lossyScale());
        o->setCollisionShape(p.shape);
      } else {
        FitShape(c, t.lossyScale());
      }
    }
    c.dirty_ &= static_cast<uint8_t>(~Collider::kShapeDirty);
    p.version = t.version();
    btTransform tr = WorldPlacement(c);
    if (!c.owner_ && !p.trigger && !p.mover && moved) {
      // Code moves a solid collider without a body: make it kinematic, so what it hits is
      // pushed with its speed rather than just pushed out.
      if (p.inWorld) world_->removeRigidBody(o);
      o->setCollisionFlags((o->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                           btCollisionObject::CF_KINEMATIC_OBJECT);
      o->forceActivationState(DISABLE_DEACTIVATION);
      p.mover = true;
      p.refilter = true;
      p.inWorld = false;
    }
    const bool jump = (tr.getOrigin() - o->getWorldTransform().getOrigin()).length2() > kTeleportDistance * kTeleportDistance;
    o->setWorldTransform(tr);
    if (jump || !p.mover) o->setInterpolationWorldTransform(tr);
    p.stillSteps = 0;
    placed = true;
  } else if (step && p.mover && ++p.stillSteps > kMoverRestSteps) {
    world_->removeRigidBody(o);
    o->setCollisionFlags((o->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT) |
                         btCollisionObject::CF_STATIC_OBJECT);
    o->setLinearVelocity(btVector3(0, 0, 0));
    o->setAngularVelocity(btVector3(0, 0, 0));
    o->setInterpolationWorldTransform(o->getWorldTransform());
    o->forceActivationState(ACTIVE_TAG);
    p.mover = false;
    p.refilter = true;
    p.inWorld = false;
  }
  if (p.refilter || !p.inWorld) {
    if (p.inWorld) world_->removeRigidBody(o);
    world_->addRigidBody(o, static_cast<int>(LayerMask::Of(p.layer)), static_cast<int>(CollisionMask(p.layer)));
    p.inWorld = true;
    p.refilter = false;
  } else if (placed) {
    world_->updateSingleAabb(o);
  }
}

void BulletWorld::UpdateBody(Rigidbody& rb, bool step) {
  detail::BodyProxy& p = *rb.proxy_;
  if (rb.dirty_ & Rigidbody::kRebuild) {
    Rebuild(rb);
  } else {
    if (rb.dirty_ & Rigidbody::kProps) ApplyProps(rb);
    if (p.childrenChanged) UpdateChildren(rb);
    if (p.refilter) {
      uint32_t group, mask;
      BodyFilter(rb, group, mask);
      Readd(p.body.get(), group, mask);
      p.refilter = false;
    }
  }
  btRigidBody* body = p.body.get();
  Transform& t = rb.transform();
  if (t.version() != p.version) {
    p.version = t.version();
    btTransform tr = BodyPlacement(rb);
    if (p.dynamic) {
      // Code placed the body: a teleport that keeps its velocity.
      body->setWorldTransform(tr);
      body->setInterpolationWorldTransform(tr);
    } else {
      const bool jump =
          (tr.getOrigin() - body->getWorldTransform().getOrigin()).length2() > kTeleportDistance * kTeleportDistance;
      body->setWorldTransform(tr);
      if (jump) body->setInterpolationWorldTransform(tr);
    }
    p.lastPosition = ToVec3(tr.getOrigin());
    p.lastRotation = ToQuat(tr.getRotation());
    world_->updateSingleAabb(body);
  }
  if (step) {
    if (p.dynamic) ZeroFrozen(rb);
    p.velocityBeforeStep = ToVec3(body->getLinearVelocity());
  }
}

void BulletWorld::Sync(bool step) {
  if (!step && !changed_ && !matrixChanged_ && Transform::anyVersion() == seenTransforms_) return;
  changed_ = false;
  if (matrixChanged_) {
    matrixChanged_ = false;
    for (Collider* c : colliders_) c->proxy_->refilter = true;
    for (Rigidbody* rb : bodies_) rb->proxy_->refilter = true;
  }
  for (size_t i = 0; i < bodies_.size();) {
    Rigidbody* rb = bodies_[i];
    // Listed early by a collider, then deactivated before its own OnEnable ran.
    if (!rb->gameObject().activeInHierarchy()) {
      RemoveBody(*rb);
      continue;
    }
    ++i;
  }
  for (size_t i = 0; i < colliders_.size(); ++i)
    if (NeedsUpdate(*colliders_[i], step)) UpdateCollider(*colliders_[i], step);
  for (size_t i = 0; i < bodies_.size(); ++i) UpdateBody(*bodies_[i], step);
  seenTransforms_ = Transform::anyVersion();
}

void BulletWorld::WriteBack() {
  for (Rigidbody* rb : bodies_) {
    detail::BodyProxy& p = *rb->proxy_;
    if (!p.inWorld || !p.dynamic) continue;
    ZeroFrozen(*rb);
    const btTransform& tr = p.body->getWorldTransform();
    const Vec3 pos = ToVec3(tr.getOrigin());
    const Quat rot = ToQuat(tr.getRotation());
    Transform& t = rb->transform();
    if (pos != p.lastPosition) {
      t.SetPosition(pos);
      p.lastPosition = pos;
    }
    if (rot != p.lastRotation) {
      t.SetRotation(rot);
      p.lastRotation = rot;
    }
    p.version = t.version();
    // The body's solid colliders moved with it; only a later change by code is news.
    for (Collider* c : p.solids) c->proxy_->version = c->transform().version();
  }
}

void BulletWorld::Step(double dt) {
  if (dt != fixedDt_) {
    fixedDt_ = dt;
    for (Rigidbody* rb : bodies_) rb->Touch(Rigidbody::kProps);
  }
  Sync(true);
  world_->stepSimulation(static_cast<btScalar>(dt), 0, static_cast<btScalar>(dt));
  WriteBack();
  contacts_.Collect(*this, *dispatcher_);
  contacts_.Deliver();
}

// ------------------------------------------------------------------ queries

bool BulletWorld::Accepts(const Collider* c, uint32_t layerMask, bool includeTriggers) {
  if (!c || !c->proxy_) return false;
  if (!includeTriggers && c->proxy_->trigger) return false;
  return (layerMask & LayerMask::Of(c->proxy_->layer)) != 0;
}

namespace {

// Closest hit on the masked layers; a body's compound children are judged one by one.
struct RayQuery : btCollisionWorld::ClosestRayResultCallback {
  RayQuery(const btVector3& from, const btVector3& to, uint32_t mask, bool triggers)
      : ClosestRayResultCallback(from, to), layers(mask), includeTriggers(triggers) {
    m_collisionFilterGroup = static_cast<int>(0xFFFFFFFFu);
    m_collisionFilterMask = static_cast<int>(0xFFFFFFFFu);
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!(static_cast<uint32_t>(proxy->m_collisionFilterGroup) & layers)) return false;
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!includeTriggers && !o->hasContactResponse()) return false;
    return true;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    int child = r.m_localShapeInfo && r.m_localShapeInfo->m_shapePart == -1 ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = BulletWorld::ColliderOf(r.m_collisionObject, child);
    if (!BulletWorld::Accepts(c, layers, includeTriggers)) return m_closestHitFraction;
    hit = c;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  uint32_t layers;
  bool includeTriggers;
  Collider* hit = nullptr;
};

}  // namespace

bool BulletWorld::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                          uint32_t layerMask, bool includeTriggers) {
  const float len = glm::length(direction);
  if (!(len > 0) || !(maxDistance > 0)) return false;
  Sync(false);
  const Vec3 dir = direction / len;
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
  RayQuery q(from, to, layerMask, includeTriggers);
  world_->rayTest(from, to, q);
  if (!q.hasHit() || !q.hit) return false;
  hit.collider = q.hit;
  hit.point = ToVec3(q.m_hitPointWorld);
  hit.normal = glm::normalize(ToVec3(q.m_hitNormalWorld));
  hit.distance = q.m_closestHitFraction * maxDistance;
  return true;
}

namespace {

// Gathers the broadphase entries whose boxes meet the query's bounds.
struct Candidates : btBroadphaseAabbCallback {
  std::vector<const btCollisionObject*>* out;
  uint32_t layers;
  bool process(const btBroadphaseProxy* proxy) override {
    if (static_cast<uint32_t>(proxy->m_collisionFilterGroup) & layers)
      out->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

}  // namespace

int BulletWorld::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, uint32_t layerMask,
                            std::vector<Collider*>& out, bool includeTriggers) {
  out.clear();
  Sync(false);
  btVector3 half = ToBt(Abs(halfExtents));
  half.setMax(btVector3(1e-4f, 1e-4f, 1e-4f));
  SizeBox(queryBox_, half);
  detail::QueryBox box;
  box.center = ToBt(center);
  box.basis = btMatrix3x3(ToBt(glm::normalize(rotation)));
  box.half = half;
  box.shape = &queryBox_;
  box.transform = btTransform(box.basis, box.center);
  btVector3 mn, mx;
  queryBox_.getAabb(box.transform, mn, mx);

  queryCandidates_.clear();
  Candidates gather;
  gather.out = &queryCandidates_;
  gather.layers = layerMask;
  broadphase_->aabbTest(mn, mx, gather);
  for (const btCollisionObject* o : queryCandidates_) {
    if (o->getUserIndex() == kColliderObject) {
      Collider* c = static_cast<Collider*>(o->getUserPointer());
      if (Accepts(c, layerMask, includeTriggers) && detail::Overlaps(box, *o->getCollisionShape(), o->getWorldTransform()))
        out.push_back(c);
    } else if (o->getUserIndex() == kBodyObject) {
      // A body's solid colliders, one by one: each has its own layer.
      const detail::BodyProxy& p = *static_cast<const Rigidbody*>(o->getUserPointer())->proxy_;
      for (size_t i = 0; i < p.solids.size(); ++i) {
        Collider* c = p.solids[i];
        if (!Accepts(c, layerMask, includeTriggers)) continue;
        const btTransform placement =
            p.compound ? o->getWorldTransform() * p.compound->getChildTransform(static_cast<int>(i)) : o->getWorldTransform();
        if (detail::Overlaps(box, *c->proxy_->shape, placement)) out.push_back(c);
      }
    }
  }
  std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return static_cast<int>(out.size());
}

}  // namespace engine
