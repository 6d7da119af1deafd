#pragma once

namespace Quib {

/// The vibration switch, read from "states.vibration" on first use. This build has no
/// vibration motor: Vibrate does nothing.
class Vibration {
 public:
  enum class State { ENABLE = 0, DISABLE = 1 };
  enum class Style { NONE = 0, LIGHT = 1, MEDIUM = 2, HEAVY = 3 };
  static State state;

  /// Flips the switch, stores and flushes it, returns it.
  static State ChangeState();
  static State GetState();
  static void Reload();
  static void Vibrate(Style style) {}
  static bool Support() { return false; }
};

}  // namespace Quib
