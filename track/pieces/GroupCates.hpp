#pragma once
#include <vector>

#include "track/pieces/BlockBase.hpp"

namespace Quib::Application {

/// Gates across the road, each at an angle of its own; the second one turns without end.
class GroupCates : public BlockBase {
 public:
  /// The gates.
  std::vector<Quib::Node*> roateTarget;

  void OnCreate() override;
};

/// Three crosses spinning half a turn a second, the middle one the other way.
class GroupCross : public BlockBase {
 public:
  /// The crosses; three used.
  std::vector<Quib::Node*> cell;

  void OnCreate() override;
};

}  // namespace Quib::Application
