/*
 * Covers how track elements are painted and how they return to their pools. The painting tests
 * build a small mesh with chosen model colours and read the colours back from the element's own
 * mesh. The recycling tests put the camera at a fixed place, set elements just inside and just
 * outside the limit, and run one frame. The last tests cover looking up word pools and the hub's
 * Reset, which empties the pools.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Element.hpp"
#include "core/ElementCell.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Pool.hpp"
#include "tests/core/CoreScene.hpp"

namespace Quib::Application {
namespace {

using TestScene::CoreScene;
using engine::Color;

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
// The colour that vertices hold when the paint leaves them out.
const Color kClear{0, 0, 0, 0};

class ElementTest : public CoreScene {
 protected:
  /// An element on a four-vertex mesh whose model colours are `authored` (empty: none).
  Element* Painted(const std::vector<Color>& authored) {
    auto mesh = engine::Mesh::Create("quad");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    if (!authored.empty()) mesh->SetColors(authored);
    engine::Scene& scene = engine->scene();
    scene.BeginBuild();
    auto* go = engine::GameObject::Create("Piece");
    // The filter and the renderer go on before the element that paints through them, and all of it
    // happens inside one build step.
    go->AddComponent<engine::MeshFilter>(mesh);
    go->AddComponent<engine::MeshRenderer>();
    auto* e = go->AddComponent<Element>();
    e->controller = hub;
    scene.EndBuild();
    return e;
  }
};

TEST_F(ElementTest, PaintWithoutModelColoursCoversEveryVertex) {
  // No model colours means no vertex is marked, so the four start clear and all take the paint.
  Element* e = Painted({});
  ASSERT_NE(e->mesh, nullptr);
  EXPECT_EQ(e->vertexColors, std::vector<Color>(4, kClear));
  e->SetVertexColor(kBlue);
  EXPECT_EQ(e->mesh->colors(), std::vector<Color>(4, kBlue));
}

TEST_F(ElementTest, VerticesTheModelMarksWithRedZeroStayUnpainted) {
  // Red 0 in the model's own colours is the mark. Vertices 1 and 3 carry it and stay clear, while
  // 0 and 2 take the paint.
  const Color marked{0, 1, 1, 1};
  Element* e = Painted({kRed, marked, kRed, marked});
  e->SetVertexColor(kBlue);
  EXPECT_EQ(e->mesh->colors(), (std::vector<Color>{kBlue, kClear, kBlue, kClear}));
  // A paint whose red is 0 must not lock the vertices it covered.
  e->SetVertexColor(Color{0, 1, 0, 1});
  // The mark has to come from the model's colours, not from the current ones. After the green
  // paint vertices 0 and 2 have red 0 as well, yet they must still accept this red.
  e->SetVertexColor(kRed);
  EXPECT_EQ(e->mesh->colors(), (std::vector<Color>{kRed, kClear, kRed, kClear}));
}

TEST_F(ElementTest, PaintChangesOnlyThisElementsCopyOfTheMesh) {
  Element* a = Painted({});
  Element* b = Painted({});
  a->SetVertexColor(kRed);
  // Had the paint gone into a mesh used by both elements, b would show colours here too.
  EXPECT_FALSE(b->mesh->hasColors());
}

TEST_F(ElementTest, MaterialGoesToTheRenderer) {
  Element* e = Painted({});
  auto m = engine::Material::Create("road");
  e->SetVertexColor(m);
  EXPECT_EQ(e->renderer->drawMaterial(), m.get());
  // Without a mesh or a renderer both paints do nothing.
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<Element>();
  bare->SetVertexColor(kRed);
  bare->SetVertexColor(m);
  EXPECT_EQ(bare->mesh, nullptr);
}

// Adds a pool of plain elements and a fixed camera position to the core scene.
class RecycleTest : public CoreScene {
 protected:
  Quib::Pool* pool = nullptr;
  void SetUp() override {
    // Must run first, since the pool and the camera used below need the engine and the hub.
    CoreScene::SetUp();
    pool = engine::GameObject::Create("Pieces")->AddComponent<Quib::Pool>();
    // The pool calls this factory when it needs a new piece, so the controller is set here and not
    // in the tests.
    pool->reference = {"Piece", [this](engine::Transform* parent) {
                         auto* go = engine::GameObject::Create("Piece", parent);
                         go->AddComponent<Element>()->controller = hub;
                         return go;
                       }};
    // With the camera at z = 500, an element's limit lies at 500 - 100 = 400.
    Quib::SetPosition(hub->cameras.main, 0, 2, 500);
  }
  void Frame() { engine->Frame(1.0 / 60); }
};

TEST_F(RecycleTest, ElementGoesBackToItsPoolOnceMoreThan100Behind) {
  auto* kept = pool->Create<Element>();
  auto* gone = pool->Create<Element>();
  auto* staying = pool->Create<Element>();
  // Exactly 100 behind is still kept, and 399.99 is just past the limit. The third element is 490
  // behind but survives because autoDestroy is off, so two of the three remain in the count.
  Quib::SetPosition(kept, 0, 0, 400);
  Quib::SetPosition(gone, 0, 0, 399.99f);
  Quib::SetPosition(staying, 0, 0, 10);
  staying->autoDestroy = false;
  Frame();
  EXPECT_TRUE(kept->states.create);
  EXPECT_FALSE(gone->states.create);
  EXPECT_FALSE(gone->gameObject().activeSelf());
  EXPECT_TRUE(staying->states.create);
  EXPECT_EQ(pool->Count(), 2);
}

TEST_F(RecycleTest, CellUsesItsOwnLength) {
  auto* cells = engine::GameObject::Create("Cells")->AddComponent<Quib::Pool>();
  cells->reference = {"Cell", [this](engine::Transform* parent) {
                        auto* go = engine::GameObject::Create("Cell", parent);
                        go->AddComponent<ElementCell>()->controller = hub;
                        return go;
                      }};
  auto* at = cells->Create<ElementCell>();
  auto* beyond = cells->Create<ElementCell>();
  // A cell is allowed 200 behind the camera instead of 100: 500 - 300 = 200 is kept, 299.9 is
  // released.
  Quib::SetPosition(at, 0, 0, 300);
  Quib::SetPosition(beyond, 0, 0, 299.9f);
  Frame();
  EXPECT_TRUE(at->states.create);
  EXPECT_FALSE(beyond->states.create);
}

TEST_F(RecycleTest, WordPoolsByLetter) {
  Elements& e = hub->elements;
  // Valid indices run from 0 to kWordPools - 1. The value just outside either end must give null
  // and not read past the list.
  e.words.word.assign(Elements::kWordPools, nullptr);
  e.words.word[0] = pool;
  EXPECT_EQ(e.GetWordPool(0), pool);
  EXPECT_EQ(e.GetWordPool(-1), nullptr);
  EXPECT_EQ(e.GetWordPool(Elements::kWordPools), nullptr);
}

TEST_F(RecycleTest, ResetClearsEveryPoolAndStopsTheCoinEffectsFirst) {
  auto* effects = engine::GameObject::Create("Effects")->AddComponent<Quib::Pool>();
  effects->reference = {"Effect", [](engine::Transform* parent) {
                          auto* go = engine::GameObject::Create("Effect", parent);
                          auto* ps = go->AddComponent<engine::ParticleSystem>();
                          // A looping effect does not end by itself, so the emission check after
                          // Reset can only pass if something stopped it.
                          ps->loop = true;
                          go->AddComponent<Quib::Node>();
                          return go;
                        }};
  hub->elements.coin.psChiJinbi = effects;
  // The same pool is entered here and again under letter 25, so Reset has to cope with clearing
  // one pool twice.
  hub->elements.figure.firegure33 = pool;
  hub->elements.words.word.assign(Elements::kWordPools, nullptr);
  hub->elements.words.word[25] = pool;
  Quib::Node* effect = effects->Create();
  auto* ps = effect->gameObject().GetComponent<engine::ParticleSystem>();
  ps->Play();
  ASSERT_TRUE(ps->isEmitting());
  for (int i = 0; i < 3; ++i) pool->Create();
  hub->Reset();
  EXPECT_EQ(pool->Count(), 0);
  EXPECT_EQ(effects->Count(), 0);
  EXPECT_FALSE(ps->isEmitting());
  // Clearing puts the pieces away without destroying them: they are still listed, only inactive,
  // and the capacity stays at the 3 that were created.
  for (Quib::Node* n : pool->GetElements()) EXPECT_FALSE(n->gameObject().activeSelf());
  EXPECT_EQ(pool->parameters.capacity, 3);
}

}  // namespace
}  // namespace Quib::Application
