/*
 * Publishes the scene's settings object through a static pointer and answers lookups of
 * application, publisher and leaderboard identifiers. Awake must run before anything uses
 * instance.
 */
#include "framework/Settings.hpp"

#include "engine/core/Log.hpp"
#include "framework/Storage.hpp"

namespace Quib {

Settings* Settings::instance = nullptr;

namespace {
constexpr const char* kBundle = "com.quib.ballrace";
constexpr const char* kStorePrefix = "https://play.google.com/store/apps/details?id=";
}  // namespace

Settings::~Settings() {
  // Only the registered object clears the pointer, so destroying an older one leaves its successor
  // in place.
  if (instance == this) instance = nullptr;
}

void Settings::Awake() {
  instance = this;
  // The frame loop runs at 60 frames a second already; one finger is all the input there is,
  // so disableMultitouch has nothing to turn off.
  if (disableStorage) Storage::Clear();
}

std::string Settings::GetApplicationBundle() { return kBundle; }

std::string Settings::GetStoreLink() { return std::string(kStorePrefix) + kBundle; }

namespace {
// Picks one of two candidates; NONE, or a value outside the enum, gives an empty string.
std::string ByPublisher(Settings::Publisher publisher, const char* ewq, const char* harvelin) {
  switch (publisher) {
    case Settings::Publisher::EWQ: return ewq;
    case Settings::Publisher::HARVELIN: return harvelin;
    case Settings::Publisher::NONE: break;
  }
  return {};
}
}  // namespace

std::string Settings::GetTwitterID(Publisher publisher) { return ByPublisher(publisher, "1021550431", "1109845612"); }
std::string Settings::GetTwitterName(Publisher publisher) { return ByPublisher(publisher, "ewqgames", "harvelin"); }
std::string Settings::GetFacebookID(Publisher publisher) {
  return ByPublisher(publisher, "381236545672341", "210598726344917");
}
std::string Settings::GetInstagramID(Publisher publisher) { return ByPublisher(publisher, "ewqgames", "harvelin"); }
std::string Settings::GetYoutubeID(Publisher publisher) {
  return ByPublisher(publisher, "UCewqgames", "UCharvelin");
}

std::string Settings::GetServicesLeaderboardID(int index) const {
  const auto& ids = services.leaderboards.android;
  // The size is cast to int so that a negative index compares correctly. With an empty list every
  // index is refused.
  if (index < 0 || index >= static_cast<int>(ids.size())) {
    engine::Log::Error("settings: no leaderboard id at index ", index);
    return {};
  }
  return ids[static_cast<size_t>(index)];
}

}  // namespace Quib
