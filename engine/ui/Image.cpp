#include "engine/ui/Image.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.hpp"

namespace engine {

void Image::SetFillAmount(float amount) {
  if (!(amount >= 0.0f)) amount = 0.0f;  // also NaN
  fillAmount_ = std::min(amount, 1.0f);
}

void Image::SetNativeSize() {
  if (!sprite) return;
  RectTransform& rt = rectTransform();
  // With stretched anchors the size delta is relative: keep the result at the sprite's size.
  Rect parent = rt.parentRect();
  Vec2 anchorSpan{parent.width * (rt.anchorMax.x - rt.anchorMin.x), parent.height * (rt.anchorMax.y - rt.anchorMin.y)};
  rt.SetSizeDelta(sprite->pixelSize() - anchorSpan);
}

Texture* Image::mainTexture() const { return sprite ? sprite->texture.get() : nullptr; }

namespace {

// The drawn rectangle: the whole rect, or the sprite's proportions fitted inside at the pivot.
Rect DrawingRect(const Rect& r, const Vec2& pivot, const Sprite* sprite, bool preserveAspect) {
  if (!preserveAspect || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0 || r.width <= 0 ||
      r.height <= 0)
    return r;
  const float spriteAspect = sprite->rect.width / sprite->rect.height;
  Rect out = r;
  if (r.width / r.height > spriteAspect) {
    out.width = r.height * spriteAspect;
    out.x += (r.width - out.width) * pivot.x;
  } else {
    out.height = r.width / spriteAspect;
    out.y += (r.height - out.height) * pivot.y;
  }
  return out;
}

UiVertex Lerped(const Rect& r, const Vec4& uv, const Color& c, float fx, float fy) {
  return {{r.x + r.width * fx, r.y + r.height * fy}, {uv.x + (uv.z - uv.x) * fx, uv.y + (uv.w - uv.y) * fy}, c};
}

// A point on the square [-1, 1]^2 boundary at `degrees`, as fractions 0..1 of the rectangle.
Vec2 EdgePoint(float degrees) {
  const float a = degrees * kDeg2Rad;
  float x = std::cos(a), y = std::sin(a);
  const float m = std::max(std::abs(x), std::abs(y));
  x /= m;
  y /= m;
  return {(x + 1.0f) * 0.5f, (y + 1.0f) * 0.5f};
}

float OriginDegrees(FillOrigin o) {
  switch (o) {
    case FillOrigin::Bottom: return -90.0f;
    case FillOrigin::Right: return 0.0f;
    case FillOrigin::Top: return 90.0f;
    case FillOrigin::Left: return 180.0f;
  }
  return 0.0f;
}

}  // namespace

void AppendFilled(std::vector<UiVertex>& out, const Rect& r, const Vec4& uv, const Color& c, FillMethod method,
                  FillOrigin origin, bool clockwise, float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0.0f) return;
  switch (method) {
    case FillMethod::Horizontal: {
      const float from = origin == FillOrigin::Right ? 1.0f - amount : 0.0f;
      const float to = from + amount;
      out.insert(out.end(), {Lerped(r, uv, c, from, 0), Lerped(r, uv, c, from, 1), Lerped(r, uv, c, to, 1),
                             Lerped(r, uv, c, to, 0)});
      return;
    }
    case FillMethod::Vertical: {
      const float from = origin == FillOrigin::Top ? 1.0f - amount : 0.0f;
      const float to = from + amount;
      out.insert(out.end(), {Lerped(r, uv, c, 0, from), Lerped(r, uv, c, 0, to), Lerped(r, uv, c, 1, to),
                             Lerped(r, uv, c, 1, from)});
      return;
    }
    case FillMethod::Radial360: {
      // Fan from the centre: the start edge point, every corner swept past, the end point.
      // Origins sit at edge middles, so corners come 45 degrees into the sweep and every 90 after.
      const float sweep = amount * 360.0f;
      const float dir = clockwise ? -1.0f : 1.0f;
      const float start = OriginDegrees(origin);
      std::vector<Vec2> rim;
      rim.push_back(EdgePoint(start));
      for (float t = 45.0f; t < sweep; t += 90.0f) rim.push_back(EdgePoint(start + dir * t));
      rim.push_back(EdgePoint(start + dir * sweep));
      // Two fan triangles make one quad (centre, p0, p1, p2); an odd last one repeats its corner.
      const UiVertex centre = Lerped(r, uv, c, 0.5f, 0.5f);
      for (size_t i = 0; i + 1 < rim.size(); i += 2) {
        const Vec2 last = rim[std::min(i + 2, rim.size() - 1)];
        out.insert(out.end(), {centre, Lerped(r, uv, c, rim[i].x, rim[i].y),
                               Lerped(r, uv, c, rim[i + 1].x, rim[i + 1].y), Lerped(r, uv, c, last.x, last.y)});
      }
      return;
    }
  }
}

void Image::BuildMesh(std::vector<UiVertex>& out) const {
  const RectTransform& rt = rectTransform();
  const Rect r = DrawingRect(rt.rect(), rt.pivot, sprite.get(), preserveAspect);
  if (r.width <= 0 || r.height <= 0) return;
  const Vec4 uv = sprite ? sprite->uv() : Vec4(0, 0, 1, 1);
  if (type == ImageType::Filled)
    AppendFilled(out, r, uv, color, fillMethod, fillOrigin, fillClockwise, fillAmount_);
  else
    AppendQuad(out, r, uv, color);
}

}  // namespace engine
