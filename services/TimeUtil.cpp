/*
 * Reads the time from the engine's wall clock, in local time.
 */
#include "services/TimeUtil.hpp"

#include "engine/platform/WallClock.hpp"

namespace Quib::Application {

int64_t TimeUtil::NowUnixSeconds() { return engine::WallClock::LocalNowSeconds(); }

}  // namespace Quib::Application
