#pragma once
#include <vector>

#include "engine/core/Math.hpp"
#include "track/pieces/BlockBase.hpp"

namespace Quib::Application {

/// A group of pillars sunk in the road that rise one after the other, each when the ball comes
/// within `triggerDis` of it.
class GroupCylinder : public BlockBase {
 public:
  /// The pillars.
  std::vector<Quib::Node*> cell;
  int nextCell = 0;
  /// Each pillar's resting position: where the template put it, read at the first creation.
  std::vector<engine::Vec3> targets;

  void OnCreate() override;
  void UpdateDistance(float ballZ) override;

 protected:
  void EnsureTargets();
  /// Out of place and shown, from the resting positions.
  void Sink(float y);
  /// Starts the tween of each object within reach, in order, once per life.
  void BringInWithin(float ballZ);
  virtual void BringIn(size_t k);
};

/// A field of ground spikes that come up one after the other as the ball comes near.
class GroupDici : public GroupCylinder {
 public:
  void OnCreate() override;
};

}  // namespace Quib::Application
