#pragma once
#include <memory>
#include <string>

namespace engine {
class Engine;
class Analytics;
class AdNetwork;
}  // namespace engine

namespace Quib::Application {

/// What the command line says about the outside services.
struct ServicesOptions {
  /// --ads: "fill", "nofill", "noreward" or "fail".
  std::string ads = "fill";
  /// --analytics: JSON-lines file for every event; empty keeps them in memory only.
  std::string analyticsPath;
  /// --lang: two-letter interface language; empty uses the system's.
  std::string lang;
};

/// Sets up the stand-ins of the phone's services for one run: installs the ad network in the
/// engine, owns the analytics sink and applies the language override. Make it after the
/// engine and before the game scene is built (the facade finds them when it wakes); keep it
/// alive for the whole run.
class ServicesHost {
 public:
  /// Throws std::invalid_argument, with a message that names the value, for an unknown ad
  /// mode, a language that is no two-letter code or an analytics file that cannot be opened.
  ServicesHost(engine::Engine& engine, const ServicesOptions& options);
  ~ServicesHost();
  ServicesHost(const ServicesHost&) = delete;
  ServicesHost& operator=(const ServicesHost&) = delete;

  engine::Analytics& analytics() { return *analytics_; }
  engine::AdNetwork& network() { return *network_; }

 private:
  std::unique_ptr<engine::Analytics> analytics_;
  engine::AdNetwork* network_ = nullptr;
};

}  // namespace Quib::Application
