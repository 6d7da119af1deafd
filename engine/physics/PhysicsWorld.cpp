/*
 * Puts one BulletWorld behind the engine's module interface and makes it reachable from anywhere
 * through a process-wide pointer. The newest world constructed becomes the current one, which
 * rigid bodies look up when they join, leave or change. Queries and settings go straight to
 * BulletWorld, which holds the simulation state. The frame loop drives it through OnFixedStep, and
 * Install also takes in what the scene already holds.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BulletWorld.hpp"
#include "engine/physics/PhysicsAllocator.hpp"

namespace engine {

namespace {
PhysicsWorld* g_current = nullptr;
}

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
// Dereferences the collider, so the hit must have one; rigidbody() also accepts an empty hit and
// gives null.
GameObject& RaycastHit::gameObject() const { return collider->gameObject(); }

PhysicsWorld::PhysicsWorld() : Module(kOrder) {
  // Before Bullet makes anything: a block it took from another allocator can't come back to the pool.
  detail::InstallPhysicsAllocator();
  bullet_ = std::make_unique<BulletWorld>();
  // Set last: while BulletWorld is being built, Current() still gives the earlier world or null.
  g_current = this;
}

PhysicsWorld::~PhysicsWorld() {
  // A world made later has taken over the pointer, and destroying the older one must leave it
  // alone. This runs before bullet_ is destroyed, so that teardown no longer finds this world
  // through Current().
  if (g_current == this) g_current = nullptr;
}

PhysicsWorld& PhysicsWorld::Install(Engine& engine) {
  PhysicsWorld& world = *engine.AddModule(std::make_unique<PhysicsWorld>());
  world.bullet_->AdoptScene(engine.scene());  // what was built before the world existed
  return world;
}

PhysicsWorld* PhysicsWorld::Current() { return g_current; }

PhysicsWorld& PhysicsWorld::Get() {
  if (!g_current) {
    std::fprintf(stderr, "ballrace: no physics world is installed\n");
    std::abort();
  }
  return *g_current;
}

Vec3 PhysicsWorld::gravity() const { return bullet_->gravity(); }
void PhysicsWorld::SetGravity(const Vec3& g) { bullet_->SetGravity(g); }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) { bullet_->SetLayerCollision(a, b, !ignore); }
bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  // An index outside 0 to 31 reads as not ignored: (32, 0) gives false.
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return !bullet_->LayersCollide(a, b);
}
uint32_t PhysicsWorld::CollisionMask(int layer) const { return bullet_->CollisionMask(layer); }

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                           uint32_t layerMask, bool includeTriggers) {
  return bullet_->Raycast(origin, direction, hit, maxDistance, layerMask, includeTriggers);
}

int PhysicsWorld::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, uint32_t layerMask,
                             std::vector<Collider*>& out, bool includeTriggers) {
  return bullet_->OverlapBox(center, halfExtents, rotation, layerMask, out, includeTriggers);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation,
                                                uint32_t layerMask, bool includeTriggers) {
  std::vector<Collider*> out;
  bullet_->OverlapBox(center, halfExtents, rotation, layerMask, out, includeTriggers);
  return out;
}

void PhysicsWorld::SyncTransforms() { bullet_->Sync(false); }

size_t PhysicsWorld::contactPairCount() const { return bullet_->contacts().pairCount(); }

void PhysicsWorld::OnFixedStep() {
  Engine* engine = Engine::TryGet();
  // Without an engine the step falls back to 1/60 s.
  bullet_->Step(engine ? engine->time().fixedDeltaTime : 1.0 / 60.0);
}

}  // namespace engine
