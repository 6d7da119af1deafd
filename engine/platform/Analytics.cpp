/*
 * Turns each Send into an event stamped with the engine's frame count, writes it as one JSON line
 * if a log file is open, then keeps it in memory. A failed write only logs a warning, so the
 * in-memory list still receives the event. The constructor registers the object in gCurrent, which
 * Get and TryGet read, and the destructor clears that pointer only if a newer object has not
 * replaced it.
 */
#include "engine/platform/Analytics.hpp"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace engine {

namespace {

Analytics* gCurrent = nullptr;
int gReviewRequests = 0;

std::string Quote(const std::string& s) {
  // With the replace handler, invalid UTF-8 becomes replacement characters; the default handler
  // would throw out of Send.
  return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

Analytics::Analytics() { gCurrent = this; }

Analytics::~Analytics() {
  if (file_) std::fclose(file_);
  if (gCurrent == this) gCurrent = nullptr;
}

Analytics& Analytics::Get() {
  if (!gCurrent) throw std::logic_error("Analytics::Get: none created");
  return *gCurrent;
}

Analytics* Analytics::TryGet() { return gCurrent; }

std::string Analytics::FormatLine(const AnalyticsEvent& e) {
  // Written by hand for the fixed spacing scripts rely on; the JSON library only escapes.
  std::string line = "{\"frame\": " + std::to_string(e.frame) + ", \"name\": " + Quote(e.name) + ", \"params\": {";
  bool first = true;
  for (const auto& [key, value] : e.params) {
    if (!first) line += ", ";
    first = false;
    line += Quote(key) + ": " + Quote(value);
  }
  return line + "}}";
}

void Analytics::Send(const std::string& name, const std::map<std::string, std::string>& params) {
  Engine* engine = Engine::TryGet();
  AnalyticsEvent e{engine ? engine->time().frameCount : 0, name, params};
  Log::Debug("analytics: ", name);
  if (file_) {
    const std::string line = FormatLine(e) + "\n";
    // Flushing per line hands it to the system at once, so a later crash of the process does not
    // lose it.
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0)
      Log::Warn("analytics: could not write to ", path_, ": ", std::strerror(errno));
  }
  events_.push_back(std::move(e));
}

bool Analytics::SetLogPath(const std::string& path) {
  // The old file is closed first, so after a failed open file_ stays null and Send records in
  // memory only.
  if (file_) std::fclose(file_);
  file_ = nullptr;
  path_ = path;
  if (path.empty()) return true;
  file_ = std::fopen(path.c_str(), "ae");
  if (!file_) {
    Log::Error("analytics: cannot open ", path, ": ", std::strerror(errno));
    return false;
  }
  return true;
}

void ReviewPrompt::Request() {
  ++gReviewRequests;
  Log::Info("review prompt: asked (no store on this platform)");
}

int ReviewPrompt::requestCount() { return gReviewRequests; }

}  // namespace engine
