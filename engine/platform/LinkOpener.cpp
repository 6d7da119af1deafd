/*
 * Checks a web address and passes it to the installed launcher or, without one, to xdg-open in a
 * detached process. Open is the gate: an address reaches either of them only after IsAllowed
 * accepts it. A true result from LaunchXdgOpen means that the program started, not that a page
 * appeared.
 */
#include "engine/platform/LinkOpener.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "engine/core/Log.hpp"

namespace engine {

namespace {

LinkOpener::Launcher gLauncher;

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if ((s[i] | 0x20) != prefix[i]) return false;
  return true;
}

// Runs xdg-open detached: a child forks the opener and exits at once, so the opener never
// becomes our zombie and we never wait on a browser. A close-on-exec pipe reports whether
// exec worked.
bool LaunchXdgOpen(const std::string& url) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  std::string prog = "xdg-open";
  std::string arg = url;
  char* argv[] = {prog.data(), arg.data(), nullptr};

  const pid_t child = ::fork();
  if (child < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return false;
  }
  if (child == 0) {
    ::close(fds[0]);
    const pid_t grandchild = ::fork();
    if (grandchild == 0) {
      ::execvp(argv[0], argv);
      const int err = errno;
      [[maybe_unused]] ssize_t n = ::write(fds[1], &err, sizeof err);
      ::_exit(127);
    }
    ::_exit(grandchild < 0 ? 1 : 0);
  }
  ::close(fds[1]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int execErr = 0;
  ssize_t n;
  // A successful exec closes the last write end and the read returns 0; a failed one sends its
  // errno. The parent's own write end must be closed before this, or the read would never see the
  // end.
  while ((n = ::read(fds[0], &execErr, sizeof execErr)) < 0 && errno == EINTR) {
  }
  ::close(fds[0]);
  // A non-zero status means that the second fork failed, so no opener exists.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    Log::Warn("link: could not start xdg-open");
    return false;
  }
  if (n > 0) {
    Log::Warn("link: could not start xdg-open: ", std::strerror(execErr));
    return false;
  }
  return true;
}

}  // namespace

bool LinkOpener::IsAllowed(const std::string& url) {
  size_t hostStart;
  if (StartsWithNoCase(url, "https://")) {
    hostStart = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    hostStart = 7;
  } else {
    return false;
  }
  if (hostStart >= url.size() || url[hostStart] == '/') return false;
  // As unsigned values, bytes from 0x80 up pass; as signed chars they would be negative and count
  // as control characters.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return false;
  return true;
}

bool LinkOpener::Open(const std::string& url) {
  if (!IsAllowed(url)) {
    Log::Warn("link: refused to open '", url, "': only http and https addresses are opened");
    return false;
  }
  Log::Info("link: opening ", url);
  return gLauncher ? gLauncher(url) : LaunchXdgOpen(url);
}

void LinkOpener::SetLauncher(Launcher launcher) { gLauncher = std::move(launcher); }

}  // namespace engine
