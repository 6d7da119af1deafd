#pragma once
#include "core/Element.hpp"

namespace Quib::Application {

/// A speck of dust drifting towards the player along the track at its own speed.
class Dust : public Element {
 public:
  /// Range of the drift, in units per frame (not per second: faster at higher frame rates).
  float speedMin = 0.05f;
  float speedMax = 0.15f;
  /// This speck's drift, drawn at each hand-out.
  double speed = 0;

  void OnCreate() override;

 protected:
  void Update() override;
};

}  // namespace Quib::Application
