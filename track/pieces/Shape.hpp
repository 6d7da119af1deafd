#pragma once
#include "core/Element.hpp"

namespace Quib::Application {

/// The body of an obstacle: takes the environment's colour every time it is enabled. Racers
/// hitting a collider tagged "SHAPE" or "BLOCK" look this component up on its object.
class Shape : public Element {
 public:
  /// The environment's current colour (white without one).
  engine::Color ThemeColor() const;

 protected:
  /// Paints the vertex colours of the cached mesh.
  void OnActivated() override;
};

/// The moving upper part of the up-and-down obstacle; coloured like any shape.
class ShapeChi : public Shape {};

/// A shape coloured through its material instead of its vertex colours.
class ShapeShuzi : public Shape {
 protected:
  void OnActivated() override;
};

}  // namespace Quib::Application
