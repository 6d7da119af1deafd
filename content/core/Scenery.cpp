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
  // Light roads, so the coloured blocks stand out; the fog is the sky, so the far road fades
  // into it; each shape colour is far from its fog's hue.
  std::vector<Environment::Screen> sets;
  sets.push_back(MakeSet("City", Skyline("CitySkyline", {30, 55, 40, 70, 35, 60, 45}, 16),
                         {
                             {0x8FB8DE, 0xF4F4F6, 0xDCDFE6, 0xA9D6F5, 0xFF6B6B},
                             {0xA8D5A0, 0xFFF8E6, 0xECE2C8, 0xC9EFC1, 0x5C7CFA},
                             {0xF2B98F, 0xFDF1E8, 0xEBDACB, 0xFFE0C2, 0x2EC4B6},
                         }));
  sets.push_back(MakeSet("Dusk", Skyline("DuskSkyline", {90, 60, 120, 75, 100}, 12),
                         {
                             {0x6C5B7B, 0xEAE3F0, 0xD5CAE0, 0xC98AA0, 0xFFB347},
                             {0x355C7D, 0xDDE6EE, 0xC5D3DF, 0x7E9CB8, 0xF67280},
                         }));
  return sets;
}

std::vector<ColorData> MakeColorThemes() {
  ColorData bright;
  bright.character = Hex(0xFF4D4D);
  bright.build01 = Hex(0x8FB8DE);
  bright.build02 = Hex(0xA8D5A0);
  bright.build03 = Hex(0xF2B98F);
  bright.build04 = Hex(0x6C5B7B);
  bright.road01 = Hex(0xF4F4F6);
  bright.road02 = Hex(0xDCDFE6);
  bright.block01 = Hex(0xFF6B6B);
  bright.block02 = Hex(0x5C7CFA);
  bright.block03 = Hex(0x2EC4B6);
  bright.background = Hex(0xA9D6F5);
  bright.fog = Hex(0xA9D6F5);
  ColorData dusk = bright;
  dusk.character = Hex(0xFFB347);
  dusk.road01 = Hex(0xEAE3F0);
  dusk.road02 = Hex(0xD5CAE0);
  dusk.background = Hex(0xC98AA0);
  dusk.fog = Hex(0xC98AA0);
  return {bright, dusk};
}

}  // namespace Quib::Application::Content
