#pragma once
// Internal to engine/physics: turns Bullet's contact manifolds into enter, stay and exit
// messages, and delivers them after the step.
#include <cstdint>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/physics/Collision.hpp"

class btCollisionDispatcher;

namespace engine {

class Behaviour;
class BulletWorld;
class Collider;

class ContactTracker {
 public:
  /// Reads the touching pairs of the step just taken and queues their messages.
  void Collect(BulletWorld& world, btCollisionDispatcher& dispatcher);
  /// Delivers the queued messages; handlers may change anything.
  void Deliver();
  /// Drops a collider's pairs without messages (it left the world or changed role).
  void Forget(const Collider& c);
  size_t pairCount() const { return touches_.size(); }

 private:
  struct RawPoint {
    Collider* a;  // lower serial
    Collider* b;
    uint64_t sa, sb;
    uint32_t seq;
    Vec3 point;
    Vec3 normal;  // from b towards a
    float separation;
  };
  struct Touch {
    Collider* a;
    Collider* b;
    uint64_t sa, sb;
    uint32_t first, count;  // points in raw_ (this step only)
    bool trigger;
  };
  enum class Kind : uint8_t { CollisionEnter, CollisionExit, TriggerEnter, TriggerStay, TriggerExit };
  struct Message {
    Kind kind;
    Collider* a;
    Collider* b;
    uint32_t genA, genB;
    uint32_t first, count;
  };
  bool Valid(const Message& m) const;
  void Send(const Message& m, bool toA);

  std::vector<RawPoint> raw_;
  std::vector<Touch> touches_;  // sorted by (sa, sb)
  std::vector<Touch> next_;
  std::vector<Message> messages_;
  std::vector<Behaviour*> receivers_;
  std::vector<ContactPoint> points_;
};

}  // namespace engine
