#pragma once
#include "core/Element.hpp"

namespace Quib::Application {

enum class EventType : int {
  NONE = 0,
  SCENARIO_1_START = 1,
  SCENARIO_1_FINISH = 2,
  SCENARIO_2_START = 3,
  SCENARIO_2_FINISH = 4,
  SCENARIO_3_START = 5,
  SCENARIO_3_FINISH = 6,
  SCENARIO_4_START = 7,
  SCENARIO_4_FINISH = 8,
  SCENARIO_5_START = 9,
  SCENARIO_5_FINISH = 10,
  SCENARIO_6_START = 11,
  SCENARIO_6_FINISH = 12,
};

/// A marker on the track; the player's ball reads its type on entering it.
class Event : public Element {
 public:
  EventType type = EventType::NONE;
};

}  // namespace Quib::Application
