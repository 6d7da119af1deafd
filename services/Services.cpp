/*
 * Keeps one process-wide flag that lets a repeated automatic connect be told from the first.
 */
#include "services/Services.hpp"

namespace Quib::Platform {

bool Services::connections = false;

void Services::Connect(bool automatic, const std::function<void(bool)>& callback) {
  if (automatic && connections) {
    if (callback) callback(false);
    return;
  }
  connections = true;
}

}  // namespace Quib::Platform
