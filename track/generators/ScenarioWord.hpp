#pragma once
#include "track/generators/Scenario.hpp"

namespace Quib {
class Pool;
}

namespace Quib::Application {

/// A stretch of mile signs that, once per race, may hold one missing letter of the ball word
/// with its sparkle instead of a sign.
class ScenarioWord : public Scenario {
 public:
  /// Chance in percent that a step offers a letter.
  static constexpr int kLetterChance = 80;
  /// Letters laid between two finishes.
  static constexpr int kLettersPerRace = 1;
  static constexpr float kLetterHeight = 1.5f;
  static constexpr float kSignHeight = 1.0f;

  /// Active and the cursor inside the look-ahead; a gap ahead does not stop it.
  bool State() const override;
  void Create() override;
  /// The pool of a random letter of the word not collected yet, or null.
  Quib::Pool* GetRandomLetter() const;
};

}  // namespace Quib::Application
