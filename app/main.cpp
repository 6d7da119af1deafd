// The ballrace executable: command line, then the window loop or the headless loop.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "content/GameScene.hpp"
#include "ui/Localization.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/Locale.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "engine/platform/WallClock.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/runtime/FpsOverlay.hpp"
#include "engine/runtime/Runtime.hpp"

namespace {

// Raw command-line values, with the defaults used when a flag is absent. The strings are kept as
// typed and checked in main after parsing; for all but ads and window, an empty string means the
// option was not given.
struct Options {
  bool headless = false;
  // Negative means no frame limit. The check on --frames refuses negative numbers, so only this
  // default can produce it.
  int64_t frames = -1;
  // Optional rather than a plain number, so that --seed 0 counts as a real seed and not as a
  // missing one.
  std::optional<uint64_t> seed;
  std::string prefs;
  double clockOffset = 0;
  std::string input;
  std::string analytics;
  std::string ads = "fill";
  std::string lang;
  std::string window = "540x960";
  std::string screenshot;
  bool fps = false;
  bool verbose = false;
};

// Writes w and h only on success. The fourth conversion exists to catch trailing text: "540x960"
// fills three fields and passes, "540x960p" fills four and is refused. Both sides must lie within
// 100 to 8192 inclusive.
bool ParseWindowSize(const std::string& text, int& w, int& h) {
  unsigned a = 0, b = 0;
  char x = 0, extra = 0;
  if (std::sscanf(text.c_str(), "%u%c%u%c", &a, &x, &b, &extra) != 3 || (x != 'x' && x != 'X')) return false;
  if (a < 100 || b < 100 || a > 8192 || b > 8192) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

// Returns the exit status for bad arguments, so main can print and leave in one statement.
// Failures at run time exit with 1 instead.
int Fail(const std::string& message) {
  std::fprintf(stderr, "ballrace: %s\n", message.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  CLI::App cli{"ballrace: roll down the track, race the field, land on the finish ramp"};
  cli.add_flag("--headless", opt.headless, "no window and no audio device; fixed dt of 1/60 s");
  cli.add_option("--frames", opt.frames, "stop after N frames and exit 0")->check(CLI::NonNegativeNumber);
  cli.add_option("--seed", opt.seed, "seed of the game's random generator (default: from the clock)");
  cli.add_option("--prefs", opt.prefs, "the save file (default $XDG_DATA_HOME/ballrace/prefs.json)");
  cli.add_option("--clock-offset", opt.clockOffset, "add S seconds to the wall clock");
  cli.add_option("--input", opt.input, "scripted pointer input file");
  cli.add_option("--analytics", opt.analytics, "append every analytics event as a JSON line to FILE");
  cli.add_option("--ads", opt.ads, "the ad stand-in: fill, nofill, noreward or fail");
  cli.add_option("--lang", opt.lang, "interface language (default: the system's)");
  cli.add_option("--window", opt.window, "window size WxH (default 540x960)");
  cli.add_option("--screenshot", opt.screenshot, "with --frames, write a PNG of the last frame");
  cli.add_flag("--fps", opt.fps, "frame-time overlay");
  cli.add_flag("--verbose", opt.verbose, "log state changes and loads");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 also reports --help by throwing, with exit code 0; every other parse error is folded
    // into status 2.
    return cli.exit(e) == 0 ? 0 : 2;
  }

  engine::RuntimeOptions ro;
  ro.headless = opt.headless;
  if (!ParseWindowSize(opt.window, ro.windowWidth, ro.windowHeight))
    return Fail("--window wants WxH between 100 and 8192, got '" + opt.window + "'");
  auto ads = engine::ParseAdMode(opt.ads);
  if (!ads) return Fail("--ads wants fill, nofill, noreward or fail, got '" + opt.ads + "'");
  ro.adMode = *ads;
  if (!opt.lang.empty() && !engine::Locale::SetOverride(opt.lang))
    return Fail("--lang wants a two-letter language code, got '" + opt.lang + "'");
  // A negative frame count has no last frame to capture, hence the demand for --frames.
  if (!opt.screenshot.empty() && (opt.headless || opt.frames < 0))
    return Fail("--screenshot needs a window and --frames N");
  engine::Log::SetLevel(opt.verbose ? engine::LogLevel::Debug : engine::LogLevel::Info);
  // The cast drops the fraction towards zero: 1.9 becomes 1 second and -1.9 becomes -1.
  engine::WallClock::SetOffset(static_cast<int64_t>(opt.clockOffset));
  ro.seed = opt.seed ? *opt.seed
                     : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  ro.prefsPath = opt.prefs.empty() ? engine::PreferenceStore::DefaultPath() : opt.prefs;
  ro.analyticsPath = opt.analytics;
  ro.sound = true;

  std::vector<engine::ScriptedPointerEvent> script;
  if (!opt.input.empty()) {
    try {
      // Loaded before the runtime is built, so an unreadable script ends the run with status 2
      // before anything has started.
      script = engine::LoadInputScript(opt.input);
    } catch (const std::exception& e) {
      return Fail(e.what());
    }
  }

  std::unique_ptr<engine::Runtime> rt;
  try {
    rt = std::make_unique<engine::Runtime>(ro);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ballrace: cannot start (%s); try --headless\n", e.what());
    return 1;
  }
  engine::Input::Get().AddScripted(script);
  if (!opt.lang.empty()) Quib::Application::Localization::SetLanguageOverride(opt.lang);
  const std::string contentErrors = Quib::Application::Content::RegisterScenes(rt->engine());
  if (!contentErrors.empty()) {
    std::fprintf(stderr, "ballrace: invalid content:\n%s", contentErrors.c_str());
    return 2;
  }
  std::unique_ptr<engine::FpsOverlay> fps;
  // Without a window the flag is silently ignored and fps stays null.
  if (opt.fps && rt->window()) fps = std::make_unique<engine::FpsOverlay>(rt->engine());

  using Clock = std::chrono::steady_clock;
  // Taken after all the loading, so the first dt is close to zero instead of covering start-up
  // time.
  auto last = Clock::now();
  for (int64_t frame = 0; opt.frames < 0 || frame < opt.frames; ++frame) {
    auto now = Clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    // A false result ends the run early but normally: the screenshot and the save below still
    // happen.
    if (!rt->Step(dt)) break;
  }
  if (!opt.screenshot.empty() && !engine::Renderer::Get().SaveScreenshot(opt.screenshot)) {
    std::fprintf(stderr, "ballrace: could not write the screenshot %s\n", opt.screenshot.c_str());
    // Preferences are saved on this path too, so a failed screenshot does not cost the run's
    // progress.
    rt->prefs().Save();
    return 1;
  }
  // The overlay was built on the runtime's engine, so it is released while rt still exists.
  fps.reset();
  rt->prefs().Save();
  return 0;
}
