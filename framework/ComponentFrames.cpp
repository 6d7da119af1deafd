/*
 * Averages the frame rate over a run of frames and shows it as whole frames per second.
 */
#include "framework/ComponentFrames.hpp"

#include <cmath>
#include <string>

#include "engine/core/Time.hpp"

namespace Quib {

void ComponentFrames::Step(double deltaTime) {
  // Tested before the increment: with frames at 30, the 32nd call refreshes and divides 32 by the
  // summed time.
  const bool due = count > frames;
  count += 1;
  time += float(deltaTime);
  if (!due) return;
  const float rate = time > 0 ? count / time : 0.0f;
  SetData(std::vector<std::string>{std::to_string(std::lround(rate))});
  count = 0;
  time = 0;
}

void ComponentFrames::Update() { Step(engine::Time::Get().unscaledDeltaTime); }

}  // namespace Quib
