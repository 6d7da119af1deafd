#pragma once
#include <vector>

#include "track/pieces/BlockBase.hpp"
#include "track/pieces/Shape.hpp"

namespace engine {
class Material;
class Renderable;
}  // namespace engine

namespace Quib::Application {

/// A box-shaped part of a block piece: a unit box sized by its local scale, which its piece
/// places, shows and hides, and which paints itself in the theme colour whenever it is enabled.
class BlockCell : public Shape {
 public:
  BlockColorType colorType = BlockColorType::BlockColorBall;
  /// The material instance of the cell's own renderer, taken when the cell starts.
  engine::Material* material = nullptr;
  /// The cell's direct children are painted with it.
  bool childSameColor = false;
  /// The renderers of the direct children present when the cell started (null slots skipped).
  std::vector<engine::Renderable*> childRenderers;
  bool childRenderersMade = false;
  /// Runs the behind-the-camera rule itself (cells normally go with their piece).
  bool autoRemove = false;

  void OnStart() override;
  void UpdateColor() override;
  void SetColorType(BlockColorType type) { colorType = type; }
  BlockColorType GetColorType() const { return colorType; }

  /// Size (width, height, depth) and position in the piece's layout frame, in one call.
  void Place(float width, float height, float depth, float x, float y, float z);

 protected:
  void OnActivated() override;
  void Update() override;
};

/// Repaints every cell of a piece (null slots skipped).
void UpdateColors(const std::vector<BlockCell*>& cells);

}  // namespace Quib::Application
