#pragma once
#include "track/pieces/Collectable.hpp"

namespace Quib::Application {

/// A letter of the hidden ball word lying on the track: rolls about its face axis and is
/// collected like a coin, which marks it in the word and flies it into its slot on the race
/// screen.
class Word : public Collectable {
 public:
  /// Letter number of this template: 0 for 'A' ... 25 for 'Z'.
  int index = 0;
  /// 'A' + index, set when the piece first wakes.
  char letter = 'A';
  /// Credited this hand-out: one piece fills one slot, whichever path collects it.
  bool isCollected = false;

  /// A letter that lands inside an obstacle moves this far back towards the player.
  static constexpr float kShapeStepBack = 30.0f;

  void OnStart() override;
  void OnCreate() override;
  void OnTriggerEnterShape(engine::Collider& other) override;
  /// Marks the letter in the word, saves, and shows it flying into its slot; false when this
  /// hand-out was already credited.
  bool Collect();

 protected:
  bool Credit() override { return Collect(); }
  Quib::Pool* DecorationPool() const override;
};

}  // namespace Quib::Application
