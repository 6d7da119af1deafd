#pragma once
#include "core/Element.hpp"

namespace engine {
class AudioSource;
}

namespace Quib::Application {

/// A letter of the hidden ball word lying on the track: spins in place and is collected like a
/// coin (the player's ball touching it, or a pull ahead of the player while it flies), which
/// marks it in the word and flies it into its slot on the race screen.
class Word : public Element {
 public:
  /// The pick-up sound.
  engine::AudioSource* collision = nullptr;
  /// Letter number of this template: 0 for 'A' ... 25 for 'Z'.
  int index = 0;
  /// 'A' + index, set when the piece first wakes.
  char letter = 'A';
  /// The in-flight pull has started (at most once per hand-out).
  bool isAttracted = false;
  /// Released with notification since the last hand-out.
  bool isDestroyed = false;
  /// Credited this hand-out: one piece fills one slot, whichever path collects it.
  bool isCollected = false;

  /// While flying, letters within this distance along the track pull themselves in.
  static constexpr float kAttractDistance = 0.8f;
  /// The pull ends this far ahead of the player, over kAttractTime.
  static constexpr float kAttractAhead = 20.0f;
  static constexpr float kAttractTime = 0.1f;
  /// A letter that lands inside an obstacle moves this far back towards the player.
  static constexpr float kShapeStepBack = 30.0f;

  void OnStart() override;
  void OnCreate() override;
  void OnRelease() override;
  void OnTriggerEnterCharacter(engine::Collider& other) override;
  void OnTriggerEnterShape(engine::Collider& other) override;
  /// Marks the letter in the word, saves, and shows it flying into its slot; false when this
  /// hand-out was already credited.
  bool Collect();
  /// End of the in-flight pull.
  void OnFlyCollected();
  /// The pick-up decoration at the letter's place.
  void PlayDecoration();

 protected:
  void Update() override;
};

}  // namespace Quib::Application
