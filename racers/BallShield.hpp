#pragma once
#include "core/Element.hpp"

namespace engine {
class AudioSource;
}

namespace Quib::Application {

/// The shield object template: a visible shell and its sound. No code of the race drives it.
class BallShield : public Element {
 public:
  Quib::Node* shield = nullptr;
  engine::AudioSource* collision = nullptr;
};

}  // namespace Quib::Application
