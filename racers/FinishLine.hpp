#pragma once
#include <vector>

#include "engine/core/Math.hpp"
#include "track/pieces/Plane.hpp"

namespace Quib::Application {

class FinishJump;

/// The finish ramp: a road plane with a row of reward lines and, for each line, a jump pad in a
/// lane of its own. Touching a pad fixes the reward line; the ball is pushed on to it, stopped
/// 2 past it, the bonus is paid and the game enters FINISH. A ball that touches no pad finishes
/// with reward index 1 once it has come to rest.
class FinishLine : public Entities::Plane {
 public:
  FinishLine() { freeSlots.reserve(kSlots); }

  /// The reward lines, nearest first (at most five are used).
  std::vector<Quib::Node*> lines;
  /// The pad of each line, same order.
  std::vector<FinishJump*> jumps;
  /// Index of the chosen line (pad number - 1); -1 while none is chosen.
  int rewardIndex = -1;
  /// A line was chosen and the roll to it runs.
  bool jumped = false;
  /// Something entered the finish trigger while no line was chosen.
  bool entered = false;
  /// World position of the chosen line.
  engine::Vec3 target{0, 0, 0};
  int passedLine = 1;
  std::vector<int> freeSlots;
  /// The finish was asked for: it is entered once per race.
  bool finishing = false;

  /// Lanes of the pads: x = slot * 2 - 4.
  static constexpr int kSlots = 5;
  /// The roll to the chosen line pushes while the line is this far ahead and the ball slower
  /// than kRollSpeed.
  static constexpr float kPushAhead = 20.0f;
  static constexpr float kRollSpeed = 60.0f;
  static constexpr float kRollForce = 200.0f;
  /// The ball stops this far past the chosen line.
  static constexpr float kStopPast = 2.0f;
  /// Below this speed along the track the ball counts as come to rest.
  static constexpr float kRestSpeed = 1.0f;

  /// Chooses the reward line (a pad reports its number, 1-based).
  void SetFinishJumpId(int id);
  /// FINISH 0.5 s later.
  void ShowFinish();
  void EnterFinish();

  void OnCreate() override;
  void OnRelease() override;
  void Update() override;
  /// Any collider entering the finish trigger while no line is chosen marks the ramp entered.
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  int LineCount() const;
};

}  // namespace Quib::Application
