// The up-and-down piece and the road sign: the rise-and-sink cycle, its random phase, the
// scenery tint of both parts (with vertices the model keeps black) and the sign's colour.
#include <cmath>

#include "core/Environment.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "framework/Node_Position.hpp"
#include "tests/track/TrackScene.hpp"
#include "track/pieces/Chi.hpp"
#include "track/pieces/Figure.hpp"
#include "track/pieces/Shape.hpp"

namespace Quib::Application::test {
namespace {

// Checks how the rising piece and the road sign behave over their pooled lives. The fixture puts
// an environment with a known colour into the hub before a piece is created, since pieces take
// their tint from it on activation. Tests then hand pieces out, let time pass, release them and
// hand them out again, comparing heights, vertex colours and materials. Several checks hold on to
// a pointer across a release and count on the pool returning the same piece.
class ChiTest : public TrackScene {
 protected:
  ChiTest() {
    environment = Entity<Environment>("Environment");
    hub->environment = environment;
    environment->currentColor = {0.2f, 0.4f, 0.6f, 1};
  }
  // The Chi sits on the figure's first child, so this depends on the child order of the piece's
  // template.
  Chi* ChiOf(Figure* f) { return f->transform().GetChild(0)->gameObject().GetComponent<Chi>(); }
  Environment* environment = nullptr;
};

TEST_F(ChiTest, AboutHalfThePiecesStartRaised) {
  Quib::Pool* pool = TrackPool("ChiFigure");
  int raised = 0;
  constexpr int kLives = 400;
  for (int i = 0; i < kLives; ++i) {
    auto* f = pool->Create<Figure>();
    Chi* chi = ChiOf(f);
    const float y = GetPositionY(chi->main);
    EXPECT_TRUE(y == Chi::kRaisedY || y == Chi::kSunkY) << y;
    EXPECT_EQ(chi->isUp, y == Chi::kRaisedY);
    raised += chi->isUp ? 1 : 0;
    // Giving the piece back makes the next round a new activation, which draws its starting height
    // again.
    f->Destroy(true);
  }
  // For a fair draw the share of 400 lives has a standard deviation of 0.025, so 0.08 is a little
  // over three of them.
  EXPECT_NEAR(static_cast<double>(raised) / kLives, 0.5, 0.08);
}

TEST_F(ChiTest, OneCycleTravelsRestsAtTheFarHeightAndComesStraightBack) {
  Quib::Pool* pool = TrackPool("ChiFigure");
  // Twenty lives make it all but certain that both starting heights are tried.
  for (int i = 0; i < 20; ++i) {
    auto* f = pool->Create<Figure>();
    Chi* chi = ChiOf(f);
    const float start = GetPositionY(chi->main);
    const float far = start == Chi::kRaisedY ? Chi::kSunkY : Chi::kRaisedY;
    ASSERT_TRUE(chi->main->GetTween("chiMoveUpAndDown").has_value());
    struct Sample {
      double at;
      float expected;  // NAN: on the way
    };
    // Times count from activation. The piece arrives by 0.25, rests there past 0.55 and is back by
    // 0.8; at 0.9 it is already moving again, so it does not rest at the start height.
    const Sample samples[] = {{0.1, NAN}, {0.25, far}, {0.35, far}, {0.55, far}, {0.7, NAN}, {0.8, start}, {0.9, NAN}};
    double t = 0;
    for (const Sample& s : samples) {
      Seconds(s.at - t);
      t = s.at;
      const float y = GetPositionY(chi->main);
      // NAN compares unequal even to itself, so the marker has to be tested with isnan.
      if (std::isnan(s.expected)) {
        EXPECT_GT(y, Chi::kSunkY + 0.3f) << "at " << s.at << " s it is moving";
        EXPECT_LT(y, Chi::kRaisedY - 0.3f) << "at " << s.at << " s it is moving";
      } else {
        EXPECT_NEAR(y, s.expected, 0.02f) << "at " << s.at << " s";
      }
    }
    f->Destroy(true);
  }
}

TEST_F(ChiTest, BothPartsTakeTheSceneryColourOnEveryActivation) {
  Quib::Pool* pool = TrackPool("ChiFigure");
  auto* f = pool->Create<Figure>();
  Chi* chi = ChiOf(f);
  ASSERT_NE(chi->mesh, nullptr);
  ASSERT_NE(chi->buttomMesh, nullptr);
  EXPECT_EQ(chi->buttomMesh->colors().front(), environment->currentColor);
  // A new scenery colour shows from the next activation on.
  environment->currentColor = {0.9f, 0.1f, 0.1f, 1};
  EXPECT_NE(chi->buttomMesh->colors().front(), environment->currentColor);
  f->Destroy(true);
  // Getting the same piece back is what keeps the chi pointer above valid for the next check.
  EXPECT_EQ(pool->Create<Figure>(), f);
  EXPECT_EQ(chi->buttomMesh->colors().front(), environment->currentColor);
  for (const engine::Color& c : chi->vertexColors) EXPECT_EQ(c, environment->currentColor);
}

TEST_F(ChiTest, VerticesTheModelKeepsBlackStayBlackAndATintWithNoRedLocksNothing) {
  // A hand-made piece whose parts have authored colours: the first vertex of each with red 0.
  auto part = [](engine::Transform* parent, const std::string& name) {
    auto* go = engine::GameObject::Create(name, parent);
    auto mesh = engine::Primitives::Box({1, 1, 1});
    std::vector<engine::Color> authored(mesh->vertices().size(), engine::Color(1, 1, 1, 1));
    // Green and blue stay at 1 here, so red alone marks the vertex as locked.
    authored[0] = {0, 1, 1, 1};
    mesh->SetColors(authored);
    go->AddComponent<engine::MeshFilter>(mesh);
    go->AddComponent<engine::MeshRenderer>(engine::Material::Create("m"));
    return go;
  };
  auto* root = engine::GameObject::Create("Piece");
  // The piece stays inactive while its fields are wired, so that it is switched on with its hub
  // and both parts in place.
  root->SetActive(false);
  auto* chi = root->AddComponent<Chi>();
  chi->controller = hub;
  chi->main = part(&root->transform(), "Main")->AddComponent<ShapeChi>();
  chi->buttom = part(&root->transform(), "Base")->AddComponent<Quib::Node>();
  chi->autocreate = true;
  root->SetActive(true);
  Step();
  const engine::Color black(0, 0, 0, 0);
  for (int round = 0; round < 3; ++round) {
    // Round 1 paints vertex 1 with red 0. If locks were read from the painted colours instead of
    // the authored ones, round 2 would leave that vertex black.
    const engine::Color tint = round == 1 ? engine::Color(0, 0.5f, 0.5f, 1) : engine::Color(0.3f, 0.6f, 0.2f, 1);
    chi->SetVertexColor(tint);
    for (engine::Mesh* m : {chi->mesh, chi->buttomMesh}) {
      ASSERT_NE(m, nullptr);
      EXPECT_EQ(m->colors()[0], black) << round;
      EXPECT_EQ(m->colors()[1], tint) << round << ": painted again after a tint with no red";
    }
  }
}

TEST_F(ChiTest, ARoadSignTakesTheSceneryColourWhenSwitchedOn) {
  Quib::Pool* pool = TrackPool("RoadSign");
  auto* f = pool->Create<Figure>();
  Step();
  auto* sign = f->gameObject().GetComponentInChildren<LuPai>();
  ASSERT_NE(sign, nullptr);
  engine::Material* material = sign->renderer->material();
  EXPECT_EQ(material->color(), environment->currentColor);
  environment->currentColor = {0.1f, 0.8f, 0.3f, 1};
  EXPECT_NE(material->color(), environment->currentColor) << "signs on screen keep their colour";
  f->Destroy(true);
  // The pool hands the same sign out again, so the material pointer taken earlier still belongs to
  // it.
  pool->Create<Figure>();
  EXPECT_EQ(material->color(), environment->currentColor);
  // The shared material is left alone.
  auto* other = pool->Create<Figure>();
  EXPECT_NE(other->gameObject().GetComponentInChildren<LuPai>()->renderer->material(), material);
}

}  // namespace
}  // namespace Quib::Application::test
