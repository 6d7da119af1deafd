/*
 * Drives particle systems through whole engine frames, or directly through Emit and Simulate, and
 * checks how many particles live and where they are. The helper makes a system that emits nothing
 * by itself, and each test then sets the rate, bursts or shape it is about. Emitting and playing
 * are separate states: a system can have stopped emitting and still be playing until its last
 * particle dies. Timing depends on the fixed step of 1/60 s.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystem* Add(const char* name, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    auto* p = go->AddComponent<ParticleSystem>();
    // The system already plays once it has been added. These values are set before any frame runs,
    // so the defaults have emitted nothing by then.
    p->rateOverTime = 0;
    p->startLifetime = MinMax(1.0f);
    return p;
  }
  void Run(float seconds) {
    // Adding a half rounds to the nearest frame, so a product just under a whole number does not
    // lose one: 0.6 s gives 36 frames.
    const int frames = int(seconds * 60 + 0.5f);
    for (int i = 0; i < frames; ++i) engine_.Frame(1.0 / 60.0);
  }
  Engine engine_{1};
};

TEST_F(ParticleSystemTest, BurstThenLifetimeThenNotPlaying) {
  ParticleSystem* p = Add("burst");
  p->bursts = {{0, 12}};
  p->duration = 0.5f;
  EXPECT_TRUE(p->isPlaying()) << "plays when enabled";
  engine_.Frame(1.0 / 60.0);
  EXPECT_EQ(p->particleCount(), 12);
  // With the frame before, 37 frames or about 0.62 s have passed: beyond the 0.5 s cycle but short
  // of the 1 s lifetime. The next 30 bring it to about 1.12 s, when the particles are gone.
  Run(0.6f);
  EXPECT_FALSE(p->isEmitting()) << "a cycle of 0.5 s without loop ends";
  EXPECT_TRUE(p->isPlaying()) << "until its particles are gone";
  EXPECT_EQ(p->particleCount(), 12);
  Run(0.5f);
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_FALSE(p->IsAlive());
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsEvenly) {
  ParticleSystem* p = Add("rate");
  p->duration = 10;
  p->rateOverTime = 30;
  // A lifetime far beyond the run makes the live count equal to the number emitted.
  p->startLifetime = MinMax(100.0f);
  p->Play();
  Run(1.0f);
  EXPECT_NEAR(p->particleCount(), 30, 1);
}

TEST_F(ParticleSystemTest, LoopRepeatsBurstsEachCycle) {
  ParticleSystem* p = Add("loop");
  p->loop = true;
  p->duration = 0.5f;
  p->bursts = {{0.25f, 5}};
  p->startLifetime = MinMax(100.0f);
  p->Play();
  Run(1.4f);  // bursts at 0.25, 0.75, 1.25
  // Three bursts of 5. The next would come at 1.75 s, after the run has ended.
  EXPECT_EQ(p->particleCount(), 15);
  EXPECT_TRUE(p->isEmitting());
}

TEST_F(ParticleSystemTest, StopWithChildrenStopsEmittingButKeepsParticles) {
  ParticleSystem* parent = Add("parent");
  ParticleSystem* child = Add("child", &parent->transform());
  for (ParticleSystem* p : {parent, child}) {
    p->duration = 10;
    p->rateOverTime = 60;
    p->startLifetime = MinMax(100.0f);
  }
  Run(0.5f);
  const int alive = child->particleCount();
  ASSERT_GT(alive, 20);
  // Called without arguments, Stop reaches the children too and leaves the living particles alone.
  // Clearing them has to be asked for, as below.
  parent->Stop();
  Run(0.5f);
  EXPECT_FALSE(child->isEmitting());
  EXPECT_FALSE(parent->isEmitting());
  EXPECT_EQ(child->particleCount(), alive);
  EXPECT_TRUE(child->IsAlive());

  parent->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(child->particleCount(), 0);
  EXPECT_EQ(parent->particleCount(), 0);
}

TEST_F(ParticleSystemTest, StopWithoutChildrenLeavesThemEmitting) {
  ParticleSystem* parent = Add("parent");
  ParticleSystem* child = Add("child", &parent->transform());
  child->duration = 10;
  parent->Stop(false);
  // The child's rate is 0, so emitting here means that its cycle is still running, not that
  // particles appear.
  EXPECT_TRUE(child->isEmitting());
}

TEST_F(ParticleSystemTest, ClearAndReplayEmitsTheBurstAgain) {
  ParticleSystem* p = Add("coin burst");
  p->playOnAwake = false;
  p->bursts = {{0, 8}};
  p->startLifetime = MinMax(100.0f);
  // playOnAwake is changed after the component was added and already playing, so the system has to
  // be stopped by hand.
  p->Stop();
  p->Play();
  engine_.Frame(1.0 / 60.0);
  EXPECT_EQ(p->particleCount(), 8);
  p->Clear();
  EXPECT_EQ(p->particleCount(), 0);
  // Play after Clear brings the burst at time 0 again. The count is 8, not the 16 it would be if
  // Clear had kept the old ones.
  p->Play();
  engine_.Frame(1.0 / 60.0);
  EXPECT_EQ(p->particleCount(), 8);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
  ParticleSystem* p = Add("cap");
  p->maxParticles = 5;
  // Emit adds particles at once, without a frame, and the cap still applies.
  p->Emit(20);
  EXPECT_EQ(p->particleCount(), 5);
}

TEST_F(ParticleSystemTest, ParticlesMoveWithSpeedAndGravityInWorldSpace) {
  ParticleSystem* p = Add("fountain");
  p->playOnAwake = false;
  p->Stop();
  p->shape = ParticleSystem::Shape::Cone;
  // No angle and no radius reduce the cone to a single line from the emitter, so the particle's
  // path is known exactly.
  p->coneAngle = 0;
  p->shapeRadius = 0;
  p->startSpeed = MinMax(2.0f);
  p->gravityModifier = 1;
  p->transform().SetLocalPosition({3, 0, 0});
  p->Emit(1);
  // Half a second at 2 units/s gives z = 1. Under 9.81 units/s² the fall would be about 1.23, but
  // its exact value depends on the stepping, so y is just bounded.
  p->Simulate(0.5f);
  ASSERT_EQ(p->particleCount(), 1);
  const ParticleSystem::Particle& q = p->particles()[0];
  EXPECT_NEAR(q.position.x, 3, 1e-4f);
  EXPECT_NEAR(q.position.z, 1, 1e-4f) << "along the object's +z at 2 units/s";
  EXPECT_LT(q.position.y, -1);
  // World space: moving the emitter later leaves the particle where it is.
  p->transform().SetLocalPosition({100, 0, 0});
  EXPECT_NEAR(p->particles()[0].position.x, 3, 1e-4f);
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
  ParticleSystem* a = Add("a");
  ParticleSystem* b = Add("b");
  for (ParticleSystem* p : {a, b}) {
    // Seeding has to come before Emit. The velocities are then compared exactly, since equal seeds
    // and settings must draw equal random numbers.
    p->Seed(42);
    p->shape = ParticleSystem::Shape::Sphere;
    p->startSpeed = MinMax(1.0f, 3.0f);
    p->Emit(10);
  }
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a->particles()[size_t(i)].velocity, b->particles()[size_t(i)].velocity);
}

}  // namespace
}  // namespace engine
