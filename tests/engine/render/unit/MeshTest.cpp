/*
 * Checks generated shapes, edits to mesh data, and the sharing of meshes between objects. One
 * parameterised test runs the same geometry checks over a table of primitives, so a new shape
 * needs just a new row. The mesh tests then cover vertex counts, colours, versions and appending.
 * The last fixture needs an Engine, because it follows a mesh through MeshFilter to the renderer's
 * world bounds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace engine {
namespace {

struct PrimitiveCase {
  const char* name;
  // A function rather than a mesh, so the shape is built when its test runs and not while the
  // tests are being registered.
  std::function<std::shared_ptr<Mesh>()> build;
  Vec3 size;     // expected bounds
  Vec3 inside;   // a point inside (closed shapes) every face must face away from
  bool closed;
};

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, GeometryIsCompleteAndFacesOutwards) {
  const PrimitiveCase& c = GetParam();
  std::shared_ptr<Mesh> m = c.build();
  ASSERT_GT(m->vertexCount(), 0);
  EXPECT_EQ(m->normals().size(), m->vertices().size());
  EXPECT_EQ(m->uvs().size(), m->vertices().size());
  EXPECT_FALSE(m->hasColors());
  ASSERT_EQ(m->triangles().size() % 3, 0u);
  // Fatal on purpose: the loop below uses these indices to read the vertex arrays.
  for (uint32_t i : m->triangles()) ASSERT_LT(i, uint32_t(m->vertexCount()));
  for (const Vec3& n : m->normals()) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
  EXPECT_NEAR(m->bounds().size.x, c.size.x, 1e-4f);
  EXPECT_NEAR(m->bounds().size.y, c.size.y, 1e-4f);
  EXPECT_NEAR(m->bounds().size.z, c.size.z, 1e-4f);

  const auto& v = m->vertices();
  const auto& t = m->triangles();
  int wrong = 0, faces = 0;
  for (size_t i = 0; i < t.size(); i += 3) {
    // The cross product of two edges is normal to the triangle and twice its area long, and its
    // sign follows the winding order.
    const Vec3 f = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
    // A triangle with practically no area has no direction to test. The count of faces guards
    // against a mesh made of nothing else.
    if (glm::length(f) < 1e-8f) continue;
    ++faces;
    // The winding agrees with the vertex normals, and for closed shapes points away from inside.
    const Vec3 n = m->normals()[t[i]] + m->normals()[t[i + 1]] + m->normals()[t[i + 2]];
    if (glm::dot(f, n) <= 0) ++wrong;
    const Vec3 centre = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
    // The vector from the inside point to the triangle's centre leads outwards, so a positive dot
    // product means the face looks away from that point. A triangle failing both checks is counted
    // twice, so the total is not a number of faces.
    if (c.closed && glm::dot(f, centre - c.inside) <= 0) ++wrong;
  }
  EXPECT_GT(faces, 0);
  EXPECT_EQ(wrong, 0);
}

// The flat shapes are marked closed as well, with the point off to one side: below the plane and
// the ring, so they must face up, and at +z of the quad, so it must face -z. The last function
// supplies the test names, which gtest requires to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveTest,
    ::testing::Values(
        PrimitiveCase{"box", [] { return Primitives::Box({2, 3, 4}); }, {2, 3, 4}, {0, 0, 0}, true},
        PrimitiveCase{"sphere", [] { return Primitives::Sphere(0.5f, 12, 8); }, {1, 1, 1}, {0, 0, 0}, true},
        PrimitiveCase{"cylinder", [] { return Primitives::Cylinder(1, 2, 12); }, {2, 2, 2}, {0, 0, 0}, true},
        PrimitiveCase{"ramp", [] { return Primitives::WedgeRamp(2, 1, 4); }, {2, 1, 4}, {0, 0.2f, 3}, true},
        PrimitiveCase{"plane", [] { return Primitives::Plane(10, 20, 2, 8); }, {10, 0, 20}, {0, -1, 0}, true},
        PrimitiveCase{"ring", [] { return Primitives::Ring(0.5f, 1, 16); }, {2, 0, 2}, {0, -1, 0}, true},
        PrimitiveCase{"quad", [] { return Primitives::Quad(2, 1); }, {2, 1, 0}, {0, 0, 1}, true}),
    [](const ::testing::TestParamInfo<PrimitiveCase>& c) { return std::string(c.param.name); });

TEST(MeshTest, PlaneSubdivisionGivesInnerVertices) {
  EXPECT_EQ(Primitives::Plane(10, 100, 1, 1)->vertexCount(), 4);
  // Two by ten cells need one more vertex than cells in each direction: 3 * 11 = 33.
  EXPECT_EQ(Primitives::Plane(10, 100, 2, 10)->vertexCount(), 3 * 11);
}

TEST(MeshTest, VertexColoursMustMatchTheVertexCount) {
  auto m = Primitives::Box();
  const uint64_t v0 = m->version();
  // Three colours do not fit the box. The call is refused as a whole, leaving neither colours nor
  // a new version behind.
  EXPECT_FALSE(m->SetColors(std::vector<Color>(3, Color(1, 0, 0))));
  EXPECT_FALSE(m->hasColors());
  EXPECT_EQ(m->version(), v0);
  m->SetColor(Color(0, 1, 0));
  EXPECT_TRUE(m->hasColors());
  EXPECT_GT(m->version(), v0) << "a colour change must reach the GPU copy";
  EXPECT_EQ(m->colors()[5], Color(0, 1, 0));
  // New positions of another count drop the colours that no longer fit.
  m->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  EXPECT_FALSE(m->hasColors());
  EXPECT_TRUE(m->normals().empty());
}

TEST(MeshTest, AppendKeepsIndicesAndTransformsPositions) {
  auto a = Primitives::Quad(1, 1);
  auto b = Primitives::Quad(1, 1);
  const int n = a->vertexCount();
  a->Append(*b, glm::translate(Mat4(1.0f), Vec3(5, 0, 0)));
  EXPECT_EQ(a->vertexCount(), 2 * n);
  // A quad has six indices, so entry 6 is the first one appended. It must be raised by the old
  // vertex count, or it would point at the first quad's corners.
  EXPECT_EQ(a->triangles()[6], uint32_t(n) + b->triangles()[0]);
  // A shift of 5 plus a width of 1 gives 6.
  EXPECT_NEAR(a->bounds().size.x, 6.0f, 1e-5f);
}

class MeshFilterTest : public ::testing::Test {
 protected:
  Engine engine_{1};
};

TEST_F(MeshFilterTest, OwnMeshIsACopySoTintingOneObjectLeavesTheOthers) {
  auto shared = Primitives::Box();
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  auto* fa = a->AddComponent<MeshFilter>(shared);
  auto* fb = b->AddComponent<MeshFilter>(shared);
  EXPECT_EQ(fa->drawMesh(), shared.get());
  // As with materials, the first call to mesh() makes the copy, and drawMesh() returns that copy
  // from then on.
  Mesh* own = fa->mesh();
  ASSERT_NE(own, shared.get());
  EXPECT_EQ(fa->mesh(), own) << "one copy per object";
  EXPECT_EQ(fa->drawMesh(), own);
  own->SetColor(Color(1, 0, 0));
  EXPECT_FALSE(shared->hasColors());
  EXPECT_EQ(fb->drawMesh(), shared.get());
  // A new shared mesh takes the place of the object's own copy.
  fa->SetSharedMesh(Primitives::Sphere());
  EXPECT_NE(fa->drawMesh(), own);
}

TEST_F(MeshFilterTest, RendererBoundsFollowTheTransform) {
  GameObject* go = GameObject::Create("box");
  go->AddComponent<MeshFilter>(Primitives::Box({1, 2, 3}));
  auto* r = go->AddComponent<MeshRenderer>();
  go->transform().SetLocalPosition({10, 0, 0});
  go->transform().SetLocalScale({2, 2, 2});
  // The box of 1, 2, 3 is doubled by the scale to 2, 4, 6 and centred on the position.
  const Bounds b = r->worldBounds();
  EXPECT_NEAR(b.center.x, 10, 1e-4f);
  EXPECT_NEAR(b.size.x, 2, 1e-4f);
  EXPECT_NEAR(b.size.y, 4, 1e-4f);
  EXPECT_NEAR(b.size.z, 6, 1e-4f);
  go->transform().SetLocalEulerAngles({0, 90, 0});
  // A quarter turn about y swaps the x and z extents, so the width becomes 3 * 2 = 6.
  EXPECT_NEAR(r->worldBounds().size.x, 6, 1e-3f);
}

}  // namespace
}  // namespace engine
