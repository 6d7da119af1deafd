/*
 * Checks camera effects, the culling matrix, frame capture with its preview, and two text
 * components, mostly by reading prepared values instead of pixels. Prepare fills a material and
 * tells whether the effect has anything to do, and Plan returns the list of bloom passes.
 * Components that work over time are driven by the fixture's Step and Run, or by a direct call
 * with a chosen frame length. Components that read their fields on activation are added to an
 * inactive object, filled in and then switched on.
 */
#include <glm/gtc/matrix_access.hpp>

#include "FrameworkFixture.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/Bloom.hpp"
#include "framework/Blur.hpp"
#include "framework/Capture.hpp"
#include "framework/CapturePreview.hpp"
#include "framework/ComponentFrames.hpp"
#include "framework/ComponentVersion.hpp"
#include "framework/Culling.hpp"
#include "framework/Grayscale.hpp"

namespace Quib::test {
namespace {

using Post::Bloom;

class PostEffectTest : public FrameworkTest {
 protected:
  engine::GameObject* cameraObject = engine::GameObject::Create("camera");
};

TEST_F(PostEffectTest, GrayscaleAnimatesItsIntensityAndCopiesAtZero) {
  auto* gray = cameraObject->AddComponent<Post::Grayscale>();
  ASSERT_NE(gray->material, nullptr);
  EXPECT_EQ(gray->material->shader()->name(), "Quib/PostProcessing/Grayscale");
  // False stands for nothing to apply: the intensity is still zero, so the picture is only copied.
  EXPECT_FALSE(gray->Prepare());
  gray->Animate(0.5, 1);
  // About half way through the 0.5 s animation only loose bounds are checked, so the test does not
  // depend on the exact easing curve. The next run takes the total to 0.55 s, past the end.
  Run(0.25);
  EXPECT_GT(gray->intensity, 0.1f);
  EXPECT_LT(gray->intensity, 1.0f);
  Run(0.3);
  EXPECT_FLOAT_EQ(gray->intensity, 1);
  EXPECT_TRUE(gray->Prepare());
  EXPECT_FLOAT_EQ(gray->material->GetFloat("intensity"), 1);
}

TEST_F(PostEffectTest, BlurSetsItsThreeParametersUnlessTheRadiusIsZero) {
  auto* blur = cameraObject->AddComponent<Post::Blur>();
  EXPECT_FALSE(blur->Prepare());
  // Three different values, so two parameters written to each other's names would be noticed.
  blur->horizontalStep = 2;
  blur->verticalStep = 3;
  blur->radius = 4;
  EXPECT_TRUE(blur->Prepare());
  EXPECT_FLOAT_EQ(blur->material->GetFloat("horizontalStep"), 2);
  EXPECT_FLOAT_EQ(blur->material->GetFloat("verticalStep"), 3);
  EXPECT_FLOAT_EQ(blur->material->GetFloat("radius"), 4);
}

TEST_F(PostEffectTest, BloomBlursTwiceOrFourTimes) {
  auto* bloom = cameraObject->AddComponent<Bloom>();
  EXPECT_TRUE(bloom->Plan(400, 200).empty());  // intensity 0: a plain copy
  bloom->intensity = 1;
  // Reduces a plan to its pass numbers, so a whole plan can be compared in one line.
  auto passes = [](const std::vector<Bloom::Step>& steps) {
    std::vector<int> out;
    for (const auto& s : steps) out.push_back(s.pass);
    return out;
  };
  // One blur round is two steps of pass 2; extraBlur adds a second round between the same first
  // and last passes.
  EXPECT_EQ(passes(bloom->Plan(400, 200)), (std::vector<int>{1, 2, 2, 0}));
  bloom->extraBlur = true;
  const auto steps = bloom->Plan(400, 200);
  EXPECT_EQ(passes(steps), (std::vector<int>{1, 2, 2, 2, 2, 0}));
  EXPECT_EQ(steps.front().from, Bloom::Image::Source);
  EXPECT_EQ(steps.front().to, Bloom::Image::Texture2);
  // Step 0 leaves its result in Texture2, so step 1 writes Texture1 and step 2 writes Texture2
  // again: a pass must not read the texture it draws into.
  EXPECT_EQ(steps[1].to, Bloom::Image::Texture1);
  EXPECT_EQ(steps[2].to, Bloom::Image::Texture2);
  EXPECT_EQ(steps.back().to, Bloom::Image::Destination);
}

TEST_F(PostEffectTest, BloomOffsetsFollowTheSourceSizeAndTheBlur) {
  auto* bloom = cameraObject->AddComponent<Bloom>();
  bloom->intensity = 1;
  bloom->blur = 0.5f;
  const auto steps = bloom->Plan(400, 200);
  // Offsets are fractions of the source, so one texel is 1/400 wide and 1/200 high. The first
  // step's 1.5 texels are 0.00375 across and do not depend on the blur.
  const float tx = 1.0f / 400, ty = 1.0f / 200;
  EXPECT_FLOAT_EQ(steps[0].offsetsA.x, 1.5f * tx);
  EXPECT_FLOAT_EQ(steps[0].offsetsB.y, -1.5f * ty);
  // The first blur step spreads only along x and the next only along y. Here 1.5 texels times 2
  // make 3 texels, or 0.0075.
  EXPECT_FLOAT_EQ(steps[1].offsetsA.x, 1.5f * tx * 2);  // blur 0.5 x 4
  EXPECT_FLOAT_EQ(steps[1].offsetsA.y, 0);
  EXPECT_FLOAT_EQ(steps[2].offsetsB.y, 0.5f * ty * 2);
  EXPECT_FLOAT_EQ(steps[2].offsetsB.x, 0);
  // The working textures are a quarter of the screen.
  EXPECT_EQ(bloom->renderTexture1->width(), 1080 / 4);
  EXPECT_EQ(bloom->renderTexture2->height(), 1920 / 4);
}

TEST_F(PostEffectTest, BloomParameterStaysFiniteAtAFullThreshold) {
  auto* bloom = cameraObject->AddComponent<Bloom>();
  bloom->intensity = 2;
  bloom->threshhold = 0.5f;
  // The last component fits intensity / (1 - threshhold), here 2 / 0.5 = 4. At a threshhold of 1
  // that divisor would be zero, hence the finite check below.
  EXPECT_EQ(bloom->Parameter(), engine::Vec4(0, 0, 0.5f, 4));
  bloom->threshhold = 1;
  EXPECT_TRUE(std::isfinite(bloom->Parameter().w));
  // A source of size zero would make the texel size 1 / 0, so Plan must guard that division as
  // well.
  EXPECT_TRUE(std::isfinite(bloom->Plan(0, 0)[0].offsetsA.x));
}

TEST(CullingBox, ReachesHalfItsDepthBehindAndAhead) {
  // An identity matrix puts the camera at the origin. The results are compared with 1 without
  // dividing by w, which works because an orthographic projection keeps w at 1.
  const engine::Mat4 m = Culling::Matrix(engine::Mat4(1.0f));
  // The view looks along -z: far ahead and far behind both stay inside, past half the depth not.
  EXPECT_LE(std::abs((m * engine::Vec4(0, 0, -49000, 1)).z), 1.0f);
  EXPECT_LE(std::abs((m * engine::Vec4(0, 0, 49000, 1)).z), 1.0f);
  EXPECT_GT(std::abs((m * engine::Vec4(0, 0, -60000, 1)).z), 1.0f);
}

TEST_F(PostEffectTest, CaptureKeepsARingOfTheLastFrames) {
  cameraObject->AddComponent<engine::Camera>();
  auto* capture = cameraObject->AddComponent<Capture>();
  // These fields are set before the first Step because the ring is sized then: 30 frames for 2
  // seconds give 60 textures.
  capture->frames = 30;
  capture->time = 2;
  capture->width = 16;
  capture->height = 16;
  Step();
  ASSERT_EQ(capture->size, 60);
  ASSERT_EQ(capture->textures.size(), 60u);
  const auto first = capture->GetTexture(0);
  capture->SetState(true);
  Step();
  EXPECT_EQ(capture->GetCount(), 1);
  EXPECT_EQ(capture->GetTexture(1), first);  // the newest frame is second
  // 101 frames have now been captured, but the count stops at the ring's size and older pictures
  // are overwritten.
  Step(100);
  EXPECT_EQ(capture->GetCount(), 60);
  capture->SetState(false);
  // Switching on again starts a new recording: the count returns to 0, so pictures from the last
  // one are not taken for new ones.
  capture->SetState(true);
  EXPECT_EQ(capture->GetCount(), 0);
}

TEST_F(PostEffectTest, SwapMovesTheLastTextureToTheFront) {
  auto* capture = cameraObject->AddComponent<Capture>();
  capture->size = 3;
  // The widths 1, 2 and 3 serve as identities. One swap turns the order 1, 2, 3 into 3, 1, 2.
  for (int i = 0; i < 3; ++i) capture->textures.push_back(engine::RenderTexture::Create(i + 1, 1, 0));
  capture->Swap();
  EXPECT_EQ(capture->GetTexture(0)->width(), 3);
  EXPECT_EQ(capture->GetTexture(1)->width(), 1);
  for (int i = 0; i < 5; ++i) capture->Swap();
  // Six swaps on a ring of three: the count is capped at the size. An index past the ring gives
  // null.
  EXPECT_EQ(capture->GetCount(), 3);
  EXPECT_EQ(capture->GetTexture(5), nullptr);
}

TEST_F(PostEffectTest, PreviewPlaysOldestToNewestAndLoops) {
  auto* capture = cameraObject->AddComponent<Capture>();
  Step();  // past the capture's own set-up
  capture->textures.clear();
  capture->size = 3;
  for (int i = 0; i < 3; ++i) capture->textures.push_back(engine::RenderTexture::Create(i + 1, 1, 0));
  capture->count = 3;
  auto* go = engine::GameObject::CreateUI("preview");
  // The preview shows its first picture as soon as it becomes active, so the capture has to be
  // assigned before that.
  go->SetActive(false);
  auto* image = go->AddComponent<engine::Image>();
  auto* preview = go->AddComponent<CapturePreview>();
  preview->capture = capture;
  go->SetActive(true);
  std::vector<int> shown{image->sprite->texture->width()};
  for (int i = 0; i < 4; ++i) {
    Step();
    shown.push_back(image->sprite->texture->width());
  }
  // Playback starts at the highest index, the oldest picture with width 3, and goes down to index
  // 1 with width 2. Index 0 is left out, since the newest picture sits second.
  EXPECT_EQ(shown, (std::vector<int>{3, 2, 3, 2, 3}));
}

TEST_F(PostEffectTest, FrameRateTextFirstShowsOnThe32ndFrame) {
  auto* go = engine::GameObject::CreateUI("fps");
  auto* text = go->AddComponent<engine::Text>();
  auto* frames = go->AddComponent<ComponentFrames>();
  frames->SetText("^1 fps");
  std::vector<int> updates;
  for (int frame = 1; frame <= 96; ++frame) {
    const std::string before = text->text;
    frames->Step(1.0 / 50);
    // The text stays at 50 fps after the first update, so later updates are recognised by the
    // counter going back to 0. The first frame is excluded from that test because the count may be
    // 0 there without an update.
    if (text->text != before || (frame > 1 && frames->count == 0)) updates.push_back(frame);
  }
  EXPECT_EQ(updates, (std::vector<int>{32, 64, 96}));
  EXPECT_EQ(text->text, "50 fps");
}

TEST_F(PostEffectTest, VersionTextFillsItsMarker) {
  auto* go = engine::GameObject::CreateUI("version");
  // The marker is filled on activation, so the parameter must be in place before the object is
  // switched on.
  go->SetActive(false);
  auto* text = go->AddComponent<engine::Text>();
  auto* version = go->AddComponent<ComponentVersion>();
  version->parameter = "v^1";
  go->SetActive(true);
  EXPECT_EQ(text->text, "v1.0");
}

TEST(CullingBox, CoversEverythingAroundTheCamera) {
  const engine::Mat4 m = Culling::Matrix(engine::Mat4(1.0f));
  // The second point lies on the x and y edges of the box, so the comparisons have to include 1
  // itself.
  for (const engine::Vec3& p : {engine::Vec3(0, 0, -10), engine::Vec3(50000, -50000, -45000), engine::Vec3(0, 0, 40000)}) {
    const engine::Vec4 clip = m * engine::Vec4(p, 1);
    EXPECT_LE(std::abs(clip.x), 1.0f);
    EXPECT_LE(std::abs(clip.y), 1.0f);
    EXPECT_LE(std::abs(clip.z), 1.0f) << p.z;
  }
}

}  // namespace
}  // namespace Quib::test
