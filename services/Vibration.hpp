#pragma once

namespace Quib::Platform {

/// The phone's vibration motor: absent.
class Vibration {
 public:
  static void Vibrate(int style) {}
  static bool Support() { return false; }
};

}  // namespace Quib::Platform
