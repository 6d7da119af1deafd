#pragma once
#include <vector>

#include "track/generators/Scenario.hpp"

namespace Quib::Application {

/// A section of standing obstacles: each step places one figure from the kind's pools at a
/// lateral position drawn by the kind's rule, then leaves the standard free stretch. The kinds
/// differ only in the draw, in whether the pool is chosen by position or uniformly, and in
/// whether the figure is turned.
class LaneScenario : public Scenario {
 public:
  /// The figure pools the kind chooses from.
  std::vector<Quib::Pool*> elements;

  void Create() override;
  /// Every lateral position the kind can draw must find a figure, or the section would stall.
  void Validate(std::vector<std::string>& errors) const override;

  /// The kind's lateral position, drawn anew for each figure.
  virtual double LateralPosition() const = 0;
  /// The positions (or ranges, as pairs) the draw can produce, for Validate.
  virtual std::vector<std::pair<double, double>> LateralRanges() const = 0;
  /// Turned half a turn for x >= 0.
  virtual bool Turns() const { return false; }
  /// The pool is chosen uniformly, ignoring the position.
  virtual bool Uniform() const { return false; }
};

}  // namespace Quib::Application
