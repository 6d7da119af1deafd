#include "racers/Bot.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Controller.hpp"
#include "core/Race.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "framework/Math.hpp"
#include "framework/Tweener_Delay.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Move.hpp"
#include "racers/Character.hpp"
#include "track/pieces/Figure.hpp"
#include "track/pieces/Shape.hpp"

namespace Quib::Application {

namespace {

// Built once: the frame step asks for the dodge by name every frame.
const std::string kMove = "move";
const std::string kSidestep = "move.custom";
// The planner looks for lanes from just beside the obstacle outwards, a tenth apart.
constexpr float kFirstLane = 1.55f;
constexpr float kLaneStep = 0.1f;
// A failed plan shortens the look-ahead so the next one sees less.
constexpr float kShortenOnFail = 5.0f;
// Every candidate lies on the road, a lane step from the next: the planner's lists never hold
// more than this, so buffers of this size never grow mid-race.
constexpr size_t kMaxLanes = static_cast<size_t>(2 * Bot::kRoadHalf / kLaneStep) + 2;
// Obstacles one lane probe may meet at once; more only grows the buffer once.
constexpr size_t kProbeHits = 16;

}  // namespace

Bot::Bot() {
  candidates.reserve(kMaxLanes);
  pool_.reserve(kMaxLanes);
  probeHits_.reserve(kProbeHits);
}

// ---------------------------------------------------------------- life cycle

void Bot::OnCreate() {
  Ball::OnCreate();
  minSpeed = Quib::Math::Random(minSpeedMin, minSpeedMax);
  maxSpeed = Quib::Math::Random(maxSpeedMin, maxSpeedMax);
  increaseSpeed = Quib::Math::Random(increaseSpeedMin, increaseSpeedMax);
  catchUp = false;
  speed = minSpeed;
  if (InGame()) {
    // Spawned ahead during a race: slow until the player has come near. With a slow player
    // (below 30) the bounds cross; the draw keeps them ordered.
    const float player = controller->character ? static_cast<float>(controller->character->GetSpeed()) : 0.0f;
    const float a = kCatchUpMinSpeed;
    const float b = player - kCatchUpBelowPlayer;
    speed = Quib::Math::Random(std::min(a, b), std::max(a, b));
    catchUp = true;
  }
  const float r = Quib::Math::Random(0.0f, 1.0f);
  const float g = Quib::Math::Random(0.0f, 1.0f);
  const float bl = Quib::Math::Random(0.0f, 1.0f);
  SetVertexColor(engine::Color(r, g, bl, 1));
  if (controller && controller->race) controller->race->OnBallCreate();
}

void Bot::OnRelease() {
  const bool unloading = Unloading();
  Ball::OnRelease();
  if (unloading) return;
  if (controller && controller->cameras.main && controller->race)
    controller->race->OnBallDestroy(transform().position().z - CameraZ() < kPassedDistance);
  // A bot released by a block or a fall dies in view; BeDead shows nothing elsewhere.
  BeDead();
}

// ---------------------------------------------------------------- frame and physics step

void Bot::Update() {
  Ball::Update();
  if (isDestroyed || !states.create) return;
  if (!InGame() || GetTween(kMove)) return;
  if (onLauncher)
    VisionOff();
  else
    VisionOn();
  if (vision && vision->enabled()) {
    const float dt = static_cast<float>(engine::Time::Get().deltaTime);
    // 30 / (50 / (dt * speed)): the box grows by 0.6 of the distance the bot covers.
    GrowVision(30.0f / (50.0f / (dt * static_cast<float>(speed))));
  }
}

void Bot::ApplyForces() {
  engine::Rigidbody* body = Body();
  if (body && controller && controller->race &&
      transform().position().z < static_cast<float>(controller->race->GetTrackDistance())) {
    const engine::Vec3 v = body->velocity();
    body->SetVelocity({v.x, v.y, std::max(v.z, static_cast<float>(GetSpeed()))});
  }
  Ball::ApplyForces();
}

void Bot::UpdateSpeed() {
  if (!catchUp) {
    Ball::UpdateSpeed();
    return;
  }
  if (!controller || !controller->race || !controller->character) return;
  const float z = transform().position().z;
  const Character& player = *controller->character;
  const float playerZ = player.transform().position().z;
  if (!(z < static_cast<float>(controller->race->GetTrackDistance()) - 500.0f)) return;
  if (!(z < playerZ + 30.0f)) return;
  if (player.GetSpeed() <= static_cast<double>(maxSpeed)) {
    if (z < playerZ + 10.0f) {
      catchUp = false;
      increaseSpeed = 5;
    }
  } else {
    catchUp = false;
  }
}

// ---------------------------------------------------------------- vision

float Bot::VisionDepth() const { return vision ? vision->size().z : 0.0f; }

void Bot::SetVisionDepth(float depth) {
  if (!vision) return;
  // A box of negative depth is nonsense; a failed plan at a short look-ahead starts from 0.
  depth = std::max(0.0f, depth);
  engine::Vec3 size = vision->size();
  // At full reach the box stays as it is: no shape to rebuild every frame.
  if (size.z == depth && vision->center().z == depth / 2) return;
  size.z = depth;
  vision->SetSize(size);
  vision->SetCenter({0, 0, depth / 2});
}

void Bot::VisionOn() {
  if (!vision || vision->enabled()) return;
  vision->SetEnabled(true);
  SetVisionDepth(0);
}

void Bot::GrowVision(float d) { SetVisionDepth(Quib::Math::Range(VisionDepth() + d, 0.0f, kMaxVision)); }

void Bot::VisionOff() {
  if (vision && vision->enabled()) vision->SetEnabled(false);
}

// ---------------------------------------------------------------- planner

void Bot::OnTriggerEnterShape(engine::Collider& other) {
  Ball::OnTriggerEnterShape(other);
  if (!other.isTrigger()) return;
  // An obstacle trigger without a Shape gives the planner nothing to aim past.
  Shape* shape = other.gameObject().GetComponent<Shape>();
  if (!shape) return;
  const engine::Vec3 s = shape->transform().position();
  const float z = transform().position().z;
  if (!(z < s.z - 1.5f)) return;
  if (!(VisionDepth() >= s.z - z - 1.0f)) return;
  PlanDodge(s.x, s.y, s.z, shape);
}

void Bot::PlanDodge(float ox, float oy, float oz, Quib::Node* obstacle) {
  candidates.clear();
  bool leftFree = false;
  bool rightFree = false;
  const engine::Vec3 own = transform().localPosition();
  offsetX = ox - own.x;
  distanceZ = oz - own.z - 1.5f;
  moveTime = distanceZ * (1.0f / static_cast<float>(std::max(GetSpeed(), 1e-3)));
  startX = own.x;
  obstacleX = ox;
  obstacleZ = oz;

  engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
  const float depth = VisionDepth();
  const uint32_t mask = engine::LayerMask::GetMask({"SHAPE"});
  // A probe covers one ball's lane from just behind the bot to the end of its vision.
  auto probe = [&](float x) -> bool {
    probeHits_.clear();
    if (!world) return false;
    const engine::Vec3 centre{x, own.y - 0.5f, own.z + depth / 2 - 0.5f};
    const engine::Vec3 half{0.5f, 1.0f, 0.5f + depth / 2};
    return world->OverlapBox(centre, half, engine::Quat(1, 0, 0, 0), mask, probeHits_, true) > 0;
  };
  // Something nearer than the obstacle walls that side off.
  auto walled = [&]() {
    for (engine::Collider* c : probeHits_)
      if (c->transform().TransformPoint(c->center()).z < oz) return true;
    return false;
  };
  for (float x = ox - kFirstLane; x >= -kRoadHalf; x -= kLaneStep) {
    if (!probe(x)) {
      candidates.push_back(x);
      leftFree = true;
    } else if (walled()) {
      break;
    }
  }
  for (float x = ox + kFirstLane; x <= kRoadHalf; x += kLaneStep) {
    if (!probe(x)) {
      candidates.push_back(x);
      rightFree = true;
    } else if (walled()) {
      break;
    }
  }

  if (candidates.empty()) {
    SetVisionDepth(depth - kShortenOnFail);
    return;
  }
  lastCandidates = &candidates;
  plannedVisionSize = vision ? vision->size() : engine::Vec3(0);

  bool animating = false;
  bool direction = false;
  if (obstacle) {
    // The figure that sways the obstacle: its parent, or above it when the piece keeps its
    // cells under a node of their own.
    engine::Transform* parent = obstacle->transform().parent();
    if (Figure* figure = parent ? parent->gameObject().GetComponentInParent<Figure>() : nullptr) {
      animating = figure->GetTween("animation").has_value();
      direction = figure->animationDirection;
    }
  }
  const float w = animating ? 10.0f : 2.0f;
  pool_.clear();
  if ((!animating && rightFree && offsetX < 0) || (animating && !direction && rightFree)) {
    float nearest = 10;
    for (float c : candidates)
      if (c > ox && c < nearest) nearest = c;
    for (float c : candidates)
      if (c >= nearest && c <= nearest + w) pool_.push_back(c);
  } else if ((animating && direction && leftFree) || (!animating && offsetX > 0 && leftFree)) {
    float nearest = -10;
    for (float c : candidates)
      if (c < ox && c > nearest) nearest = c;
    for (float c : candidates)
      if (c >= nearest - w && c <= nearest) pool_.push_back(c);
  } else {
    pool_ = candidates;
  }
  targetX = pool_[static_cast<size_t>(Quib::Math::Random(0, static_cast<int>(pool_.size()) - 1))];

  if (GetTween(kMove)) return;
  StopSidestep();
  const double time = animating ? moveTime / 2 : moveTime;
  Sequence({Quib::MoveBy(this, time, targetX - startX, 0, 0), Quib::Finish(this, [this] { RandomSidestep(); }),
            Quib::Name(this, kMove)});
  VisionOff();
}

void Bot::StopSidestep() {
  for (size_t i = sequences.size(); i-- > 0;)
    if (i < sequences.size() && sequences[i].id() == kSidestep) DestroySequence(sequences[i]);
}

void Bot::RandomSidestep() {
  VisionOn();
  const float x = transform().position().x;
  const float r = Quib::Math::Random(-kRoadHalf - std::min(0.0f, x), kRoadHalf - std::max(0.0f, x));
  Sequence({Quib::Delay(this, 0.2), Quib::MoveBy(this, std::fabs(r), r, 0, 0), Quib::Name(this, kSidestep)});
}

// ---------------------------------------------------------------- contacts

void Bot::OnCollisionExitWithFly(const engine::Collision& collision) {
  // Bots do not fly: leaving a flight ramp is a jump. The ramp is behind it already, so the
  // launcher hold ends at once; otherwise its vision would stay off for the rest of the race.
  Ball::OnCollisionEnterWithJump(collision);
  Ball::OnCollisionExitWithJump(collision);
}

}  // namespace Quib::Application
