#pragma once
#include "core/Element.hpp"

namespace engine {
class AudioSource;
}  // namespace engine

namespace Quib::Application {

/// What the player's ball shows while it flies: the flight object and the accessories of the
/// special balls. The character hands them out and releases them.
class BallFly : public Element {
 public:
  /// Played by the character when a flight starts.
  engine::AudioSource* collision = nullptr;

  void OnCreate() override;
  void OnRelease() override;
  /// Activates every direct child object (can be bound to an animation event).
  void TuijinqiStart();
};

}  // namespace Quib::Application
