#pragma once
#include "core/Element.hpp"

namespace Quib::Entities {
class Text;
}

namespace Quib::Application {

class Ball;

/// The floating label over a rival ball that shows its place ("3rd").
class BallInfo : public Element {
 public:
  /// Its template receives the place number with its suffix.
  Quib::Entities::Text* text = nullptr;
  /// The ball that took it last (compared only, never followed).
  const Ball* owner = nullptr;
};

}  // namespace Quib::Application
