#pragma once
#include "core/Element.hpp"

namespace Quib::Application::Entities {

/// One slab of the road surface (tag "PLANE", layer "PLANE", origin on the driving surface).
/// Racers take its world y as the road height.
class Plane : public Element {
 public:
  /// Which of the plane generator's materials it carries: true for material1.
  bool direction = false;
};

}  // namespace Quib::Application::Entities
