#pragma once
#include "engine/tween/Tween.hpp"

namespace Quib {

/// Makes a repeated sound rise in pitch and fall back to 1 once it has been quiet for `pause`
/// seconds.
struct AudioState {
  double pause = 0;
  double pitch = 1.0;
  int index = 0;
  /// The pending fall back.
  engine::Sequence sequence;

  AudioState() = default;
  AudioState(double pause_, double pitch_ = 1.0) : pause(pause_), pitch(pitch_) {}
  AudioState(const AudioState& other) : pause(other.pause), pitch(other.pitch), index(other.index) {}
  AudioState& operator=(const AudioState& other);
  ~AudioState();

  /// Returns the pitch to use now, then steps it up by `step`; with `pause` > 0 the fall back
  /// is scheduled anew.
  double Update(double step);
  void Reset();
};

}  // namespace Quib
