#pragma once
#include <string>
#include <vector>

namespace Quib::Platform {

/// Leaderboard ids per platform, by index.
struct ServicesLeaderboards {
  std::vector<std::string> ios;
  std::vector<std::string> android;
};

/// Settings of the platform's social services.
struct ServicesSettings {
  ServicesLeaderboards leaderboards;
};

/// One default of the remote configuration.
struct CloudServicesParametersValue {
  std::string key;
  std::string value;
};

/// Settings of the remote-configuration service.
struct CloudServicesSettings {
  std::vector<CloudServicesParametersValue> defaultValues;
};

}  // namespace Quib::Platform
