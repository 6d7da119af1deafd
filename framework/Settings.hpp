#pragma once
#include <string>

#include "engine/core/Behaviour.hpp"
#include "framework/PlatformSettings.hpp"

namespace Quib {

/// Build-wide settings, one per scene. On creation it becomes `instance` and applies the
/// start-up switches (a clean store when `disableStorage`).
class Settings : public engine::Behaviour {
 public:
  enum class Publisher { NONE = 0, EWQ = 1, HARVELIN = 2 };
  enum class Vendor { NONE = 0, MEDIATION = 1 };

  static Settings* instance;

  engine::Behaviour* controller = nullptr;
  float designResolutionWidth = 1080.0f;
  float designResolutionHeight = 1920.0f;
  Publisher publisher = Publisher::NONE;
  Vendor vendor = Vendor::NONE;
  bool disableStorage = false;
  bool disableMultitouch = false;
  bool disableApplicationLogs = false;
  std::string applicationIDApple;
  std::string applicationIDAndroid;
  Platform::ServicesSettings services;
  Platform::CloudServicesSettings cloudServices;

  ~Settings() override;

  float GetDesignResolutionWidth() const { return designResolutionWidth; }
  float GetDesignResolutionHeight() const { return designResolutionHeight; }
  /// NONE in this build, whatever the field holds.
  Publisher GetPublisher() const { return Publisher::NONE; }
  Vendor GetVendor() const { return Vendor::NONE; }
  /// Empty in this build.
  std::string GetVendorID() const { return {}; }
  std::string GetAttributionID() const { return {}; }
  std::string GetApplicationID() const { return applicationIDAndroid; }
  /// The application's package identifier.
  static std::string GetApplicationBundle();
  /// The store's app-details address for this application.
  static std::string GetStoreLink();
  static std::string GetTwitterID(Publisher publisher);
  static std::string GetTwitterName(Publisher publisher);
  static std::string GetFacebookID(Publisher publisher);
  static std::string GetInstagramID(Publisher publisher);
  static std::string GetYoutubeID(Publisher publisher);
  /// The index-th Android leaderboard id; empty (and logged) for an index outside the list.
  std::string GetServicesLeaderboardID(int index) const;

 protected:
  void Awake() override;
};

}  // namespace Quib
