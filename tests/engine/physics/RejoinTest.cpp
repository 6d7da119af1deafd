#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsScene.hpp"

namespace engine::test {
namespace {

// A pooled racer leaves the world (its object deactivated) and joins again elsewhere. From then
// on it must fall, roll and meet things exactly as a body made there would: nothing of its
// earlier stay (speed, spin, pending forces, contacts, sweeping state) may show.

const Vec3 kBack{6, 2, 3};   // where it joins again: above the road, inside the zone
const Vec3 kLife{-6, 1, 0};  // where it lives first: inside the pen

struct Racer {
  bool vision = false;  // a trigger box of its own, as the bots have
  bool fin = false;     // a solid child: the body's shape is a compound
};

struct Trace {
  std::vector<Vec3> positions, velocities, spins;
  std::vector<std::string> log;
};

void BuildWorld(PhysicsScene& s) {
  s.Box("road", {0, -0.5f, 0}, {40, 1, 40});
  s.Box("pen", {-6, 1, 0}, {4, 4, 4}, true);
  s.Box("zone", {6, 1, 2}, {4, 4, 8}, true);
  s.Box("wall", {6, 1, 8}, {6, 2, 1});  // the launched cases roll into it
}

Rigidbody* MakeRacer(PhysicsScene& s, const Vec3& at, const Racer& r) {
  Rigidbody* rb = s.Ball("racer", at);
  if (r.vision) {
    auto* v = rb->gameObject().AddComponent<BoxCollider>();
    v->SetTrigger(true);
    v->SetSize({1, 1, 3});
  }
  if (r.fin) s.Box("fin", at + Vec3(0, 0.7f, 0), {0.2f, 0.4f, 0.6f}, false, &rb->transform());
  return rb;
}

// Steps `frames` frames, noting where the racer is after each, and the contact messages.
Trace Record(PhysicsScene& s, Rigidbody& rb, int frames) {
  Trace t;
  for (int i = 0; i < frames; ++i) {
    s.Step();
    t.positions.push_back(rb.transform().position());
    t.velocities.push_back(rb.velocity());
    t.spins.push_back(rb.angularVelocity());
  }
  t.log = s.Take();
  return t;
}

// Bullet's broadphase tree, and so the order it finds pairs in, depends on where its nodes sit
// in memory: two worlds may solve the same contacts in another order and round differently.
// Anything left over from an earlier stay shows far above this.
constexpr float kRounding = 1e-4f;

void ExpectSame(const std::vector<Vec3>& fresh, const std::vector<Vec3>& back, const char* what) {
  ASSERT_EQ(fresh.size(), back.size());
  for (size_t i = 0; i < fresh.size(); ++i) {
    ASSERT_NEAR(fresh[i].x, back[i].x, kRounding) << what << " after step " << i + 1;
    ASSERT_NEAR(fresh[i].y, back[i].y, kRounding) << what << " after step " << i + 1;
    ASSERT_NEAR(fresh[i].z, back[i].z, kRounding) << what << " after step " << i + 1;
  }
}

TEST(Rejoin, BodyBackInTheWorldBehavesAsANewOneThere) {
  struct Case {
    const char* name;
    Racer racer;
    std::function<void(PhysicsScene&, Rigidbody&)> life;  // what it went through before leaving
    Vec3 launch{0};  // velocity given on joining (while still out, for the pooled one)
  };
  const Case cases[] = {
      {"resting on the road in the pen", {}, [](PhysicsScene& s, Rigidbody&) { s.Step(60); }},
      {"rolling and spinning", {},
       [](PhysicsScene& s, Rigidbody& rb) {
         s.Step(40);
         rb.SetVelocity({8, 0, 3});
         rb.SetAngularVelocity({0, 5, 10});
         s.Step(10);
       }},
      {"pushed in the frame it left", {},
       [](PhysicsScene& s, Rigidbody& rb) {
         s.Step(40);
         rb.AddForce({400, 0, 0});
         rb.AddTorque({0, 30, 0});
       }},
      {"fast enough to be swept", {},
       [](PhysicsScene& s, Rigidbody& rb) {
         s.Step(40);
         rb.SetVelocity({0, -20, 90});
         s.Step();
       }},
      {"kinematic for a while", {},
       [](PhysicsScene& s, Rigidbody& rb) {
         rb.SetKinematic(true);
         rb.transform().SetPosition({-6, 3, 1});
         s.Step(10);
         rb.SetKinematic(false);
         s.Step(5);
       }},
      {"with a vision trigger touching the road and the pen", {true, false},
       [](PhysicsScene& s, Rigidbody&) { s.Step(60); }},
      {"with a fin, rolled over", {false, true},
       [](PhysicsScene& s, Rigidbody& rb) {
         s.Step(30);
         rb.SetAngularVelocity({6, 0, 0});
         s.Step(20);
       }},
      {"given a velocity on joining", {true, true}, [](PhysicsScene& s, Rigidbody&) { s.Step(60); },
       {0, 2, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Trace fresh;
    {
      PhysicsScene s;
      BuildWorld(s);
      s.Step();
      Rigidbody* rb = MakeRacer(s, kBack, c.racer);
      if (c.launch != Vec3(0)) rb->SetVelocity(c.launch);
      fresh = Record(s, *rb, 120);
    }

    PhysicsScene s;
    BuildWorld(s);
    Rigidbody* rb = MakeRacer(s, kLife, c.racer);
    c.life(s, *rb);
    s.Take();
    GameObject& go = rb->gameObject();
    go.SetActive(false);
    s.Step(3);  // out of the world for a while, as pooled racers are
    go.transform().SetPosition(kBack);
    go.transform().SetRotation(Quat(1, 0, 0, 0));
    if (c.launch != Vec3(0)) rb->SetVelocity(c.launch);
    go.SetActive(true);
    EXPECT_EQ(c.launch, rb->velocity());
    EXPECT_EQ(Vec3(0), rb->angularVelocity());
    const Trace back = Record(s, *rb, 120);

    // Leaving ended its contacts without messages; the new ones are those a new body hears.
    EXPECT_EQ(fresh.log, back.log);
    EXPECT_FALSE(fresh.log.empty());
    ExpectSame(fresh.positions, back.positions, "position");
    ExpectSame(fresh.velocities, back.velocities, "velocity");
    ExpectSame(fresh.spins, back.spins, "angular velocity");
  }
}

// The same for a collider without a body that code moved (a tweened block): back in the world
// it stands still, and what lands on it meets a still block.
TEST(Rejoin, BlockBackInTheWorldIsANewOneThere) {
  struct Case {
    const char* name;
    std::function<void(PhysicsScene&, BoxCollider&)> life;
    Vec3 size{3, 0.5f, 3};  // on joining
  };
  const Case cases[] = {
      {"standing when it left", [](PhysicsScene& s, BoxCollider&) { s.Step(20); }},
      {"moved by code every step until it left",
       [](PhysicsScene& s, BoxCollider& b) {
         for (int i = 0; i < 20; ++i) {
           b.transform().SetPosition(kLife + Vec3(0.1f * static_cast<float>(i), 0, 0));
           s.Step();
         }
       }},
      {"moved, then resized while out",
       [](PhysicsScene& s, BoxCollider& b) {
         for (int i = 0; i < 20; ++i) {
           b.transform().SetPosition(kLife + Vec3(0, 0.1f * static_cast<float>(i), 0));
           s.Step();
         }
       },
       {4, 0.5f, 2}},
  };
  struct Landing {
    Trace trace;
    Vec3 ballSaw{0}, blockSaw{0};  // relative velocity in each side's enter message
  };
  const Vec3 drop = kBack + Vec3(0, 2, 0);
  auto land = [&](PhysicsScene& s, BoxCollider& block) {
    Rigidbody* ball = s.Ball("ball", drop);
    Landing l;
    l.trace = Record(s, *ball, 60);
    l.ballSaw = s.Listen(ball->gameObject())->lastEnter.relativeVelocity;
    l.blockSaw = s.Listen(block.gameObject())->lastEnter.relativeVelocity;
    return l;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Landing fresh;
    {
      PhysicsScene s;
      BuildWorld(s);
      s.Step();
      BoxCollider* block = s.Box("block", kBack, c.size);
      fresh = land(s, *block);
    }

    PhysicsScene s;
    BuildWorld(s);
    BoxCollider* block = s.Box("block", kLife, {3, 0.5f, 3});
    c.life(s, *block);
    block->gameObject().SetActive(false);
    s.Step(3);
    block->SetSize(c.size);
    block->transform().SetPosition(kBack);
    block->gameObject().SetActive(true);
    s.Take();
    const Landing back = land(s, *block);

    EXPECT_EQ(fresh.trace.log, back.trace.log);
    EXPECT_GT(fresh.ballSaw.y, 1.0f);  // it did land
    ExpectSame({fresh.ballSaw, fresh.blockSaw}, {back.ballSaw, back.blockSaw}, "impact speed");
    ExpectSame(fresh.trace.positions, back.trace.positions, "ball position");
    ExpectSame(fresh.trace.velocities, back.trace.velocities, "ball velocity");
  }
}

}  // namespace
}  // namespace engine::test
