#pragma once
#include <functional>
#include <string>

namespace engine {

/// Opens web addresses in the desktop's browser: the address goes to xdg-open as one argument
/// (fork and execvp, never a shell). Only http:// and https:// addresses are accepted.
class LinkOpener {
 public:
  /// Starts the opener; false (and a log line) when the address is refused or it could not start.
  static bool Open(const std::string& url);
  /// Whether `url` would be handed over: http or https, a host, no spaces or control characters.
  static bool IsAllowed(const std::string& url);

  /// Receives accepted addresses instead of xdg-open (tests); returns whether it "opened".
  using Launcher = std::function<bool(const std::string& url)>;
  /// Replaces the launcher; null restores xdg-open.
  static void SetLauncher(Launcher launcher);
};

}  // namespace engine
