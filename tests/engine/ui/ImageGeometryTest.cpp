// What part of its rectangle a filled image covers, and how the sprite maps onto it.
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.hpp"
#include "engine/render/Texture.hpp"

namespace engine::test {
namespace {

constexpr Rect kRect{100, 200, 400, 200};  // deliberately not square
// The components are the left, bottom, right and top texture coordinates. Using part of the
// texture, not 0..1, exposes code that writes plain rectangle fractions as coordinates.
constexpr Vec4 kUv{0.25f, 0.5f, 0.75f, 1.0f};

// Twice the signed area of triangle abc: positive when the points run anticlockwise, negative when
// clockwise, zero when they lie on one line.
float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Quads are drawn as the triangles 0-1-2 and 0-2-3.
template <class F>
void ForEachTriangle(const std::vector<UiVertex>& quads, F&& f) {
  // This expectation reports a broken mesh but does not stop the function, so the loop below
  // checks i + 3 to avoid reading past an incomplete last quad.
  EXPECT_EQ(quads.size() % 4, 0u);
  for (size_t i = 0; i + 3 < quads.size(); i += 4) {
    f(quads[i].position, quads[i + 1].position, quads[i + 2].position);
    f(quads[i].position, quads[i + 2].position, quads[i + 3].position);
  }
}

bool Covers(const std::vector<UiVertex>& quads, Vec2 p) {
  bool inside = false;
  ForEachTriangle(quads, [&](Vec2 a, Vec2 b, Vec2 c) {
    // The three signs tell on which side of each edge p lies. Mixed signs mean outside. A zero,
    // with p exactly on an edge, counts as inside, and either winding is accepted.
    const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    // Triangles without area are skipped. All their cross products can be zero for a point on the
    // same line, which would otherwise pass as covered.
    if (!(neg && pos) && std::abs(Cross(a, b, c)) > 1e-6f) inside = true;
  });
  return inside;
}

float Area(const std::vector<UiVertex>& quads) {
  float area = 0;
  // Areas are added without regard to winding, and overlapping triangles count twice. The area
  // tests can therefore catch overlaps that Covers, which answers yes or no, does not see.
  ForEachTriangle(quads, [&](Vec2 a, Vec2 b, Vec2 c) { area += std::abs(Cross(a, b, c)) * 0.5f; });
  return area;
}

// Angle of a point, in the rectangle's own proportions, swept from `origin` in the fill's direction.
float SweptDegrees(Vec2 frac, FillOrigin origin, bool clockwise) {
  // Fractions are mapped to -1..1 around the centre, so the corners lie at odd multiples of 45
  // degrees whatever the rectangle's width and height.
  const float x = frac.x * 2 - 1, y = frac.y * 2 - 1;
  float deg = std::atan2(y, x) * kRad2Deg;
  const float start = origin == FillOrigin::Bottom ? -90.0f : origin == FillOrigin::Right ? 0.0f
                      : origin == FillOrigin::Top  ? 90.0f
                                                   : 180.0f;
  // Example: from Top clockwise, the middle of the right edge has deg 0 and start 90, so it is
  // reached after 90 degrees.
  float swept = clockwise ? start - deg : deg - start;
  // fmod keeps the sign of its argument, so 720 is added first to make it positive. From Left
  // anticlockwise, the bottom middle gives -90 - 180 = -270, which becomes 90.
  swept = std::fmod(swept + 720.0f, 360.0f);
  return swept;
}

// One fill setup and the label printed when it fails. The clockwise flag matters to radial fills
// alone; ShouldCover ignores it for straight ones.
struct FillCase {
  const char* name;
  FillMethod method;
  FillOrigin origin;
  bool clockwise;
  float amount;
};

// Whether the fill should cover the point at fractions `f` of the rectangle; nullopt near a cut.
std::optional<bool> ShouldCover(const FillCase& c, Vec2 f) {
  // Here v is the distance from the side the fill starts at, as a fraction. Points within 0.001 of
  // the cut give no verdict, because rounding could put them on either side.
  auto away = [](float v, float edge) -> std::optional<bool> {
    if (std::abs(v - edge) < 1e-3f) return std::nullopt;
    return v < edge;
  };
  switch (c.method) {
    case FillMethod::Horizontal:
      // Starting from the right mirrors the fraction: with amount 0.3, a point at x = 0.8 is 0.2
      // away from the start and so covered.
      return c.origin == FillOrigin::Right ? away(1 - f.x, c.amount) : away(f.x, c.amount);
    case FillMethod::Vertical:
      return c.origin == FillOrigin::Top ? away(1 - f.y, c.amount) : away(f.y, c.amount);
    case FillMethod::Radial360: {
      const float swept = SweptDegrees(f, c.origin, c.clockwise);
      // A sweep has two borders, the moving cut and the fixed start line. Points within one degree
      // of either are left undecided, and the start line shows up both near 0 and near 360.
      if (std::abs(swept - c.amount * 360) < 1.0f || swept < 1.0f || swept > 359.0f) return std::nullopt;
      return swept < c.amount * 360;
    }
  }
  return std::nullopt;
}

TEST(UiImageFill, CoversExactlyTheFilledPart) {
  const FillCase cases[] = {
      {"horizontal from left 0.3", FillMethod::Horizontal, FillOrigin::Left, true, 0.3f},
      {"horizontal from right 0.3", FillMethod::Horizontal, FillOrigin::Right, true, 0.3f},
      {"horizontal full", FillMethod::Horizontal, FillOrigin::Left, true, 1.0f},
      {"vertical from bottom 0.6", FillMethod::Vertical, FillOrigin::Bottom, true, 0.6f},
      {"vertical from top 0.25", FillMethod::Vertical, FillOrigin::Top, true, 0.25f},
      {"radial from top clockwise 0.1", FillMethod::Radial360, FillOrigin::Top, true, 0.1f},
      {"radial from top clockwise 0.25", FillMethod::Radial360, FillOrigin::Top, true, 0.25f},
      {"radial from top clockwise 0.6", FillMethod::Radial360, FillOrigin::Top, true, 0.6f},
      {"radial from top anticlockwise 0.6", FillMethod::Radial360, FillOrigin::Top, false, 0.6f},
      {"radial from bottom clockwise 0.4", FillMethod::Radial360, FillOrigin::Bottom, true, 0.4f},
      {"radial from left anticlockwise 0.9", FillMethod::Radial360, FillOrigin::Left, false, 0.9f},
      {"radial from right clockwise 0.99", FillMethod::Radial360, FillOrigin::Right, true, 0.99f},
  };
  for (const FillCase& c : cases) {
    std::vector<UiVertex> tris;
    AppendFilled(tris, kRect, kUv, Color(), c.method, c.origin, c.clockwise, c.amount);
    int wrong = 0;
    for (int i = 0; i < 24; ++i)
      for (int j = 0; j < 24; ++j) {
        // Samples are taken at cell centres, from 1/48 to 47/48. They never fall on the
        // rectangle's border or on its exact centre, where no angle is defined.
        const Vec2 f{(i + 0.5f) / 24, (j + 0.5f) / 24};
        const auto want = ShouldCover(c, f);
        if (!want) continue;
        const Vec2 p{kRect.x + f.x * kRect.width, kRect.y + f.y * kRect.height};
        // Mismatches are counted rather than expected one by one, so a bad case gives a single
        // named failure instead of up to 576.
        if (Covers(tris, p) != *want) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << c.name;
  }
}

TEST(UiImageFill, AreaFollowsTheAmount) {
  // Radial sweeps reach corners at every eighth, so there the area is linear in the amount.
  const float total = kRect.width * kRect.height;
  for (float amount : {0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.75f, 1.0f}) {
    for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360}) {
      std::vector<UiVertex> tris;
      // Top is not a side a horizontal fill can start from, but the covered area does not depend
      // on the side, so one origin serves the three methods.
      AppendFilled(tris, kRect, kUv, Color(), m, FillOrigin::Top, true, amount);
      EXPECT_NEAR(Area(tris), amount * total, total * 1e-4f) << "method " << int(m) << " amount " << amount;
    }
  }
  // Between corners the cut moves along an edge: 22.5 degrees from the top covers tan(22.5)/8.
  std::vector<UiVertex> tris;
  // The cut is a triangle from the centre: half the height tall and tan(22.5) of half the width
  // wide. That is 80000 * 0.4142 / 8, about 4142, where a linear rule would give 5000.
  AppendFilled(tris, kRect, kUv, Color(), FillMethod::Radial360, FillOrigin::Top, true, 0.0625f);
  EXPECT_NEAR(Area(tris), total * std::tan(22.5f * kDeg2Rad) / 8, total * 1e-4f);
}

TEST(UiImageFill, TextureCoordinatesFollowPositionsSoTheSpriteIsCutNotSquashed) {
  for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360}) {
    std::vector<UiVertex> tris;
    AppendFilled(tris, kRect, kUv, Color(0.2f, 0.4f, 0.6f, 0.8f), m, FillOrigin::Right, false, 0.37f);
    // Without this check an empty mesh would pass, as the loop below would have nothing to test.
    ASSERT_FALSE(tris.empty());
    for (const UiVertex& v : tris) {
      const float fx = (v.position.x - kRect.x) / kRect.width, fy = (v.position.y - kRect.y) / kRect.height;
      // The texture coordinate must be the same fraction of kUv as the position is of kRect:
      // halfway across gives 0.25 + 0.5 * 0.5 = 0.5. A squashed sprite would reach 0.75 at the cut
      // instead.
      EXPECT_NEAR(v.uv.x, kUv.x + fx * (kUv.z - kUv.x), 1e-5f);
      EXPECT_NEAR(v.uv.y, kUv.y + fy * (kUv.w - kUv.y), 1e-5f);
      EXPECT_GE(fx, -1e-5f);
      EXPECT_LE(fx, 1 + 1e-5f);
      EXPECT_GE(fy, -1e-5f);
      EXPECT_LE(fy, 1 + 1e-5f);
      EXPECT_EQ(v.color, Color(0.2f, 0.4f, 0.6f, 0.8f));
    }
  }
}

TEST(UiImageFill, AmountIsClampedToZeroToOne) {
  UiTestScene s;
  auto* img = s.ImageNode("bar", nullptr, {0, 0}, {100, 10})->GetComponent<Image>();
  img->type = ImageType::Filled;
  img->SetFillAmount(100);  // a tween aimed at 100 gives a full bar, no more
  EXPECT_EQ(img->fillAmount(), 1.0f);
  std::vector<UiVertex> tris;
  img->BuildMesh(tris);
  EXPECT_NEAR(Area(tris), 1000, 1e-2f);
  img->SetFillAmount(-3);
  EXPECT_EQ(img->fillAmount(), 0.0f);
  // NaN compares false with everything, so a plain clamp can let it through. It has to end as an
  // empty bar and not reach the mesh.
  img->SetFillAmount(std::nanf(""));
  EXPECT_EQ(img->fillAmount(), 0.0f);
  // The vector still holds the quads of the full bar, so it is emptied before checking that an
  // amount of zero adds none.
  tris.clear();
  img->BuildMesh(tris);
  EXPECT_TRUE(tris.empty());
}

TEST(UiImage, PreserveAspectFitsTheSpriteAtThePivot) {
  UiTestScene s;
  auto sprite = Sprite::Create(Texture::Create(64, 32));  // 2:1
  GameObject* go = s.Node("pic", nullptr, {0, 0}, {100, 100}, {0.5f, 0.5f}, {0, 0});
  auto* img = go->AddComponent<Image>();
  img->sprite = sprite;
  img->preserveAspect = true;
  std::vector<UiVertex> tris;
  img->BuildMesh(tris);
  // Local space: the rect spans 0..100 both ways (pivot bottom-left); the sprite needs 100 x 50.
  EXPECT_NEAR(Area(tris), 100 * 50, 1e-2f);
  // The sprite uses half the height, and the spare 50 must lie above it because the pivot is at
  // the bottom.
  for (const UiVertex& v : tris) EXPECT_LE(v.position.y, 50 + 1e-4f);

  // The pivot is assigned directly as a field, so ApplyLayout is called before the mesh is built
  // again. With the pivot top-right, local space runs from -100 to 0 and the sprite fills -50..0
  // vertically.
  go->rectTransform()->pivot = {1, 1};
  go->rectTransform()->ApplyLayout();
  tris.clear();
  img->BuildMesh(tris);
  for (const UiVertex& v : tris) EXPECT_GE(v.position.y, -50 - 1e-4f);  // hugs the top

  img->SetNativeSize();
  EXPECT_EQ(go->rectTransform()->size(), Vec2(64, 32));
}

TEST(UiImage, NativeSizeUnderStretchedAnchorsIsTheSpriteSize) {
  UiTestScene s;
  GameObject* go = GameObject::CreateUI("stretched", &s.canvas->transform());
  go->rectTransform()->Stretch();
  auto* img = go->AddComponent<Image>();
  img->sprite = Sprite::Create(Texture::Create(120, 80));
  // With stretched anchors the size is the parent's size plus sizeDelta, so copying the sprite's
  // size into sizeDelta would give 1200 x 2000. To reach 120 x 80 on a 1080 x 1920 canvas, the
  // delta has to be (-960, -1840).
  img->SetNativeSize();
  EXPECT_EQ(go->rectTransform()->size(), Vec2(120, 80));
}

}  // namespace
}  // namespace engine::test
