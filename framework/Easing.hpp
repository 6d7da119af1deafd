#pragma once
#include "engine/tween/Ease.hpp"

namespace Quib {

/// The ease a tween step may be given; the default is the tween library's own.
/// `amplitude` is the overshoot of back eases or the amplitude of elastic ones, `period` the
/// elastic period; 0 leaves either at the library's default.
struct Easing {
  engine::Ease ease = engine::kDefaultEase;
  float amplitude = 0;
  float period = 0;

  constexpr Easing() = default;
  constexpr Easing(engine::Ease e, float amplitude_ = 0, float period_ = 0)  // NOLINT: implicit on purpose
      : ease(e), amplitude(amplitude_), period(period_) {}
};

}  // namespace Quib
