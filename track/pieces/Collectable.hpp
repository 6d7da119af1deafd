#pragma once
#include "core/Element.hpp"

namespace engine {
class AudioSource;
}

namespace Quib {
class Pool;
}

namespace Quib::Application {

/// A piece the player collects off the track (coins, letters): it spins in place and is
/// credited once per hand-out, when the player's ball touches it or, while the player flies, at
/// the end of a pull ahead of the player. The ball itself (not a trigger of it) also takes the
/// piece away and leaves the pick-up decoration.
class Collectable : public Element {
 public:
  /// The pick-up sound.
  engine::AudioSource* collision = nullptr;
  /// The in-flight pull has started (at most once per hand-out).
  bool isAttracted = false;
  /// Released with notification since the last hand-out.
  bool isDestroyed = false;

  /// While flying, pieces within this distance along the track pull themselves in.
  static constexpr float kAttractDistance = 0.8f;
  /// The pull ends this far ahead of the player, over kAttractTime.
  static constexpr float kAttractAhead = 20.0f;
  static constexpr float kAttractTime = 0.1f;

  void OnCreate() override;
  void OnRelease() override;
  void OnTriggerEnterCharacter(engine::Collider& other) override;
  /// End of the in-flight pull.
  void OnFlyCollected();
  /// The pick-up decoration at the piece's place.
  void PlayDecoration();

 protected:
  void Update() override;
  /// Starts the endless spin: half a turn by (x, y, z) degrees every 0.3 to 0.5 s, drawn once.
  void Spin(double x, double y, double z);
  /// Credits the piece once per hand-out; false when it was already credited.
  virtual bool Credit() = 0;
  /// What a crediting touch shows between the vibration and the sound.
  virtual void OnTouchCredited() {}
  /// Where this kind's pick-up decorations come from (null: none).
  virtual Quib::Pool* DecorationPool() const = 0;
};

}  // namespace Quib::Application
