// The ballrace executable: command line, then the window loop or the headless loop.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "engine/platform/Window.hpp"

namespace {

struct Options {
  bool headless = false;
  int64_t frames = -1;
  std::optional<uint64_t> seed;
  std::string prefs;
  std::string input;
  bool verbose = false;
  std::string window = "540x960";
};

bool ParseWindowSize(const std::string& text, int& w, int& h) {
  unsigned a = 0, b = 0;
  char x = 0, extra = 0;
  if (std::sscanf(text.c_str(), "%u%c%u%c", &a, &x, &b, &extra) != 3 || (x != 'x' && x != 'X')) return false;
  if (a < 100 || b < 100 || a > 8192 || b > 8192) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  CLI::App cli{"ballrace: roll down the track, race the field, land on the finish ramp"};
  cli.add_flag("--headless", opt.headless, "no window and no audio device; fixed dt of 1/60 s");
  cli.add_option("--frames", opt.frames, "stop after N frames and exit 0")->check(CLI::NonNegativeNumber);
  cli.add_option("--seed", opt.seed, "seed of the game's random generator (default: from the clock)");
  cli.add_option("--prefs", opt.prefs, "the save file (default $XDG_DATA_HOME/ballrace/prefs.json)");
  cli.add_option("--input", opt.input, "scripted pointer input file");
  cli.add_option("--window", opt.window, "window size WxH (default 540x960)");
  cli.add_flag("--verbose", opt.verbose, "log state changes and loads");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    int code = cli.exit(e);
    return code == 0 ? 0 : 2;
  }
  int winW = 540, winH = 960;
  if (!ParseWindowSize(opt.window, winW, winH)) {
    std::fprintf(stderr, "ballrace: --window wants WxH between 100 and 8192, got '%s'\n", opt.window.c_str());
    return 2;
  }
  engine::Log::SetLevel(opt.verbose ? engine::LogLevel::Debug : engine::LogLevel::Info);

  uint64_t seed = opt.seed ? *opt.seed
                           : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  engine::Engine eng(seed);
  engine::PreferenceStore prefs(opt.prefs.empty() ? engine::PreferenceStore::DefaultPath() : opt.prefs);
  engine::Input* input = engine::Input::Install(eng);
  if (!opt.input.empty()) {
    try {
      input->AddScripted(engine::LoadInputScript(opt.input));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "ballrace: %s\n", e.what());
      return 2;
    }
  }

  std::unique_ptr<engine::Window> window;
  if (!opt.headless) {
    try {
      window = std::make_unique<engine::Window>(winW, winH, "Ball Race");
    } catch (const std::exception& e) {
      std::fprintf(stderr, "ballrace: cannot open a window (%s); try --headless\n", e.what());
      return 1;
    }
  }

  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  for (int64_t frame = 0; opt.frames < 0 || frame < opt.frames; ++frame) {
    double dt = 1.0 / 60.0;
    if (window) {
      window->PollEvents(input);
      if (window->quitRequested()) break;
      auto now = Clock::now();
      dt = std::chrono::duration<double>(now - last).count();
      last = now;
    }
    eng.Frame(dt);
    if (window) window->Swap();
    if (eng.quitRequested()) break;
  }
  prefs.Save();
  return 0;
}
