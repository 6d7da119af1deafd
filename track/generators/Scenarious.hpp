#pragma once
#include "track/generators/Components.hpp"

namespace Quib::Application {

class Scenario;

/// Lays the obstacle sections: hands its cursor to one scenario at a time and moves on to the
/// level's next scenario when a section is complete or a road segment ends.
class Scenarious : public Components {
 public:
  /// The scenario laying its section now; null before the first Reset.
  Scenario* current = nullptr;

  /// Free stretch between two sections.
  static constexpr float kSectionSpacing = 20.0f;
  /// No section piece within this distance of the finish.
  static constexpr float kFinishMargin = 300.0f;
  /// Room a fall or jump gap takes out of the running section.
  static constexpr float kGapLength = 100.0f;

  /// Moves on to the next scenario: +20 when one was running, then the level's next one (the
  /// blank scenario when the level has none), which starts at this cursor.
  void Reset() override;
  bool State() const override;
  void Create() override;
  /// The running scenario's cursor, or this cursor before the first Reset.
  engine::Vec3 GetCurScenarioPosition() const;
  /// A fall gap piece at (-4, p.y, p.z - 10); the section loses 100 of its length.
  void CreateFall(const engine::Vec3& p);
  /// A jump gap piece at (-4, p.y, p.z - 5); the section loses 100 of its length.
  void CreateJump(const engine::Vec3& p);
};

}  // namespace Quib::Application
