#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

/// Axis-aligned box.
struct Bounds {
  Vec3 center{0, 0, 0};
  Vec3 size{0, 0, 0};
  Vec3 min() const { return center - size * 0.5f; }
  Vec3 max() const { return center + size * 0.5f; }
  static Bounds FromMinMax(const Vec3& mn, const Vec3& mx) { return {(mn + mx) * 0.5f, mx - mn}; }
  /// The box around this one after `m` (all eight corners).
  Bounds Transformed(const Mat4& m) const;
  void Encapsulate(const Vec3& p);
};

/// The lists of a mesh built in one go (Mesh::SwapGeometry).
struct MeshGeometry {
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;
  std::vector<uint32_t> triangles;
  /// Empties every list, keeping its room.
  void Clear();
};

/// Triangle mesh: positions, normals, uvs, optional vertex colours, indices. Front faces wind so
/// that cross(b - a, c - a) points outwards. Kept on the CPU (headless meshes are complete); the
/// GL buffers are made on first draw and refilled after any change, e.g. vertex colours set at
/// run time (they get a larger store only when the mesh outgrows them).
class Mesh {
 public:
  Mesh() = default;
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  static std::shared_ptr<Mesh> Create(std::string name = {});
  /// A deep copy (CPU data only), e.g. an object's own mesh.
  std::shared_ptr<Mesh> Clone() const;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }

  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<Vec3>& normals() const { return normals_; }
  const std::vector<Vec2>& uvs() const { return uvs_; }
  /// Empty when the mesh has no vertex colours.
  const std::vector<Color>& colors() const { return colors_; }
  const std::vector<uint32_t>& triangles() const { return triangles_; }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  bool hasColors() const { return !colors_.empty(); }

  /// Replaces the positions; normals, uvs and colours of a different length are dropped.
  void SetVertices(std::vector<Vec3> v);
  void SetNormals(std::vector<Vec3> n);
  void SetUvs(std::vector<Vec2> uv);
  /// One colour per vertex, or empty to remove them; a list of another length is refused.
  bool SetColors(std::vector<Color>&& c);
  /// The same, copied into the mesh's own storage (a repaint of the same size allocates nothing).
  bool SetColors(const std::vector<Color>& c);
  /// Room for a colour per vertex: the first paint of an uncoloured mesh then allocates nothing.
  void ReserveColors() { colors_.reserve(vertices_.size()); }
  /// Every vertex the same colour.
  void SetColor(const Color& c) {
    colors_.assign(vertices_.size(), c);
    Changed();
  }
  void SetTriangles(std::vector<uint32_t> t);
  /// Replaces all of it at once with `g`'s lists, e.g. a mesh rebuilt every frame, and hands the
  /// old lists back in `g`, emptied but with their room, so the next rebuild allocates nothing.
  /// Colours of another length than the vertices are refused, as by SetColors.
  void SwapGeometry(MeshGeometry& g);
  /// Appends another mesh's geometry (colours kept only when both have them or this is empty).
  void Append(const Mesh& other, const Mat4& transform = Mat4(1.0f));
  void RecalculateNormals();
  void RecalculateBounds();
  const Bounds& bounds() const { return bounds_; }
  /// Bumped by every change.
  uint64_t version() const { return version_; }

  /// Draws with the currently bound program (attributes 0..3); uploads first when needed.
  /// Does nothing without a GL context.
  void Draw();

 private:
  void Changed() { ++version_; }
  void TrianglesChanged() {
    ++trianglesVersion_;
    Changed();
  }
  std::string name_;
  std::vector<Vec3> vertices_;
  std::vector<Vec3> normals_;
  std::vector<Vec2> uvs_;
  std::vector<Color> colors_;
  std::vector<uint32_t> triangles_;
  Bounds bounds_;
  uint64_t version_ = 1;
  uint64_t trianglesVersion_ = 1;
  uint64_t glVersion_ = 0;
  uint64_t glTrianglesVersion_ = 0;
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
  void* glOwner_ = nullptr;
  size_t glIndexCount_ = 0;
  size_t vboBytes_ = 0, iboBytes_ = 0;  // sizes of the GL stores
};

/// Builders of the engine's primitive meshes (all with normals and uvs, no vertex colours).
class Primitives {
 public:
  /// A box centred on the origin.
  static std::shared_ptr<Mesh> Box(const Vec3& size = {1, 1, 1});
  /// A UV sphere centred on the origin.
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
  /// A flat rectangle in the XZ plane facing +y, split into a grid (long roads need inner vertices
  /// for the world bend to show).
  static std::shared_ptr<Mesh> Plane(float width = 10, float depth = 10, int segmentsX = 1, int segmentsZ = 1);
  /// A rectangle in the XY plane facing -z (towards a camera looking along +z).
  static std::shared_ptr<Mesh> Quad(float width = 1, float height = 1);
  /// A closed cylinder along y, centred on the origin.
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1, int segments = 24);
  /// A ramp: bottom rectangle width x length on y = 0 from z = 0 to z = length, rising to `height`
  /// at z = length (x centred).
  static std::shared_ptr<Mesh> WedgeRamp(float width = 1, float height = 1, float length = 1);
  /// A flat ring in the XZ plane facing +y.
  static std::shared_ptr<Mesh> Ring(float innerRadius = 0.4f, float outerRadius = 0.5f, int segments = 32);
};

}  // namespace engine
