#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace Quib {

/// An event handlers are bound to (in the scene builders or in OnStart); invoking it calls them
/// in the order they were added. Handlers added while it runs wait for the next invocation.
class Event {
 public:
  void AddListener(std::function<void()> fn) {
    if (fn) listeners_.push_back(std::move(fn));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  bool empty() const { return listeners_.empty(); }
  void Invoke() const {
    const size_t n = listeners_.size();
    for (size_t i = 0; i < n && i < listeners_.size(); ++i) {
      auto fn = listeners_[i];  // a handler may clear the list
      fn();
    }
  }

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace Quib
