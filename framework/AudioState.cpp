/*
 * Hands out a pitch that climbs with each Update, while a restarted timer waits to put pitch and
 * index back.
 */
#include "framework/AudioState.hpp"

#include "engine/tween/TweenModule.hpp"

namespace Quib {

AudioState& AudioState::operator=(const AudioState& other) {
  if (this != &other) {
    // The timer's callback holds this object's address, so the sequence is dropped here and never
    // copied from the other record.
    sequence.Kill();
    pause = other.pause;
    pitch = other.pitch;
    index = other.index;
  }
  return *this;
}

// The pending fall back points at this record: it must not outlive it.
AudioState::~AudioState() { sequence.Kill(); }

double AudioState::Update(double step) {
  // From pitch 1.0, a step of 0.1 returns 1.0 and leaves 1.1 for the next call.
  const double now = pitch;
  pitch += step;
  index += 1;
  if (pause > 0) {
    sequence.Kill();
    if (engine::TweenModule* tweens = engine::TweenModule::Current()) {
      sequence = tweens->NewSequence();
      sequence.AppendInterval(pause);
      sequence.AppendCallback([this] { Reset(); });
    }
  }
  return now;
}

void AudioState::Reset() {
  pitch = 1.0;
  index = 0;
}

}  // namespace Quib
