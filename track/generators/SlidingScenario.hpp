#pragma once
#include "core/Event.hpp"
#include "track/generators/LaneScenario.hpp"

namespace Quib::Application {

/// A lane section whose figures of variant 1 sway from one edge lane to the other without end.
/// In the named sway the figure's `animationDirection` flips at the start of each crossing and
/// the sequence is named "animation", so the bots' planner knows it moves and which way.
class SlidingScenario : public LaneScenario {
 public:
  /// The standard figure step, then the sway for a figure of variant 1, then its OnActive.
  void Create() override;

  /// Starts the sway of `figure` from where it stands: to the edge lane on the side `toRight`
  /// picks in one second, across to the other in the next, back and forth.
  static void StartSlide(Figure* figure, bool named, bool toRight);

 protected:
  /// The sway the bots recognise (variant A) or the plain one (variant B).
  virtual bool NamedSlide() const { return true; }
};

/// A sliding section whose start and end are marked on the track (markers of the events pool at
/// the road's centre line).
class MarkedSlidingScenario : public SlidingScenario {
 public:
  void Reset() override;
  void OnReset() override;
  void Complete() override;

 protected:
  virtual EventType StartMarker() const { return EventType::SCENARIO_5_START; }
  virtual EventType EndMarker() const { return EventType::SCENARIO_5_FINISH; }
};

/// A marker of `type` from the hub's events pool at (0, y, z); null without the pool.
Event* PlaceEventMarker(const Components& at, EventType type);

}  // namespace Quib::Application
