#pragma once
#include <string>

#include "core/Element.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "framework/AudioState.hpp"

namespace engine {
class AudioSource;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace Quib::Application {

class BallInfo;
class BallTrail;

/// Base of every racer: forward speed, boost and flight speed, the order of the physics step,
/// the pull-downs after jumps, trampolines and falls, the road height it last landed on, the
/// rules that take it out of the race, its finish time and place, its trail and label, and the
/// burst shown when it dies.
class Ball : public Element {
 public:
  struct States {
    /// Pitch of the boost sound, rising from pad to pad.
    Quib::AudioState boost;
  };
  struct Audio {
    engine::AudioSource* boost = nullptr;
    engine::AudioSource* collision = nullptr;
    engine::AudioSource* destroy = nullptr;
    engine::AudioSource* down = nullptr;
    States states;
  };

  /// Rigid-body constraint sets: free flight keeps the ball from turning; a launcher also holds
  /// its x so it cannot drift sideways off a ramp.
  static constexpr int kFreeFlightConstraints = 112;
  static constexpr int kLaunchConstraints = 112 | 2;
  /// Radius of every racer's sphere: the trail, label and landing snap are measured from it.
  static constexpr float kRadius = 0.5f;

  // Editor values (the racer templates in content/racers hold the numbers).
  Audio audio;
  float minSpeed = 20.0f;
  float maxSpeed = 40.0f;
  float minBoost = 5.0f;
  float maxBoost = 10.0f;
  /// Speed gained per second.
  float increaseSpeed = 2.0f;
  /// Boost lost per second.
  float decreaseBoost = 5.0f;
  float maxFlySpeed = 20.0f;
  float decreaseFly = 1.0f;
  engine::Color color{1, 1, 1, 1};

  // Run-time values.
  double speed = 0;
  double boost = 0;
  float flySpeed = 0;
  float flyTime = 0;
  engine::Ref<BallTrail> trail;
  engine::Ref<BallInfo> info;
  int racePosition = 0;
  /// Seconds from race start to this ball's finish.
  int raceEndTime = 0;
  bool isFinished = false;
  bool isGrounded = false;
  bool isTrampolineJump = false;
  bool isJump = false;
  bool isFalling = false;
  bool isDestroyed = false;
  float curPlaneY = 0;
  float lastPlaneY = 0;
  std::string planeName;
  /// The plane last landed on: leaving that very object ends the ground contact (pooled planes
  /// share their names, so the name alone cannot tell them apart).
  engine::Ref<engine::GameObject> plane;
  bool onLauncher = false;

  virtual void UpdateFly() {}
  virtual double GetSpeed() const { return speed + boost + flySpeed; }
  virtual void ClearTrail();
  virtual void CreateInfo();
  virtual void DestroyTrail();
  virtual void FollowInfo();
  virtual void ApplyForces();
  virtual void CreateTrail();
  virtual void DestroyInfo();
  /// A new random boost in [minBoost, maxBoost], replacing the current one.
  virtual void SetBoost();
  virtual void FinishRace(int endTime);
  virtual void UpdateInfo(int position);
  virtual void UpdateSpeed();
  virtual void FollowTrail();
  virtual int GetRacePosition() const { return racePosition; }
  virtual float GetFlySpeed() const { return flySpeed; }
  virtual void CheckOutOfRace();
  /// Keeps counting the race time until the ball reaches the track's end.
  virtual void CheckFinish();
  virtual double GetBoost() const { return boost; }
  virtual void OnMenu() {}
  virtual void OnGame();
  virtual void OnFinish() {}

  bool IsJump() const { return isJump; }
  bool IsFall() const { return isFalling; }
  float getFlyTime() const { return flyTime; }

  /// The death burst (only in view ahead of the camera).
  void BeDead();
  /// Whether the ball's trail and label are still its own (a pool may have taken them back and
  /// handed them to another ball meanwhile).
  bool OwnsTrail() const;
  bool OwnsInfo() const;

  void OnStart() override;
  void OnCreate() override;
  void OnRelease() override;
  void OnActive() override;
  /// Keeps the hue at full saturation and value as the ball's colour; paints the given colour.
  void SetVertexColor(const engine::Color& color) override;
  using Element::SetVertexColor;

  void FixedUpdate() override;
  void Update() override;

  void OnCollisionEnterWithPlane(const engine::Collision& collision) override;
  void OnCollisionExitWithPlane(const engine::Collision& collision) override;
  void OnCollisionEnterWithTrampoline(const engine::Collision& collision) override;
  void OnCollisionExitWithTrampoline(const engine::Collision& collision) override;
  void OnCollisionEnterWithJump(const engine::Collision& collision) override;
  void OnCollisionExitWithJump(const engine::Collision& collision) override;
  void OnTriggerExitFall(engine::Collider& other) override;
  void OnCollisionEnterWithBall(const engine::Collision& collision) override;
  void OnCollisionEnterWithShape(const engine::Collision& collision) override;

 protected:
  engine::Rigidbody* Body() const;
  /// The hub's state is GAME.
  bool InGame() const;
  /// The main camera's world z (0 without a camera).
  float CameraZ() const;
  void SetConstraints(int constraints);
  /// Being deleted with the scene: releases then touch nothing outside the ball.
  bool Unloading() const;
};

}  // namespace Quib::Application
