#pragma once
#include "track/pieces/Figure.hpp"

namespace Quib::Application {

/// Colour classes a piece gives its cells (every class takes the theme colour).
enum class BlockColorType : int {
  BlockColorBall = 0,
  BlockColorOther = 1,
  BlockColor2 = 2,
  BlockColor3 = 3,
  BlockColorTypeCount = 4,
};

/// The catalogue of block kinds (the hub's block pools are named after the letters).
enum class BlockKind : int {
  BlockA, BlockB, BlockC, BlockD, BlockE, BlockF, BlockG, BlockH, BlockI, BlockJ1, BlockJ2, BlockJ3,
  BlockK, BlockL, BlockM, BlockN1, BlockN2, BlockO, BlockP, BlockQ, BlockR, BlockS, BlockT, BlockFinish,
  BlockTypeCount,
};

/// An obstacle piece: a figure that activates once when the player's ball comes within
/// `triggerDis` of it, and that is recycled by its own length behind the camera only.
///
/// Layout frame of the pieces: x across the road with the road's centre at local x = 4 (edges at
/// -1 and 9), y up from the road surface, z along the track; the scenarios place a piece at
/// world x = -4, or at +4 turned half a turn. Pieces centred on their own origin say so.
class BlockBase : public Figure {
 public:
  static constexpr float ROAD_LENGTH = 10.0f;
  static constexpr float ROAD_HALF = 5.0f;
  /// The road's centre in the layout frame.
  static constexpr float ROAD_CENTER = 4.0f;

  float triggerDis = 100.0f;
  /// Has passed its activation point in this life.
  bool activated = true;

  /// The figure's step, then armed for activation.
  void OnCreate() override;
  /// Called every frame with the world z of the player's ball.
  virtual void UpdateDistance(float ballZ);
  /// Runs once when the ball first comes within reach.
  virtual void Activate() {}

 protected:
  /// Distance watch and the length rule (the 100-unit rule does not apply to blocks).
  void Update() override;
};

}  // namespace Quib::Application
