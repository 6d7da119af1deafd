#pragma once
#include <vector>

#include "track/generators/Components.hpp"

namespace Quib {
class Pool;
}

namespace Quib::Application {

class Figure;
class Scenarious;

/// One section of the track: a run of drawn length in which a kind lays its pieces one after
/// another. The sequencer hands its cursor over at Reset and takes it back at Complete.
class Scenario : public Components {
 public:
  Scenarious* scenarious = nullptr;
  /// Range of the drawn section length (whole numbers, both ends included).
  int distanceMin = 100;
  int distanceMax = 200;
  /// Length of the section still to lay.
  double remaining = 1.0;

  /// Takes the room of the pool choice before the race.
  void Start() override;
  /// Starts a section at the sequencer's cursor (x kept) with a freshly drawn length.
  void Reset() override;
  /// The base rule, and more than 100 left of the segment when the road breaks ahead.
  bool State() const override;
  /// The tail every kind runs after laying: complete the section once its length is used up,
  /// else push the sequencer's cursor up to this one.
  void Create() override;
  /// Raises the sequencer's cursor to this one and moves the sequencer on.
  virtual void Complete();
  /// Hook for kinds that mark the start of their section.
  virtual void OnReset() {}
  /// Skips `d` of the section (a gap was laid in it).
  void SkipDistance(float d);
  void Finish() { Complete(); }

  /// A figure from one of the pools whose template may stand at x (a template counts once per
  /// matching range; one without ranges counts once); null when none qualifies.
  virtual Figure* PickFigure(const std::vector<Quib::Pool*>& pools, double x);
  /// A figure from one of the pools chosen uniformly, x ignored; null for an empty list.
  static Figure* PickUniform(const std::vector<Quib::Pool*>& pools);
  /// Whether the template of `pool` may stand at x.
  static bool Allows(const Quib::Pool* pool, double x);

  void Validate(std::vector<std::string>& errors) const override;

 protected:
  /// The standard figure step: the figure at (x, y, z + space), turned half a turn for x >= 0
  /// when `turn`; the cursor and the section advance by 2 space + 100. Returns the figure laid,
  /// null when the pools gave none (the cursor stays).
  Figure* LayFigure(const std::vector<Quib::Pool*>& pools, double x, bool turn, bool uniform);
};

}  // namespace Quib::Application
