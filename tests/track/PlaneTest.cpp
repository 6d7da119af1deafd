// The road: slabs every 5 in alternating materials, one finish ramp per race, and the slab
// itself as racers and the recycle rule see it.
#include <algorithm>

#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "racers/FinishLine.hpp"
#include "tests/track/TrackScene.hpp"
#include "track/pieces/Plane.hpp"

namespace Quib::Application::test {
namespace {

class PlaneTest : public TrackScene {
 protected:
  PlaneTest() {
    hub->elements.plane.current = TrackPool("Road");
    hub->elements.plane.finish = Pool("Finish", Content::FinishLineTemplate(hub));
    plane = generator->raceItems.plane;
    plane->material1 = engine::Material::Create("Front");
    plane->material2 = engine::Material::Create("Back");
  }

  /// The live slabs, in the order laid (by z).
  std::vector<Entities::Plane*> Slabs() {
    std::vector<Entities::Plane*> out;
    Quib::Pool* pool = hub->elements.plane.current;
    for (int i = 0; i < pool->parameters.count; ++i) out.push_back(dynamic_cast<Entities::Plane*>(pool->elements[i]));
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->transform().position().z < b->transform().position().z; });
    return out;
  }
  static engine::Material* MaterialOf(Entities::Plane* p) {
    return p->gameObject().GetComponent<engine::MeshRenderer>()->drawMaterial();
  }

  Generators::Plane* plane = nullptr;
};

TEST_F(PlaneTest, SlabsAlternateAndOneFinishRampIsLaid) {
  SetFinish(100);
  plane->Reset();
  plane->position = {0, 0, -15};
  Generator::Run(plane);

  // The cursor runs -15, -10, ... to the look-ahead; the first position beyond 100 is the ramp.
  Quib::Pool* finish = hub->elements.plane.finish;
  ASSERT_EQ(LiveCount(finish), 1);
  EXPECT_EQ(finish->Element()->transform().position(), engine::Vec3(0, 0, 105));
  EXPECT_EQ(plane->GetFinishPlane(), finish->Element());
  EXPECT_TRUE(plane->finish);

  const std::vector<Entities::Plane*> slabs = Slabs();
  // Positions -15 to 245: one of them is the ramp's.
  ASSERT_EQ(slabs.size(), static_cast<size_t>((kRaceDistance + 15) / 5) - 1);
  for (size_t i = 0; i < slabs.size(); ++i) {
    const float z = slabs[i]->transform().position().z;
    EXPECT_NE(z, 105) << "no slab where the ramp is";
    // direction is true exactly on the slabs carrying the first material.
    EXPECT_EQ(MaterialOf(slabs[i]) == plane->material1.get(), slabs[i]->direction) << "slab at " << z;
    if (i > 0 && z - slabs[i - 1]->transform().position().z == 5) {
      EXPECT_NE(slabs[i]->direction, slabs[i - 1]->direction) << "neighbours at " << z;
    }
  }
  // The very first slab after construction takes the second material.
  EXPECT_FALSE(slabs.front()->direction);
  // Slabs go on being laid under and past the ramp.
  EXPECT_GT(slabs.back()->transform().position().z, 105);
}

TEST_F(PlaneTest, ANewRaceForgetsTheLastFinishRamp) {
  SetFinish(0);
  plane->Reset();
  Generator::Run(plane);
  auto* first = plane->GetFinishPlane();
  ASSERT_NE(first, nullptr);
  first->rewardIndex = 3;

  plane->Reset();
  EXPECT_EQ(plane->GetFinishPlane(), nullptr) << "no reader may take the last race's ramp for this one's";
  EXPECT_FALSE(first->states.create);
  EXPECT_FALSE(plane->finish);
  Generator::Run(plane);
  ASSERT_NE(plane->GetFinishPlane(), nullptr);
  EXPECT_EQ(plane->GetFinishPlane()->rewardIndex, -1);
}

TEST_F(PlaneTest, AlternationCarriesOverARaceStart) {
  SetFinish(100000);
  plane->Reset();
  plane->position.z = -15;
  MoveCamera(-262);  // room for the slab at -15 only
  Generator::Run(plane);
  ASSERT_EQ(LiveCount(hub->elements.plane.current), 1);
  EXPECT_TRUE(plane->nextDirection);
  plane->Reset();
  plane->position.z = -15;
  Generator::Run(plane);
  EXPECT_EQ(Slabs().size(), 2u);
  EXPECT_FALSE(plane->nextDirection);
}

TEST_F(PlaneTest, ASlabIsTheRoadAsRacersSeeIt) {
  plane->Reset();
  Generator::Run(plane);
  Entities::Plane* slab = Slabs().front();
  EXPECT_EQ(slab->gameObject().tag(), "PLANE");
  EXPECT_EQ(slab->gameObject().layer(), engine::LayerMask::kPlane);
  auto* box = slab->gameObject().GetComponent<engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isTrigger());
  // Ten wide, the top face on the slab's origin, long enough to close the road.
  EXPECT_EQ(box->size().x, 10);
  EXPECT_FLOAT_EQ(box->center().y + box->size().y / 2, 0);
  EXPECT_GE(box->size().z, 5);
  // Clones never share a name: racers tell planes apart by them.
  EXPECT_NE(Slabs()[0]->gameObject().name(), Slabs()[1]->gameObject().name());
}

TEST_F(PlaneTest, ASlabFarBehindTheCameraGoesBackToItsPool) {
  plane->Reset();
  plane->position.z = -15;
  Generator::Run(plane);
  const int laid = LiveCount(hub->elements.plane.current);
  // The first slab is at -15: 100 behind a camera at 85 it stays, a frame after 85.5 it goes.
  MoveCamera(85);
  Step();
  EXPECT_EQ(LiveCount(hub->elements.plane.current), laid);
  MoveCamera(85.5f);
  Step();
  EXPECT_EQ(LiveCount(hub->elements.plane.current), laid - 1);
}

}  // namespace
}  // namespace Quib::Application::test
