/*
 * Draws the interface's panels, icons and ball pictures pixel by pixel from signed distances, and
 * keeps the results by name so that later requests share one sprite. A public method picks a key
 * and hands Cached a shade function; on a miss, Paint runs it over the picture and the texture is
 * wrapped in a sprite. Inside a shade, std::min joins shapes, std::max with a negated distance
 * cuts one out, subtracting a number fattens a shape, and Cover turns the distance into alpha.
 * GameIcon draws with SpritePainter but stores into the same map, while BallBody keeps bare
 * textures in a map of its own.
 */
#include "content/ui/UiArt.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/SpritePainter.hpp"

namespace Quib::Application::Content {

namespace {

using engine::Color;
using engine::Vec2;
using Shade = std::function<Color(float x, float y)>;

// Pixel centres in a w x h picture with y up; `shade` returns straight (not premultiplied) colour.
std::shared_ptr<engine::Texture> Paint(int w, int h, const Shade& shade) {
  auto tex = engine::Texture::Create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) tex->SetPixel(x, y, shade(float(x) + 0.5f, float(y) + 0.5f));
  return tex;
}

// Coverage of a shape from its signed distance in pixels (negative inside): a one-pixel edge.
float Cover(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

// Measures to an inner box shrunk by r on each side, then takes r off again, which rounds the
// corners. hw and hh are half sizes, and r must not exceed the smaller of them or the inner box
// turns inside out.
float RoundRectDistance(float x, float y, float cx, float cy, float hw, float hh, float r) {
  const float qx = std::abs(x - cx) - (hw - r), qy = std::abs(y - cy) - (hh - r);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float CircleDistance(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

// Distance to a segment, for strokes.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a, ba = b - a;
  // t is the nearest point's place along the segment; clamping it to 0..1 gives strokes round
  // ends. a and b must differ, or this divides zero by zero.
  const float t = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * t);
}

float TriangleDistance(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Inside when on the same side of all three edges; outside distance to the nearest edge.
  auto side = [](Vec2 p0, Vec2 p1, Vec2 q) { return (p1.x - p0.x) * (q.y - p0.y) - (p1.y - p0.y) * (q.x - p0.x); };
  // Comparing the signs with each other, not with a fixed sign, lets the corners be given
  // clockwise or anticlockwise.
  const bool inside = (side(a, b, p) >= 0) == (side(b, c, p) >= 0) && (side(b, c, p) >= 0) == (side(c, a, p) >= 0);
  const float d = std::min({SegmentDistance(p, a, b), SegmentDistance(p, b, c), SegmentDistance(p, c, a)});
  return inside ? -d : d;
}

// Scales the alpha the colour already has and does not replace it, so a translucent colour stays
// translucent under full coverage.
Color WithAlpha(Color c, float a) {
  c.a *= a;
  return c;
}

// Paints `top` over `bottom` (straight alpha).
Color Over(const Color& top, const Color& bottom) {
  const float a = top.a + bottom.a * (1 - top.a);
  // Where both layers are fully clear there is no colour to recover, and mix would divide by zero.
  if (a <= 0) return Color(0, 0, 0, 0);
  const auto mix = [&](float t, float b) { return (t * top.a + b * bottom.a * (1 - top.a)) / a; };
  return Color(mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a);
}

const Color kWhite(1, 1, 1, 1);

// A function-local static is built on first use, so it is ready however early a sprite is asked
// for. The map holds a shared pointer to each sprite, which keeps it alive after callers let go.
std::map<std::string, UiArt::SpritePtr>& Cache() {
  static std::map<std::string, UiArt::SpritePtr> cache;
  return cache;
}

// On a hit the shade is not run and the size is not compared, so the key must spell out whatever
// the picture depends on: size, state, index. Two different pictures under one key would both show
// the first one made.
UiArt::SpritePtr Cached(const std::string& key, int w, int h, const Shade& shade) {
  auto& cache = Cache();
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  auto tex = Paint(w, h, shade);
  tex->SetName(key);
  auto sprite = engine::Sprite::Create(tex, key);
  cache[key] = sprite;
  return sprite;
}

Color Hsv(float h, float s, float v) {
  // Keeps the fractional part, so hue may be any number of turns: 1.25 and -0.75 both become 0.25.
  h = h - std::floor(h);
  const float i = std::floor(h * 6), f = h * 6 - i;
  const float p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
  // The remainder also covers a hue that rounds up to exactly 1, giving sector 6, which is sector
  // 0 again. For example, h = 0.5 with s = v = 1 gives sector 3 and f = 0, hence (0, 1, 1), cyan.
  switch (int(i) % 6) {
    case 0: return Color(v, t, p, 1);
    case 1: return Color(q, v, p, 1);
    case 2: return Color(p, v, t, 1);
    case 3: return Color(p, q, v, 1);
    case 4: return Color(t, p, v, 1);
    default: return Color(v, p, q, 1);
  }
}

}  // namespace

UiArt::SpritePtr UiArt::RoundRect(int w, int h, int r) {
  const std::string key = "ui.rect." + std::to_string(w) + "x" + std::to_string(h) + "r" + std::to_string(r);
  return Cached(key, w, h, [=](float x, float y) {
    // The shape fills the whole picture: the outermost pixel centres lie half a pixel inside the
    // straight sides and are fully opaque, so only the corners are softened. r should be at most
    // half the shorter side.
    return WithAlpha(kWhite, Cover(RoundRectDistance(x, y, w / 2.0f, h / 2.0f, w / 2.0f, h / 2.0f, float(r))));
  });
}

UiArt::SpritePtr UiArt::Circle(int d) {
  return Cached("ui.circle." + std::to_string(d), d, d, [=](float x, float y) {
    // Half a pixel is taken off the radius so that the soft edge fits inside the picture and is
    // not clipped flat at the four sides.
    return WithAlpha(kWhite, Cover(CircleDistance(x, y, d / 2.0f, d / 2.0f, d / 2.0f - 0.5f)));
  });
}

UiArt::SpritePtr UiArt::Ring(int d, int thickness) {
  return Cached("ui.ring." + std::to_string(d) + "." + std::to_string(thickness), d, d, [=](float x, float y) {
    // Distance from the ring's middle line. With d = 100 and thickness 10 that line has radius
    // 44.5, and the stroke covers radii 39.5 to 49.5.
    const float dist = std::abs(CircleDistance(x, y, d / 2.0f, d / 2.0f, (d - thickness) / 2.0f - 0.5f));
    return WithAlpha(kWhite, Cover(dist - thickness / 2.0f));
  });
}

UiArt::SpritePtr UiArt::Glow(int d) {
  return Cached("ui.glow." + std::to_string(d), d, d, [=](float x, float y) {
    const float t = std::clamp(std::hypot(x - d / 2.0f, y - d / 2.0f) / (d / 2.0f), 0.0f, 1.0f);
    // Squaring makes the glow fall off fast near the middle and ease out to nothing: halfway to
    // the edge alpha is 0.25. The corners lie beyond the radius, where t is clamped to 1, so they
    // are clear.
    return WithAlpha(kWhite, (1 - t) * (1 - t));
  });
}

UiArt::SpritePtr UiArt::Coin() {
  return Cached("ui.icon.coin", 128, 128, [](float x, float y) {
    const Color rim(0.95f, 0.62f, 0.08f, 1), face(1.0f, 0.82f, 0.2f, 1), mark(0.93f, 0.58f, 0.05f, 1);
    Color c = WithAlpha(rim, Cover(CircleDistance(x, y, 64, 64, 60)));
    c = Over(WithAlpha(face, Cover(CircleDistance(x, y, 64, 64, 48))), c);
    // A raised star-like mark: a small diamond in the middle.
    const float diamond = (std::abs(x - 64) + std::abs(y - 64)) - 22;
    // The sum of the two offsets grows faster than true distance across a slanted side, so this
    // edge is slightly sharper than the round ones.
    c = Over(WithAlpha(mark, Cover(diamond)), c);
    // Shine on the upper left.
    c = Over(WithAlpha(kWhite, 0.35f * Cover(CircleDistance(x, y, 46, 86, 12))), c);
    return c;
  });
}

UiArt::SpritePtr UiArt::Heart() {
  return Cached("ui.icon.heart", 128, 128, [](float x, float y) {
    // Two circles and a triangle make the heart.
    const float d = std::min({CircleDistance(x, y, 42, 78, 30), CircleDistance(x, y, 86, 78, 30),
                              TriangleDistance({x, y}, {14, 70}, {114, 70}, {64, 12})});
    // With y up, the triangle's corner at y = 12 is the heart's bottom tip.
    return WithAlpha(kWhite, Cover(d));
  });
}

UiArt::SpritePtr UiArt::Lock() {
  return Cached("ui.icon.lock", 128, 128, [](float x, float y) {
    const float body = RoundRectDistance(x, y, 64, 44, 42, 34, 10);
    const float arc = std::abs(CircleDistance(x, y, 64, 82, 26)) - 8;
    // Below y = 74 the arc is replaced by a huge distance, which std::min then ignores, leaving
    // only the upper bow.
    const float shackle = y > 74 ? arc : 1e9f;
    // The posts carry the bow straight down into the body. At y = 82 the bow's stroke covers x 30
    // to 46 and 82 to 98, the same spans as the posts, so moving one means moving the other.
    const float posts = std::min(RoundRectDistance(x, y, 38, 74, 8, 10, 2), RoundRectDistance(x, y, 90, 74, 8, 10, 2));
    const float hole = CircleDistance(x, y, 64, 48, 9);
    const float shape = std::min({body, shackle, posts});
    // Negating the hole makes its inside positive, so std::max removes it from the joined shape.
    return WithAlpha(kWhite, Cover(std::max(shape, -hole)));
  });
}

UiArt::SpritePtr UiArt::Play() {
  return Cached("ui.icon.play", 128, 128, [](float x, float y) {
    // Taking off 4 grows the triangle by 4 pixels all round and rounds its corners.
    return WithAlpha(kWhite, Cover(TriangleDistance({x, y}, {36, 16}, {36, 112}, {112, 64}) - 4));
  });
}

UiArt::SpritePtr UiArt::Bag() {
  return Cached("ui.icon.bag", 128, 128, [](float x, float y) {
    const float body = RoundRectDistance(x, y, 64, 50, 46, 40, 12);
    // The body reaches up to y = 90, so the cut ends of the handle at y = 86 are hidden inside it.
    const float handle = y > 86 ? std::abs(CircleDistance(x, y, 64, 88, 22)) - 6 : 1e9f;
    return WithAlpha(kWhite, Cover(std::min(body, handle)));
  });
}

UiArt::SpritePtr UiArt::Back() {
  return Cached("ui.icon.back", 128, 128, [](float x, float y) {
    const float d = std::min(SegmentDistance({x, y}, {40, 64}, {84, 108}), SegmentDistance({x, y}, {40, 64}, {84, 20}));
    return WithAlpha(kWhite, Cover(d - 10));
  });
}

UiArt::SpritePtr UiArt::Video() {
  return Cached("ui.icon.video", 128, 128, [](float x, float y) {
    const float frame = RoundRectDistance(x, y, 54, 64, 42, 32, 10);
    // The lens tip at x = 92 lies inside the frame, which ends at x = 96, so the two join without
    // a gap.
    const float lens = TriangleDistance({x, y}, {92, 64}, {122, 88}, {122, 40});
    const float play = TriangleDistance({x, y}, {42, 48}, {42, 80}, {70, 64});
    return WithAlpha(kWhite, Cover(std::max(std::min(frame, lens), -play)));
  });
}

UiArt::SpritePtr UiArt::Star() {
  return Cached("ui.icon.star", 128, 128, [](float x, float y) {
    // A five-pointed star as the union of five triangles from the centre.
    float d = 1e9f;
    const float pi = 3.14159265f;
    for (int i = 0; i < 5; ++i) {
      // The first tip is at 90 degrees, straight up, and the others follow 72 degrees apart; l and
      // r are the notches 36 degrees to either side.
      const float a = pi / 2 + i * 2 * pi / 5;
      const Vec2 tip{64 + 58 * std::cos(a), 64 + 58 * std::sin(a)};
      const Vec2 l{64 + 24 * std::cos(a - pi / 5), 64 + 24 * std::sin(a - pi / 5)};
      const Vec2 r{64 + 24 * std::cos(a + pi / 5), 64 + 24 * std::sin(a + pi / 5)};
      d = std::min(d, TriangleDistance({x, y}, l, tip, r));
    }
    // Each triangle's base is a chord about 19 pixels from the centre, so the five leave a hole in
    // the middle. This disc fills it.
    d = std::min(d, CircleDistance(x, y, 64, 64, 25));
    return WithAlpha(kWhite, Cover(d));
  });
}

UiArt::SpritePtr UiArt::Check() {
  return Cached("ui.icon.check", 128, 128, [](float x, float y) {
    const float d = std::min(SegmentDistance({x, y}, {24, 66}, {52, 36}), SegmentDistance({x, y}, {52, 36}, {106, 96}));
    return WithAlpha(kWhite, Cover(d - 11));
  });
}

UiArt::SpritePtr UiArt::Gear() {
  return Cached("ui.icon.gear", 128, 128, [](float x, float y) {
    // A ring with eight square teeth and a hole.
    const float a = std::atan2(y - 64, x - 64);
    // The cosine peaks eight times a turn, and the threshold makes each tooth about 18 of its 45
    // degrees. The radius jumps between 54 and 44, so the teeth's sides are hard steps and only
    // the rims are soft.
    const float tooth = std::cos(a * 8) > 0.3f ? 54.0f : 44.0f;
    const float r = std::hypot(x - 64, y - 64);
    const float outer = r - tooth;
    const float hole = 18 - r;
    return WithAlpha(kWhite, Cover(std::max(outer, hole)));
  });
}

namespace {

// A diagonal bar across an icon, for "off".
float Slash(float x, float y) { return SegmentDistance({x, y}, {22, 22}, {106, 106}) - 7; }

// Draws the on and off forms of one shape under separate keys. The shape function returns a signed
// distance in the 128 x 128 picture, not a colour, so that the bar can be cut into it.
UiArt::SpritePtr Crossable(const std::string& key, bool on, const std::function<float(float, float)>& shape) {
  return Cached(key + (on ? ".on" : ".off"), 128, 128, [=](float x, float y) {
    float d = shape(x, y);
    if (!on) {
      // Cut a gap round the bar so it reads on top of the shape, then draw the bar.
      d = std::max(d, -(Slash(x, y) - 6));
      // The bar must be joined after the cut, or the cut would remove it too. It reaches 7 pixels
      // from its middle line and the cut 13, leaving a 6 pixel gap on each side.
      d = std::min(d, Slash(x, y));
    }
    return WithAlpha(kWhite, Cover(d));
  });
}

}  // namespace

UiArt::SpritePtr UiArt::Speaker(bool on) {
  return Crossable("ui.icon.speaker", on, [](float x, float y) {
    const float box = RoundRectDistance(x, y, 34, 64, 14, 18, 4);
    const float cone = TriangleDistance({x, y}, {40, 64}, {72, 104}, {72, 24});
    float waves = 1e9f;
    for (float r : {24.0f, 40.0f}) {
      const float arc = std::abs(CircleDistance(x, y, 70, 64, r)) - 4;
      // Keeps only the part of each circle right of x = 80, so the waves open away from the cone.
      if (x > 80) waves = std::min(waves, arc);
    }
    return std::min({box, cone, waves});
  });
}

UiArt::SpritePtr UiArt::Note(bool on) {
  return Crossable("ui.icon.note", on, [](float x, float y) {
    const float head1 = CircleDistance(x, y, 40, 34, 15);
    const float head2 = CircleDistance(x, y, 92, 44, 15);
    const float stem1 = RoundRectDistance(x, y, 52, 70, 4, 36, 1);
    const float stem2 = RoundRectDistance(x, y, 104, 80, 4, 36, 1);
    // The beam runs between the tops of the two stems, so its ends have to follow if a stem is
    // moved.
    const float beam = SegmentDistance({x, y}, {52, 104}, {104, 114}) - 7;
    return std::min({head1, head2, stem1, stem2, beam});
  });
}

UiArt::SpritePtr UiArt::Vibrate(bool on) {
  return Crossable("ui.icon.vibrate", on, [](float x, float y) {
    // The second rectangle cuts the screen out of the phone, leaving an outline that is thicker at
    // the top and bottom.
    const float phone = std::max(RoundRectDistance(x, y, 64, 64, 24, 42, 8), -RoundRectDistance(x, y, 64, 66, 15, 30, 3));
    float lines = 1e9f;
    for (float side : {-1.0f, 1.0f}) {
      lines = std::min(lines, SegmentDistance({x, y}, {64 + side * 36, 46}, {64 + side * 36, 82}) - 3.5f);
      lines = std::min(lines, SegmentDistance({x, y}, {64 + side * 50, 54}, {64 + side * 50, 74}) - 3.5f);
    }
    return std::min(phone, lines);
  });
}

UiArt::SpritePtr UiArt::Switch(bool on) {
  return Cached(std::string("ui.switch.") + (on ? "on" : "off"), 150, 80, [on](float x, float y) {
    const Color track = on ? Color(0.22f, 0.8f, 0.42f, 1) : Color(0.4f, 0.43f, 0.5f, 1);
    Color c = WithAlpha(track, Cover(RoundRectDistance(x, y, 75, 40, 75, 40, 40)));
    // Each knob centre is 40 pixels from its end of the 150 pixel track, the centre of the track's
    // round end, so the margin of 9 pixels is even around it.
    const float kx = on ? 110.0f : 40.0f;
    c = Over(WithAlpha(kWhite, Cover(CircleDistance(x, y, kx, 40, 31))), c);
    return c;
  });
}

UiArt::SpritePtr UiArt::GameIcon(int index) {
  // Wraps the index into 0..3, negatives included: 5 becomes 1 and -1 becomes 3. Doing it before
  // the key is built lets equal icons share one cache entry.
  index = ((index % 4) + 4) % 4;
  const std::string key = "ui.gameicon." + std::to_string(index);
  // The lookup and store of Cached are repeated here because the picture comes from a painter and
  // not from a shade function.
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  // A tile in the game's colour with a white glyph; the glyphs' own details are cut back out in
  // the tile colour, so each reads as a shape, not as a white blot.
  const Color back = Hsv(0.08f + 0.25f * float(index), 0.65f, 0.95f);
  engine::SpritePainter painter(160, 160);
  painter.RoundedRect({0, 0, 160, 160}, 36, back);
  switch (index) {
    case 0:  // a ball with a band round it
      painter.Circle({80, 80}, 48).Line({36, 60}, {124, 100}, 14, back);
      painter.Circle({62, 100}, 9, WithAlpha(back, 0.6f));
      break;
    case 1:  // a ramp with a ball about to take it
      painter.Polygon({{28, 36}, {132, 36}, {132, 96}}).Circle({56, 78}, 18);
      break;
    case 2:  // a grid of four tiles: more games
      for (float y : {30.0f, 86.0f})
        for (float x : {30.0f, 86.0f}) painter.RoundedRect({x, y, 44, 44}, 12);
      break;
    default:  // a target: ring and bull's-eye
      painter.Ring({80, 80}, 42, 16).Circle({80, 80}, 16);
      break;
  }
  auto sprite = painter.ToSprite(key);
  cache[key] = sprite;
  return sprite;
}

UiArt::SpritePtr UiArt::CoinPile(int coins) {
  coins = std::clamp(coins, 1, 7);
  return Cached("ui.coinpile." + std::to_string(coins), 256, 256, [coins](float x, float y) {
    // Coins seen from the side, stacked in up to three columns, drawn back to front.
    const Color rim(0.93f, 0.58f, 0.05f, 1), face(1.0f, 0.82f, 0.2f, 1);
    Color c(0, 0, 0, 0);
    // One column for up to 3 coins, two for 4 to 6, three for 7.
    const int columns = std::min(3, (coins + 2) / 3);
    int left = coins;
    for (int col = 0; col < columns; ++col) {
      // Columns take the rounded-up share and the last takes what is left: 5 coins stand as 3 and
      // 2, and 7 as 3, 3 and 1.
      const int inColumn = col == columns - 1 ? left : (coins + columns - 1) / columns;
      left -= inColumn;
      const float cx = 128 + (col - (columns - 1) / 2.0f) * 78;
      const int tallest = (coins + columns - 1) / columns;
      // The tallest column stands in the middle of the picture.
      const float base = 128 - (tallest - 1) * 14.0f;
      for (int k = 0; k < inColumn; ++k) {
        // A coin's side is 32 pixels high but the step is 28, so each coin overlaps the one below.
        // Drawing upwards from the base is what puts the upper coin in front.
        const float cy = base + k * 28.0f;
        const float side = RoundRectDistance(x, y, cx, cy, 40, 16, 14);
        c = Over(WithAlpha(rim, Cover(side)), c);
        // An ellipse 40 by 13 pixels in half sizes, scaled back by 13 so that the result is in
        // pixels vertically; at the left and right ends the edge is softer.
        const float top = std::hypot((x - cx) / 40.0f, (y - cy - 14) / 13.0f) * 13 - 13;
        c = Over(WithAlpha(face, Cover(top)), c);
      }
    }
    return c;
  });
}

engine::Color UiArt::BallColor(int index, int which) {
  // Hues walk the wheel by the golden angle, so neighbours in the list never look alike.
  const float hue = 0.07f + 0.618034f * float(index);
  // Any value of which other than 0 gives the second colour, half a turn round the wheel and
  // paler. Hsv wraps the growing hue.
  return which == 0 ? Hsv(hue, 0.7f, 0.95f) : Hsv(hue + 0.5f, 0.55f, 1.0f);
}

UiArt::SpritePtr UiArt::BallPicture(int index) {
  const Color base = BallColor(index, 0), band = BallColor(index, 1);
  // BallBody picks its pattern and colours from the index in the same way, so a change here needs
  // the same change there for the picture to match the 3D ball. A negative index can give a
  // negative remainder, which matches no pattern and leaves the ball plain.
  const int pattern = index % 3;
  return Cached("ui.ball." + std::to_string(index), 160, 160, [=](float x, float y) {
    const float d = CircleDistance(x, y, 80, 80, 74);
    // Coverage is already zero this far out, so this only skips needless work.
    if (d > 1) return Color(0, 0, 0, 0);
    Color c = base;
    const float u = (x - 80) / 74, v = (y - 80) / 74;
    bool inBand = false;
    if (pattern == 0) inBand = std::abs(v) < 0.22f;                       // one wide band
    if (pattern == 1) inBand = std::abs(std::sin((u + v) * 5.5f)) > 0.72f;  // diagonal stripes
    if (pattern == 2) inBand = std::hypot(u - 0.25f, v - 0.2f) < 0.32f;     // a big spot
    if (inBand) c = band;
    // Shading: darker towards the lower right, a highlight upper left.
    const float shade = 0.78f + 0.22f * std::clamp(1.0f - std::hypot(u + 0.35f, v - 0.35f) * 0.8f, 0.0f, 1.0f);
    c = Color(c.r * shade, c.g * shade, c.b * shade, 1);
    c = Over(WithAlpha(kWhite, 0.55f * Cover(CircleDistance(x, y, 54, 108, 16))), c);
    // The colour stays opaque until here, so the edge is cut once, after the shading and the
    // highlight.
    return WithAlpha(c, Cover(d));
  });
}

std::shared_ptr<engine::Texture> UiArt::BallBody(int index) {
  static std::map<int, std::shared_ptr<engine::Texture>> bodies;
  auto it = bodies.find(index);
  if (it != bodies.end()) return it->second;
  const Color base = BallColor(index, 0), band = BallColor(index, 1);
  const int pattern = index % 3;
  // Wrapped round the sphere: u runs around it, v from pole to pole.
  auto tex = Paint(128, 64, [=](float x, float y) {
    const float u = x / 128.0f, v = y / 64.0f;
    bool inBand = false;
    if (pattern == 0) inBand = std::abs(v - 0.5f) < 0.12f;
    // Across the full width the angle grows by four whole turns, so the stripes meet where the
    // left and right edges join. Another factor on u must also give a whole number of half turns.
    if (pattern == 1) inBand = std::abs(std::sin((u * 2 + v) * 6.283f * 2)) > 0.7f;
    // The texture is twice as wide as high, so u is doubled to keep the spots round in it. The two
    // spots sit half the width apart, on opposite sides of the ball.
    if (pattern == 2) inBand = std::hypot((u - 0.25f) * 2, v - 0.5f) < 0.22f || std::hypot((u - 0.75f) * 2, v - 0.5f) < 0.22f;
    return inBand ? band : base;
  });
  tex->SetName("ball.body." + std::to_string(index));
  tex->wrap = engine::TextureWrap::Repeat;
  bodies[index] = tex;
  return tex;
}

}  // namespace Quib::Application::Content
