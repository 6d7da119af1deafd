/*
 * Keeps recent world positions in a ring and turns them into a camera-facing strip of triangles.
 * LateUpdate hands game time to Step, which drops expired points from the old end and then samples
 * the transform; Draw walks the same ring and measures ages against the now_ that Step stored
 * last. Live points sit oldest first from head_, and an index given to At has to be below count_.
 */
#include "engine/render/TrailRenderer.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Shader.hpp"

namespace engine {

// The default material is made with the first trail, so pushes over Material::All() reach it.
// The first ring is taken with the component: pooled trails are built before a race and
// first streak during it.
TrailRenderer::TrailRenderer() : ring_(16) { DefaultTrailMaterial(); }

// Built on the first call and then shared, so a change to this material shows on every trail that
// draws with it.
const std::shared_ptr<Material>& TrailRenderer::DefaultTrailMaterial() {
  static const std::shared_ptr<Material> m = [] {
    auto mat = Material::Create("Trail-Default", Shader::Find("Quib/Unlit"));
    mat->renderMode = RenderMode::Transparent;
    mat->cull = CullMode::Off;
    return mat;
  }();
  return m;
}

void TrailRenderer::Clear() {
  head_ = 0;
  count_ = 0;
}

Vec3 TrailRenderer::GetPosition(int i) const {
  if (i < 0 || static_cast<size_t>(i) >= count_) throw std::out_of_range("TrailRenderer::GetPosition");
  return At(static_cast<size_t>(i)).position;
}

std::vector<TrailRenderer::Point> TrailRenderer::points() const {
  std::vector<Point> out;
  out.reserve(count_);
  for (size_t i = 0; i < count_; ++i) out.push_back(At(i));
  return out;
}

void TrailRenderer::AddPosition(const Vec3& world) {
  // The ring starts with 16 slots and only ever grows, so the modulo by its size never divides by
  // zero.
  if (count_ == ring_.size()) {
    // Full: unroll into a ring twice as large, oldest first.
    std::vector<Point> grown;
    grown.reserve(std::max<size_t>(16, ring_.size() * 2));
    for (size_t i = 0; i < count_; ++i) grown.push_back(At(i));
    // Makes the reserved room addressable; slots past count_ are filler. A full ring of 16 becomes
    // at least 32 slots with head_ 0, and the next point lands in slot 16.
    grown.resize(grown.capacity());
    ring_ = std::move(grown);
    head_ = 0;
  }
  // The stamp is the time of the last Step, so a point added by hand between steps ages from that
  // step.
  ring_[(head_ + count_) % ring_.size()] = {world, now_};
  ++count_;
}

void TrailRenderer::Step(double now) {
  now_ = now;
  // Points lie in time order, so the loop can stop at the first one young enough. With time 0.5
  // and now 10.0, a point from 9.4 goes and one from exactly 9.5 stays.
  while (count_ > 0 && now - At(0).time > double(time)) {
    head_ = (head_ + 1) % ring_.size();
    --count_;
  }
  if (!emitting) return;
  const Vec3 p = transform().position();
  // The empty test must come first: with no points, count_ - 1 would wrap around.
  if (count_ == 0 || glm::distance(At(count_ - 1).position, p) >= minVertexDistance) AddPosition(p);
}

void TrailRenderer::LateUpdate() { Step(Time::Get().time); }

Bounds TrailRenderer::worldBounds() const {
  Bounds b{transform().position(), Vec3(0)};
  for (size_t i = 0; i < count_; ++i) b.Encapsulate(At(i).position);
  return b;
}

void TrailRenderer::Draw(const DrawContext& ctx) {
  // The strip runs through the points and ends at the object's current position.
  std::vector<Vec3>& path = path_;
  std::vector<float>& age = age_;
  path.clear();
  age.clear();
  for (size_t i = 0; i < count_; ++i) {
    const Point& p = At(i);
    path.push_back(p.position);
    // Age runs from 0 (new) to 1 (about to expire): 0.25 s with time 0.5 gives 0.5. A time of 0 or
    // less skips the division.
    age.push_back(time > 0 ? float((now_ - p.time) / double(time)) : 0.0f);
  }
  const Vec3 head = transform().position();
  // Joins the strip to the object between samples. A head almost on top of the last point is left
  // out, as it would add a segment with no usable direction.
  if (emitting && (path.empty() || glm::distance(path.back(), head) > 1e-4f)) {
    path.push_back(head);
    age.push_back(0);
  }
  if (path.size() < 2) return;
  Material* m = drawMaterial();
  if (!m) return;

  // SwapGeometry left the lists empty.
  std::vector<Vec3>& v = geometry_.vertices;
  std::vector<Vec3>& n = geometry_.normals;
  std::vector<Vec2>& uv = geometry_.uvs;
  std::vector<Color>& c = geometry_.colors;
  std::vector<uint32_t>& t = geometry_.triangles;
  for (size_t i = 0; i < path.size(); ++i) {
    // The direction spans both neighbours, which smooths corners; at either end the index clamps
    // to the point itself.
    const Vec3 ahead = path[std::min(i + 1, path.size() - 1)], behind = path[i > 0 ? i - 1 : 0];
    Vec3 dir = ahead - behind;
    // Normalizing a zero vector would give NaN. This covers coincident neighbours, and the
    // fallback for side covers a path running straight at the camera.
    if (glm::length(dir) < 1e-6f) dir = Vec3(0, 0, 1);
    Vec3 side = glm::cross(glm::normalize(dir), ctx.cameraPosition - path[i]);
    side = glm::length(side) < 1e-6f ? Vec3(1, 0, 0) : glm::normalize(side);
    const float a = std::clamp(age[i], 0.0f, 1.0f);
    // Half the width, as the two vertices go either side of the path: with the default widths, age
    // 0.5 gives 0.125.
    const float w = (startWidth + (endWidth - startWidth) * a) * 0.5f;
    const Color col = Color::Lerp(startColor, endColor, a);
    v.push_back(path[i] - side * w);
    v.push_back(path[i] + side * w);
    const Vec3 toCam = glm::normalize(ctx.cameraPosition - path[i]);
    n.push_back(toCam);
    n.push_back(toCam);
    const float u = float(i) / float(path.size() - 1);
    uv.push_back({u, 0});
    uv.push_back({u, 1});
    c.push_back(col);
    c.push_back(col);
    if (i > 0) {
      // Each point owns two vertices. For i = 1, b is 2 and the triangles are 0, 1, 3 and 0, 3, 2.
      const uint32_t b = uint32_t(i * 2);
      t.insert(t.end(), {b - 2, b - 1, b + 1, b - 2, b + 1, b});
    }
  }
  if (!mesh_) mesh_ = Mesh::Create("trail");
  mesh_->SwapGeometry(geometry_);
  // Identity matrix, because the vertices are already in world space.
  DrawMesh(*m, *mesh_, ctx, Mat4(1.0f));
}

}  // namespace engine
