/*
 * Holds mesh data in CPU lists and mirrors it to GL buffers when drawn. Edits raise version_, and
 * those that touch the indices raise trianglesVersion_ as well; Draw compares both with the
 * versions last uploaded and refills what is behind. The GL objects belong to the context key in
 * glOwner_, and a draw under another key makes new ones and uploads everything again.
 */
#include "engine/render/Mesh.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <limits>

#include "engine/render/GlContext.hpp"
#include "engine/render/Shader.hpp"

namespace engine {

namespace {

// One interleaved vertex of the GL buffer.
struct GlVertex {
  Vec3 p;
  Vec3 n;
  Vec2 uv;
  Vec4 c;
};

// Meshes upload one at a time, on the one render thread: one staging list serves them all and
// keeps its storage, so an upload allocates nothing once it has seen the largest mesh.
std::vector<GlVertex>& Staging() {
  static std::vector<GlVertex> staging;
  return staging;
}

// Refills the buffer bound to `target`. The store is made anew only when the data outgrew it;
// otherwise it is orphaned and written in place, so the upload never waits for a draw of the
// last frame that still reads the old contents.
void Upload(GLenum target, const void* data, size_t bytes, size_t& storeBytes) {
  // With a store of 1200 bytes, 900 bytes of data keep the size at 1200 and fill the front of it,
  // so a later 1200 still fits. storeBytes must describe the buffer that is bound, and must be 0
  // for a new one.
  if (bytes > storeBytes) {
    glBufferData(target, GLsizeiptr(bytes), data, GL_DYNAMIC_DRAW);
    storeBytes = bytes;
    return;
  }
  glBufferData(target, GLsizeiptr(storeBytes), nullptr, GL_DYNAMIC_DRAW);
  glBufferSubData(target, 0, GLsizeiptr(bytes), data);
}

}  // namespace

Bounds Bounds::Transformed(const Mat4& m) const {
  const Vec3 mn = min(), mx = max();
  // The extremes start inverted, so the first corner replaces both.
  Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose the corner: i = 5 is binary 101, so maximum x, minimum y and maximum z.
    const Vec3 c((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z);
    const Vec3 p = Vec3(m * Vec4(c, 1.0f));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return FromMinMax(lo, hi);
}

// The present box always counts, so a default one keeps the origin inside the result.
void Bounds::Encapsulate(const Vec3& p) {
  *this = FromMinMax(glm::min(min(), p), glm::max(max(), p));
}

Mesh::~Mesh() {
  // Under another context the same names could belong to other objects, so they are deleted only
  // where they were made. A mesh that was never drawn has a null owner and skips this.
  if (GlContext::Owns(glOwner_)) {
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
  }
}

std::shared_ptr<Mesh> Mesh::Create(std::string name) {
  auto m = std::make_shared<Mesh>();
  m->name_ = std::move(name);
  return m;
}

// GL names and versions are not carried over, so the clone makes its own buffers on its first
// draw.
std::shared_ptr<Mesh> Mesh::Clone() const {
  auto m = Create(name_);
  m->vertices_ = vertices_;
  m->normals_ = normals_;
  m->uvs_ = uvs_;
  m->colors_ = colors_;
  m->triangles_ = triangles_;
  m->bounds_ = bounds_;
  return m;
}

void Mesh::SetVertices(std::vector<Vec3> v) {
  vertices_ = std::move(v);
  // The other lists run parallel to the vertices, so one of another length no longer matches them.
  // Triangles are left alone; the caller must see that their indices fit the new positions.
  if (normals_.size() != vertices_.size()) normals_.clear();
  if (uvs_.size() != vertices_.size()) uvs_.clear();
  if (colors_.size() != vertices_.size()) colors_.clear();
  RecalculateBounds();
  Changed();
}

// The length is not checked here; Draw gives vertices beyond the end of the list an upward normal.
void Mesh::SetNormals(std::vector<Vec3> n) {
  normals_ = std::move(n);
  Changed();
}

void Mesh::SetUvs(std::vector<Vec2> uv) {
  uvs_ = std::move(uv);
  Changed();
}

bool Mesh::SetColors(std::vector<Color>&& c) {
  // Refused before anything changes: the version stays the same and no upload follows.
  if (!c.empty() && c.size() != vertices_.size()) return false;
  colors_ = std::move(c);
  Changed();
  return true;
}

bool Mesh::SetColors(const std::vector<Color>& c) {
  if (!c.empty() && c.size() != vertices_.size()) return false;
  colors_.assign(c.begin(), c.end());
  Changed();
  return true;
}

void Mesh::SetTriangles(std::vector<uint32_t> t) {
  triangles_ = std::move(t);
  TrianglesChanged();
}

void MeshGeometry::Clear() {
  vertices.clear();
  normals.clear();
  uvs.clear();
  colors.clear();
  triangles.clear();
}

void Mesh::SwapGeometry(MeshGeometry& g) {
  vertices_.swap(g.vertices);
  normals_.swap(g.normals);
  uvs_.swap(g.uvs);
  colors_.swap(g.colors);
  triangles_.swap(g.triangles);
  // Checked after the swaps because the length has to match the new vertices. With 4 new vertices
  // and 3 new colours, the old colours return and stay if there are 4 of them, otherwise the mesh
  // ends up uncoloured.
  if (!colors_.empty() && colors_.size() != vertices_.size()) {
    // Refused: the old colours stay while they still fit the vertices.
    colors_.swap(g.colors);
    if (colors_.size() != vertices_.size()) colors_.clear();
  }
  g.Clear();
  RecalculateBounds();
  TrianglesChanged();
}

void Mesh::Append(const Mesh& o, const Mat4& m) {
  const uint32_t base = static_cast<uint32_t>(vertices_.size());
  // Read before the loop adds vertices. An empty mesh counts as coloured so that the first append
  // can bring its colours in.
  const bool hadColors = !colors_.empty() || vertices_.empty();
  // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2 halves
  // a normal's x before it is normalised.
  const Mat4 nm = glm::transpose(glm::inverse(m));
  for (size_t i = 0; i < o.vertices_.size(); ++i) {
    vertices_.push_back(Vec3(m * Vec4(o.vertices_[i], 1)));
    normals_.push_back(i < o.normals_.size() ? glm::normalize(Vec3(nm * Vec4(o.normals_[i], 0))) : Vec3(0, 1, 0));
    uvs_.push_back(i < o.uvs_.size() ? o.uvs_[i] : Vec2(0));
  }
  // Colours must match the vertices one for one, so if either side has none they are dropped for
  // the whole mesh.
  if (hadColors && o.hasColors()) colors_.insert(colors_.end(), o.colors_.begin(), o.colors_.end());
  else colors_.clear();
  // Indices shift past the vertices already here: with 4 present, index 2 becomes 6.
  for (uint32_t t : o.triangles_) triangles_.push_back(base + t);
  RecalculateBounds();
  TrianglesChanged();
}

void Mesh::RecalculateNormals() {
  normals_.assign(vertices_.size(), Vec3(0));
  // The bound ignores an incomplete last triangle: 7 indices give two triangles.
  for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    const uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
    if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
    // Left unnormalised, the cross product is twice the triangle's area long, so larger triangles
    // weigh more in a shared vertex: edges (2,0,0) and (0,2,0) give (0,0,4).
    const Vec3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    normals_[a] += n;
    normals_[b] += n;
    normals_[c] += n;
  }
  // A vertex no triangle used, or whose normals cancel out, has length 0 and cannot be normalised,
  // so it points up.
  for (Vec3& n : normals_) n = glm::length(n) > 0 ? glm::normalize(n) : Vec3(0, 1, 0);
  Changed();
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds{};
    return;
  }
  // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it.
  Vec3 lo = vertices_[0], hi = vertices_[0];
  for (const Vec3& v : vertices_) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::Draw() {
  void* ctx = GlContext::Current();
  if (!ctx || vertices_.empty() || triangles_.empty()) return;
  if (glOwner_ != ctx) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glOwner_ = ctx;
    // The mesh's own counters start at 1, so 0 marks both uploads as due; the sizes are 0 because
    // new buffers have no store yet.
    glVersion_ = 0;
    glTrianglesVersion_ = 0;
    vboBytes_ = iboBytes_ = 0;
    // The attribute layout and the index buffer are the vertex array's for good.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(kAttribPosition);
    glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, sizeof(GlVertex), (void*)offsetof(GlVertex, p));
    glEnableVertexAttribArray(kAttribNormal);
    glVertexAttribPointer(kAttribNormal, 3, GL_FLOAT, GL_FALSE, sizeof(GlVertex), (void*)offsetof(GlVertex, n));
    glEnableVertexAttribArray(kAttribUv);
    glVertexAttribPointer(kAttribUv, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex), (void*)offsetof(GlVertex, uv));
    glEnableVertexAttribArray(kAttribColor);
    glVertexAttribPointer(kAttribColor, 4, GL_FLOAT, GL_FALSE, sizeof(GlVertex), (void*)offsetof(GlVertex, c));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  }
  glBindVertexArray(vao_);
  if (glVersion_ != version_) {
    std::vector<GlVertex>& data = Staging();
    data.resize(vertices_.size());
    for (size_t i = 0; i < vertices_.size(); ++i) {
      // Short or missing lists are filled in per vertex, so the shader always reads a full vertex;
      // white leaves a colour it multiplies unchanged.
      data[i].p = vertices_[i];
      data[i].n = i < normals_.size() ? normals_[i] : Vec3(0, 1, 0);
      data[i].uv = i < uvs_.size() ? uvs_[i] : Vec2(0);
      data[i].c = i < colors_.size() ? colors_[i].vec() : Vec4(1);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    Upload(GL_ARRAY_BUFFER, data.data(), data.size() * sizeof(GlVertex), vboBytes_);
    // A repaint leaves the triangles as they were.
    if (glTrianglesVersion_ != trianglesVersion_) {
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
      Upload(GL_ELEMENT_ARRAY_BUFFER, triangles_.data(), triangles_.size() * sizeof(uint32_t), iboBytes_);
      // The count is taken with the upload, so the draw matches what the index buffer holds.
      glIndexCount_ = triangles_.size();
      glTrianglesVersion_ = trianglesVersion_;
    }
    glVersion_ = version_;
  }
  glDrawElements(GL_TRIANGLES, GLsizei(glIndexCount_), GL_UNSIGNED_INT, nullptr);
  // The vertex array records index buffer bindings, so it is unbound before other code can bind
  // one and change this mesh.
  glBindVertexArray(0);
}

}  // namespace engine
