/*
 * Checks how a dynamic body answers to forces, drag, gravity, constraints and writes from code.
 * Nearly every test builds a fresh scene with a ball in it, sets the ball up, steps a known number
 * of frames and compares position, velocity or rotation with values worked out by hand. A step is
 * 1/60 s, so frame counts turn straight into seconds. Gravity is switched off wherever only the
 * tested influence may move the ball, and nothing carries over between tests or table rows, since
 * each has its own scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/physics/PhysicsScene.hpp"

namespace engine::test {
namespace {

using RC = RigidbodyConstraints;

// Writes a velocity every physics step, as the racers' movement code does.
class VelocityWriter : public Behaviour {
 public:
  Rigidbody* body = nullptr;
  Vec3 velocity{0};
  void FixedUpdate() override { body->SetVelocity(velocity); }
};

TEST(RigidbodyConstraints, FrozenAxesStayFrozenUnderWritesForcesAndGravity) {
  struct Case {
    const char* name;
    // A bit mask: 2, 4 and 8 freeze position x, y and z, while 16, 32 and 64 freeze rotation x, y
    // and z, which add up to 126 for all six.
    int constraints;
    bool pos[3];  // frozen position axes
    bool rot[3];  // frozen rotation axes
  };
  const Case cases[] = {
      {"none", 0, {false, false, false}, {false, false, false}},
      {"position x", 2, {true, false, false}, {false, false, false}},
      {"position y", 4, {false, true, false}, {false, false, false}},
      {"position z", 8, {false, false, true}, {false, false, false}},
      {"rotation x", 16, {false, false, false}, {true, false, false}},
      {"rotation y", 32, {false, false, false}, {false, true, false}},
      {"rotation z", 64, {false, false, false}, {false, false, true}},
      {"all position", 14, {true, true, true}, {false, false, false}},
      {"all rotation", 112, {false, false, false}, {true, true, true}},
      {"all", 126, {true, true, true}, {true, true, true}},
      {"flight set (-11): y and rotations", -11, {false, true, false}, {true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene s;
    Rigidbody* rb = s.Ball("ball", {1, 2, 3});
    rb->SetConstraints(c.constraints);
    // Bits outside the six axes are dropped on the way in. For -11, whose low seven bits are
    // 1110101, the mask 126 leaves 116 = 64 + 32 + 16 + 4: all rotations and position y.
    EXPECT_EQ(c.constraints & RC::kFreezeAll, rb->constraints());
    rb->SetVelocity({1, 2, 3});
    rb->SetAngularVelocity({1, 2, 3});
    rb->AddForce({5, 5, 5}, ForceMode::Impulse);
    // The writer sets all three axes again in every step, so a constraint applied only once, when
    // it was set or when the impulse arrived, would not be enough.
    auto* writer = rb->gameObject().AddComponent<VelocityWriter>();
    writer->body = rb;
    writer->velocity = {4, 4, 4};
    const Quat startRotation = rb->transform().rotation();
    s.Step(10);
    const Vec3 p = rb->transform().position();
    const Vec3 v = rb->velocity();
    const Vec3 w = rb->angularVelocity();
    const Vec3 start(1, 2, 3);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      if (c.pos[i]) {
        // Exact on purpose: a frozen axis may not drift even by rounding. A free one covers about
        // 4 / 60 * 10 = 0.67 units, well above the 0.2 asked for below.
        EXPECT_EQ(start[i], p[i]);
        EXPECT_EQ(0.0f, v[i]);
      } else {
        EXPECT_GT(std::abs(p[i] - start[i]), 0.2f);
      }
      if (c.rot[i]) {
        EXPECT_EQ(0.0f, w[i]);
      } else {
        EXPECT_NE(0.0f, w[i]);
      }
    }
    if (c.rot[0] && c.rot[1] && c.rot[2]) {
      // A quaternion and its negative are the same rotation, so the sign of the dot product is
      // dropped; 1 means the ball did not turn.
      EXPECT_NEAR(1.0f, std::abs(glm::dot(startRotation, rb->transform().rotation())), 1e-6f);
    }
  }
}

TEST(RigidbodyConstraints, ChangedMidFlightHoldTheAxisFromThen) {
  PhysicsScene s;
  Rigidbody* rb = s.Ball("ball", {0, 10, 0});
  s.Step(30);
  ASSERT_LT(rb->velocity().y, -3.0f);
  rb->SetConstraints(RC::kFreezePositionY);
  // Freezing stops the fall at once, with no step in between. That is why y, read next, is the
  // height to be held, and why the later release starts from rest: half a second of falling then
  // covers about 1.27 units.
  EXPECT_EQ(0.0f, rb->velocity().y);
  const float y = rb->transform().position().y;
  s.Step(30);
  EXPECT_EQ(y, rb->transform().position().y);
  rb->SetConstraints(RC::kNone);
  s.Step(30);
  EXPECT_LT(rb->transform().position().y, y - 1.0f);
}

TEST(RigidbodyForces, EachModeChangesVelocityAsItSays) {
  const float dt = 1.0f / 60;
  struct Case {
    const char* name;
    ForceMode mode;
    float expected;  // velocity change along x after one step, mass 2, push 4
  };
  // Mass divides only the force and the impulse; step length scales only the force and the
  // acceleration. The changes are thus 0.033, 0.067, 2 and 4, on top of the starting speed of 1.
  const Case cases[] = {
      {"force", ForceMode::Force, 4.0f / 2 * dt},
      {"acceleration", ForceMode::Acceleration, 4.0f * dt},
      {"impulse", ForceMode::Impulse, 4.0f / 2},
      {"velocity change", ForceMode::VelocityChange, 4.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene s;
    Rigidbody* rb = s.Ball("ball", {0, 0, 0}, false);
    rb->SetMass(2);
    rb->SetVelocity({1, 0, 0});
    rb->AddForce({4, 0, 0}, c.mode);
    s.Step();
    EXPECT_NEAR(1.0f + c.expected, rb->velocity().x, 1e-5f);
    s.Step();  // a force lasts one step
    EXPECT_NEAR(1.0f + c.expected, rb->velocity().x, 1e-5f);
  }
}

TEST(RigidbodyForces, TorqueModesSpinTheBody) {
  PhysicsScene s;
  Rigidbody* rb = s.Ball("ball", {0, 0, 0}, false);
  rb->SetAngularDrag(0);
  rb->AddTorque({0, 3, 0}, ForceMode::VelocityChange);
  s.Step();
  EXPECT_NEAR(3.0f, rb->angularVelocity().y, 1e-5f);
  rb->SetKinematic(true);
  rb->AddTorque({0, 3, 0}, ForceMode::VelocityChange);  // ignored
  rb->AddForce({3, 0, 0}, ForceMode::VelocityChange);
  s.Step();
  EXPECT_NEAR(0.0f, rb->transform().position().x, 1e-6f);
}

TEST(RigidbodyDrag, DividesVelocityEachStep) {
  const float dt = 1.0f / 60;
  for (float drag : {0.0f, 1.0f, 10.0f}) {
    SCOPED_TRACE(drag);
    PhysicsScene s;
    Rigidbody* rb = s.Ball("ball", {0, 0, 0}, false);
    rb->SetDrag(drag);
    rb->SetVelocity({0, 0, 6});
    s.Step();
    // The divisor form matters: at drag 10 it gives 6 / 1.1667 = 5.143, where multiplying by 1 -
    // drag * dt would give 5.0.
    EXPECT_NEAR(6.0f / (1 + drag * dt), rb->velocity().z, 1e-4f);
  }
}

TEST(RigidbodyGravity, FollowsTheWorldSettingAndTheBodyFlag) {
  PhysicsScene s;
  EXPECT_EQ(Vec3(0, -9.81f, 0), s.world.gravity());
  Rigidbody* falling = s.Ball("falling", {0, 100, 0});
  Rigidbody* floating = s.Ball("floating", {5, 100, 0}, false);
  s.world.SetGravity({0, -20, 0});
  s.Step(60);
  EXPECT_NEAR(-20.0f, falling->velocity().y, 0.05f);
  EXPECT_EQ(0.0f, floating->velocity().y);
  // The flag counts from the next step on, with the world's current setting: half a second at 20
  // gives -10.
  floating->SetUseGravity(true);
  s.Step(30);
  EXPECT_NEAR(-10.0f, floating->velocity().y, 0.05f);
  EXPECT_FALSE(floating->isKinematic());
}

TEST(RigidbodyPlacement, CodeTeleportsADynamicBodyAndKeepsItsVelocity) {
  PhysicsScene s;
  Rigidbody* rb = s.Ball("ball", {0, 0, 0}, false);
  rb->SetVelocity({0, 0, 6});
  s.Step(5);
  // This throws away the 0.5 units already travelled along z, so the single step that follows ends
  // at 6 / 60 = 0.1.
  rb->transform().SetPosition({10, 3, 0});
  rb->transform().SetEulerAngles({0, 45, 0});
  s.Step();
  EXPECT_NEAR(10.0f, rb->transform().position().x, 1e-5f);
  EXPECT_NEAR(0.1f, rb->transform().position().z, 1e-5f);
  EXPECT_NEAR(6.0f, rb->velocity().z, 1e-5f);
  EXPECT_NEAR(45.0f, rb->transform().eulerAngles().y, 1e-3f);
}

TEST(RigidbodyPlacement, SpinWritesRotationBack) {
  PhysicsScene s;
  Rigidbody* rb = s.Ball("ball", {0, 0, 0}, false);
  rb->SetAngularDrag(0);
  rb->SetAngularVelocity({0, kPi, 0});  // half a turn per second
  s.Step(30);
  EXPECT_NEAR(90.0f, rb->transform().eulerAngles().y, 0.5f);
}

TEST(RigidbodyLifecycle, SwitchingKinematicAndComingBackFromInactive) {
  PhysicsScene s;
  Rigidbody* rb = s.Ball("ball", {0, 10, 0});
  rb->SetKinematic(true);
  s.Step(30);
  EXPECT_EQ(10.0f, rb->transform().position().y);
  rb->SetKinematic(false);
  s.Step(30);
  EXPECT_LT(rb->transform().position().y, 9.0f);
  // A body taken out of the world comes back at rest.
  rb->gameObject().SetActive(false);
  rb->gameObject().SetActive(true);
  EXPECT_EQ(Vec3(0), rb->velocity());
  const float y = rb->transform().position().y;
  s.Step();
  // One step from rest gains 9.81 / 60 of speed and moves by 1/60 of that, about 0.0027. Had the
  // earlier fall's speed survived, the drop would be some 0.08.
  EXPECT_NEAR(y - 9.81f / 3600, rb->transform().position().y, 1e-4f);
}

}  // namespace
}  // namespace engine::test
