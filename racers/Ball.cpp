/*
 * Drives the common part of a racer's life: it takes a trail and a label from the hub's pools,
 * moves them along each frame, and gives them back on release. The physics step first checks
 * whether the ball is out of the race, then applies forces and only then changes the speed.
 * Contact handlers feed that step through shared flags: isJump, isTrampolineJump and isFalling
 * pick the extra pull-downs until a plane contact clears them. Companions can be taken back by
 * their pools at any moment, so code that touches them asks OwnsTrail or OwnsInfo first.
 */
#include "racers/Ball.hpp"

#include <algorithm>
#include <cmath>

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "core/Environment.hpp"
#include "core/Race.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/TextMesh.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Color.hpp"
#include "framework/Node_Physics.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Node_Rotation.hpp"
#include "framework/Node_Scale.hpp"
#include "framework/Node_Trail.hpp"
#include "framework/Pool.hpp"
#include "framework/Sound.hpp"
#include "framework/Text.hpp"
#include "framework/Times.hpp"
#include "framework/Tweener_Color.hpp"
#include "framework/Tweener_Delay.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Move.hpp"
#include "framework/Tweener_Scale.hpp"
#include "racers/BallInfo.hpp"
#include "racers/BallTrail.hpp"
#include "track/generators/Generator.hpp"

namespace Quib::Application {

namespace {

// Offsets of the companions from the ball's centre: the trail runs on the road just ahead of
// the ball's bottom, the label sits at the ball's foot (its text floats above in the template).
constexpr float kTrailDown = 0.45f;
constexpr float kTrailAhead = 0.75f;
constexpr float kInfoDown = 0.5f;

// A pushed racer is thrown sideways by 10 and along the track by 60 units a second.
constexpr float kPushSide = 10.0f;
constexpr float kPushForward = 60.0f;
// A block contact this close to the ball's centre is a hit on its front.
constexpr float kBlockHitDistance = 0.6f;

// Pool clones live under their pool's object: effects are placed in world space.
void Place(Quib::Node* node, const engine::Vec3& position, const engine::Vec3& euler) {
  node->transform().SetPosition(position);
  node->transform().SetEulerAngles(euler);
}

// Null both without a hub and for an unset pool, so callers need a single test.
Quib::Pool* BallPool(Controller* hub, Quib::Pool* Elements::BallPools::*which) {
  return hub ? hub->elements.ball.*which : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- helpers

engine::Rigidbody* Ball::Body() const { return GetComponents().rigidBody; }

bool Ball::InGame() const { return controller && controller->state == GameState::GAME; }

// Without a camera the result is 0, which looks like a real position; CheckOutOfRace therefore
// tests for the camera itself before comparing.
float Ball::CameraZ() const {
  if (!controller || !controller->cameras.main) return 0;
  return controller->cameras.main->transform().position().z;
}

void Ball::SetConstraints(int constraints) {
  if (engine::Rigidbody* body = Body()) body->SetConstraints(constraints);
}

bool Ball::Unloading() const { return gameObject().destroyRequested(); }

// A live reference is not enough: the clone may have been released (create is false) or handed to
// another ball (owner differs).
bool Ball::OwnsTrail() const {
  BallTrail* t = trail.get();
  return t && t->states.create && t->owner == this;
}

bool Ball::OwnsInfo() const {
  BallInfo* i = info.get();
  return i && i->states.create && i->owner == this;
}

// ---------------------------------------------------------------- life cycle

void Ball::OnCreate() {
  Element::OnCreate();
  boost = 0;
  curPlaneY = 0;
  lastPlaneY = 0;
  onLauncher = false;
  isTrampolineJump = false;
  isJump = false;
  isDestroyed = false;
  isFinished = false;
}

void Ball::OnActive() {
  Element::OnActive();
  // Dropping the old reference makes CreateTrail take a new clone instead of returning early on
  // one from the last life.
  trail.reset();
  CreateInfo();
  CreateTrail();
}

void Ball::OnRelease() {
  if (!Unloading()) {
    DestroyTrail();
    DestroyInfo();
  }
  Element::OnRelease();
  // Set on every release, also while unloading: FixedUpdate, Update and the contact loop in
  // OnCollisionEnterWithShape stop on this flag.
  isDestroyed = true;
}

void Ball::OnStart() {
  Element::OnStart();
  // Every ball is painted when it is handed out, mostly mid-race.
  if (mesh) mesh->ReserveColors();
}

void Ball::SetVertexColor(const engine::Color& c) {
  float h = 0, s = 0, v = 0;
  engine::Color::RGBToHSV(c, h, s, v);
  // Only the hue survives in the stored colour, which BeDead uses for the burst and shards. A pale
  // red (1, 0.5, 0.5) is kept as (1, 0, 0), while the mesh is painted with the pale one.
  color = engine::Color::HSVToRGB(h, 1, 1);
  Element::SetVertexColor(c);
}

void Ball::OnGame() {
  curPlaneY = 0;
  lastPlaneY = 0;
  SetConstraints(kFreeFlightConstraints);
}

// ---------------------------------------------------------------- trail and label

void Ball::ClearTrail() {
  if (OwnsTrail()) Quib::ClearTrail(trail.get());
}

void Ball::CreateTrail() {
  if (trail) {
    // Each plane contact calls this method, so a ball that still has its trail must leave here
    // without taking a second one.
    if (OwnsTrail()) return;
    trail.reset();  // taken back by its pool (a reset) or given to another ball
  }
  Quib::Pool* pool = BallPool(controller, &Elements::BallPools::trail);
  if (!pool) return;
  auto* t = dynamic_cast<BallTrail*>(pool->Create());
  if (!t) return;
  // The owner and the reference must both be set before the next two calls, as each does nothing
  // unless OwnsTrail holds. Moving comes before clearing, so no streak remains from the clone's
  // previous place.
  t->owner = this;
  trail = t;
  FollowTrail();
  ClearTrail();
}

void Ball::DestroyTrail() {
  // A trail that now belongs to another ball is only forgotten; clearing or releasing it would
  // take it away from its new owner.
  if (OwnsTrail()) {
    BallTrail* t = trail.get();
    Quib::ClearTrail(t);
    t->owner = nullptr;
    t->Destroy(true);
  }
  trail.reset();
}

void Ball::FollowTrail() {
  if (!OwnsTrail()) return;
  const engine::Vec3 p = transform().position();
  trail->transform().SetPosition({p.x, p.y - kTrailDown, p.z + kTrailAhead});
}

void Ball::CreateInfo() {
  Quib::Pool* pool = BallPool(controller, &Elements::BallPools::info);
  if (!pool) return;
  auto* label = dynamic_cast<BallInfo*>(pool->Create());
  if (!label) return;
  // Set before FollowInfo, which skips a label the ball does not own.
  label->owner = this;
  info = label;
  FollowInfo();
}

void Ball::DestroyInfo() {
  if (OwnsInfo()) {
    BallInfo* label = info.get();
    label->owner = nullptr;
    label->Destroy(true);
  }
  info.reset();
}

void Ball::FollowInfo() {
  if (!OwnsInfo()) return;
  const engine::Vec3 p = transform().position();
  info->transform().SetPosition({p.x, p.y - kInfoDown, p.z});
}

void Ball::UpdateInfo(int position) {
  // The place is kept even when there is no label to show it, since GetRacePosition reads it.
  racePosition = position;
  if (!OwnsInfo() || !info->text) return;
  std::string label = std::to_string(position) + Environment::PositionIndex(position);
  // The race ranks every tenth frame: rewrite a label only when it shows something else, so
  // a steady field costs no allocations.
  if (const engine::TextMesh* mesh = info->text->GetComponents().textMesh; mesh && mesh->text() == label) return;
  // The braced-list overload: the text fills the label in with no vector made here.
  info->text->SetData({label});
}

// ---------------------------------------------------------------- speed and race

void Ball::SetBoost() { boost = Quib::Math::Random(minBoost, maxBoost); }

void Ball::FinishRace(int endTime) {
  // A finish time is at least 1, so an endTime of 0 or below is stored as 1.
  raceEndTime = std::max(endTime, 1);
  isFinished = true;
}

void Ball::UpdateSpeed() {
  // Products in single precision, sums in double, as the speeds are kept.
  const float dt = static_cast<float>(engine::Time::Get().deltaTime);
  // Boost stops at 0 and speed at maxSpeed. With the default values a boost of 10 is used up in 2
  // seconds, and speed climbs from 20 to 40 in 10 seconds. A speed above maxSpeed drops to it in
  // one step.
  boost = std::max(0.0, boost - static_cast<double>(decreaseBoost * dt));
  speed = std::min(speed + static_cast<double>(increaseSpeed * dt), static_cast<double>(maxSpeed));
}

void Ball::CheckOutOfRace() {
  if (!controller || !controller->generator) return;
  const Generator& gen = *controller->generator;
  const engine::Vec3 p = transform().position();
  // More than 10 units below the current race collider counts as fallen off. The return keeps the
  // distance check below from destroying the ball a second time.
  if (gen.curRaceColliderTrans && p.y < gen.curRaceColliderTrans->position().y - 10.0f) {
    Destroy(true);
    return;
  }
  if (controller->cameras.main && p.z > CameraZ() + gen.raceDistance) Destroy(true);
}

void Ball::CheckFinish() {
  if (isFinished || !controller || !controller->counter) return;
  // Rewritten on each call until isFinished is set, so the last value stays as the finish time;
  // the cast drops the fraction, turning 41.9 into 41.
  raceEndTime = static_cast<int>(Quib::Times::Now() - controller->counter->values.startTime);
  if (controller->race && transform().position().z >= static_cast<float>(controller->race->GetTrackDistance()))
    isFinished = true;
}

void Ball::ApplyForces() {
  engine::Rigidbody* body = Body();
  if (!body) return;
  const double s = GetSpeed();
  const float vy = body->velocity().y;
  // While a jump rises, forward speed is held to at least maxSpeed, upward speed is capped at 45,
  // and a pull grows with the ball's speed: at 30 it is 21 downwards. Once the ball sinks, this
  // block no longer acts.
  if (isJump && vy > 0) {
    engine::Vec3 v = body->velocity();
    if (v.z < maxSpeed) {
      v.z = maxSpeed;
      body->SetVelocity(v);
    }
    body->AddForce({0, static_cast<float>(-static_cast<double>(0.7f) * s), 0});
    if (body->velocity().y > 45.0f) {
      v = body->velocity();
      v.y = 45.0f;
      body->SetVelocity(v);
    }
  }
  // Unlike the other two pulls, this one ignores the vertical direction and lasts until a lower
  // plane is met. At speed 30 it is 300 downwards, and it adds to the others when several flags
  // are set.
  if (isFalling) body->AddForce({0, static_cast<float>(-10.0 * s), 0});
  if (isTrampolineJump && vy > 0) body->AddForce({0, static_cast<float>(-10.0 * s), 0});
}

// ---------------------------------------------------------------- frame and physics step

void Ball::FixedUpdate() {
  if (!InGame()) return;
  CheckOutOfRace();
  // Taken out of the race just now: a released ball does no more work this step.
  if (isDestroyed || !states.create) return;
  ApplyForces();
  UpdateSpeed();
}

void Ball::Update() {
  Element::Update();
  if (isDestroyed || !states.create) return;
  // Runs before the followers, so a move made by an override is already in the position they copy.
  UpdateFly();
  FollowInfo();
  FollowTrail();
}

// ---------------------------------------------------------------- contacts

void Ball::OnCollisionEnterWithPlane(const engine::Collision& collision) {
  Element::OnCollisionEnterWithPlane(collision);
  engine::GameObject* planeObject = collision.gameObject;
  if (!planeObject) return;
  const float planeY = planeObject->transform().position().y;
  // Compares with the height of the previous plane, so it must come before curPlaneY is
  // overwritten. After falling from a plane at 0, touching one at -5 ends the fall; touching
  // another at 0 does not.
  if (isFalling && planeY < curPlaneY) isFalling = false;
  curPlaneY = lastPlaneY = planeY;
  planeName = planeObject->name();
  plane = planeObject;
  engine::Rigidbody* body = Body();
  // Still the state from before this contact, as the flag is set further down. A ball passing from
  // plane to plane is thus pressed onto the road: over a plane at 0, a centre at 0.8 drops to 0.5,
  // while a lower one is left alone.
  if (isGrounded) {
    engine::Vec3 p = transform().position();
    if (p.y > curPlaneY + kRadius) {
      p.y = curPlaneY + kRadius;
      transform().SetPosition(p);
    }
    if (body) {
      engine::Vec3 v = body->velocity();
      v.y = 0;
      body->SetVelocity(v);
    }
  }
  if (body) {
    engine::Vec3 v = body->velocity();
    // Softens a hard landing from the air: a fall at -60 goes on at -30. A ball that was already
    // grounded has had its vertical speed set to 0 above.
    if (v.y > 40.0f || v.y < -40.0f) {
      v.y *= 0.5f;
      body->SetVelocity(v);
    }
  }
  isJump = false;
  isGrounded = true;
  isTrampolineJump = false;
  // Brings back the trail that a jump, trampoline or fall removed.
  CreateTrail();
}

void Ball::OnCollisionExitWithPlane(const engine::Collision& collision) {
  Element::OnCollisionExitWithPlane(collision);
  // When the next plane is touched before the old one is left, the reference already points to the
  // new one, so leaving the old one keeps the ball grounded.
  if (collision.gameObject && plane.get() == collision.gameObject) isGrounded = false;
}

void Ball::OnCollisionEnterWithTrampoline(const engine::Collision& collision) {
  Element::OnCollisionEnterWithTrampoline(collision);
  onLauncher = true;
  isTrampolineJump = true;
  SetConstraints(kLaunchConstraints);
  DestroyTrail();
}

void Ball::OnCollisionExitWithTrampoline(const engine::Collision& collision) {
  Element::OnCollisionExitWithTrampoline(collision);
  // Only the sideways hold ends here; isTrampolineJump stays set until the next plane contact, so
  // the pull in ApplyForces works during the flight.
  onLauncher = false;
  SetConstraints(kFreeFlightConstraints);
}

void Ball::OnCollisionEnterWithJump(const engine::Collision& collision) {
  Element::OnCollisionEnterWithJump(collision);
  onLauncher = true;
  // Outlives the contact and is cleared on the next plane. Bot relies on this when it calls the
  // enter and exit handlers back to back to turn a flight ramp into a jump.
  isJump = true;
  SetConstraints(kLaunchConstraints);
  DestroyTrail();
}

void Ball::OnCollisionExitWithJump(const engine::Collision& collision) {
  Element::OnCollisionExitWithJump(collision);
  onLauncher = false;
  SetConstraints(kFreeFlightConstraints);
}

void Ball::OnTriggerExitFall(engine::Collider& other) {
  Element::OnTriggerExitFall(other);
  isFalling = true;
  DestroyTrail();
}

void Ball::OnCollisionEnterWithBall(const engine::Collision& collision) {
  Element::OnCollisionEnterWithBall(collision);
  if (!collision.gameObject) return;
  Ball* other = collision.gameObject->GetComponentInParent<Ball>();
  if (!other || other == this) return;
  const engine::Vec3 d = other->transform().position() - transform().position();
  const float length = glm::length(d);
  // Two centres on one spot give no direction to push in.
  if (!(length > 1e-5f)) return;
  // Only the strictly faster ball pushes; at equal speeds nothing happens.
  if (!(GetSpeed() > other->GetSpeed())) return;
  const engine::Vec3 n = d / length;
  // Replaces the other ball's velocity rather than adding to it, and leaves no vertical part. For
  // a direction of (0.6, 0, 0.8) the result is (6, 0, 48); a ball lying behind gets a negative z.
  if (engine::Rigidbody* body = other->Body()) body->SetVelocity({kPushSide * n.x, 0, kPushForward * n.z});
}

void Ball::OnCollisionEnterWithShape(const engine::Collision& collision) {
  Element::OnCollisionEnterWithShape(collision);
  // Obstacles only kill while the race is on.
  if (!InGame()) return;
  const engine::Vec3 centre = transform().position();
  for (const engine::ContactPoint& c : collision.contacts) {
    // One contact can carry several points; once the release has set the flag, the rest are
    // skipped so the ball is not destroyed twice.
    if (isDestroyed) break;
    if (glm::distance(c.point, centre) < kBlockHitDistance) Destroy(true);
  }
}

// ---------------------------------------------------------------- death burst

void Ball::BeDead() {
  if (!controller) return;
  const engine::Vec3 p = transform().position();
  const float cameraZ = CameraZ();
  // Outside the 100 units ahead of the camera the method ends here, so the sound at the end is
  // skipped too.
  if (!(p.z > cameraZ && p.z < cameraZ + 100.0f)) return;
  Quib::Pool* burstPool = BallPool(controller, &Elements::BallPools::destroyDecoration1);
  Quib::Pool* shardPool = BallPool(controller, &Elements::BallPools::destroyDecoration2);
  using engine::Ease;

  // One size for all the road marks of this burst: at 1.2 the ring is scaled to 2.4 and the dots
  // to 1.2.
  const float c = Quib::Math::Random(0.8f, 1.5f);

  if (Quib::Node* burst = burstPool ? burstPool->Create() : nullptr) {
    Place(burst, p, {0, 0, 0});
    // Clones are reused, so colour, scale and fade are set anew before the tweens start from them.
    Quib::SetColor(burst, color);
    Quib::SetScale(burst, 0);
    Quib::SetFade(burst, 1);
    // Two sequences side by side: growth takes 0.3 seconds, and the 0.1 delay plus 0.2 fade end at
    // the same moment, when the clone is released.
    burst->Sequence({Quib::Scale(burst, 0.3, 2)});
    burst->Sequence({Quib::Delay(burst, 0.1), Quib::Fade(burst, 0.2, 0),
                     Quib::Finish(burst, [burst] { burst->Destroy(true); })});
  }

  // Drawn once, so all shards share the same timing.
  const float t = Quib::Math::Random(0.2f, 0.6f);
  for (int i = 0; i < 20 && shardPool; ++i) {
    Quib::Node* shard = shardPool->Create();
    if (!shard) break;
    Place(shard, p, {0, 0, 0});
    Quib::SetColor(shard, color);
    Quib::SetScale(shard, Quib::Math::Random(0.5f, 1.0f));
    Quib::SetFade(shard, 1);
    const float u = Quib::Math::Random(-1.0f, 1.0f);
    const float v = Quib::Math::Random(-1.0f, 1.0f);
    shard->Sequence({Quib::MoveBy(shard, t, 5 * u, 5 * v, 0, Ease::OutSine)});
    // Shrinking takes half the time of the move, so with t at 0.4 a shard is gone after 0.2
    // seconds, before it has covered its full way.
    shard->Sequence({Quib::Scale(shard, t * 0.5, 0), Quib::Finish(shard, [shard] { shard->Destroy(true); })});
  }

  if (isGrounded && shardPool) {
    // The ring lies on the road the ball last landed on, also on a lowered stretch.
    const engine::Vec3 ground{p.x, curPlaneY + 0.05f, p.z};
    const engine::Color black(0, 0, 0, 1);
    if (Quib::Node* ring = shardPool->Create()) {
      Quib::SetColor(ring, black);
      Place(ring, ground, {-90, 0, 0});
      Quib::SetScale(ring, 2 * c);
    }
    for (int pass = 0; pass < 2; ++pass) {
      // The second pass divides the travel by 1.5, giving an inner group of dots: with c at 1.2
      // and u at 1, the dot moves 1.2 in the first pass and 0.8 in the second.
      const float d = pass == 0 ? 1.0f : 1.5f;
      for (int i = 0; i < 5; ++i) {
        Quib::Node* dot = shardPool->Create();
        if (!dot) break;
        Quib::SetColor(dot, black);
        Place(dot, ground, {-90, 0, 0});
        Quib::SetScale(dot, c);
        const float u = Quib::Math::Random(-1.0f, 1.0f);
        const float w = Quib::Math::Random(-1.0f, 1.0f);
        const float duration = Quib::Math::Random(0.25f, 0.5f);
        dot->Sequence({Quib::MoveBy(dot, duration, c * u / d, 0, c * w / d, Ease::OutSine)});
      }
    }
  }

  Quib::Sound::Play(this, audio.destroy);
}

}  // namespace Quib::Application
