#pragma once
#include <cstdint>

#include "engine/core/Behaviour.hpp"

namespace Quib::Application {

/// Local notifications: none are scheduled on this platform, and no instance is ever set.
class NotificationManager : public engine::Behaviour {
 public:
  static NotificationManager* Instance() { return nullptr; }
  static void SetInstance(NotificationManager*) {}
};

}  // namespace Quib::Application
