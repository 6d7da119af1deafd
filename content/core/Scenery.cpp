#include "content/core/Scenery.hpp"

#include <memory>
#include <string>

#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"

namespace Quib::Application::Content {

namespace {

engine::Color Hex(unsigned rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f};
}

std::shared_ptr<engine::Material> Lit(const std::string& name, unsigned rgb) {
  auto m = engine::Material::Create(name);
  m->SetColor(Hex(rgb));
  return m;
}

// A row of blocks of the given heights, 24 units apart, standing on y = 0, centred on x = 0.
std::shared_ptr<engine::Mesh> Skyline(const std::string& name, const std::vector<float>& heights, float width) {
  auto mesh = engine::Mesh::Create(name);
  const float span = 24.0f * static_cast<float>(heights.size() - 1);
  for (size_t i = 0; i < heights.size(); ++i) {
    auto block = engine::Primitives::Box({width, heights[i], width});
    const float x = -span / 2 + 24.0f * static_cast<float>(i);
    mesh->Append(*block, glm::translate(engine::Mat4(1.0f), engine::Vec3(x, heights[i] / 2, 0)));
  }
  mesh->RecalculateBounds();
  return mesh;
}

struct Variant {
  unsigned build, roadFront, roadBack, fog, shape;
};

Environment::Screen MakeSet(const std::string& family, std::shared_ptr<engine::Mesh> mesh,
                            const std::vector<Variant>& variants) {
  Environment::Screen s;
  s.buildMesh = std::move(mesh);
  for (size_t i = 0; i < variants.size(); ++i) {
    const Variant& v = variants[i];
    const std::string id = family + std::to_string(i);
    s.buildMat.push_back(Lit("Build" + id, v.build));
    s.planeMatF.push_back(Lit("RoadFront" + id, v.roadFront));
    s.planeMatB.push_back(Lit("RoadBack" + id, v.roadBack));
    s.fogColor.push_back(Hex(v.fog));
    s.shapeColor.push_back(Hex(v.shape));
  }
  return s;
}

}  // namespace

std::vector<Environment::Screen> MakeScenery() {
  // Each variant is one palette: a sky (the fog, so the far road melts into it), a skyline one
  // shade deeper than the sky (it rises right ahead of the road, so a strong colour would read
  // as a wall, not as a distant city), and a road of two tints of the sky's hue that alternate
  // slab by slab. The stripes are far enough apart (about 18% in lightness) that their rush
  // past the ball shows the speed, and both stay mid-light so the blocks' strong colours and
  // the dark place labels read on them. Each shape colour sits opposite its sky on the wheel.
  std::vector<Environment::Screen> sets;
  sets.push_back(MakeSet("City", Skyline("CitySkyline", {30, 55, 40, 70, 35, 60, 45}, 16),
                         {
                             // clear noon: blue sky, steel-blue road, coral blocks
                             {0x8DB6E0, 0xC6D0E0, 0x98A8C2, 0xA9D6F5, 0xFF6B6B},
                             // spring: mint sky, sage road, cobalt blocks
                             {0x9ECF9B, 0xCCDCC4, 0x9FB894, 0xC9EFC1, 0x5C7CFA},
                             // late afternoon: peach sky, sand road, teal blocks
                             {0xEDB38C, 0xE6D4C2, 0xC4A689, 0xFFE0C2, 0x2EC4B6},
                         }));
  sets.push_back(MakeSet("Dusk", Skyline("DuskSkyline", {90, 60, 120, 75, 100}, 12),
                         {
                             // rose dusk: mauve towers under a rose sky, lavender road, amber blocks
                             {0x9A7896, 0xC9BCD9, 0x9A89B5, 0xD9A0B2, 0xFFB347},
                             // blue hour: denim towers under a slate sky, cold grey road, pink blocks
                             {0x5A7C9C, 0xBECBD9, 0x8EA1B8, 0x86A2BE, 0xF67280},
                         }));
  return sets;
}

std::vector<ColorData> MakeColorThemes() {
  ColorData bright;
  bright.character = Hex(0xFF4D4D);
  bright.build01 = Hex(0x8DB6E0);
  bright.build02 = Hex(0x9ECF9B);
  bright.build03 = Hex(0xEDB38C);
  bright.build04 = Hex(0x9A7896);
  // The theme roads match the first city variant's stripes.
  bright.road01 = Hex(0xC6D0E0);
  bright.road02 = Hex(0x98A8C2);
  bright.block01 = Hex(0xFF6B6B);
  bright.block02 = Hex(0x5C7CFA);
  bright.block03 = Hex(0x2EC4B6);
  bright.background = Hex(0xA9D6F5);
  bright.fog = Hex(0xA9D6F5);
  ColorData dusk = bright;
  dusk.character = Hex(0xFFB347);
  dusk.road01 = Hex(0xC9BCD9);
  dusk.road02 = Hex(0x9A89B5);
  dusk.background = Hex(0xD9A0B2);
  dusk.fog = Hex(0xD9A0B2);
  return {bright, dusk};
}

}  // namespace Quib::Application::Content
