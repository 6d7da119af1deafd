#pragma once
#include <memory>

#include "track/generators/Components.hpp"

namespace engine {
class Material;
}

namespace Quib {
class Node;
}

namespace Quib::Application {
class FinishLine;
}

namespace Quib::Application::Generators {

/// Lays the road: slabs every 5 along z in two alternating materials, and once the cursor is
/// past the level's finish distance one finish ramp in place of a slab. Its cursor is the clock
/// of the whole track: the track generator cuts segments and decides gaps by it.
class Plane : public Components {
 public:
  /// The finish piece has been laid this race.
  bool finish = false;
  /// Alternates with every road piece.
  bool nextDirection = false;
  /// The finish piece of this race once laid.
  Quib::Node* finishPlane = nullptr;
  /// Material of the slabs laid with nextDirection true, and of the others.
  std::shared_ptr<engine::Material> material1;
  std::shared_ptr<engine::Material> material2;

  /// Length of one road slab along z.
  static constexpr float kPieceLength = 5.0f;

  /// Cursor to 0, no finish yet; a finish piece still out is given back to its pool and
  /// forgotten, so no reader mistakes the last race's ramp for this one's.
  void Reset() override;
  void Create() override;
  /// This race's finish line, or null before it is laid.
  FinishLine* GetFinishPlane() const;
};

}  // namespace Quib::Application::Generators
