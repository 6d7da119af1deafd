#pragma once
#include <functional>
#include <sstream>
#include <string>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

/// Process-wide logger to stderr. Debug lines show only with --verbose.
class Log {
 public:
  static void SetLevel(LogLevel level);
  static LogLevel Level();
  static void Write(LogLevel level, const std::string& message);
  /// Replaces the output (tests capture lines); null restores stderr.
  static void SetSink(std::function<void(LogLevel, const std::string&)> sink);

  template <class... A>
  static void Debug(A&&... a) { if (Level() <= LogLevel::Debug) Write(LogLevel::Debug, Cat(a...)); }
  template <class... A>
  static void Info(A&&... a) { if (Level() <= LogLevel::Info) Write(LogLevel::Info, Cat(a...)); }
  template <class... A>
  static void Warn(A&&... a) { Write(LogLevel::Warning, Cat(a...)); }
  template <class... A>
  static void Error(A&&... a) { Write(LogLevel::Error, Cat(a...)); }

 private:
  template <class... A>
  static std::string Cat(A&&... a) {
    std::ostringstream s;
    (s << ... << a);
    return s.str();
  }
};

}  // namespace engine
