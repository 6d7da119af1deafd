// Flat art painted in code: what is covered, what stays clear, and the soft edges between.
#include <gtest/gtest.h>

#include "engine/ui/SpritePainter.hpp"

namespace engine::test {
namespace {

float AlphaAt(const Sprite& s, int x, int y) { return s.texture->GetPixel(x, y).a; }

TEST(UiSpritePainter, ShapesCoverTheirInsideOnly) {
  // The samples are chosen by distance from the centre at (32, 32). Row 61 lies about 29.5 pixels
  // out, inside the radius of 32, while (1, 1) is about 43 out. In the ring, row 59 is about 27.5
  // out and falls in its 8-wide band.
  const auto circle = SpritePainter::CircleSprite(64);
  const auto ring = SpritePainter::RingSprite(64, 8);
  const auto rounded = SpritePainter::RoundedRectSprite(100, 60, 20);
  // At row 80 the left side of the triangle has come in to x = 10 + 40 * 70 / 80 = 45, so the
  // sample at x 20 is clear.
  const auto triangle = SpritePainter(100, 100).Polygon({{10, 10}, {90, 10}, {50, 90}}).ToSprite("play");
  // A width of 10 covers 5 on either side of y 50, and the round cap reaches x 95, so the sample
  // at x 97 lies beyond it.
  const auto stroke = SpritePainter(100, 100).Line({10, 50}, {90, 50}, 10).ToSprite("dash");
  const struct {
    const char* name;
    const Sprite& sprite;
    int x, y;
    float alpha;
  } cases[] = {
      {"circle centre", *circle, 32, 32, 1},
      {"circle corner", *circle, 1, 1, 0},
      {"circle just inside the edge", *circle, 32, 61, 1},
      {"ring band", *ring, 32, 59, 1},
      {"ring hole", *ring, 32, 32, 0},
      {"rounded middle of an edge", *rounded, 50, 1, 1},
      {"rounded corner cut off", *rounded, 1, 1, 0},
      {"rounded middle", *rounded, 50, 30, 1},
      {"triangle inside", *triangle, 50, 40, 1},
      {"triangle beside the tip", *triangle, 20, 80, 0},
      {"line body", *stroke, 50, 52, 1},
      {"line beyond its round end", *stroke, 97, 50, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(AlphaAt(c.sprite, c.x, c.y), c.alpha, 0.02f) << c.name;
  EXPECT_EQ(circle->pixelSize(), Vec2(64, 64));
  EXPECT_EQ(circle->texture->GetPixel(32, 32), Color(1, 1, 1, 1));  // white, for tinting
}

TEST(UiSpritePainter, EdgesAreSoftAndLaterShapesBlendOver) {
  // A pixel the edge crosses is partly covered.
  auto half = SpritePainter(10, 10).RoundedRect({0, 0, 4.5f, 10}, 0).ToSprite();
  // The rectangle ends at x 4.5, so pixel 4, which spans 4 to 5, is half covered, and pixel 3 is
  // wholly inside.
  EXPECT_NEAR(AlphaAt(*half, 4, 5), 0.5f, 0.02f);
  EXPECT_NEAR(AlphaAt(*half, 3, 5), 1.0f, 0.02f);

  auto layered = SpritePainter(10, 10)
                     .RoundedRect({0, 0, 10, 10}, 0, Color(1, 0, 0, 1))
                     .RoundedRect({0, 0, 10, 10}, 0, Color(0, 0, 1, 0.5f))
                     .ToSprite();
  const Color c = layered->texture->GetPixel(5, 5);
  // Half-transparent blue over opaque red keeps 1 * (1 - 0.5) of the red and adds 0.5 of blue. The
  // alpha comes to 0.5 + 1 * 0.5 = 1.
  EXPECT_NEAR(c.r, 0.5f, 0.01f);
  EXPECT_NEAR(c.b, 0.5f, 0.01f);
  EXPECT_NEAR(c.a, 1.0f, 0.01f);
}

}  // namespace
}  // namespace engine::test
