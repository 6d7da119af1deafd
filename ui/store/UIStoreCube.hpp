#pragma once
#include <vector>

#include "core/Entity.hpp"
#include "engine/core/Math.hpp"

namespace Quib::Application::Entities {

/// One small cube of the store's background rings: it spins, grows and flies out to its
/// target while its stacked faces fade one after another down to the last.
class UIStoreCube : public Entity {
 public:
  /// The stacked faces; all but the last fade during a flight.
  std::vector<Quib::Node*> imgs;
  /// A flight was started and has not ended.
  bool active = false;
  bool finished = true;
  /// End of the flight, in the cube group's coordinates.
  engine::Vec3 targetPos{0, 0, 0};

  static constexpr double kFlightTime = 8.0;
  /// Closer than this to its target when the store opens again, a cube just vanishes.
  static constexpr float kResumeMinDistance = 100;
  /// Speed of a resumed flight, units a second.
  static constexpr float kResumeSpeed = 200;

  void ActiveColor(const engine::Vec3& target);
  void Resume();
  void MarkFinished();
  void OnCreate() override;
  /// Enabled again (the store opened) in the middle of a flight: carry on.
  void OnActivated() override;
  /// Switched off itself (back to its pool, or a pool clear) the flight is over; switched
  /// off with the store it is only interrupted.
  void OnDeactivated() override;
};

}  // namespace Quib::Application::Entities
