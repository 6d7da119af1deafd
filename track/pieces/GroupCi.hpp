#pragma once
#include <array>

#include "engine/core/Math.hpp"
#include "track/pieces/BlockBase.hpp"

namespace Quib::Application {

/// Two rows of spikes beside the road that slide in from either side when the ball comes near.
class GroupCi : public BlockBase {
 public:
  Quib::Node* leftTarget = nullptr;
  Quib::Node* rightTarget = nullptr;
  /// Start and end of each slide.
  std::array<engine::Vec3, 2> leftPath{engine::Vec3(-7, 0, 0), engine::Vec3(-4.4f, 0, 0)};
  std::array<engine::Vec3, 2> rightPath{engine::Vec3(7, 0, 0), engine::Vec3(4.4f, 0, 0)};

  void OnCreate() override;
  void Activate() override;
};

/// Two walls beside the road that close in from either side when the ball comes near.
class GroupCloseWall : public BlockBase {
 public:
  Quib::Node* leftCell = nullptr;
  Quib::Node* rightCell = nullptr;

  void OnCreate() override;
  void Activate() override;
};

}  // namespace Quib::Application
