#pragma once
#include <string>
#include <vector>

#include "track/generators/Components.hpp"

namespace Quib::Application::Generators {

/// Dust specks around the road, twice as many while the player is boosted.
class Dust : public Application::Components {
 public:
  /// Specks per step (both ends included).
  int countMin = 1;
  int countMax = 2;
  /// Distance from the centre line, on a random side.
  float positionMinX = 1;
  float positionMaxX = 10;
  /// Height above the cursor.
  float positionMinY = 0.5f;
  float positionMaxY = 5;
  /// Distance to the next step (both ends included).
  int stepMin = 3;
  int stepMax = 6;

  /// Cursor to the far end of the look-ahead (and 10 past it).
  void Reset() override;
  void Create() override;
  void Validate(std::vector<std::string>& errors) const override;
};

}  // namespace Quib::Application::Generators
