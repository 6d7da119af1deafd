#pragma once
#include <cstdint>

namespace engine {

/// Shape of a tween's progress over time. Every ease maps 0 to 0 and 1 to 1; back and
/// elastic overshoot in between.
enum class Ease : uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  InExpo,  ///< slow start, fast end (2^(10 (t - 1)))
};

/// The ease of every tween that sets none: out-quad (fast start, gentle stop).
/// Sequences themselves default to Linear, so their steps keep their own eases.
constexpr Ease kDefaultEase = Ease::OutQuad;
constexpr float kDefaultBackOvershoot = 1.70158f;
constexpr float kDefaultElasticAmplitude = 1.0f;
/// Elastic period as a fraction of the tween's duration.
constexpr float kDefaultElasticPeriod = 0.3f;

/// Eased progress at `t` (clamped to [0, 1]) with the default back and elastic shapes.
float EaseValue(Ease ease, float t);
/// The same with an explicit overshoot (back) or amplitude (elastic, below 1 counts as 1) and
/// period (elastic); a value <= 0 picks that parameter's default.
float EaseValue(Ease ease, float t, float overshootOrAmplitude, float period);

}  // namespace engine
