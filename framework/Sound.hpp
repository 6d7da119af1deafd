#pragma once

namespace engine {
class AudioSource;
}

namespace Quib {

class Node;

/// The sound-effects switch, read from "states.sound" on first use. Play respects it.
class Sound {
 public:
  enum class State { ENABLE = 0, DISABLE = 1 };
  static State state;

  /// When enabled: sets volume and pitch, then plays.
  static void Play(engine::AudioSource* source, double volume, double pitch);
  /// When enabled: moves the source to the world position of `parent`, then plays.
  static void Play(Node* parent, engine::AudioSource* source);
  static void Stop(engine::AudioSource* source);
  /// Flips the switch: off pauses every loaded source, on resumes the sources whose switch is
  /// on (music stays paused while music is off). Stores and flushes the new state.
  static State ChangeState();
  /// The current state (loads it on first use).
  static State GetState();
  /// Forgets the loaded state, so the next use reads the store again (a new store in tests).
  static void Reload();
};

}  // namespace Quib
