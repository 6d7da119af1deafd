#pragma once
#include <vector>

#include "track/pieces/GroupCylinder.hpp"

namespace Quib::Application {

/// Hammers held up that swing down one after the other as the ball comes near.
class GroupHammers : public GroupCylinder {
 public:
  /// Each hammer's swung-down angles: the template's with z = 90, read at the first creation.
  std::vector<engine::Vec3> targetAngles;

  void OnCreate() override;

 protected:
  void EnsureAngles();
  void BringIn(size_t k) override;
};

}  // namespace Quib::Application
