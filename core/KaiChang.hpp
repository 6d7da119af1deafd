#pragma once
#include "core/Entity.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Quib::Application {

class Character;

/// The opening scene of a race: holds the player's ball on an anchor that its animation moves,
/// keeps the camera still, then launches the ball (the animation's "Shoot" event) and removes
/// itself (its "Ready" event).
class KaiChang : public Entity {
 public:
  Character* character = nullptr;
  /// The anchor the ball is held at.
  engine::Transform* bindingTarget = nullptr;
  engine::Animator* ani = nullptr;
  engine::Vec3 holdOffset{0, 0, 0.5f};
  /// Impulse at launch, world axes: up and forward along the track.
  engine::Vec3 launchForce{0, 50, 80};
  bool holding = true;
  bool launched = false;
  engine::Vec3 startPosition{0, 0, 0};

  /// Name of the animator state that plays the opening.
  static constexpr const char* kOpeningState = "kaichang";

  void OnStart() override;
  void OnCreate() override;
  void OnRelease() override {}
  /// Launches the ball, once.
  void Shoot();
  /// After the launch: removes the opening scene.
  void Ready();
  void PlayOpening();

  void Update() override;
};

}  // namespace Quib::Application
