/*
 * Builds simple meshes on the CPU: each shape function fills a local Builder with vertices and
 * triangles, then Build moves the lists into a new Mesh. Positions, normals and texture
 * coordinates are parallel lists, so one index serves all three. Shapes pass an outward direction
 * instead of minding the winding, and Triangle derives the winding from it. Hard edges and texture
 * seams get duplicate vertices, since a vertex carries one normal and one texture coordinate.
 */
#include <cmath>

#include "engine/render/Mesh.hpp"

namespace engine {
namespace {

// Vertices must be added before the triangles that use them, because Triangle looks up their
// positions.
struct Builder {
  std::vector<Vec3> v, n;
  std::vector<Vec2> uv;
  std::vector<uint32_t> t;

  uint32_t Vertex(const Vec3& p, const Vec3& normal, const Vec2& texcoord) {
    v.push_back(p);
    n.push_back(normal);
    uv.push_back(texcoord);
    return static_cast<uint32_t>(v.size() - 1);
  }
  // A triangle wound so that it faces along `outward`.
  void Triangle(uint32_t a, uint32_t b, uint32_t c, const Vec3& outward) {
    // The cross product follows the winding, so a negative dot with `outward` means the corners
    // run the wrong way round and swapping two turns the face. Only the sign counts, so `outward`
    // need not be unit length.
    const Vec3 f = glm::cross(v[b] - v[a], v[c] - v[a]);
    if (glm::dot(f, outward) < 0) std::swap(b, c);
    t.insert(t.end(), {a, b, c});
  }
  // A quad a-b-c-d (in order around its edge) facing `outward`.
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, const Vec3& outward) {
    Triangle(a, b, c, outward);
    Triangle(a, c, d, outward);
  }
  // A flat face with corners p0..p3 in order around the edge.
  void Face(const Vec3 p[4], const Vec3& normal) {
    const uint32_t a = Vertex(p[0], normal, {0, 0}), b = Vertex(p[1], normal, {1, 0});
    const uint32_t c = Vertex(p[2], normal, {1, 1}), d = Vertex(p[3], normal, {0, 1});
    Quad(a, b, c, d, normal);
  }
  std::shared_ptr<Mesh> Build(const std::string& name) {
    // The lists are moved out, so one Builder makes one mesh.
    auto m = Mesh::Create(name);
    m->SetVertices(std::move(v));
    m->SetNormals(std::move(n));
    m->SetUvs(std::move(uv));
    m->SetTriangles(std::move(t));
    return m;
  }
};

}  // namespace

std::shared_ptr<Mesh> Primitives::Box(const Vec3& size) {
  Builder b;
  const Vec3 h = size * 0.5f;
  const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int a = 0; a < 3; ++a) {
    for (int s = -1; s <= 1; s += 2) {
      const Vec3 n = axes[a] * float(s);
      const Vec3 u = axes[(a + 1) % 3], w = axes[(a + 2) % 3];
      const Vec3 c = n * h, du = u * h, dw = w * h;
      // For a = 0, s = 1 and size 2, c is (1, 0, 0) and p runs (1, -1, -1), (1, 1, -1), (1, 1, 1),
      // (1, -1, 1). Faces share no corners (24 vertices in all), which keeps the edges sharply
      // lit.
      const Vec3 p[4] = {c - du - dw, c + du - dw, c + du + dw, c - du + dw};
      b.Face(p, n);
    }
  }
  return b.Build("Box");
}

std::shared_ptr<Mesh> Primitives::Sphere(float radius, int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  Builder b;
  for (int r = 0; r <= rings; ++r) {
    const float phi = kPi * float(r) / float(rings);
    // The last column repeats the first one's position with u = 1 instead of 0; without it the
    // last strip would run the whole texture backwards.
    for (int s = 0; s <= segments; ++s) {
      const float theta = 2 * kPi * float(s) / float(segments);
      const Vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
      b.Vertex(n * radius, n, {float(s) / float(segments), 1.0f - float(r) / float(rings)});
    }
  }
  const uint32_t row = static_cast<uint32_t>(segments + 1);
  for (uint32_t r = 0; r < uint32_t(rings); ++r)
    for (uint32_t s = 0; s < uint32_t(segments); ++s) {
      const uint32_t a = r * row + s, c = a + row;
      const Vec3 out = b.n[a] + b.n[a + 1] + b.n[c] + b.n[c + 1];
      // In the first ring a and a + 1 both sit on the top pole, and in the last c and c + 1 both
      // sit on the bottom one. The triangle using such a pair has no area and is left out, so 3
      // segments and 2 rings give 6 triangles.
      if (r != 0) b.Triangle(a, a + 1, c + 1, out);
      if (r != uint32_t(rings) - 1) b.Triangle(a, c + 1, c, out);
    }
  return b.Build("Sphere");
}

std::shared_ptr<Mesh> Primitives::Plane(float width, float depth, int segmentsX, int segmentsZ) {
  segmentsX = std::max(segmentsX, 1);
  segmentsZ = std::max(segmentsZ, 1);
  Builder b;
  for (int z = 0; z <= segmentsZ; ++z)
    for (int x = 0; x <= segmentsX; ++x) {
      const float u = float(x) / float(segmentsX), w = float(z) / float(segmentsZ);
      b.Vertex({(u - 0.5f) * width, 0, (w - 0.5f) * depth}, {0, 1, 0}, {u, w});
    }
  const uint32_t row = static_cast<uint32_t>(segmentsX + 1);
  for (uint32_t z = 0; z < uint32_t(segmentsZ); ++z)
    for (uint32_t x = 0; x < uint32_t(segmentsX); ++x) {
      // With segmentsX = 2 a row holds 3 vertices, so cell x = 1, z = 1 starts at 4 and its
      // corners are 4, 5, 8, 7.
      const uint32_t a = z * row + x;
      b.Quad(a, a + 1, a + row + 1, a + row, {0, 1, 0});
    }
  return b.Build("Plane");
}

std::shared_ptr<Mesh> Primitives::Quad(float width, float height) {
  Builder b;
  const float w = width * 0.5f, h = height * 0.5f;
  const Vec3 p[4] = {{-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}};
  // In this corner order the winding would face +z; the normal makes Triangle swap both halves so
  // that the quad faces -z.
  b.Face(p, {0, 0, -1});
  return b.Build("Quad");
}

std::shared_ptr<Mesh> Primitives::Cylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  Builder b;
  const float h = height * 0.5f;
  for (int s = 0; s <= segments; ++s) {
    const float theta = 2 * kPi * float(s) / float(segments);
    const Vec3 n(std::cos(theta), 0, std::sin(theta));
    const float u = float(s) / float(segments);
    b.Vertex(n * radius + Vec3(0, -h, 0), n, {u, 0});
    b.Vertex(n * radius + Vec3(0, h, 0), n, {u, 1});
  }
  for (uint32_t s = 0; s < uint32_t(segments); ++s) {
    // Each column is a bottom and top pair, so s = 1 joins vertices 2, 4, 5 and 3.
    const uint32_t a = s * 2;
    b.Quad(a, a + 2, a + 3, a + 1, b.n[a] + b.n[a + 2]);
  }
  for (int cap = -1; cap <= 1; cap += 2) {
    const Vec3 n(0, float(cap), 0);
    // The caps need rim vertices of their own, since those of the side carry normals that point
    // sideways.
    const uint32_t centre = b.Vertex({0, h * float(cap), 0}, n, {0.5f, 0.5f});
    const uint32_t first = static_cast<uint32_t>(b.v.size());
    for (int s = 0; s <= segments; ++s) {
      const float theta = 2 * kPi * float(s) / float(segments);
      const Vec3 d(std::cos(theta), 0, std::sin(theta));
      b.Vertex(d * radius + Vec3(0, h * float(cap), 0), n, {0.5f + d.x * 0.5f, 0.5f + d.z * 0.5f});
    }
    for (uint32_t s = 0; s < uint32_t(segments); ++s) b.Triangle(centre, first + s, first + s + 1, n);
  }
  return b.Build("Cylinder");
}

std::shared_ptr<Mesh> Primitives::WedgeRamp(float width, float height, float length) {
  Builder b;
  const float w = width * 0.5f;
  const Vec3 bl(-w, 0, 0), br(w, 0, 0), fl(-w, 0, length), fr(w, 0, length);
  const Vec3 tl(-w, height, length), tr(w, height, length);
  {
    const Vec3 p[4] = {bl, br, fr, fl};
    b.Face(p, {0, -1, 0});
  }
  {
    const Vec3 p[4] = {fl, fr, tr, tl};
    b.Face(p, {0, 0, 1});
  }
  {
    // The slope runs along (0, height, length); its dot product with (0, length, -height) is zero,
    // so this is its normal, pointing up and back towards the low edge.
    const Vec3 slope = glm::normalize(Vec3(0, length, -height));
    const Vec3 p[4] = {bl, br, tr, tl};
    b.Face(p, slope);
  }
  for (int side = -1; side <= 1; side += 2) {
    const Vec3 n(float(side), 0, 0);
    const float x = w * float(side);
    const uint32_t a = b.Vertex({x, 0, 0}, n, {0, 0});
    const uint32_t c = b.Vertex({x, 0, length}, n, {1, 0});
    const uint32_t d = b.Vertex({x, height, length}, n, {1, 1});
    // Both sides pass their corners in the same order; n decides which of the mirrored pair gets
    // swapped.
    b.Triangle(a, c, d, n);
  }
  return b.Build("WedgeRamp");
}

std::shared_ptr<Mesh> Primitives::Ring(float innerRadius, float outerRadius, int segments) {
  segments = std::max(segments, 3);
  Builder b;
  for (int s = 0; s <= segments; ++s) {
    const float theta = 2 * kPi * float(s) / float(segments);
    const Vec3 d(std::cos(theta), 0, std::sin(theta));
    const float u = float(s) / float(segments);
    b.Vertex(d * innerRadius, {0, 1, 0}, {u, 0});
    b.Vertex(d * outerRadius, {0, 1, 0}, {u, 1});
  }
  for (uint32_t s = 0; s < uint32_t(segments); ++s) {
    const uint32_t a = s * 2;
    // Only an upward face is made, so with back-face culling the ring does not show from below.
    b.Quad(a, a + 2, a + 3, a + 1, {0, 1, 0});
  }
  return b.Build("Ring");
}

}  // namespace engine
