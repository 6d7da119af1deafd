#pragma once

namespace engine {
class AudioSource;
}

namespace Quib {

class Node;

/// The music switch, read from "states.music" on first use. Sources played through Music are
/// remembered as music, so switching sound effects on does not resume music that is off.
class Music {
 public:
  enum class State { ENABLE = 0, DISABLE = 1 };
  static State state;

  /// When enabled: sets volume and pitch, then plays.
  static void Play(engine::AudioSource* source, double volume, double pitch);
  /// When enabled: moves the source to the world position of `parent`, then plays.
  static void Play(Node* parent, engine::AudioSource* source);
  /// Stops the source; a null source is ignored.
  static void Stop(engine::AudioSource* source);
  /// Flips the switch as Sound::ChangeState does, under "states.music".
  static State ChangeState();
  static State GetState();
  static void Reload();
  /// Whether the source was played as music.
  static bool IsMusic(const engine::AudioSource* source);
};

}  // namespace Quib
