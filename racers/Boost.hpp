#pragma once
#include "core/Element.hpp"

namespace Quib::Application {

/// A boost pad on the road: every racer that rolls over it gets a fresh random boost; the
/// player's crossing also tints the pad and plays the boost sound a step higher than the last.
class Boost : public Element {
 public:
  /// Each further pad within the sound's pause plays this much higher.
  static constexpr double kPitchStep = 0.15;
  /// Tint once the player has taken the pad (hue, saturation, value).
  static constexpr float kTakenHue = 0.53f, kTakenSaturation = 0.5f, kTakenValue = 1.0f;

  /// The pad's colour before the player takes it.
  engine::Color idleColor{1, 1, 1, 1};

  /// A pad handed out anew shows as not taken, whoever took it in its last life.
  void OnCreate() override;
  void OnRelease() override { Element::OnRelease(); }
  void OnTriggerEnterBall(engine::Collider& other) override;
  void OnTriggerEnterCharacter(engine::Collider& other) override;
};

}  // namespace Quib::Application
