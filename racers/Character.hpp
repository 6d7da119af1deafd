#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.hpp"
#include "racers/Ball.hpp"

namespace engine {
class Collider;
class MeshRenderer;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace Quib::Application {

class BallFly;
class Shape;
namespace UI::Store {
class Reference;
}

/// The player's ball: steered sideways by the touch control, followed by the camera, and the
/// one racer whose death ends or interrupts a race. It wears the selected store skin, flies
/// (special balls from flight ramps), stays invincible for a while after a revive and reports
/// a passed or failed level.
class Character : public Ball {
 public:
  using Reference = UI::Store::Reference;

  struct Accessories {
    BallFly* ermai = nullptr;
    BallFly* zhuqingting = nullptr;
    BallFly* jiangluosan = nullptr;
    BallFly* pensheqi = nullptr;
  };

  /// Seconds of a flight.
  static constexpr float kFlightTime = 8.0f;
  /// Seconds of invincibility after a revive through the revive screen.
  static constexpr float kInvincibleTime = 5.0f;
  /// Flight constraints: height and every rotation held, x and z free (the bits of -11).
  static constexpr int kFlightConstraints = -11;
  /// After a flight only the rotation about x is held.
  static constexpr int kAfterFlightConstraints = 16;

  // Editor values.
  BallFly* ballFly = nullptr;
  Quib::Node* giftBomb = nullptr;
  engine::ParticleSystem* psGiftBomb = nullptr;
  engine::ParticleSystem* psDead = nullptr;
  engine::ParticleSystem* psDown = nullptr;
  engine::ParticleSystem* psSpeed = nullptr;
  engine::MeshRenderer* meshBall = nullptr;
  Reference* reference = nullptr;
  Accessories accs;
  bool autoRoll = false;
  bool falldown = false;

  // Set by code.
  engine::Collider* collider = nullptr;
  engine::Rigidbody* rigidbody = nullptr;
  uint32_t planeMask = 0;
  /// The obstacle whose collider the last harmless hit switched off.
  Shape* disabledShape = nullptr;
  float invincibleTime = 0;
  bool isSpecBall = false;
  BallFly* activeAcc = nullptr;
  int flyHeight = 7;

  // Skins and accessories.
  void ChangeMaterialSprite(Reference* reference);
  void ShowAcc();
  void HideAcc();
  void HideAllAcc();
  bool IsSpecBall() const { return isSpecBall; }

  // Flight.
  virtual void StartFly();
  virtual void StopFly();
  virtual bool IsInFly() const { return flyTime > 0; }
  /// The height the camera follows.
  virtual float GetCameraFollowY() const;

  // Death, revive and effects.
  void ReviveWuDi() { invincibleTime = kInvincibleTime; }
  void playDeadPs();
  void playBombPs();
  /// Switches the last disabled obstacle's collider back on and forgets it.
  void ResetCollider();
  /// Removes the trail and makes a new one.
  virtual void CreateCharacterTrail();
  void CameraShake();
  void GrayscaleOnDeath();
  /// One second after a death: revive with a spare life, offer the revive screen, or finish.
  void GameOverDecision();
  void Revive();
  void SpawnAtCamera();

  void OnStart() override;
  void OnCreate() override;
  void OnRelease() override;
  void UpdateFly() override;
  void CreateInfo() override {}
  void DestroyInfo() override {}
  void ApplyForces() override;
  void UpdateInfo(int position) override;
  void OnMenu() override;
  void OnGame() override;
  void OnFinish() override;

  void OnCollisionExitWithFly(const engine::Collision& collision) override;
  void OnCollisionEnterWithBall(const engine::Collision& collision) override;
  void OnTriggerEnterBoost(engine::Collider& other) override;
  void OnTriggerExitFall(engine::Collider& other) override;
  void OnTriggerEnterEvent(engine::Collider& other) override;
  void OnCollisionEnterWithPlane(const engine::Collision& collision) override;
  void OnCollisionEnterWithShape(const engine::Collision& collision) override;

 protected:
  void OnDeactivated() override;

 private:
  /// The accessory a worn ball shows, or null.
  BallFly* AccessoryOf(int wordIndex) const;
  bool GuardPlaying();
  void StartGuard();
  /// Colliders switched off by harmless hits and not yet switched back on.
  std::vector<engine::Ref<engine::Collider>> disabledColliders_;
  /// A delayed switch-on waiting to run: the collider it was started for and a handle that
  /// tells whether it still exists. The callback keeps only the plain pointer, so the
  /// std::function holding it needs no heap.
  struct PendingRestore {
    engine::Collider* collider = nullptr;
    engine::Ref<engine::Collider> ref;
  };
  /// In start order, which is also the order the equal delays end in.
  std::vector<PendingRestore> pendingRestores_;
  void RestoreCollider(engine::Collider* c);
  /// Runs the oldest waiting switch-on started for `c`.
  void RestorePending(engine::Collider* c);
  void RestoreDisabledColliders();
  int TrackLevel() const;
};

}  // namespace Quib::Application
