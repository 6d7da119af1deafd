/*
 * Implements the generator as a 64-bit state advanced by a multiply and an odd increment. Callers
 * share the engine's instance, so an added or removed draw shifts all later results.
 */
#include "engine/core/Random.hpp"

#include "engine/core/Engine.hpp"

namespace engine {

void Random::Seed(uint64_t seed) {
  state_ = 0;
  // Setting the low bit keeps the increment odd, which the full period requires.
  inc_ = (seed << 1u) | 1u;
  NextU32();
  state_ += 0x853c49e6748fea9bULL ^ seed;
  NextU32();
}

uint32_t Random::NextU32() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

double Random::Value() { return NextU32() * (1.0 / 4294967296.0); }

float Random::Range(float min, float max) { return min + static_cast<float>(Value()) * (max - min); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // The high half of the product scales the draw without a modulo: a span of 6 and a draw of 2^31
  // give min + 3.
  return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(NextU32()) * span) >> 32));
}

Random& Random::Get() { return Engine::Get().random(); }

}  // namespace engine
