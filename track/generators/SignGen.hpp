#pragma once
#include "track/generators/Components.hpp"

namespace Quib::Application::Generators {

/// Rows of four mile signs across the road every 2000 in the endless game, each with the mile
/// text 30 beyond it; a row waits for a stretch free of obstacles. The track generator's loop
/// does not run it.
class SignGen : public Application::Components {
 public:
  /// Distance between two rows.
  static constexpr float kRowSpacing = 2000.0f;
  /// How much further to look when the stretch is taken.
  static constexpr float kRetryStep = 10.0f;
  /// Where the four signs of a row stand across the road.
  static constexpr float kSignX[4] = {-3.5f, -1.2f, 1.1f, 3.5f};
  static constexpr float kSignHeight = 1.0f;

  /// Switched on for the endless game only; cursor to 0.
  void Reset() override;
  void Create() override;

 private:
  /// No obstacle (layer "SHAPE", triggers included) in the stretch of a row.
  bool Free() const;
};

}  // namespace Quib::Application::Generators
