#pragma once
#include <cstdint>

namespace Quib::Application {

/// Clock readings for the ad cool-downs.
class TimeUtil {
 public:
  /// Whole seconds from 1970-01-01 00:00:00 to the local date and time now (the local wall
  /// clock, offset included). 64-bit, so it does not wrap in 2038 as a 32-bit count would.
  static int64_t NowUnixSeconds();
};

}  // namespace Quib::Application
