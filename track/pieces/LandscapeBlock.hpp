#pragma once
#include <vector>

#include "track/pieces/BlockBase.hpp"

namespace Quib::Application {

class BlockCell;

/// A low wall across the whole road in one, two or three parts. Centred on its own origin.
class LandscapeBlock : public BlockBase {
 public:
  /// One, two or three cells.
  std::vector<BlockCell*> cells;

  /// Narrowest part a three-part wall may have.
  static constexpr float kMinPart = 2.5f;

  void OnCreate() override;
  void UpdateColor() override;
};

}  // namespace Quib::Application
