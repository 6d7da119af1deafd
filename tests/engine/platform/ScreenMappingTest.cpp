// The window-to-virtual-screen mapping, without opening a window.
#include <gtest/gtest.h>

#include "engine/platform/Input.hpp"
#include "engine/platform/Window.hpp"

namespace engine {
namespace {

TEST(ScreenMapping, LetterBoxKeepsThePortraitAspectCentred) {
  struct Case {
    int w, h;
    PixelRect expected;
  };
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}},
      {1080, 1920, {0, 0, 1080, 1920}},
      {800, 600, {231, 0, 338, 600}},      // landscape: bars left and right
      {600, 2000, {0, 466, 600, 1067}},    // taller than 9:16: bars above and below
      {1, 1, {0, 0, 1, 1}},
      {0, 100, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const PixelRect r = LetterBox(c.w, c.h);
    EXPECT_EQ(r, c.expected) << r.x << " " << r.y << " " << r.width << " " << r.height;
    EXPECT_LE(r.x + r.width, c.w);
    EXPECT_LE(r.y + r.height, c.h);
  }
}

TEST(ScreenMapping, WindowPointsMapToVirtualPixelsFromTheBottomLeft) {
  struct Case {
    int w, h;
    Vec2 window, expected;
  };
  const Case cases[] = {
      {540, 960, {0, 0}, {0, 1920}},         // window top left is the virtual top left
      {540, 960, {540, 960}, {1080, 0}},
      {540, 960, {135, 720}, {270, 480}},
      {800, 600, {400, 300}, {540, 960}},    // centre stays centre
      {800, 600, {231.25f, 600}, {0, 0}},    // left edge of the letter box
      {800, 600, {0, 300}, {-740, 960}},     // in the bar: off the virtual screen
  };
  for (const Case& c : cases) {
    const Vec2 v = WindowToVirtual(c.window, c.w, c.h);
    EXPECT_NEAR(v.x, c.expected.x, 1e-3) << c.w << "x" << c.h << " at " << c.window.x << "," << c.window.y;
    EXPECT_NEAR(v.y, c.expected.y, 1e-3) << c.w << "x" << c.h << " at " << c.window.x << "," << c.window.y;
  }
}

}  // namespace
}  // namespace engine
