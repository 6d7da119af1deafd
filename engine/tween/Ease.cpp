/*
 * Turns normalized time into eased progress, with a closed formula for each ease. The short
 * EaseValue forwards zeros, which select the default shapes; the long one settles the end points
 * and then switches on the ease. InOut shapes join an accelerating half and a decelerating half at
 * t = 0.5.
 */
#include "engine/tween/Ease.hpp"

#include <cmath>

namespace engine {

namespace {

constexpr float kPiF = 3.14159265358979323846f;

// Four parabolas of equal curvature, each peaking at 1 where it meets the next, with low points at
// 0, 0.75, 0.9375 and 0.984375. For t = 0.5 the second applies: t becomes about -0.045 and the
// result is about 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Elastic phase shift: with amplitude 1 the wave starts at a quarter period.
float ElasticShift(float amplitude, float period) {
  // Below 1, asin would get an argument above 1 and return NaN. At exactly 1 both formulas agree.
  if (amplitude <= 1.0f) return period / 4;
  return period / (2 * kPiF) * std::asin(1 / amplitude);
}

}  // namespace

float EaseValue(Ease ease, float t) { return EaseValue(ease, t, 0, 0); }

// The negated first test also sends NaN to 0. Past the two guards t lies strictly between 0 and 1,
// which keeps the square roots of the circular eases real.
float EaseValue(Ease ease, float t, float param, float period) {
  // Exact end points whatever the float noise of the formulas below.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPiF / 2);
    case Ease::OutSine: return std::sin(t * kPiF / 2);
    case Ease::InOutSine: return -(std::cos(kPiF * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      float u = 1 - t;
      return 1 - u * u * u;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      float u = 2 - 2 * t;
      return 1 - u * u * u / 2;
    }
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    // Dips below 0 while t < s / (s + 1), which is about 0.63 with the default overshoot.
    case Ease::InBack: {
      float s = param > 0 ? param : kDefaultBackOvershoot;
      return t * t * ((s + 1) * t - s);
    }
    case Ease::OutBack: {
      float s = param > 0 ? param : kDefaultBackOvershoot;
      float u = t - 1;
      return 1 + u * u * ((s + 1) * u + s);
    }
    case Ease::InOutBack: {
      float s = (param > 0 ? param : kDefaultBackOvershoot) * 1.525f;
      if (t < 0.5f) {
        float u = 2 * t;
        return u * u * ((s + 1) * u - s) / 2;
      }
      float u = 2 * t - 2;
      return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic: {
      float a = std::fmax(param > 0 ? param : kDefaultElasticAmplitude, 1.0f);
      float p = period > 0 ? period : kDefaultElasticPeriod;
      // The shift makes sin(s * w) equal 1 / a, so the wave meets its end value at any amplitude:
      // with a = 2, InElastic approaches 2 * 0.5 = 1 as t nears 1.
      float s = ElasticShift(a, p);
      float w = 2 * kPiF / p;
      if (ease == Ease::InElastic) {
        float u = t - 1;
        return -(a * std::exp2(10 * u) * std::sin((u - s) * w));
      }
      if (ease == Ease::OutElastic) return a * std::exp2(-10 * t) * std::sin((t - s) * w) + 1;
      float u = 2 * t - 1;
      if (u < 0) return -0.5f * a * std::exp2(10 * u) * std::sin((u - s) * w);
      return 0.5f * a * std::exp2(-10 * u) * std::sin((u - s) * w) + 1;
    }
    // The out curve turned by half a turn, so one bounce helper serves all three eases.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::InExpo: return std::exp2(10 * (t - 1));
  }
  // Reached only by a value that matches no case, which then behaves as Linear.
  return t;
}

}  // namespace engine
