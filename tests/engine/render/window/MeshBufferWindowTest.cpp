/*
 * Draws meshes into a real window and reads the pixels or the GL state back. One test takes a
 * single mesh through a chain of edits, renders a frame after each and compares three slots on the
 * screen with the expected colours. The other calls Draw without the renderer and watches the
 * vertex buffer's GL name. The fixture sets up engine, window, renderer and camera in that order,
 * and skips the tests where no window can be opened.
 */
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Shader.hpp"

namespace engine {
namespace {

// A mesh refilled at run time (repainted, moved, grown, shrunk) keeps its GL buffers; what is
// drawn must always be what the mesh holds now, never a tail of an earlier, larger fill.

const Color kBackground(0, 0, 0, 1);
const Color kRed(1, 0, 0), kGreen(0, 1, 0), kBlue(0, 0, 1);

// The window is portrait, as the game's; an orthographic size of 5 makes 32 pixels a unit,
// 2.8 units each side of the middle.
constexpr int kWidth = 180, kHeight = 320;
constexpr float kPixelsPerUnit = kHeight / 10.0f;
constexpr float kHalf = 0.6f;  // half the side of a quad
// Quads 1.2 wide and 1.8 apart leave gaps of 0.6 between them. The outer edges at 2.4 stay within
// the visible 2.8.
constexpr float kSlots[3] = {-1.8f, 0.0f, 1.8f};

struct Quad {
  float x;  // centre, on the line y = 0
  Color color;
};

// Squares facing the camera (at -z), two triangles each.
void Fill(Mesh& m, const std::vector<Quad>& quads) {
  MeshGeometry g;
  for (const Quad& q : quads) {
    // Indices are relative to the whole mesh, so the third quad starts at 8. The corner order
    // makes both triangles wind towards -z, in agreement with the normals.
    const uint32_t base = static_cast<uint32_t>(g.vertices.size());
    for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
      g.vertices.push_back({q.x + corner.x * kHalf, corner.y * kHalf, 0});
      g.normals.push_back({0, 0, -1});
      g.uvs.push_back(corner * 0.5f + 0.5f);
      g.colors.push_back(q.color);
    }
    g.triangles.insert(g.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  // The geometry is local to this function, so whatever it holds after the call is dropped.
  m.SwapGeometry(g);
}

class MeshBufferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<Engine>(7);
    try {
      window_ = std::make_unique<Window>(kWidth, kHeight, "mesh buffer test");
    } catch (const std::exception& e) {
      // The skip leaves SetUp here and the test body does not run. TearDown still does, with
      // window_ empty and renderer_ null.
      GTEST_SKIP() << "no display: " << e.what();
    }
    renderer_ = Renderer::Install(*engine_);
    GameObject* cam = GameObject::Create("camera");
    cam->SetTag("MainCamera");
    cam->transform().SetLocalPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->backgroundColor = kBackground;
    camera->orthographic = true;
    camera->orthographicSize = 5;
  }
  void TearDown() override {
    // The engine goes first so that GL objects released with it still have a window and its
    // context. Left to the destructor, members would go in reverse order of declaration, the
    // window before the engine.
    engine_.reset();
    window_.reset();
  }

  // The colour of the quad-sized slot centred on world x, checked all alike over most of it.
  Color At(const PixelImage& img, float x) {
    // World x = 1.8 becomes pixel 90 + 57.6, cut to 147. A quad reaches 19.2 pixels from its
    // centre, so samples up to 14 away stay inside it, clear of the edges.
    const int px = static_cast<int>(kWidth / 2.0f + x * kPixelsPerUnit), py = kHeight / 2;
    const Color c = img.At(px, py);
    for (int dy = -14; dy <= 14; dy += 7)
      for (int dx = -14; dx <= 14; dx += 7) {
        const Color o = img.At(px + dx, py + dy);
        EXPECT_NEAR(c.r, o.r, 0.02f);
        EXPECT_NEAR(c.g, o.g, 0.02f);
        EXPECT_NEAR(c.b, o.b, 0.02f);
      }
    return c;
  }

  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Window> window_;
  Renderer* renderer_ = nullptr;
};

TEST_F(MeshBufferTest, RefilledMeshDrawsWhatItHoldsNow) {
  auto mesh = Mesh::Create("refilled");
  GameObject* go = GameObject::Create("refilled");
  go->AddComponent<MeshFilter>(mesh);
  auto material = Material::Create("refilled", "Quib/Unlit");
  material->SetColor(Color(1, 1, 1));
  go->AddComponent<MeshRenderer>(material);

  // What each of the three slots must show after the step.
  struct Step {
    const char* name;
    std::function<void(Mesh&)> change;
    Color shows[3];
  };
  // The indices Fill would make for three quads. The first 12 cover two of them, so cutting the
  // list there hides the third while its vertices stay in the mesh.
  const std::vector<uint32_t> threeQuads = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11};
  // The steps share one mesh and build on each other, so their order matters. The move expects the
  // single blue quad in the first slot, and the triangle steps expect the three quads of the fill
  // before them.
  const Step steps[] = {
      {"first fill", [](Mesh& m) { Fill(m, {{kSlots[0], kRed}}); }, {kRed, kBackground, kBackground}},
      {"repainted", [](Mesh& m) { m.SetColor(kBlue); }, {kBlue, kBackground, kBackground}},
      {"moved, same size",
       [](Mesh& m) {
         std::vector<Vec3> v = m.vertices();
         for (Vec3& p : v) p.x += kSlots[2] - kSlots[0];
         // The vertex count is unchanged, so the blue colours survive the move.
         m.SetVertices(std::move(v));
       },
       {kBackground, kBackground, kBlue}},
      {"grown", [](Mesh& m) { Fill(m, {{kSlots[0], kRed}, {kSlots[1], kGreen}, {kSlots[2], kBlue}}); },
       {kRed, kGreen, kBlue}},
      {"shrunk", [](Mesh& m) { Fill(m, {{kSlots[1], kRed}}); }, {kBackground, kRed, kBackground}},
      {"grown again within its buffers",
       [](Mesh& m) { Fill(m, {{kSlots[0], kBlue}, {kSlots[1], kBlue}, {kSlots[2], kGreen}}); },
       {kBlue, kBlue, kGreen}},
      {"triangles cut, vertices kept",
       [&](Mesh& m) { m.SetTriangles({threeQuads.begin(), threeQuads.begin() + 12}); },
       {kBlue, kBlue, kBackground}},
      {"triangles back", [&](Mesh& m) { m.SetTriangles(threeQuads); }, {kBlue, kBlue, kGreen}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(*mesh);
    engine_->Frame(1.0 / 60.0);
    // Checked after each step, so a GL error is reported under the name of the change that caused
    // it.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    const PixelImage img = renderer_->ReadFrame();
    for (int slot = 0; slot < 3; ++slot) {
      SCOPED_TRACE(slot);
      const Color c = At(img, kSlots[slot]);
      EXPECT_NEAR(step.shows[slot].r, c.r, 0.02f);
      EXPECT_NEAR(step.shows[slot].g, c.g, 0.02f);
      EXPECT_NEAR(step.shows[slot].b, c.b, 0.02f);
    }
  }
}

TEST_F(MeshBufferTest, BuffersAreRefilledInPlaceAndGoWithTheMesh) {
  auto mesh = Mesh::Create("short-lived");
  Fill(*mesh, {{kSlots[1], kRed}});
  Shader* unlit = Shader::Find("Quib/Unlit");
  // No frame is run here, so the test has to bind a shader itself before calling Draw.
  ASSERT_TRUE(unlit && unlit->Use(0));
  mesh->Draw();
  GLint vbo = 0;
  // Relies on Draw leaving its vertex buffer bound, which is how the test learns the buffer's
  // name.
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &vbo);
  ASSERT_TRUE(glIsBuffer(static_cast<GLuint>(vbo)));

  Fill(*mesh, {{kSlots[0], kRed}, {kSlots[2], kGreen}});
  mesh->Draw();
  Fill(*mesh, {{kSlots[1], kBlue}});
  mesh->Draw();
  GLint now = 0;
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &now);
  // The same name after growing to two quads and shrinking to one shows that the buffer was
  // refilled and not replaced.
  EXPECT_EQ(vbo, now);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

  // This is the sole owner, so the mesh is destroyed here, while the window's context still exists
  // to delete the buffer.
  mesh.reset();
  EXPECT_FALSE(glIsBuffer(static_cast<GLuint>(vbo)));
}

}  // namespace
}  // namespace engine
