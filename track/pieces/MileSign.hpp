#pragma once
#include "core/Element.hpp"

namespace engine {
class AudioSource;
}

namespace Quib::Application {

/// A breakable sign on the road: the player's ball driving through it earns 5 coins and sends
/// the gift-bomb effect ahead; the ball itself (not a trigger of it) bursts the sign.
class MileSign : public Element {
 public:
  /// The sound of a touch.
  engine::AudioSource* collision = nullptr;

  /// Coins a touch earns, whatever the game type or level.
  static constexpr int kReward = 5;

  void OnTriggerEnterCharacter(engine::Collider& other) override;
  /// The coin pick-up decoration where the sign stands.
  void PlayDecoration();
};

}  // namespace Quib::Application
