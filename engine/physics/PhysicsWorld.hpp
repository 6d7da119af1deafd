#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Module.hpp"
#include "engine/physics/LayerMask.hpp"

namespace engine {

class BulletWorld;
class Collider;
class Engine;
class GameObject;
class Rigidbody;

/// First hit of a raycast.
struct RaycastHit {
  Vec3 point{0};
  Vec3 normal{0};     ///< unit surface normal at the hit, facing the ray's origin side
  float distance = 0; ///< from the ray's origin, along its (normalised) direction
  Collider* collider = nullptr;
  /// The body the hit collider belongs to, or null.
  Rigidbody* rigidbody() const;
  GameObject& gameObject() const;
};

/// The physics world: one Bullet world that the frame loop steps once per fixed step, after
/// the behaviours' FixedUpdate. Each step: colliders and bodies that code moved, resized or
/// switched are brought into Bullet; frozen axes of written velocities are zeroed; Bullet
/// advances one fixed step; dynamic bodies write their placement to their transforms; then the
/// contact messages of the step (collision enter and exit, trigger enter, stay and exit) are
/// delivered to the enabled behaviours of each collider's object and of its body's object, pair
/// by pair in collider creation order, the older collider's side first. Handlers may destroy,
/// deactivate, move, resize or disable anything; a collider switched off or an object being
/// destroyed gets no further messages, and its contacts end without exit messages.
///
/// Pairs: only pairs with a body on at least one side touch, and solid pairs need a dynamic
/// body: two colliders without a body never meet, nor do a kinematic body and a collider
/// without one unless one of them is a trigger. Colliders of one body never meet each other.
class PhysicsWorld : public Module {
 public:
  static constexpr int kOrder = 20;
  /// Only points whose surfaces are at most this far apart make a contact.
  static constexpr float kContactDistance = 0.01f;

  PhysicsWorld();
  ~PhysicsWorld() override;

  /// Adds the world to `engine` and returns it; colliders and bodies already in the scene join.
  static PhysicsWorld& Install(Engine& engine);
  /// The installed world, or null.
  static PhysicsWorld* Current();
  /// The installed world; aborts when there is none.
  static PhysicsWorld& Get();

  /// Default (0, -9.81, 0).
  Vec3 gravity() const;
  void SetGravity(const Vec3& g);

  // --- layer collision matrix (every pair of layers collides by default) ---
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  /// Layers that `layer` collides with.
  uint32_t CollisionMask(int layer) const;

  // --- queries: they see every collider as it is now, also those made, moved, resized or
  // switched this frame (a change of layer alone shows from the next step or the next move) ---
  /// First hit along the ray within `maxDistance` on the layers of `layerMask`.
  bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = 1e6f,
               uint32_t layerMask = LayerMask::kAll, bool includeTriggers = true);
  /// Colliders overlapping the box, in creation order, into `out` (cleared first). Returns how many.
  int OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, uint32_t layerMask,
                 std::vector<Collider*>& out, bool includeTriggers = true);
  std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation = Quat(1, 0, 0, 0),
                                    uint32_t layerMask = LayerMask::kAll, bool includeTriggers = true);
  /// Brings what code changed into the physics world now; queries and steps do it themselves.
  void SyncTransforms();

  /// Number of touching collider pairs after the last step.
  size_t contactPairCount() const;

  void OnFixedStep() override;

 private:
  friend class Collider;
  friend class Rigidbody;
  BulletWorld& bullet() { return *bullet_; }
  std::unique_ptr<BulletWorld> bullet_;
};

}  // namespace engine
