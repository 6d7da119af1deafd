#pragma once
// A small physics scene built in code on a real engine, stepped one fixed step per frame.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace engine::test {

/// Writes every contact message it receives as "receiver Hook other" into a shared log.
class ContactLog : public Behaviour {
 public:
  std::vector<std::string>* log = nullptr;
  std::function<void(const std::string& hook, Collider& other)> onContact;
  Collision lastEnter;                   // copied out of the call
  std::vector<ContactPoint> lastPoints;  // the contacts of lastEnter

  void OnCollisionEnter(const Collision& c) override {
    lastEnter = c;
    lastPoints.assign(c.contacts.begin(), c.contacts.end());
    lastEnter.contacts = {};
    Note("CollisionEnter", *c.collider);
  }
  void OnCollisionExit(const Collision& c) override { Note("CollisionExit", *c.collider); }
  void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
  void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
  void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }

 private:
  void Note(const std::string& hook, Collider& other) {
    if (log) log->push_back(gameObject().name() + " " + hook + " " + other.gameObject().name());
    if (onContact) onContact(hook, other);
  }
};

class PhysicsScene {
 public:
  PhysicsScene() : world(PhysicsWorld::Install(engine)) {}

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Frame(1.0 / 60.0);
  }
  /// Log lines since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }

  GameObject* Object(const std::string& name, const Vec3& position, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetPosition(position);
    return go;
  }
  /// A box collider (no body) with a contact log.
  BoxCollider* Box(const std::string& name, const Vec3& position, const Vec3& size, bool trigger = false,
                   Transform* parent = nullptr) {
    GameObject* go = Object(name, position, parent);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    Listen(*go);
    return box;
  }
  /// A dynamic ball of radius 0.5 with a contact log.
  Rigidbody* Ball(const std::string& name, const Vec3& position, bool gravity = true) {
    GameObject* go = Object(name, position);
    go->AddComponent<SphereCollider>();
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetUseGravity(gravity);
    Listen(*go);
    return rb;
  }
  ContactLog* Listen(GameObject& go) {
    if (auto* existing = go.GetComponent<ContactLog>()) return existing;
    auto* l = go.AddComponent<ContactLog>();
    l->log = &log;
    return l;
  }

  Engine engine;
  PhysicsWorld& world;
  std::vector<std::string> log;
};

}  // namespace engine::test
