#pragma once
#include <cstdint>

namespace engine {

/// The engine's one seedable generator (PCG32), identical on every platform,
/// so a seed reproduces a whole race.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t NextU32();
  /// Uniform in [0, 1).
  double Value();
  /// Uniform float in [min, max] (max included only by rounding).
  float Range(float min, float max);
  /// Uniform integer in [min, max) ; returns min when max <= min.
  int Range(int min, int max);

  /// The current engine's generator.
  static Random& Get();

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

}  // namespace engine
