/*
 * Runs the player's ball through a race: it keeps the ball at speed, sorts harmless obstacle hits
 * from deadly ones, flies special balls and handles death and revival. A deadly hit destroys the
 * ball; OnRelease then queues the death effects on the controller, and GameOverDecision picks a
 * revive, the revive screen or the finish. StartFly sets flyTime, UpdateFly counts it down and
 * moves the ball, and StopFly undoes the flight's changes to collider and constraints. The worn
 * skin in reference decides which accessory appears and how fast the flight is. Obstacle colliders
 * switched off by harmless hits are tracked in two lists so that they come back on even when the
 * ball is deactivated first.
 */
#include "racers/Character.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "core/Environment.hpp"
#include "core/Event.hpp"
#include "core/Race.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/tween/TweenModule.hpp"
#include "framework/Grayscale.hpp"
#include "framework/Music.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Node_Scale.hpp"
#include "framework/Sound.hpp"
#include "framework/Tweener_Delay.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Move.hpp"
#include "framework/Tweener_Rotate.hpp"
#include "framework/Tweener_Scale.hpp"
#include "framework/Vibration.hpp"
#include "racers/BallFly.hpp"
#include "services/AdsManager.hpp"
#include "track/pieces/Shape.hpp"
#include "ui/screens/Game.hpp"
#include "ui/screens/Store.hpp"
#include "ui/store/Reference.hpp"

namespace Quib::Application {

namespace {

using engine::Ease;

// The contact guard: one bump or landing sound per 0.3 s.
constexpr const char* kGuard = "collision.plane";
constexpr double kGuardTime = 0.3;
// A harmless hit switches the obstacle off for this long.
constexpr double kPassThroughTime = 0.1;
// The flight's per-frame steps are given for 60 frames a second and scaled by the frame time,
// so a flight looks the same at any frame rate.
constexpr float kReferenceFps = 60.0f;
// While sinking faster than this along the track, the flight brakes.
constexpr float kFlightBrakeSpeed = 40.0f;
// Multiplied by the frame time and applied as an impulse, so a full second of braking adds up to
// 100 at any frame rate.
constexpr float kFlightBrakeForce = 100.0f;
constexpr float kCameraHeight = 2.2f;

// Drops the event silently when there is no ads manager.
void AfEvent(const std::string& name, const std::string& value) {
  if (AdsManager* ads = AdsManager::Ins()) ads->AfEvent(name, value);
}

void PlayWithChildren(engine::ParticleSystem* ps) {
  if (ps) ps->Play(true);
}

void StopParticles(engine::ParticleSystem* ps) {
  if (ps) ps->Stop(true);
}

// Compares the states as integers, so the two sides need not be the same enum type.
bool HasState(const UI::Store::Reference& r, Screens::Store::StoreItemState s) {
  return static_cast<int>(r.state) == static_cast<int>(s);
}

}  // namespace

// ---------------------------------------------------------------- life cycle

void Character::OnStart() {
  Ball::OnStart();
  color = engine::Color::HSVToRGB(0, 1, 1);
  // Room for the obstacles one flight passes within a switch-off time, taken before any race.
  disabledColliders_.reserve(8);
  // Eight is room, not a limit: a ninth entry only makes the vector grow.
  pendingRestores_.reserve(8);
}

// Caches the components, then puts effects, flight values and speed back to their starting state,
// so nothing from the previous life carries over. The sphere collider is preferred and any other
// collider is the fallback; if neither exists the pointer stays null, which is why later uses test
// it.
void Character::OnCreate() {
  collider = gameObject().GetComponent<engine::SphereCollider>();
  if (!collider) collider = gameObject().GetComponent<engine::Collider>();
  rigidbody = GetComponents().rigidBody;
  planeMask = engine::LayerMask::GetMask({"PLANE"});
  Ball::OnCreate();
  StopParticles(psGiftBomb);
  StopParticles(psDead);
  StopParticles(psSpeed);
  disabledShape = nullptr;
  if (ballFly) ballFly->Destroy(true);
  autoRoll = false;
  falldown = false;
  flySpeed = 0;
  speed = minSpeed;
  if (controller && controller->screens.store)
    if (Reference* selected = controller->screens.store->GetReferenceByState(Screens::Store::StoreItemState::SELECTED))
      ChangeMaterialSprite(selected);
}

void Character::OnDeactivated() {
  Ball::OnDeactivated();
  // Deactivation kills the delayed switch-on of an obstacle hit harmlessly just before: the
  // obstacle must not stay without its collider for the rest of the race.
  RestoreDisabledColliders();
  // The delayed switch-ons died with the node's chains.
  pendingRestores_.clear();
}

// While unloading, only the base release runs: no effects, sounds or delayed calls are started
// then.
void Character::OnRelease() {
  if (Unloading()) {
    Ball::OnRelease();
    return;
  }
  RestoreDisabledColliders();
  disabledShape = nullptr;
  StopParticles(psGiftBomb);
  // Ends a flight cut short by the death, so the collider and constraints are back to normal
  // before the next spawn.
  StopFly();
  Ball::OnRelease();
  if (!controller) return;
  // The death sequences run on the hub, so they outlive the inactive character.
  Controller* hub = controller;
  // The shake and the decision are separate sequences so that they run side by side: the shake
  // lasts 1.7 s, while the decision comes after 1 s.
  hub->Sequence({Quib::Finish(hub, [this] { CameraShake(); })});
  hub->Sequence({Quib::Finish(hub, [this] { GrayscaleOnDeath(); }), Quib::Delay(hub, 1.0),
                 Quib::Finish(hub, [this] { GameOverDecision(); })});
  if (hub->environment) Quib::Music::Stop(hub->environment->audio.music);
  Quib::Vibration::Vibrate(Quib::Vibration::Style::HEAVY);
}

// A locked ball can be worn only as a trial. OnFinish turns a positive tryBallIndex into -1, so
// the next menu finds it below 1 and puts the selected skin back; while the index is still
// positive the trial ball stays on.
void Character::OnMenu() {
  Ball::OnMenu();
  if (!controller || !controller->counter || !controller->screens.store) return;
  // A trial ball is taken off once its race is over.
  if (controller->counter->values.tryBallIndex < 1 && reference &&
      HasState(*reference, Screens::Store::StoreItemState::LOCKED))
    ChangeMaterialSprite(controller->screens.store->GetReferenceByState(Screens::Store::StoreItemState::SELECTED));
}

void Character::OnGame() {
  Ball::OnGame();
  autoRoll = false;
  falldown = false;
}

void Character::OnFinish() {
  Ball::OnFinish();
  if (controller && controller->counter && controller->counter->values.tryBallIndex > 0)
    controller->counter->values.tryBallIndex = -1;
}

// The new position is compared with racePosition before the base call receives it, so the game
// screen learns whether the rank changed.
void Character::UpdateInfo(int position) {
  if (controller && controller->screens.game) controller->screens.game->UpdateRacePosition(position != racePosition);
  Ball::UpdateInfo(position);
}

void Character::CreateCharacterTrail() {
  DestroyTrail();
  CreateTrail();
}

int Character::TrackLevel() const {
  return controller && controller->counter ? controller->counter->values.track.current : 0;
}

// ---------------------------------------------------------------- physics step

void Character::ApplyForces() {
  if (InGame() && rigidbody) {
    // Without a race the distance is 0, so a ball at z 0 or beyond takes the finish branch.
    const float trackDistance = controller->race ? static_cast<float>(controller->race->GetTrackDistance()) : 0.0f;
    if (transform().position().z < trackDistance) {
      const engine::Vec3 v = rigidbody->velocity();
      // Sideways velocity is cleared, vertical velocity is kept for jumps and falls, and forward
      // velocity is raised to GetSpeed() but never cut. With a speed of 20, a forward velocity of
      // 12 becomes 20 and one of 26 stays 26.
      rigidbody->SetVelocity({0, v.y, std::max(v.z, static_cast<float>(GetSpeed()))});
    } else {
      // The finish distance: the race is over for the player, the finish line takes over.
      controller->state = GameState::NONE;
      // The ranking only runs in GAME: take the player's own time as it crosses the line.
      CheckFinish();
      // The ball may cross the line in mid-flight, so the flight is closed here and the trail that
      // StartFly removed is made again.
      StopFly();
      CreateTrail();
      AfEvent("passLevel", std::to_string(TrackLevel()));
    }
  }
  Ball::ApplyForces();
  // Pins the landing effect just above the road at a fixed world angle for as long as it plays,
  // whatever height the ball bounces to.
  if (psDown && psDown->isPlaying()) {
    psDown->transform().SetEulerAngles({-90, 0, 0});
    const engine::Vec3 p = psDown->transform().position();
    psDown->transform().SetPosition({p.x, curPlaneY + 0.1f, p.z});
  }
  if (psSpeed && psSpeed->isPlaying()) psSpeed->transform().SetEulerAngles({90, 0, 0});
  transform().SetEulerAngles({0, 0, 0});
}

// ---------------------------------------------------------------- contacts

bool Character::GuardPlaying() { return GetTween(kGuard).has_value(); }

// The guard is the named sequence itself: GuardPlaying is true as long as a tween of that name is
// found. Ball bumps and landings share it, so a landing right after a bump makes no sound or
// vibration.
void Character::StartGuard() {
  Sequence({Quib::Delay(this, kGuardTime), Quib::Scale(this, 0, 1), Quib::Name(this, kGuard)});
}

void Character::OnCollisionEnterWithShape(const engine::Collision& collision) {
  // In flight or while invincible the obstacle gives way instead of killing. Its collider goes
  // into both lists: disabledColliders_ lets everything be restored at once, and pendingRestores_
  // lets the delayed callback check that the collider still exists.
  if (flyTime > 0 || invincibleTime > 0) {
    engine::Collider* hit = collision.collider;
    disabledShape = collision.gameObject ? collision.gameObject->GetComponent<Shape>() : nullptr;
    if (!hit) return;
    hit->SetEnabled(false);
    disabledColliders_.emplace_back(hit);
    pendingRestores_.push_back({hit, engine::Ref<engine::Collider>(hit)});
    Sequence({Quib::Delay(this, kPassThroughTime), Quib::Finish(this, [this, hit] { RestorePending(hit); })});
    return;
  }
  // Obstacles only kill while the race is on.
  if (!InGame()) return;
  // The effect is placed at the ball's current position, so it is started before the ball is
  // destroyed.
  playDeadPs();
  Destroy(true);
}

// Also drops handles whose collider no longer exists. With a null argument that clean-up is all it
// does.
void Character::RestoreCollider(engine::Collider* c) {
  std::erase_if(disabledColliders_, [c](const engine::Ref<engine::Collider>& r) { return !r || r.get() == c; });
  if (c) c->SetEnabled(true);
}

void Character::RestorePending(engine::Collider* c) {
  auto it = std::find_if(pendingRestores_.begin(), pendingRestores_.end(),
                         [c](const PendingRestore& p) { return p.collider == c; });
  // Nothing is found when OnDeactivated has already emptied the list; the colliders were restored
  // there.
  if (it == pendingRestores_.end()) return;
  // The plain pointer is only compared, never dereferenced. The handle is read before the erase
  // destroys it and gives null if the collider is gone.
  engine::Collider* alive = it->ref.get();
  pendingRestores_.erase(it);
  RestoreCollider(alive);
}

void Character::RestoreDisabledColliders() {
  for (const engine::Ref<engine::Collider>& r : disabledColliders_)
    if (engine::Collider* c = r.get()) c->SetEnabled(true);
  disabledColliders_.clear();
}

// Works from the remembered shape and leaves both lists alone, so a switch-on still waiting will
// later enable the same collider a second time, which changes nothing.
void Character::ResetCollider() {
  if (disabledShape) {
    if (auto* box = disabledShape->gameObject().GetComponent<engine::Collider>()) box->SetEnabled(true);
  }
  disabledShape = nullptr;
}

void Character::OnCollisionEnterWithBall(const engine::Collision& collision) {
  Ball::OnCollisionEnterWithBall(collision);
  if (!InGame() || GuardPlaying()) return;
  Quib::Sound::Play(this, audio.collision);
  Quib::Vibration::Vibrate(Quib::Vibration::Style::LIGHT);
  StartGuard();
}

void Character::OnCollisionEnterWithPlane(const engine::Collision& collision) {
  // With no game object the plane counts as level with the current one, so the end-of-fall branch
  // below cannot be taken.
  const float planeY = collision.gameObject ? collision.gameObject->transform().position().y : curPlaneY;
  // A fall ends only on a lower plane: with curPlaneY at 0, touching a plane at -6 ends it, while
  // touching one at 0 does not. This test and the isGrounded test below need the state from before
  // the contact, so both come ahead of the base handler.
  if (isFalling && planeY < curPlaneY) {
    autoRoll = false;
    falldown = false;
    isFalling = false;
    if (controller && controller->cameras.main) {
      Quib::Node* camera = controller->cameras.main;
      // The downward tilt from OnTriggerExitFall may still be running and would compete with the
      // turn back to -2 degrees.
      camera->StopTween("camera.fall.rotate");
      camera->Sequence({Quib::Rotate(camera, 1.0, -2, 0, 0, Ease::InOutSine)});
    }
  }
  if (!isGrounded && psDown && !psDown->isPlaying()) psDown->Play(true);
  Ball::OnCollisionEnterWithPlane(collision);
  transform().SetLocalEulerAngles({0, 0, 0});
  if (!InGame() || GuardPlaying()) return;
  Quib::Sound::Play(this, audio.down);
  Quib::Vibration::Vibrate(Quib::Vibration::Style::LIGHT);
  StartGuard();
}

void Character::OnTriggerExitFall(engine::Collider& other) {
  Ball::OnTriggerExitFall(other);
  // From here until the landing, GetCameraFollowY returns the ball's own height, so the camera
  // drops with it.
  falldown = true;
  if (controller && controller->cameras.main) {
    Quib::Node* camera = controller->cameras.main;
    camera->Sequence({Quib::Rotate(camera, 1.0, 10, 0, 0, Ease::InOutSine), Quib::Name(camera, "camera.fall.rotate")});
  }
}

void Character::OnTriggerEnterBoost(engine::Collider& other) {
  Ball::OnTriggerEnterBoost(other);
  PlayWithChildren(psSpeed);
}

void Character::OnTriggerEnterEvent(engine::Collider& other) {
  Ball::OnTriggerEnterEvent(other);
  const Event* marker = other.gameObject().GetComponent<Event>();
  if (!marker || !controller || !controller->cameras.mainParent) return;
  float target = 0;
  if (marker->type == EventType::SCENARIO_5_START)
    target = -1.2f;
  else if (marker->type == EventType::SCENARIO_5_FINISH)
    target = 0;
  else
    return;
  Quib::Node* rig = controller->cameras.mainParent;
  // Clears a move still running from the other marker, so that start and finish markers close
  // together do not pull the rig both ways. The two new sequences then run in parallel.
  rig->StopTweens();
  rig->Sequence({Quib::Move(rig, 0.5, 0, target, 0)});
  rig->Sequence({Quib::Rotate(rig, 0.5, 0, 0, 0)});
}

void Character::OnCollisionExitWithFly(const engine::Collision& collision) {
  // Only special balls take off. They call Element's handler directly and so bypass Ball's own
  // handling of the ramp.
  if (isSpecBall) {
    Element::OnCollisionExitWithFly(collision);
    StartFly();
    DestroyTrail();
  } else {
    // A plain ball leaves a flight ramp as it leaves a jump ramp.
    Ball::OnCollisionExitWithJump(collision);
  }
}

// ---------------------------------------------------------------- death and revive

void Character::playDeadPs() {
  if (psDead) {
    const engine::Vec3 p = transform().position();
    psDead->transform().SetPosition({p.x, p.y + kRadius, p.z});
    psDead->Play(true);
  }
  Quib::Sound::Play(this, audio.destroy);
  if (controller) controller->playVibrateOneShot();
}

void Character::playBombPs() {
  if (giftBomb) {
    // Measured from the road under the ball, so it also shows on a lowered stretch.
    const engine::Vec3 p = transform().position();
    const float y = curPlaneY + 3.0f;
    giftBomb->transform().SetPosition({p.x, y, p.z + 5});
    giftBomb->StopTweens();
    // Read after the bomb has been placed, so the 45 units count from its new position, 5 ahead of
    // the ball. The old tweens are stopped first, or an earlier throw could drag it elsewhere.
    const engine::Vec3 local = giftBomb->transform().localPosition() + engine::Vec3(0, 0, 45);
    giftBomb->Sequence({Quib::Move(giftBomb, 0.5, local)});
  }
  PlayWithChildren(psGiftBomb);
}

void Character::CameraShake() {
  if (!controller || !controller->cameras.main) return;
  Quib::Node* camera = controller->cameras.main;
  const engine::Vec3 p = camera->transform().localPosition();
  // Does not return to the start: from a local z of -12 the camera goes to -7, waits, then settles
  // at -17.
  camera->Sequence({Quib::Move(camera, 0.1, p.x, p.y, p.z + 5, Ease::InOutSine), Quib::Delay(camera, 0.8),
                    Quib::Move(camera, 0.8, p.x, p.y, p.z - 5, Ease::InOutSine)});
}

// Fades to grey only while the counter's reset flag is set; Revive clears that flag and fades the
// colour back in.
void Character::GrayscaleOnDeath() {
  if (!controller || !controller->counter || !controller->counter->reset) return;
  if (controller->cameras.grayscale) controller->cameras.grayscale->Animate(1.0, 1.0);
}

void Character::GameOverDecision() {
  if (!controller || !controller->counter) return;
  AfEvent("failLevel", std::to_string(TrackLevel()));
  Counter& counter = *controller->counter;
  std::string outcome;
  // The last life is never spent here. With 2 lives a death revives the ball and leaves 1; the
  // next death opens the revive screen, or finishes the race once reviveTime is above 2. The
  // failLevel event is sent in all three cases.
  if (counter.life >= 2) {
    Revive();
    outcome = "0";
  } else if (counter.reviveTime > 2) {
    controller->ChangeState(GameState::FINISH, 0);
    outcome = "2";
  } else {
    controller->ChangeState(GameState::REVIVE, 0);
    outcome = "1";
  }
  AfEvent("game_over", outcome);
}

void Character::Revive() {
  Controller* hub = controller;
  if (!hub || !hub->counter) return;
  hub->counter->life -= 1;
  hub->counter->reset = false;
  // Still GAME: the change runs no entry action, the race goes on where it was.
  hub->ChangeState(GameState::GAME, 0);
  if (hub->screens.game) hub->screens.game->UpdateLife();
  if (hub->cameras.grayscale) hub->cameras.grayscale->Animate(1.0, 0.0);
  if (engine::Camera* cam = hub->cameras.camera) {
    if (engine::TweenModule* tweens = engine::TweenModule::Current()) {
      engine::Tween t = tweens->To([cam] { return cam->fieldOfView; }, [cam](float v) { cam->fieldOfView = v; },
                                   60.0f, 0.5);
      // Both lambdas hold a plain camera pointer, so the tween is tied to the camera.
      t.SetTarget(cam);
      t.SetLink(*cam);
    }
  }
  if (Quib::Node* camera = hub->cameras.main) {
    const engine::Vec3 p = camera->transform().localPosition();
    camera->Sequence({Quib::Rotate(camera, 1.0, -2, 0, 0, Ease::InOutSine)});
    // The ball is created only when the camera has arrived, because it spawns at the camera's
    // position. The camera pulls back 60 units, so the player gets some road before the place of
    // death.
    camera->Sequence({Quib::Move(camera, 1.0, p.x, p.y + 2, p.z - 60, Ease::InOutSine),
                      Quib::Finish(camera, [this] { SpawnAtCamera(); })});
  } else {
    SpawnAtCamera();
  }
}

void Character::SpawnAtCamera() {
  // Create comes first so that the camera's position has the last word; without a camera the ball
  // stays where Create leaves it.
  Create(true);
  if (controller && controller->cameras.main)
    transform().SetPosition(controller->cameras.main->transform().position());
}

// ---------------------------------------------------------------- skins and accessories

BallFly* Character::AccessoryOf(int wordIndex) const {
  const Screens::Store* store = controller ? controller->screens.store : nullptr;
  if (!store) return nullptr;
  if (wordIndex == store->ermaiBall) return accs.ermai;
  if (wordIndex == store->zhuqingtingBall) return accs.zhuqingting;
  if (wordIndex == store->jiangluosanBall) return accs.jiangluosan;
  if (wordIndex == store->pensheBall) return accs.pensheqi;
  return nullptr;
}

// A null entry leaves the current skin untouched. Changing skin hides every accessory; the ermai
// one returns after half a second because it is worn all the time, while the others appear when
// StartFly calls ShowAcc.
void Character::ChangeMaterialSprite(Reference* entry) {
  if (!entry) return;
  reference = entry;
  if (entry->body && meshBall)
    if (engine::Material* m = meshBall->material()) m->SetMainTexture(entry->body);
  const Screens::Store* store = controller ? controller->screens.store : nullptr;
  isSpecBall = store && store->IsSpecBall(entry->wordIndex);
  HideAllAcc();
  if (store && entry->wordIndex == store->ermaiBall)
    Sequence({Quib::Delay(this, 0.5), Quib::Finish(this, [this] { ShowAcc(); })});
}

void Character::ShowAcc() {
  // A shrink still running would end by destroying the accessory that is about to be shown.
  if (activeAcc) activeAcc->StopTween("HideAcc");
  if (!reference) return;
  BallFly* acc = AccessoryOf(reference->wordIndex);
  if (!acc) return;
  // No null check is needed: AccessoryOf returns an accessory only when both controller and store
  // exist.
  const Screens::Store* store = controller->screens.store;
  const int worn = reference->wordIndex;
  acc->Create(true);
  if (worn == store->ermaiBall) {
    Quib::SetPosition(acc, 0, 1, 0);
    acc->Sequence({Quib::Move(acc, 0.3, 0, 0, 0, Ease::InOutSine)});
  } else {
    // The propeller unfolds sideways; the others grow from nothing.
    const double yz = worn == store->zhuqingtingBall ? 1.0 : 0.0;
    Quib::SetScale(acc, 0.0, yz, yz);
    acc->Sequence({Quib::Scale(acc, 0.3, 1, 1, 1, Ease::InOutSine)});
  }
  activeAcc = acc;
  // Replaces the full speed StartFly has just set, so StartFly must set flySpeed before it calls
  // ShowAcc. With a maxFlySpeed of 50 the three balls get 35, 25 and 50; the ermai ball leaves the
  // value alone.
  if (worn == store->zhuqingtingBall)
    flySpeed = maxFlySpeed * 0.7f;
  else if (worn == store->jiangluosanBall)
    flySpeed = maxFlySpeed * 0.5f;
  else if (worn == store->pensheBall)
    flySpeed = maxFlySpeed;
}

void Character::HideAcc() {
  if (!activeAcc || !activeAcc->states.create || !reference) return;
  const Screens::Store* store = controller ? controller->screens.store : nullptr;
  if (store && reference->wordIndex == store->ermaiBall) return;
  // UpdateFly calls this on every frame of the last 1.5 s, so a shrink already under way must not
  // be started again.
  if (activeAcc->GetTween("HideAcc")) return;
  // Held in a local because activeAcc may point to another accessory by the time the shrink ends.
  BallFly* acc = activeAcc;
  acc->Sequence({Quib::Scale(acc, 0.3, 0, 0, 0, Ease::InSine), Quib::Finish(acc, [this, acc] {
                   // HideAccDone: the accessory goes back; forget it if it is still the shown one.
                   acc->Destroy(true);
                   if (activeAcc == acc) activeAcc = nullptr;
                 }),
                 Quib::Name(acc, "HideAcc")});
}

void Character::HideAllAcc() {
  for (BallFly* acc : {accs.ermai, accs.zhuqingting, accs.jiangluosan, accs.pensheqi})
    if (acc) acc->Destroy(true);
  activeAcc = nullptr;
}

// ---------------------------------------------------------------- flight

void Character::StartFly() {
  flySpeed = maxFlySpeed;
  flyTime = kFlightTime;
  ShowAcc();
  DestroyTrail();
  // The ball has no collider during the flight; StopFly must run to bring it back.
  if (collider) collider->SetEnabled(false);
  if (rigidbody) rigidbody->SetConstraints(kFlightConstraints);
  // Takes the first flight step at once instead of waiting for the next update.
  UpdateFly();
  if (ballFly) Quib::Sound::Play(this, ballFly->collision);
}

void Character::StopFly() {
  flySpeed = 0;
  flyTime = 0;
  if (collider) collider->SetEnabled(true);
  if (ballFly) ballFly->Destroy(true);
  // At the normal end HideAcc has usually removed the accessory already; this covers flights cut
  // short by death or the finish. The ermai accessory stays on because it does not belong to the
  // flight.
  if (activeAcc && activeAcc->states.create && activeAcc != accs.ermai) {
    activeAcc->Destroy(true);
    activeAcc = nullptr;
  }
  if (rigidbody) rigidbody->SetConstraints(kAfterFlightConstraints);
  if (controller && controller->screens.game) controller->screens.game->StopFly();
}

void Character::UpdateFly() {
  const float dt = static_cast<float>(engine::Time::Get().deltaTime);
  // Equals 1 at 60 frames a second and 2 at 30, so the per-frame steps below add up to the same
  // movement per second.
  const float frames = dt * kReferenceFps;
  if (flyTime > 0) {
    // Timers count real game time, so a flight lasts 8 s at any frame rate.
    flyTime -= dt;
    flySpeed = std::max(0.0f, flySpeed - decreaseFly * dt);
    engine::Vec3 p = transform().position();
    float y = p.y;
    engine::RaycastHit hit;
    engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
    const bool ground = world && world->Raycast(p, {0, -1, 0}, hit, 1e6f, planeMask, false);
    Quib::Node* camera = controller ? controller->cameras.main : nullptr;
    // Measured against the road directly below. Sinking at 0.5 a frame is 30 units a second, and
    // lowering lastPlaneY makes the later climb and descent aim at the new road level.
    if (ground && y - hit.point.y > static_cast<float>(flyHeight)) {
      // Far above the road (it dropped away): sink towards it, the camera with the ball.
      lastPlaneY = std::min(curPlaneY, hit.point.y);
      if (camera) {
        engine::Vec3 c = camera->transform().localPosition();
        c.y -= 0.5f * frames;
        camera->transform().SetLocalPosition(c);
      }
      y -= 0.5f * frames;
    } else if (flyTime > 2) {
      // The climb speeds up as time runs out, from 2 units a frame with 8 s left to 5 with 2 s
      // left, but is capped at flyHeight above the last plane.
      y = std::min(lastPlaneY + static_cast<float>(flyHeight), y + (12 - flyTime) * 0.5f * frames);
    } else if (flyTime > 0) {
      // The descent softens towards the end, from 0.2 units a frame with 2 s left down to nearly
      // 0. Unclamped it would total about 12 units, more than the flyHeight of 7, so the ball
      // reaches the floor of one radius above the plane before the flight ends.
      y = std::max(lastPlaneY + kRadius, y - 0.1f * flyTime * frames);
      if (rigidbody && rigidbody->velocity().z > kFlightBrakeSpeed)
        rigidbody->AddForce({0, 0, -kFlightBrakeForce * dt}, engine::ForceMode::Impulse);
    }
    p.y = y;
    transform().SetPosition(p);
    // Starts early enough for the 0.3 s shrink to finish before StopFly destroys the accessory
    // outright.
    if (flyTime < 1.5f && activeAcc) HideAcc();
    if (flyTime <= 0) {
      StopFly();
      CreateTrail();
    }
  }
  // Runs outside the flight branch, so invincibility counts down on the ground as well.
  if (invincibleTime > 0) {
    invincibleTime -= dt;
    if (meshBall) {
      float whole = 0;
      // Blinks ten times a second using the fraction of the time in tenths: 4.97 s gives 0.7 and
      // shows the ball, 4.93 s gives 0.3 and hides it. The test for zero makes sure the ball ends
      // up visible.
      const bool shown = invincibleTime <= 0 || std::modf(invincibleTime * 10, &whole) > 0.5f;
      meshBall->SetEnabled(shown);
    }
  }
}

// The cases are in order of priority. High in flight or in autoRoll, the result comes from the
// camera's own height, so the ball's height does not move it; while falling it is the ball's
// height.
float Character::GetCameraFollowY() const {
  const float y = transform().position().y;
  const float cameraY =
      controller && controller->cameras.main ? controller->cameras.main->transform().localPosition().y : y;
  if (IsInFly() && y - lastPlaneY > static_cast<float>(flyHeight)) return cameraY - kCameraHeight;
  if (autoRoll) return cameraY - kCameraHeight;
  if (falldown) return y;
  // Near or above the road the camera follows only half of the ball's height: on a plane at 0, a
  // ball at 2.5 gives 1. At 0.5 below the plane the formula gives exactly y, so the switch to the
  // last case causes no jump.
  if (y > curPlaneY - 0.5f) return curPlaneY + (y - curPlaneY - 0.5f) * 0.5f;
  return y;
}

}  // namespace Quib::Application
