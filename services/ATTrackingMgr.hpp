#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.hpp"

namespace Quib::Platform {

/// Tracking authorization. This platform never asks, so a request is answered at once.
class ATTrackingMgr : public engine::Behaviour {
 public:
  static bool NeedShowAtt() { return false; }
  /// Stores the callback and runs it before returning.
  static void RequestIDFA(std::function<void()> callback);
  /// The native side's answer: runs the stored callback again (the text is ignored).
  void RequestIDFACallBack(const std::string& msg);
  /// Forgets the stored callback (tests).
  static void Clear();

 private:
  static std::function<void()> requestIDFACallBack_;
};

}  // namespace Quib::Platform
