#pragma once
#include <cstddef>
#include <vector>

#include "track/pieces/BlockBase.hpp"

namespace Quib::Application {

class BlockCell;

/// A wall across the road in one, two or three parts, one of them in the ball's colour class.
class PartedWall : public BlockBase {
 public:
  /// One, two or three cells.
  std::vector<BlockCell*> cells;

  void UpdateColor() override;

 protected:
  /// The cells present, in order, and which of them is the ball's.
  struct Parts {
    std::vector<BlockCell*> cells;
    std::size_t ball = 0;
  };
  /// The cells present with their colour classes set: the ball's on the lone part, on one of
  /// two (drawn at random, the piece's first draw) or on the middle one of three, the wall
  /// class on the other parts. A fourth cell and on are left as they are. Valid until the
  /// next call.
  const Parts& PaintParts();

 private:
  // Kept across hand-outs so that laying a wall allocates nothing once it has been laid once.
  Parts present;
};

}  // namespace Quib::Application
