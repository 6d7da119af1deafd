#pragma once
#include <vector>

#include "core/Element.hpp"

namespace Quib::Application {

class ShapeChi;

/// A two-part piece: its upper part `main` rises and sinks (0 and -2.5 below its parent)
/// without end over the fixed base `buttom`; both take the scenery colour when switched on.
class Chi : public Element {
 public:
  ShapeChi* main = nullptr;
  Quib::Node* buttom = nullptr;
  engine::Mesh* buttomMesh = nullptr;
  std::vector<engine::Color> buttomColors;
  std::vector<engine::Vec3> buttomVertices;
  /// The base's authored colours: which of its vertices are never painted.
  std::vector<engine::Color> buttomAuthored;
  /// `main` started this activation raised.
  bool isUp = false;

  static constexpr float kRaisedY = 0.0f;
  static constexpr float kSunkY = -2.5f;

  /// The element's start, then the mesh caches of `main` (in the element's fields) and `buttom`.
  void OnStart() override;
  /// Paints both parts; a part without a mesh is left alone.
  void SetVertexColor(const engine::Color& color) override;
  void TogglePhase() { isUp = !isUp; }

 protected:
  /// Tints, draws the phase and starts the up-and-down sequence on `main`.
  void OnActivated() override;
};

/// A road sign: takes the scenery colour on its own material whenever it is switched on.
class LuPai : public Element {
 protected:
  void OnActivated() override;
};

}  // namespace Quib::Application
