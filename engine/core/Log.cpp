/*
 * Filters messages by a process-wide level and sends them to a sink or stderr. Debug and Info
 * check the level before building their text, while Warn and Error leave the check to Write.
 */
#include "engine/core/Log.hpp"

#include <cstdio>

namespace engine {

namespace {
LogLevel g_level = LogLevel::Info;
std::function<void(LogLevel, const std::string&)> g_sink;
const char* Prefix(LogLevel l) {
  switch (l) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "";
}
}  // namespace

void Log::SetLevel(LogLevel level) { g_level = level; }
LogLevel Log::Level() { return g_level; }
void Log::SetSink(std::function<void(LogLevel, const std::string&)> sink) { g_sink = std::move(sink); }

void Log::Write(LogLevel level, const std::string& message) {
  if (level < g_level) return;
  // A sink replaces stderr and gets the message without the prefix.
  if (g_sink) {
    g_sink(level, message);
    return;
  }
  std::fprintf(stderr, "ballrace %s: %s\n", Prefix(level), message.c_str());
}

}  // namespace engine
