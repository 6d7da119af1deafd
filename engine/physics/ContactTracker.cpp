#include "engine/physics/ContactTracker.hpp"

#include <algorithm>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BulletWorld.hpp"

namespace engine {

namespace {

bool KeyLess(uint64_t a1, uint64_t b1, uint64_t a2, uint64_t b2) { return a1 < a2 || (a1 == a2 && b1 < b2); }

// An object on its way out (its own Destroy or an ancestor's) hears no more contacts.
bool Leaving(const Collider& c) {
  if (c.destroyRequested()) return true;
  for (const Transform* t = &c.transform(); t; t = t->parent())
    if (t->gameObject().destroyRequested()) return true;
  return false;
}

}  // namespace

// Reads every manifold of the step: points within kContactDistance make the pair touch.
// Pairs are kept sorted by the colliders' creation order, so messages come in a stable order
// whatever order Bullet found them in.
void ContactTracker::Collect(BulletWorld& world, btCollisionDispatcher& dispatcher) {
  raw_.clear();
  next_.clear();
  messages_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int n = m->getNumContacts();
    for (int j = 0; j < n; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      if (pt.getDistance() > PhysicsWorld::kContactDistance) continue;
      Collider* c0 = BulletWorld::ColliderOf(m->getBody0(), pt.m_index0);
      Collider* c1 = BulletWorld::ColliderOf(m->getBody1(), pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      // Bodies filter by all their colliders' layers at once; each pair of colliders obeys
      // the matrix on its own.
      if (!world.LayersCollide(c0->proxy_->layer, c1->proxy_->layer)) continue;
      RawPoint r;
      const bool swap = c1->serial() < c0->serial();
      r.a = swap ? c1 : c0;
      r.b = swap ? c0 : c1;
      r.sa = r.a->serial();
      r.sb = r.b->serial();
      r.seq = static_cast<uint32_t>(raw_.size());
      r.point = ToVec3((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * btScalar(0.5));
      const Vec3 normalOnB = ToVec3(pt.m_normalWorldOnB);  // from body1 towards body0
      r.normal = swap ? -normalOnB : normalOnB;
      r.separation = pt.getDistance();
      raw_.push_back(r);
    }
  }
  std::sort(raw_.begin(), raw_.end(), [](const RawPoint& x, const RawPoint& y) {
    if (x.sa != y.sa) return x.sa < y.sa;
    if (x.sb != y.sb) return x.sb < y.sb;
    return x.seq < y.seq;
  });
  for (size_t i = 0; i < raw_.size();) {
    size_t j = i + 1;
    while (j < raw_.size() && raw_[j].sa == raw_[i].sa && raw_[j].sb == raw_[i].sb) ++j;
    const RawPoint& r = raw_[i];
    next_.push_back({r.a, r.b, r.sa, r.sb, static_cast<uint32_t>(i), static_cast<uint32_t>(j - i),
                     r.a->proxy_->trigger || r.b->proxy_->trigger});
    i = j;
  }

  // Compare with the previous step: new pairs enter, kept trigger pairs stay, lost pairs exit.
  size_t o = 0, n = 0;
  auto queue = [&](Kind k, const Touch& t, bool withPoints) {
    messages_.push_back({k, t.a, t.b, t.a->generation_, t.b->generation_, withPoints ? t.first : 0u,
                         withPoints ? t.count : 0u});
  };
  while (o < touches_.size() || n < next_.size()) {
    if (n == next_.size() || (o < touches_.size() && KeyLess(touches_[o].sa, touches_[o].sb, next_[n].sa, next_[n].sb))) {
      const Touch& t = touches_[o++];
      queue(t.trigger ? Kind::TriggerExit : Kind::CollisionExit, t, false);
    } else if (o == touches_.size() || KeyLess(next_[n].sa, next_[n].sb, touches_[o].sa, touches_[o].sb)) {
      const Touch& t = next_[n++];
      queue(t.trigger ? Kind::TriggerEnter : Kind::CollisionEnter, t, true);
    } else {
      const Touch& t = next_[n++];
      ++o;
      if (t.trigger) queue(Kind::TriggerStay, t, false);
    }
  }
  touches_.swap(next_);
}

void ContactTracker::Forget(const Collider& c) {
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [&](const Touch& t) { return t.a == &c || t.b == &c; }),
                 touches_.end());
}

bool ContactTracker::Valid(const Message& m) const {
  return m.a->slot_ >= 0 && m.b->slot_ >= 0 && m.a->generation_ == m.genA && m.b->generation_ == m.genB &&
         !Leaving(*m.a) && !Leaving(*m.b);
}

void ContactTracker::Deliver() {
  for (size_t i = 0; i < messages_.size(); ++i) {
    const Message m = messages_[i];
    if (!Valid(m)) continue;
    Send(m, true);
    if (!Valid(m)) continue;
    Send(m, false);
  }
  messages_.clear();
}

// Hands one side of a message to the behaviours of the collider's object, then of its body's
// object. Each call may change the world, so the message is checked again before each.
void ContactTracker::Send(const Message& m, bool toA) {
  Collider* self = toA ? m.a : m.b;
  Collider* other = toA ? m.b : m.a;
  receivers_.clear();
  auto gather = [&](const GameObject& go) {
    for (const auto& comp : go.components())
      if (Behaviour* b = comp->AsBehaviour()) receivers_.push_back(b);
  };
  gather(self->gameObject());
  if (self->owner_ && &self->owner_->gameObject() != &self->gameObject()) gather(self->owner_->gameObject());
  if (receivers_.empty()) return;

  Collision record;
  const bool collision = m.kind == Kind::CollisionEnter || m.kind == Kind::CollisionExit;
  if (collision) {
    points_.clear();
    for (uint32_t k = m.first; k < m.first + m.count; ++k) {
      const RawPoint& r = raw_[k];
      points_.push_back({r.point, toA ? r.normal : -r.normal, r.separation, self, other});
    }
    record.collider = other;
    record.gameObject = &other->gameObject();
    record.rigidbody = other->owner_;
    // On enter, the speeds that met (the step's solver has already stopped them since).
    const bool before = m.kind == Kind::CollisionEnter;
    record.relativeVelocity = BulletWorld::VelocityOf(*other, before) - BulletWorld::VelocityOf(*self, before);
    record.contacts = std::span<const ContactPoint>(points_.data(), points_.size());
  }
  for (size_t i = 0; i < receivers_.size(); ++i) {
    if (!Valid(m)) return;
    Behaviour* b = receivers_[i];
    if (!b->isActiveAndEnabled() || b->destroyRequested()) continue;
    switch (m.kind) {
      case Kind::CollisionEnter: b->OnCollisionEnter(record); break;
      case Kind::CollisionExit: b->OnCollisionExit(record); break;
      case Kind::TriggerEnter: b->OnTriggerEnter(*other); break;
      case Kind::TriggerStay: b->OnTriggerStay(*other); break;
      case Kind::TriggerExit: b->OnTriggerExit(*other); break;
    }
  }
}

}  // namespace engine
