#pragma once
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// One analytics event as the SDK stand-in recorded it.
struct AnalyticsEvent {
  int64_t frame = 0;  ///< Time::frameCount when sent (0 without an engine)
  std::string name;
  std::map<std::string, std::string> params;
};

/// The analytics SDK stand-in: named events with string parameters go to an in-memory sink
/// and, once a path is set, to a JSON-lines file, one object a line:
/// {"frame": F, "name": "...", "params": {"key": "1"}}. The last one created is the current one.
class Analytics {
 public:
  Analytics();
  ~Analytics();
  Analytics(const Analytics&) = delete;
  Analytics& operator=(const Analytics&) = delete;

  static Analytics& Get();
  static Analytics* TryGet();

  void Send(const std::string& name, const std::map<std::string, std::string>& params = {});
  /// Everything sent so far, oldest first.
  const std::vector<AnalyticsEvent>& events() const { return events_; }
  void ClearEvents() { events_.clear(); }

  /// Appends every later event to `path` (flushed per line). False, with a log line, when
  /// it cannot be opened. Empty stops writing.
  bool SetLogPath(const std::string& path);

  /// The JSON line written for an event (without the newline).
  static std::string FormatLine(const AnalyticsEvent& e);

 private:
  std::vector<AnalyticsEvent> events_;
  std::FILE* file_ = nullptr;
  std::string path_;
};

/// The store's review prompt stand-in: there is no store on a desktop, so it only logs.
class ReviewPrompt {
 public:
  /// Asks for a review (logged).
  static void Request();
  /// How often it was asked in this run.
  static int requestCount();
};

}  // namespace engine
