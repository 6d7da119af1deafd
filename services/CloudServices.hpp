#pragma once
#include <map>
#include <string>

namespace Quib::Platform {

/// Remote configuration and cloud events. Nothing is connected on this platform: events go
/// nowhere and every parameter reads as one, whatever defaults were registered.
class CloudServices {
 public:
  static void Connect() {}

  class Events {
   public:
    static void Send(const std::string& name) {}
    static void Send(const std::string& name, const std::string& parameter, const std::string& value) {}
    static void Send(const std::string& name, const std::string& parameter, int value) {}
    static void Send(const std::string& name, const std::string& parameter, float value) {}
  };

  class Parameters {
   public:
    static std::map<std::string, std::string>& parameters();
    static std::string GetString(const std::string& key) { return "1"; }
    static int GetInt(const std::string& key) { return 1; }
    static double GetDouble(const std::string& key) { return 1.0; }
    static float GetFloat(const std::string& key) { return 1.0f; }
    /// Forgets every registered default.
    static void Default() { parameters().clear(); }
    /// Registers a default; false (and a log line) for a key already registered.
    static bool Default(const std::string& key, const std::string& value);
    static void Update() {}
  };
};

}  // namespace Quib::Platform
