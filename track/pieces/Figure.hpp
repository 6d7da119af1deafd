#pragma once
#include <vector>

#include "core/Element.hpp"

namespace Quib {
class Pool;
}

namespace Quib::Application {

/// Base of every piece the scenarios lay: where across the road it may stand, how much room it
/// takes along the track, and whether it sways. Creates its child nodes with every new life and
/// gives itself back to its pool once it lies more than its own length behind the camera.
class Figure : public Element {
 public:
  /// A closed range of lateral positions.
  struct Position {
    float min = 0;
    float max = 0;
  };

  /// Where the generator may place this figure; empty allows any lateral position.
  std::vector<Position> positions;
  /// Marks a trampoline piece (read by nothing).
  bool trampoline = false;
  /// Marks a jump pad inside an obstacle group (read by nothing).
  bool jump = false;
  /// Variant of the template: 1 sways from side to side in the sliding scenarios.
  int index = 0;
  /// Half the room the figure takes along the track.
  int space = 10;
  /// Extent along the track; also how far behind the camera it may fall before it is recycled.
  float length = 5.0f;
  /// Which way the sway runs at present (read by the bots).
  bool animationDirection = false;

  /// Whether the figure may stand at lateral position x.
  bool Allows(double x) const;
  /// The editor values of a pool's template, read off its first clone (one idle clone is made,
  /// switched off, when the pool has none yet). Null without a pool or a figure on the template.
  static Figure* TemplateOf(Quib::Pool* pool);

  /// The element's step, then a fresh life for every direct child node: one still marked as
  /// created from an earlier life (a pool clear takes back only the figure) is reset first, so
  /// its own creation step runs again.
  void OnCreate() override;
  void OnRelease() override;
  void OnActive() override;

 protected:
  /// The element's recycle rule, then the figure's own one.
  void Update() override;
  /// The figure's own recycle rule: more than `length` behind the camera.
  void RecycleBehindCamera();
};

/// The small flying figure: puts itself in one of seven lanes when created.
class FigureFly : public Figure {
 public:
  void OnCreate() override;
};

}  // namespace Quib::Application
