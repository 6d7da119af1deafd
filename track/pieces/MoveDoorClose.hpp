#pragma once
#include "engine/core/Math.hpp"
#include "track/pieces/BlockBase.hpp"

namespace Quib::Application {

/// Two doors that slide out of the road, once, as soon as the piece is laid. The doors are
/// plain nodes; the piece never activates.
class MoveDoorClose : public BlockBase {
 public:
  Quib::Node* leftCell = nullptr;
  Quib::Node* rightCell = nullptr;
  /// Where the template put the doors, read at the first creation: every life starts there.
  engine::Vec3 leftStart{0}, rightStart{0};
  bool startsRead = false;

  void OnCreate() override;
  void OnRelease() override;
};

}  // namespace Quib::Application
