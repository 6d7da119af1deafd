/*
 * Keeps the registered defaults in one process-wide map that is built on first use.
 */
#include "services/CloudServices.hpp"

#include "engine/core/Log.hpp"

namespace Quib::Platform {

std::map<std::string, std::string>& CloudServices::Parameters::parameters() {
  static std::map<std::string, std::string> values;
  return values;
}

bool CloudServices::Parameters::Default(const std::string& key, const std::string& value) {
  // emplace never overwrites, so a duplicate key keeps its first value.
  if (!parameters().emplace(key, value).second) {
    engine::Log::Error("cloud parameters: default for '", key, "' given twice");
    return false;
  }
  return true;
}

}  // namespace Quib::Platform
