/*
 * Runs the game in a window for screen tests and measures the pictures they take. SetUp fixes the
 * language, builds the runtime and then loads the scenes; a test then alternates Run, which steps
 * frames, with Shot, which reads one back. Colours and Changed turn those pictures into numbers to
 * compare against thresholds.
 */
#include "GameWindowFixture.hpp"

#include <cstdlib>
#include <set>
#include <stdexcept>
#include <utility>

#include "content/GameScene.hpp"
#include "engine/render/Renderer.hpp"
#include "ui/Localization.hpp"

namespace Quib::Application::testing {

size_t Colours(const engine::PixelImage& img) {
  std::set<uint32_t> colours;
  // Dropping three bits merges near shades: 200 and 207 both become 25. Alpha is ignored.
  for (size_t i = 0; i + 3 < img.pixels.size(); i += 4)
    colours.insert(uint32_t(img.pixels[i] >> 3) << 10 | uint32_t(img.pixels[i + 1] >> 3) << 5 |
                   uint32_t(img.pixels[i + 2] >> 3));
  return colours.size();
}

double Changed(const engine::PixelImage& a, const engine::PixelImage& b) {
  if (a.width != b.width || a.height != b.height || a.pixels.empty()) return 1;
  size_t changed = 0;
  for (size_t i = 0; i < a.pixels.size(); i += 4) {
    int d = 0;
    for (int c = 0; c < 3; ++c) d += std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c]));
    // The limit applies to the three channels' sum: 16 off in each gives 48 and does not count, 17
    // gives 51 and does.
    changed += d > 48;
  }
  return double(changed) / double(a.pixels.size() / 4);
}

GameWindowFixture::GameWindowFixture(uint64_t seed, std::string shotPrefix)
    : seed_(seed), shotPrefix_(std::move(shotPrefix)) {}

void GameWindowFixture::SetUp() {
  Localization::SetLanguageOverride("en");
  Localization::Reset();
  engine::RuntimeOptions o;
  o.headless = false;
  o.seed = seed_;
  try {
    rt = std::make_unique<engine::Runtime>(o);
  } catch (const std::exception& e) {
    // Returns from SetUp with rt still null; googletest then leaves out the test body but still
    // calls TearDown.
    GTEST_SKIP() << "no display: " << e.what();
  }
  BeforeScenes();
  // Content errors of other parts (reported by the scene build) do not keep the screens from
  // drawing; the game scene is loaded either way.
  Content::RegisterScenes(rt->engine());
}

void GameWindowFixture::TearDown() {
  rt.reset();
  Localization::SetLanguageOverride("");
  Localization::Reset();
}

void GameWindowFixture::Run(double seconds) {
  // The frame count is truncated: 2.5 seconds make 150 steps, and less than a sixtieth makes none.
  for (int i = 0; i < int(seconds * 60); ++i) rt->Step(1.0 / 60.0);
}

engine::PixelImage GameWindowFixture::Shot(const std::string& name) {
  engine::PixelImage img = engine::Renderer::Get().ReadFrame();
  img.WritePng(::testing::TempDir() + shotPrefix_ + "_" + name + ".png");
  return img;
}

}  // namespace Quib::Application::testing
