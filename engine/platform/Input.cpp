/*
 * Merges two sources of pointer events, a live queue and a frame-sorted script, into one
 * consistent single-finger stream per frame. OnFrameBegin rebuilds current_: queued events go
 * first, then the scripted ones that are due, and each passes through Deliver, which tracks held_
 * and drops what contradicts it. The parser turns text into scripted events, and AddScripted
 * merges such events into the part of the script not yet delivered.
 */
#include "engine/platform/Input.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace engine {

namespace {

Input* gCurrent = nullptr;

template <class T>
bool ParseNumber(const std::string& token, T& out) {
  const char* end = token.data() + token.size();
  auto [ptr, ec] = std::from_chars(token.data(), end, out);
  // The whole token must be consumed: "12px" parses as 12 but stops before the end, so it fails,
  // as does a number out of range.
  return ec == std::errc() && ptr == end;
}

const char* ActionName(PointerAction a) {
  switch (a) {
    case PointerAction::Down: return "down";
    case PointerAction::Move: return "move";
    case PointerAction::Up: return "up";
  }
  return "?";
}

}  // namespace

std::vector<ScriptedPointerEvent> ParseInputScript(std::istream& in, const std::string& sourceName) {
  std::vector<ScriptedPointerEvent> out;
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> tok;
    for (std::string w; words >> w;) tok.push_back(w);
    if (tok.empty()) continue;

    // Throws on every call, so the code after a failed check can rely on the field being valid.
    auto fail = [&](const std::string& why) {
      throw std::runtime_error(sourceName + ":" + std::to_string(lineNo) + ": " + why +
                               " (expected 'FRAME down|move|up|tap X Y')");
    };
    if (tok.size() != 4) fail("expected 4 fields, got " + std::to_string(tok.size()));
    int64_t frame = 0;
    if (!ParseNumber(tok[0], frame) || frame < 0) fail("bad frame number '" + tok[0] + "'");
    float x = 0, y = 0;
    // from_chars accepts "inf" and "nan" for floats, hence the separate finiteness check.
    if (!ParseNumber(tok[2], x) || !std::isfinite(x)) fail("bad X '" + tok[2] + "'");
    if (!ParseNumber(tok[3], y) || !std::isfinite(y)) fail("bad Y '" + tok[3] + "'");
    const Vec2 pos{x, y};
    const std::string& verb = tok[1];
    if (verb == "down") {
      out.push_back({frame, {PointerAction::Down, pos}});
    } else if (verb == "move") {
      out.push_back({frame, {PointerAction::Move, pos}});
    } else if (verb == "up") {
      out.push_back({frame, {PointerAction::Up, pos}});
    } else if (verb == "tap") {
      // The release goes one frame later, so output can be out of order until the sort: "10 tap 5
      // 5" followed by "10 move 6 6" pushes frames 10, 11, 10 and ends as down, move, up.
      out.push_back({frame, {PointerAction::Down, pos}});
      out.push_back({frame + 1, {PointerAction::Up, pos}});
    } else {
      fail("unknown action '" + verb + "'");
    }
  }
  // Stable, so events of one frame keep their file order.
  std::stable_sort(out.begin(), out.end(),
                   [](const ScriptedPointerEvent& a, const ScriptedPointerEvent& b) { return a.frame < b.frame; });
  return out;
}

std::vector<ScriptedPointerEvent> LoadInputScript(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot open input script");
  return ParseInputScript(in, path);
}

Input::Input() : Module(kOrder) { gCurrent = this; }

Input::~Input() {
  // An older Input may be destroyed after a newer one has registered; the newer one must stay
  // current.
  if (gCurrent == this) gCurrent = nullptr;
}

Input* Input::Install(Engine& engine) { return engine.AddModule(std::make_unique<Input>()); }

Input& Input::Get() {
  if (!gCurrent) throw std::logic_error("Input::Get: no Input installed");
  return *gCurrent;
}

Input* Input::TryGet() { return gCurrent; }

void Input::Push(PointerAction action, Vec2 position) { pending_.push_back({action, position}); }

void Input::AddScripted(const std::vector<ScriptedPointerEvent>& events) {
  // Delivered events are removed before sorting, because the cursor is an index. With frames 5 and
  // 9 and the cursor at 1, adding frame 3 without this step would give 3, 5, 9, skipping 3 and
  // delivering 5 twice.
  script_.erase(script_.begin(), script_.begin() + static_cast<std::ptrdiff_t>(scriptNext_));
  scriptNext_ = 0;
  script_.insert(script_.end(), events.begin(), events.end());
  std::stable_sort(script_.begin(), script_.end(),
                   [](const ScriptedPointerEvent& a, const ScriptedPointerEvent& b) { return a.frame < b.frame; });
}

void Input::AddScripted(int64_t frame, PointerAction action, Vec2 position) {
  AddScripted(std::vector<ScriptedPointerEvent>{{frame, {action, position}}});
}

void Input::OnFrameBegin() {
  current_.clear();
  // Swap first, so what arrived during the last frame is delivered now and anything pushed
  // while this frame runs waits for the next one.
  std::vector<PointerEvent> arrived;
  arrived.swap(pending_);
  for (const PointerEvent& e : arrived) Deliver(e);
  // The comparison below is "at or before", so an event added for a frame already past is
  // delivered now and does not block those behind it.
  const int64_t frame = Time::Get().frameCount;
  while (scriptNext_ < script_.size() && script_[scriptNext_].frame <= frame) Deliver(script_[scriptNext_++].event);
  // Keep the buffer's capacity: no allocation per frame in steady state.
  arrived.clear();
  // The swap is made only when nothing is queued, since it would otherwise move queued events into
  // a local about to be destroyed.
  if (pending_.empty()) pending_.swap(arrived);
}

void Input::Deliver(const PointerEvent& e) {
  // One finger: a press while pressed, or a move or release without a press, has no meaning
  // to the game (and a mouse hover is not a touch).
  const bool consistent = (e.action == PointerAction::Down) != held_;
  // With held_ false, a Down gives true != false and passes, while a Move or Up gives false !=
  // false and is dropped. With held_ true the results are reversed.
  if (!consistent) {
    Log::Debug("input: dropped ", ActionName(e.action), " at ", e.position.x, ",", e.position.y,
               held_ ? " while held" : " while not held");
    return;
  }
  // A Move gets here only while held, so it stores the value already there. Dropped events change
  // neither the held state nor the position.
  held_ = e.action != PointerAction::Up;
  position_ = e.position;
  current_.push_back(e);
}

}  // namespace engine
