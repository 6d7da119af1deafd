#pragma once
#include <vector>

#include "track/generators/Scenario.hpp"

namespace Quib::Application {

/// A section of large formations (the obstacle groups): one per step with a free stretch of
/// `preSpace` before and after it and a wide gap to the next, refusing formations that would
/// not fit before a gap in the road. Its start and end are marked on the track.
class ScenarioGroup : public Scenario {
 public:
  /// The formation pools.
  std::vector<Quib::Pool*> elements;
  /// Laid when no formation of `elements` fits.
  Quib::Pool* placeholderElement = nullptr;
  /// Free stretch before and after each formation.
  int preSpace = 20;
  /// Working list of the pools allowed for the current step.
  std::vector<Quib::Pool*> candidates;

  /// Takes the room of `candidates` for every pool of `elements`.
  void Start() override;
  void Reset() override;
  void OnReset() override;
  void Complete() override;
  void Create() override;
  /// A formation from the pools that fit before the next gap (x is not used); the placeholder,
  /// or the first pool, when none does.
  Figure* PickFigure(const std::vector<Quib::Pool*>& pools, double x) override;
  void Validate(std::vector<std::string>& errors) const override;
};

}  // namespace Quib::Application
