#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Scene.hpp"
#include "tests/engine/physics/PhysicsScene.hpp"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

int Count(const Lines& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

class ContactTest : public ::testing::Test {
 protected:
  // A 10 x 10 slab whose top is at y = 0.
  BoxCollider* Plane(const std::string& name = "plane") { return s.Box(name, {0, -0.5f, 0}, {10, 1, 10}); }
  PhysicsScene s;
};

TEST_F(ContactTest, BallLandsOnceAndLeavesWhenItRollsOff) {
  Plane();
  Rigidbody* ball = s.Ball("ball", {0, 1.0f, 0});
  s.Step(60);
  Lines landed = s.Take();
  // The plane is the older collider: its side hears first.
  EXPECT_EQ(Lines({"plane CollisionEnter ball", "ball CollisionEnter plane"}), landed);

  s.Step(30);  // resting: no repeats
  EXPECT_TRUE(s.Take().empty());

  ball->SetVelocity({12, 0, 0});
  s.Step(90);
  Lines left = s.Take();
  EXPECT_EQ(1, Count(left, "ball CollisionExit plane"));
  EXPECT_EQ(1, Count(left, "plane CollisionExit ball"));
  EXPECT_EQ(2u, left.size());
  EXPECT_LT(ball->transform().position().y, -1.0f);
}

TEST_F(ContactTest, CollisionRecordDescribesTheImpact) {
  Plane();
  Rigidbody* ball = s.Ball("ball", {1, 2.0f, 2});
  ContactLog* log = s.Listen(ball->gameObject());
  s.Step(60);
  ASSERT_EQ(1, Count(s.Take(), "ball CollisionEnter plane"));
  const Collision& c = log->lastEnter;
  EXPECT_EQ("plane", c.gameObject->name());
  EXPECT_EQ(nullptr, c.rigidbody);
  ASSERT_FALSE(log->lastPoints.empty());
  for (const ContactPoint& p : log->lastPoints) {
    EXPECT_NEAR(1.0f, p.normal.y, 1e-3f);  // from the plane towards the ball
    EXPECT_NEAR(0.0f, p.point.y, 0.05f);
    EXPECT_NEAR(0.5f, glm::length(p.point - Vec3(1, p.point.y + 0.5f, 2)), 0.06f);
    EXPECT_LE(p.separation, PhysicsWorld::kContactDistance);
  }
  // Falling 1.5 units: about 5.4 units/s at impact; the plane rises towards the ball.
  EXPECT_GT(c.relativeVelocity.y, 4.0f);
}

TEST_F(ContactTest, TriggerReportsEnterStayEveryStepAndExit) {
  s.Box("gate", {0, 0, 3}, {2, 2, 1}, true);
  Rigidbody* ball = s.Ball("ball", {0, 0, 0}, false);
  ball->SetVelocity({0, 0, 6});
  s.Step(60);
  Lines lines = s.Take();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ("gate TriggerEnter ball", lines[0]);
  EXPECT_EQ("ball TriggerEnter gate", lines[1]);
  EXPECT_EQ("gate TriggerExit ball", lines[lines.size() - 2]);
  EXPECT_EQ("ball TriggerExit gate", lines[lines.size() - 1]);
  // The ball is inside while its centre is within 1 unit of the gate's: 2 units at 6 units/s.
  const int stays = Count(lines, "ball TriggerStay gate");
  EXPECT_EQ(stays, Count(lines, "gate TriggerStay ball"));
  EXPECT_NEAR(20, stays, 2);
  EXPECT_EQ(static_cast<size_t>(4 + 2 * stays), lines.size());
  // A trigger gives no contact response.
  EXPECT_NEAR(6.0f, ball->velocity().z, 1e-4f);
}

// Which pairs meet: a body is needed on one side, and a solid pair needs a dynamic body.
TEST(ContactPairs, NeedABodyOnOneSide) {
  struct Case {
    const char* name;
    bool innerTrigger;
    const char* innerBody;  // "", "kinematic" or "dynamic"
    bool outerTrigger;
    const char* expected;   // what the inner object hears on its first step, or ""
  };
  const Case cases[] = {
      {"static trigger in static trigger", true, "", true, ""},
      {"static solid in static trigger", false, "", true, ""},
      {"kinematic trigger in static trigger", true, "kinematic", true, "inner TriggerEnter outer"},
      {"kinematic solid in static trigger", false, "kinematic", true, "inner TriggerEnter outer"},
      {"kinematic trigger in static solid", true, "kinematic", false, "inner TriggerEnter outer"},
      {"kinematic solid in static solid", false, "kinematic", false, ""},
      {"dynamic solid in static solid", false, "dynamic", false, "inner CollisionEnter outer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene scene;
    scene.Box("outer", {0, 0, 0}, {10, 10, 10}, c.outerTrigger);
    BoxCollider* inner = scene.Box("inner", {0, 0, 0}, {1, 1, 1}, c.innerTrigger);
    if (std::string(c.innerBody) != "") {
      auto* rb = inner->gameObject().AddComponent<Rigidbody>();
      rb->SetKinematic(std::string(c.innerBody) == "kinematic");
      rb->SetUseGravity(false);
    }
    scene.Step();
    Lines lines = scene.Take();
    if (std::string(c.expected).empty()) {
      EXPECT_TRUE(lines.empty()) << (lines.empty() ? "" : lines[0]);
    } else {
      EXPECT_EQ(1, Count(lines, c.expected));
    }
    scene.Step();
    Lines second = scene.Take();
    const bool trigger = c.innerTrigger || c.outerTrigger;
    if (trigger && !std::string(c.expected).empty()) {
      EXPECT_EQ(Lines({"outer TriggerStay inner", "inner TriggerStay outer"}), second);
    } else {
      EXPECT_TRUE(second.empty());
    }
  }
}

TEST_F(ContactTest, BodyCollidersNeverMeetEachOther) {
  Rigidbody* ball = s.Ball("ball", {0, 5, 0}, false);
  auto* vision = s.Box("vision", {0, 5, 1}, {1, 1, 3}, true, &ball->transform());
  s.Step(3);
  EXPECT_TRUE(s.Take().empty());
  EXPECT_EQ(ball, vision->attachedRigidbody());
}

TEST_F(ContactTest, ChildColliderMessagesReachItsObjectAndTheBodyObject) {
  Plane();
  GameObject* racer = s.Object("racer", {0, 1, 0});
  auto* rb = racer->AddComponent<Rigidbody>();
  rb->SetConstraints(RigidbodyConstraints::kFreezeRotation);
  s.Listen(*racer);
  for (float x : {-1.0f, 1.0f}) {
    GameObject* wheel = s.Object(x < 0 ? "left" : "right", {x, 1, 0}, &racer->transform());
    wheel->AddComponent<SphereCollider>();
    s.Listen(*wheel);
  }
  s.Step(60);
  Lines lines = s.Take();
  EXPECT_EQ(Lines({"plane CollisionEnter left", "left CollisionEnter plane", "racer CollisionEnter plane",
                   "plane CollisionEnter right", "right CollisionEnter plane", "racer CollisionEnter plane"}),
            lines);
  auto* planeLog = s.engine.scene().Find("plane")->GetComponent<ContactLog>();
  EXPECT_EQ(rb, planeLog->lastEnter.rigidbody);
  EXPECT_EQ("right", planeLog->lastEnter.gameObject->name());
  // The body carries both wheels: it rests level on the plane.
  EXPECT_NEAR(0.5f, racer->transform().position().y, 0.05f);
}

// A bot's look-ahead box: a trigger on the moving body that grows each frame until it reaches
// an obstacle's trigger; the bot object hears it too.
TEST_F(ContactTest, GrowingTriggerOnABodyMeetsAStaticTrigger) {
  s.Box("obstacle", {0, 0, 8}, {1, 1, 1}, true);
  Rigidbody* bot = s.Ball("bot", {0, 0, 0}, false);
  BoxCollider* vision = s.Box("vision", {0, 0, 0}, {1, 1, 1}, true, &bot->transform());
  bot->SetVelocity({0, 0, 1});
  float depth = 1;
  int frames = 0;
  while (s.log.empty() && frames < 120) {
    depth += 0.1f;
    vision->SetSize({1, 1, depth});
    vision->SetCenter({0, 0, depth / 2});
    s.Step();
    ++frames;
  }
  Lines lines = s.Take();
  EXPECT_EQ(Lines({"obstacle TriggerEnter vision", "vision TriggerEnter obstacle", "bot TriggerEnter obstacle"}), lines);
  // It reached when bot z + depth passed the obstacle's near face at 7.5.
  EXPECT_NEAR(7.5f, bot->transform().position().z + depth, 0.15f);
}

// A collider switched off, or whose object goes inactive, ends its contacts silently; back on,
// it enters afresh.
TEST(ContactSwitches, DisabledOrDeactivatedMidContactEndsWithoutExit) {
  struct Case {
    const char* name;
    std::function<void(Rigidbody& ball, BoxCollider& plane, bool on)> set;
  };
  const Case cases[] = {
      {"ball collider disabled", [](Rigidbody& b, BoxCollider&, bool on) { b.gameObject().GetComponent<SphereCollider>()->SetEnabled(on); }},
      {"ball object deactivated", [](Rigidbody& b, BoxCollider&, bool on) { b.gameObject().SetActive(on); }},
      {"plane collider disabled", [](Rigidbody&, BoxCollider& p, bool on) { p.SetEnabled(on); }},
      {"plane object deactivated", [](Rigidbody&, BoxCollider& p, bool on) { p.gameObject().SetActive(on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene scene;
    BoxCollider* plane = scene.Box("plane", {0, -0.5f, 0}, {10, 1, 10});
    // A trigger around the ball too, so trigger pairs are covered by the same switch.
    scene.Box("zone", {0, 0, 0}, {4, 4, 4}, true);
    Rigidbody* ball = scene.Ball("ball", {0, 0.5f, 0});
    scene.Step(10);
    ASSERT_EQ(1, Count(scene.Take(), "ball CollisionEnter plane"));
    c.set(*ball, *plane, false);
    scene.Step(10);
    for (const std::string& line : scene.Take()) {
      EXPECT_EQ(std::string::npos, line.find("Exit")) << line;
      EXPECT_EQ(std::string::npos, line.find("Enter")) << line;
    }
    ball->transform().SetPosition({0, 0.5f, 0});
    c.set(*ball, *plane, true);
    scene.Step(10);
    Lines back = scene.Take();
    EXPECT_EQ(1, Count(back, "ball CollisionEnter plane"));
    EXPECT_EQ(0, Count(back, "ball CollisionExit plane"));
  }
}

TEST_F(ContactTest, HandlerDestroyingItsObjectHearsNothingMore) {
  Plane();
  Rigidbody* doomed = s.Ball("doomed", {0, 0.5f, 0});  // resting on the plane from the start
  s.Box("zone", {0, 0.5f, 0}, {2, 2, 2}, true);        // and inside a trigger
  s.Listen(doomed->gameObject())->onContact = [&](const std::string& hook, Collider&) {
    if (hook == "CollisionEnter") s.engine.scene().Destroy(&doomed->gameObject());
  };
  s.Step();
  Lines lines = s.Take();
  // The plane pair comes first (the plane is older); the zone pair is dropped.
  EXPECT_EQ(Lines({"plane CollisionEnter doomed", "doomed CollisionEnter plane"}), lines);
  EXPECT_EQ(nullptr, s.engine.scene().Find("doomed"));
  s.Step(5);
  EXPECT_TRUE(s.Take().empty());
}

TEST_F(ContactTest, HandlerMayDisableMoveAndResizeWhatItTouches) {
  BoxCollider* plane = Plane();
  BoxCollider* pad = s.Box("pad", {3, 0.5f, 0}, {1, 1, 1}, true);
  Rigidbody* thrown = s.Ball("thrown", {3, 1, 0});
  Rigidbody* first = s.Ball("first", {-3, 3, 0});
  Rigidbody* second = s.Ball("second", {-3, 3, 3});  // lands in the same step as `first`
  s.Listen(pad->gameObject())->onContact = [&](const std::string& hook, Collider&) {
    if (hook != "TriggerEnter") return;
    pad->SetSize({3, 3, 3});
    thrown->transform().SetPosition({40, 10, 0});
  };
  s.Listen(plane->gameObject())->onContact = [&](const std::string& hook, Collider& other) {
    if (hook == "CollisionEnter" && other.gameObject().name() == "first") plane->SetEnabled(false);
  };
  s.Step(120);
  Lines lines = s.Take();
  EXPECT_EQ(1, Count(lines, "pad TriggerEnter thrown"));
  EXPECT_EQ(1, Count(lines, "thrown TriggerEnter pad"));
  EXPECT_EQ(1, Count(lines, "pad TriggerExit thrown"));  // it was thrown out: a real exit
  EXPECT_GT(thrown->transform().position().x, 30.0f);
  EXPECT_EQ(1, Count(lines, "plane CollisionEnter first"));
  EXPECT_EQ(0, Count(lines, "first CollisionEnter plane"));  // the plane was gone by then
  EXPECT_EQ(0, Count(lines, "plane CollisionEnter second"));
  EXPECT_EQ(0, Count(lines, "second CollisionEnter plane"));
  EXPECT_EQ(0, Count(lines, "plane CollisionExit first"));
  EXPECT_LT(first->transform().position().y, -1.0f);
  EXPECT_LT(second->transform().position().y, -1.0f);
}

// Tweened blocks and doors: a collider without a body, moved by code through its own
// transform or a parent's.
TEST(MovingCollider, WithoutBodyPushesABall) {
  for (bool throughParent : {false, true}) {
    SCOPED_TRACE(throughParent ? "parent moved" : "own transform moved");
    PhysicsScene s;
    s.Box("plane", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* piece = s.Object("piece", {0, 0.5f, -2});
    BoxCollider* wall = s.Box("wall", {0, 0.5f, -2}, {4, 1, 0.5f}, false, &piece->transform());
    Transform& moved = throughParent ? piece->transform() : wall->transform();
    Rigidbody* ball = s.Ball("ball", {0, 0.5f, 0});
    s.Step(10);
    s.Take();
    for (int i = 0; i < 60; ++i) {
      moved.SetPosition(moved.position() + Vec3(0, 0, 4.0f / 60));  // 4 units/s
      s.Step();
    }
    Lines lines = s.Take();
    EXPECT_EQ(1, Count(lines, "ball CollisionEnter wall"));
    const float wallFront = wall->transform().position().z + 0.25f;
    EXPECT_GT(ball->transform().position().z, wallFront + 0.4f);
    EXPECT_GT(ball->velocity().z, 2.0f);  // pushed with the wall's speed, not just shoved out
  }
}

TEST_F(ContactTest, KinematicBodyFollowsItsTransformAndPushes) {
  Plane();
  BoxCollider* paddle = s.Box("paddle", {-2, 0.5f, 0}, {0.5f, 1, 4});
  auto* rb = paddle->gameObject().AddComponent<Rigidbody>();
  rb->SetKinematic(true);
  Rigidbody* ball = s.Ball("ball", {0, 0.5f, 0});
  for (int i = 0; i < 60; ++i) {
    paddle->transform().SetPosition(paddle->transform().position() + Vec3(3.0f / 60, 0, 0));
    s.Step();
  }
  EXPECT_NEAR(1.0f, rb->position().x, 1e-4f);
  EXPECT_GT(ball->transform().position().x, 1.6f);
  EXPECT_EQ(1, Count(s.Take(), "ball CollisionEnter paddle"));
}

}  // namespace
}  // namespace engine::test
