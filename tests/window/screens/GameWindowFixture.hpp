#pragma once
// The real game scene in a window (Xvfb in CI) for the screen pictures: the runtime with a
// fixed seed and English texts, frames stepped by time, and screenshots kept as PNG files.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/PixelImage.hpp"
#include "engine/runtime/Runtime.hpp"

namespace Quib::Application::testing {

/// Distinct colours of a picture, quantised to 5 bits a channel.
size_t Colours(const engine::PixelImage& img);
/// Share of pixels that differ clearly between two pictures of the same size; 1 when the sizes
/// differ or the first is empty.
double Changed(const engine::PixelImage& a, const engine::PixelImage& b);

/// Skips the test when no window can be opened.
class GameWindowFixture : public ::testing::Test {
 protected:
  /// Screenshots are written as `<shotPrefix>_<name>.png` in the test's temporary folder.
  GameWindowFixture(uint64_t seed, std::string shotPrefix);

  void SetUp() override;
  void TearDown() override;
  /// Runs once the runtime exists, before the scenes are registered: stored values the game
  /// should find when it starts.
  virtual void BeforeScenes() {}
  void Run(double seconds);
  /// The frame on screen, also written to a file.
  engine::PixelImage Shot(const std::string& name);

  std::unique_ptr<engine::Runtime> rt;

 private:
  uint64_t seed_;
  std::string shotPrefix_;
};

}  // namespace Quib::Application::testing
