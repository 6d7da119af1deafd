#pragma once
#include <functional>
#include <string>

namespace Quib::Platform {

/// Sharing a picture: nothing to share with here; the callback is never run.
class Share {
 public:
  enum class State { NONE = 0 };
  enum class Service { NONE = 0 };
  static void Picture(const std::string& text, const std::function<void(State, Service)>& callback) {}
};

}  // namespace Quib::Platform
