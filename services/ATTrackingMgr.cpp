/*
 * Holds one callback shared by the whole process and answers a request by running it inside the
 * call.
 */
#include "services/ATTrackingMgr.hpp"

namespace Quib::Platform {

std::function<void()> ATTrackingMgr::requestIDFACallBack_;

void ATTrackingMgr::RequestIDFA(std::function<void()> callback) {
  requestIDFACallBack_ = std::move(callback);
  if (requestIDFACallBack_) requestIDFACallBack_();
}

void ATTrackingMgr::RequestIDFACallBack(const std::string&) {
  // Runs a copy, so the callback may clear or replace the stored one.
  if (auto cb = requestIDFACallBack_) cb();
}

void ATTrackingMgr::Clear() { requestIDFACallBack_ = nullptr; }

}  // namespace Quib::Platform
