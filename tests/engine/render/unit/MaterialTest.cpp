/*
 * Checks materials as values, as entries in a global list and as something renderers share or
 * copy. Material::All() is state common to the whole process, so the tests compare against an
 * earlier count or look for particular pointers. A renderer draws with its shared material until
 * material() is called, which gives it a copy of its own. The fixture supplies the Engine needed
 * for objects, components and the list of active renderables.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace engine {
namespace {

// Compares addresses and never dereferences the pointer, so it may be asked about a material that
// has already been destroyed.
bool Registered(const Material* m) {
  const auto& all = Material::All();
  return std::find(all.begin(), all.end(), m) != all.end();
}

TEST(MaterialRegistryTest, EveryLiveMaterialIsListedOnce) {
  const size_t before = Material::All().size();
  Material* raw = nullptr;
  {
    auto a = Material::Create("a");
    auto copy = a->Clone();
    raw = a.get();
    EXPECT_TRUE(Registered(a.get()));
    EXPECT_TRUE(Registered(copy.get()));
    // Counted from the earlier size, since the list may already hold materials made elsewhere in
    // the process.
    EXPECT_EQ(Material::All().size(), before + 2);
  }
  EXPECT_FALSE(Registered(raw));
  EXPECT_EQ(Material::All().size(), before);
}

TEST(MaterialTest, PropertiesAndFallbacks) {
  auto m = Material::Create("m");
  EXPECT_EQ(m->shader(), Shader::Find("Quib/Lit"));
  EXPECT_FALSE(m->HasFloat("_Curvature_x"));
  // The second argument is returned when the property is absent. It is not stored, as the count of
  // one further down shows.
  EXPECT_EQ(m->GetFloat("_Curvature_x", 7), 7);
  m->SetFloat("_Curvature_x", 2);
  m->SetFloat("_Curvature_x", 3);
  EXPECT_EQ(m->GetFloat("_Curvature_x"), 3);
  // Setting the same name twice replaces the value instead of adding a second entry.
  EXPECT_EQ(m->floats().size(), 1u);
  // The colour is the "_Color" vector, both ways.
  m->SetVector("_Color", {0, 1, 0, 0.5f});
  EXPECT_EQ(m->color(), Color(0, 1, 0, 0.5f));
  EXPECT_EQ(m->GetVector("_Color"), Vec4(0, 1, 0, 0.5f));
  // An unknown shader name gives a material the lit shader, whereas Shader::Find returns null for
  // an unknown name.
  EXPECT_EQ(Material::Create("x", "no such shader")->shader(), Shader::Find("Quib/Lit"));
}

TEST(MaterialTest, CopiesTakeTheValuesOfTheirMoment) {
  auto m = Material::Create("road");
  m->SetFloat("_Curvature_y", 1.5f);
  m->SetColor(Color(1, 0, 0));
  m->renderMode = RenderMode::Transparent;
  auto copy = m->Clone();
  EXPECT_EQ(copy->GetFloat("_Curvature_y"), 1.5f);
  EXPECT_EQ(copy->color(), Color(1, 0, 0));
  EXPECT_TRUE(copy->transparent());
  m->SetFloat("_Curvature_y", 0);
  EXPECT_EQ(copy->GetFloat("_Curvature_y"), 1.5f);
}

TEST(ShaderTest, BuiltinsTheGameNamesExist) {
  for (const char* name : {"Quib/Lit", "Quib/Unlit", "Quib/UI", "Quib/Blit", "Shaders/M_ImageGray",
                           "Quib/PostProcessing/Grayscale", "Quib/PostProcessing/Blur", "Quib/PostProcessing/Bloom"}) {
    SCOPED_TRACE(name);
    Shader* s = Shader::Find(name);
    ASSERT_NE(s, nullptr);
    // rfind with position 0 is a "starts with" test. GLSL ES requires the version directive at the
    // very start of the source, so nothing may be put before it.
    EXPECT_EQ(s->Source(0, true, ShaderDialect::Es300).rfind("#version 300 es\n", 0), 0u);
  }
  EXPECT_EQ(Shader::Find("Quib/PostProcessing/Bloom")->passCount(), 3);
  EXPECT_EQ(Shader::Find("nope"), nullptr);
  EXPECT_FALSE(Shader::Find("Quib/Lit")->Use()) << "no GL context here";
}

class RendererMaterialTest : public ::testing::Test {
 protected:
  // Passing the same pointer twice makes two renderers share one material, and null makes a
  // renderer without one.
  MeshRenderer* Add(const char* name, std::shared_ptr<Material> m) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<MeshFilter>(Primitives::Box());
    return go->AddComponent<MeshRenderer>(std::move(m));
  }
  Engine engine_{1};
};

TEST_F(RendererMaterialTest, OwnMaterialChangesOneObjectSharedChangesAll) {
  auto shared = Material::Create("block");
  MeshRenderer* a = Add("a", shared);
  MeshRenderer* b = Add("b", shared);
  // Asking for the material to draw with does not make a copy, so code that just reads should use
  // this call.
  EXPECT_EQ(a->drawMaterial(), shared.get());

  // The first call to material() makes the copy and later calls return that same one. From here on
  // changes to the shared material no longer reach this renderer.
  Material* own = a->material();
  ASSERT_NE(own, shared.get());
  EXPECT_EQ(a->material(), own);
  EXPECT_TRUE(Registered(own)) << "instances are loaded materials too";
  own->SetColor(Color(1, 0, 0));
  EXPECT_EQ(shared->color(), Color(1, 1, 1));
  EXPECT_EQ(b->drawMaterial()->color(), Color(1, 1, 1));

  shared->SetColor(Color(0, 0, 1));
  EXPECT_EQ(b->drawMaterial()->color(), Color(0, 0, 1));
  EXPECT_EQ(a->drawMaterial()->color(), Color(1, 0, 0)) << "the copy no longer follows the shared one";

  // Assigning a shared material drops the renderer's own copy, so the red set on it is no longer
  // drawn.
  a->SetSharedMaterial(shared);
  EXPECT_FALSE(a->hasOwnMaterial());
  EXPECT_EQ(a->drawMaterial(), shared.get());
}

TEST_F(RendererMaterialTest, OneLoopOverAllMaterialsReachesSharedCopiesAndDefaults) {
  auto shared = Material::Create("plane");
  MeshRenderer* a = Add("a", shared);
  Material* own = a->material();
  GameObject* s = GameObject::Create("sprite");
  auto* sprite = s->AddComponent<SpriteRenderer>();
  // The sprite was given no material, yet it is reached, so the default it draws with must be in
  // the list too.
  for (Material* m : Material::All()) m->SetFloat("_Curvature_x", 0.25f);
  EXPECT_EQ(shared->GetFloat("_Curvature_x"), 0.25f);
  EXPECT_EQ(own->GetFloat("_Curvature_x"), 0.25f);
  EXPECT_EQ(sprite->drawMaterial()->GetFloat("_Curvature_x"), 0.25f);
  // The loop also touches materials that this test did not create and that may outlive it, so the
  // value is put back to 0.
  for (Material* m : Material::All()) m->SetFloat("_Curvature_x", 0);
}

TEST_F(RendererMaterialTest, RendererWithoutMaterialHasNoOwnCopy) {
  MeshRenderer* r = Add("bare", nullptr);
  EXPECT_EQ(r->drawMaterial(), nullptr);
  // With nothing to copy the result is null, so callers of material() must be ready for that.
  EXPECT_EQ(r->material(), nullptr);
}

TEST_F(RendererMaterialTest, ActiveListFollowsActivationAndEnabling) {
  auto contains = [](Renderable* r) {
    const auto& l = Renderable::Active();
    return std::find(l.begin(), l.end(), r) != l.end();
  };
  MeshRenderer* a = Add("a", nullptr);
  MeshRenderer* b = Add("b", nullptr);
  EXPECT_TRUE(contains(a));
  // There are two ways out of the list: deactivating the object and disabling the component. Both
  // are checked along with the other renderer, which must not be affected.
  a->gameObject().SetActive(false);
  EXPECT_FALSE(contains(a));
  EXPECT_TRUE(contains(b));
  a->gameObject().SetActive(true);
  b->SetEnabled(false);
  EXPECT_TRUE(contains(a));
  EXPECT_FALSE(contains(b));
  Renderable* gone = a;
  engine_.scene().Destroy(&a->gameObject());
  // The check follows a frame run after Destroy. By then the pointer serves as an address to
  // search for and must not be dereferenced.
  engine_.Frame(1.0 / 60);
  EXPECT_FALSE(contains(gone));
}

}  // namespace
}  // namespace engine
