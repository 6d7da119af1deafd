#pragma once
#include <vector>

#include "engine/core/Math.hpp"
#include "racers/Ball.hpp"

namespace engine {
class BoxCollider;
}

namespace Quib::Application {

/// A computer-driven rival ball. It rolls forward on its own speed profile and moves sideways
/// only when its vision box meets an obstacle: the lane planner probes the road for free lanes,
/// slides the bot across with a tween and then sidesteps at random. A bot spawned during a race
/// waits at a slow frozen speed until the player comes near (catch-up), then accelerates.
class Bot : public Ball {
 public:
  // Editor values.
  /// The look-ahead box, a trigger on a child of the bot; its depth grows from the bot's centre
  /// forward.
  engine::BoxCollider* vision = nullptr;
  float minSpeedMin = 16, minSpeedMax = 18;
  float maxSpeedMin = 28, maxSpeedMax = 32;
  float increaseSpeedMin = 1.5f, increaseSpeedMax = 2.5f;

  // Run-time values.
  bool catchUp = false;
  std::vector<float> candidates;
  /// The candidates of the last plan that found a lane (the same list).
  std::vector<float>* lastCandidates = nullptr;
  engine::Vec3 plannedVisionSize{0, 0, 0};
  float startX = 0;
  float targetX = 0;
  float offsetX = 0;
  float distanceZ = 0;
  float moveTime = 1;
  float obstacleX = 1;
  float obstacleZ = 1;

  /// Longest look-ahead.
  static constexpr float kMaxVision = 30.0f;
  /// Lanes the planner may use: the road's width minus half a ball on each side.
  static constexpr float kRoadHalf = 4.5f;
  /// Catch-up: frozen speed from this up to the player's speed less kCatchUpBelowPlayer.
  static constexpr float kCatchUpMinSpeed = 20.0f;
  static constexpr float kCatchUpBelowPlayer = 10.0f;
  /// A bot further than this ahead of the camera when it is released was never passed.
  static constexpr float kPassedDistance = 90.0f;

  Bot();

  /// The lane planner: chooses a free lane beside the obstacle at (x, y, z) and slides there.
  virtual void PlanDodge(float x, float y, float z, Quib::Node* obstacle);
  /// Switches the vision on at depth 0 (nothing when it is on).
  virtual void VisionOn();
  /// Depth += d within [0, 30]; the box reaches from the bot's centre forward.
  virtual void GrowVision(float d);
  virtual void VisionOff();
  /// The move after a dodge: a random step sideways within the road.
  void RandomSidestep();
  /// Depth of the vision box (0 without one).
  float VisionDepth() const;

  void OnCreate() override;
  void OnRelease() override;
  void Update() override;
  void ApplyForces() override;
  void UpdateSpeed() override;
  void OnTriggerEnterShape(engine::Collider& other) override;
  void OnCollisionExitWithFly(const engine::Collision& collision) override;

 private:
  void SetVisionDepth(float depth);
  /// Stops this bot's own sidestep (not every bot's).
  void StopSidestep();
  std::vector<engine::Collider*> probeHits_;
  std::vector<float> pool_;
};

}  // namespace Quib::Application
