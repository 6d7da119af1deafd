#pragma once
#include "core/Element.hpp"

namespace engine {
class AudioSource;
}

namespace Quib::Application {

/// The collectable coin: spins in place, pays one coin when the player's ball touches it or,
/// while the player flies, pulls itself ahead of the player and pays when the pull ends.
class Coin : public Element {
 public:
  /// The pick-up sound.
  engine::AudioSource* collision = nullptr;
  /// The in-flight pull has started (at most once per hand-out).
  bool isAttracted = false;
  /// Released with notification since the last hand-out.
  bool isDestroyed = false;
  /// Paid this hand-out: a coin pays once, whichever path collects it.
  bool isPaid = false;

  /// While flying, coins within this distance along the track pull themselves in.
  static constexpr float kAttractDistance = 0.8f;
  /// The pull ends this far ahead of the player, over kAttractTime.
  static constexpr float kAttractAhead = 20.0f;
  static constexpr float kAttractTime = 0.1f;

  void OnCreate() override;
  void OnRelease() override;
  void OnTriggerEnterCharacter(engine::Collider& other) override;
  /// End of the in-flight pull.
  void OnFlyCollected();
  /// The pick-up decoration at the coin's place.
  void PlayDecoration();

 protected:
  void Update() override;

 private:
  /// Credits the coin once per hand-out; false when it was already paid.
  bool Pay();
};

}  // namespace Quib::Application
