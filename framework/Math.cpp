/*
 * Supplies random draws and numeric helpers on top of the engine's generator. List picks and
 * percentage checks are built on the integer Random. The double forms narrow their arguments to
 * float and widen the result, except the two angle conversions, which multiply in double by a
 * float constant.
 */
#include "framework/Math.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.hpp"

namespace Quib {

namespace {
engine::Random& Generator() { return engine::Random::Get(); }
}  // namespace

int Math::Random(int low, int high) {
  // An empty or reversed range returns `low` without drawing, so the generator does not advance.
  if (high <= low) return low;
  // The engine's integer range excludes its upper end.
  return Generator().Range(low, high + 1);
}

float Math::Random(float low, float high) {
  if (high <= low) return low;
  // Uniform over the closed range: a draw of 2^24 + 1 steps reaches both ends.
  constexpr uint32_t kSteps = 1u << 24;
  // The remainder runs from 0 to 2^24, and float holds each of those whole numbers exactly. With
  // low 2 and high 6, a draw of 0 gives 2, 2^23 gives 4 and 2^24 gives 6.
  const uint32_t draw = Generator().NextU32() % (kSteps + 1);
  return low + (high - low) * (float(draw) / float(kSteps));
}

double Math::Random(double low, double high) { return double(Random(float(low), float(high))); }

int Math::Random(const std::vector<int>& values) {
  if (values.empty()) return 0;
  return values[static_cast<size_t>(Random(0, static_cast<int>(values.size()) - 1))];
}

// A probability of 25 is true for draws 0 to 24, so 25 cases in 101; 0 is never true, and only a
// value above 100 is true for every draw.
bool Math::Probably(double probability) { return Random(0, 100) < probability; }

int Math::Abs(int num) { return num < 0 ? -num : num; }
float Math::Abs(float num) { return std::fabs(num); }
double Math::Abs(double num) { return double(std::fabs(float(num))); }

int Math::Min(int a, int b) { return a < b ? a : b; }
float Math::Min(float a, float b) { return a < b ? a : b; }
double Math::Min(double a, double b) { return double(Min(float(a), float(b))); }
int Math::Max(int a, int b) { return a > b ? a : b; }
float Math::Max(float a, float b) { return a > b ? a : b; }
double Math::Max(double a, double b) { return double(Max(float(a), float(b))); }

int Math::Range(int num, int low, int high) {
  if (num < low) return low;
  if (num > high) return high;
  return num;
}

float Math::Range(float num, float low, float high) {
  if (num < low) return low;
  if (num > high) return high;
  return num;
}

double Math::Range(double num, double low, double high) { return double(Range(float(num), float(low), float(high))); }

double Math::Lerp(double from, double to, double value) {
  // The clamp stops overshoot: from 10 to 20 with value 1.5, t becomes 1 and the result is 20.
  const float t = std::clamp(float(value), 0.0f, 1.0f);
  return double(float(from) + (float(to) - float(from)) * t);
}

double Math::Pow(double value, double pow) { return double(std::pow(float(value), float(pow))); }
double Math::Floor(double value) { return double(std::floor(float(value))); }
// nearbyint rounds with the current mode, which is round-half-to-even.
double Math::Round(double value) { return double(std::nearbyint(float(value))); }
double Math::Cos(double value) { return double(std::cos(float(value))); }
double Math::Sin(double value) { return double(std::sin(float(value))); }
// The first argument goes to std::atan2 as the numerator, so Atan2(1, 0) is about 1.5708, a
// quarter turn in radians.
double Math::Atan2(double x, double y) { return double(std::atan2(float(x), float(y))); }
double Math::Rad2Deg(double value) { return value * double(57.29578f); }
double Math::Deg2Rad(double value) { return value * double(0.017453292f); }

}  // namespace Quib
