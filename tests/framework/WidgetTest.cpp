/*
 * Drives buttons, toggles and text nodes through direct handler calls and simulated time, then
 * checks what they log, draw and play. Button listeners append to one shared log, so a test either
 * compares its order or clears it before the stretch it counts. The toggle fixture builds on the
 * button fixture and activates its object only after wiring it. Text filling is tested twice: as a
 * plain function on strings, and through a node that writes into the text component beside it.
 */
#include <limits>

#include "FrameworkFixture.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "framework/Button.hpp"
#include "framework/Text.hpp"
#include "framework/ToggleButton.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Scale.hpp"

namespace Quib::test {
namespace {

using Entities::Button;
using Entities::ToggleButton;

class WidgetTest : public FrameworkTest {
 protected:
  engine::PointerEventData data;
  // Entries read "name:event" in firing order, so two buttons with different names can be told
  // apart.
  std::vector<std::string> fired;

  Button* MakeButton(const std::string& name = "button") {
    auto* go = engine::GameObject::CreateUI(name);
    go->AddComponent<engine::Image>();
    auto* b = go->AddComponent<Button>();
    b->Create(true);
    // The name is captured by copy because the parameter may refer to a temporary that is gone
    // when the listener runs.
    b->pointerClick.AddListener([this, name] { fired.push_back(name + ":click"); });
    b->pointerDown.AddListener([this, name] { fired.push_back(name + ":down"); });
    b->pointerUp.AddListener([this, name] { fired.push_back(name + ":up"); });
    b->pointerMove.AddListener([this, name] { fired.push_back(name + ":move"); });
    return b;
  }
  engine::AudioSource* Source() {
    auto clip = std::make_shared<engine::AudioClip>("click", std::vector<int16_t>(44100, 500));
    return engine::GameObject::Create("sound")->AddComponent<engine::AudioSource>(clip);
  }
};

// While interactions are off, `active` still follows down and up but no listener runs. The same
// calls after enabling log all three events, which shows that the earlier silence came from the
// switch.
TEST_F(WidgetTest, ANonInteractableButtonStillTracksTheHold) {
  Button* b = MakeButton();
  b->SetInteractions(false);
  b->OnPointerEnter(data);
  b->OnPointerClick(data);
  b->OnPointerDown(data);
  EXPECT_TRUE(b->active);
  b->OnPointerUp(data);
  EXPECT_FALSE(b->active);
  b->OnSelectEvent();
  EXPECT_TRUE(fired.empty());
  b->EnableInteractions();
  b->OnPointerDown(data);
  b->OnPointerUp(data);
  b->OnPointerClick(data);
  EXPECT_EQ(fired, (std::vector<std::string>{"button:down", "button:up", "button:click"}));
}

TEST_F(WidgetTest, HoldingFiresMoveOncePerPhysicsStepUntilReleased) {
  Button* b = MakeButton();
  Step();
  b->OnPointerDown(data);
  // Drops the "button:down" entry, so that five steps give exactly five entries and not six.
  fired.clear();
  Step(5);
  EXPECT_EQ(fired.size(), 5u);
  b->OnPointerUp(data);
  fired.clear();
  Step(3);
  EXPECT_TRUE(fired.empty());
}

// The steps run after the object is active again and no up event was sent, so silence means the
// hold itself ended, not merely that an inactive object does nothing.
TEST_F(WidgetTest, AButtonSwitchedOffWhileHeldStopsFiringMove) {
  Button* b = MakeButton();
  Step();
  b->OnPointerDown(data);
  b->gameObject().SetActive(false);
  b->gameObject().SetActive(true);
  fired.clear();
  Step(3);
  EXPECT_TRUE(fired.empty());
}

TEST_F(WidgetTest, ThePointerReachesTheButtonThroughTheInterface) {
  engine::UiSystem::Install(engine);
  auto* canvas = engine::GameObject::CreateUI("canvas");
  canvas->AddComponent<engine::Canvas>();
  Button* b = MakeButton();
  b->transform().SetParent(&canvas->transform());
  // Large enough for the point 540, 960 used below to land on the button.
  b->GetComponents().rectTransform->SetSizeDelta({2000, 4000});
  Step();
  // Only down and up are sent; the click in the expected log comes from the interface system
  // seeing both on the same button.
  engine::UiSystem::Get().HandlePointer({engine::PointerAction::Down, {540, 960}});
  engine::UiSystem::Get().HandlePointer({engine::PointerAction::Up, {540, 960}});
  EXPECT_EQ(fired, (std::vector<std::string>{"button:down", "button:up", "button:click"}));
}

// Entries hold the target scale, then the seconds. The first button would reach 1.5 after 0.5 s,
// but the second press comes at 0.1 s. By 0.6 s it would have finished if it still ran, so an
// unchanged scale proves it was stopped.
TEST_F(WidgetTest, ScaleFeedbackReplacesAnyRunningButtonScale) {
  Button* first = MakeButton("first");
  Button* second = MakeButton("second");
  first->scale.onPointerDown = {1.5, 0.5};
  second->scale.onPointerDown = {0.8, 0.2};
  first->OnPointerDown(data);
  Run(0.1);
  const float stoppedAt = first->transform().localScale().x;
  second->OnPointerDown(data);
  Run(0.5);
  EXPECT_FLOAT_EQ(first->transform().localScale().x, stoppedAt);
  EXPECT_NEAR(second->transform().localScale().x, 0.8f, 1e-4);
}

TEST_F(WidgetTest, AZeroScaleEntryLeavesTheButtonAlone) {
  Button* b = MakeButton();
  // Here the duration comes first: 0.5 s to scale 2. Were the click to stop or replace this tween,
  // the scale would end short of 2.
  b->Sequence({Scale(b, 0.5, 2), Name(b, "tween.button.scale")});
  b->OnPointerClick(data);  // its click entry is 0
  Run(0.6);
  EXPECT_NEAR(b->transform().localScale().x, 2, 1e-4);
}

TEST_F(WidgetTest, ClickPlaysItsSoundOnlyWhileSoundIsOn) {
  Button* b = MakeButton();
  b->audio.onPointerClick = Source();
  // Flips a shared switch, so the test relies on sound being on at the start; the second call puts
  // it back on.
  Sound::ChangeState();
  b->OnPointerClick(data);
  EXPECT_FALSE(b->audio.onPointerClick->isPlaying());
  Sound::ChangeState();
  b->OnPointerClick(data);
  EXPECT_TRUE(b->audio.onPointerClick->isPlaying());
}

TEST_F(WidgetTest, ButtonSpritesDefaultToTheImagesSprite) {
  auto* go = engine::GameObject::CreateUI("b");
  // Kept inactive during setup, because the empty sprite entries are filled from the image on
  // activation, and the image's sprite must be in place by then.
  go->SetActive(false);
  auto* image = go->AddComponent<engine::Image>();
  image->sprite = engine::Sprite::Create(engine::Texture::Create(8, 8));
  auto disabled = engine::Sprite::Create(engine::Texture::Create(4, 4));
  auto* b = go->AddComponent<Button>();
  b->sprites.onDisabled = disabled;
  go->SetActive(true);
  EXPECT_EQ(b->sprites.onPointerUp, image->sprite);
  EXPECT_EQ(b->sprites.onEnabled, image->sprite);
  // Copied now, since disabling swaps the sprite on the image itself.
  const auto normal = image->sprite;
  b->DisableInteractions();
  EXPECT_EQ(image->sprite, disabled);
  b->EnableInteractions();
  EXPECT_EQ(image->sprite, normal);
}

TEST_F(WidgetTest, AButtonSharingItsObjectWithAnotherNodeLeavesTheFirstFrameToIt) {
  auto* go = engine::GameObject::CreateUI("shared");
  // Added by hand, since `MakeButton` would call `Create` on it and blur the check on
  // `states.create`.
  auto* b = go->AddComponent<Button>();
  go->AddComponent<Node>()->autocreate = true;
  Step();
  EXPECT_TRUE(go->activeSelf());
  EXPECT_FALSE(b->states.create);
}

class ToggleTest : public WidgetTest {
 protected:
  ToggleTest() {
    auto* go = engine::GameObject::CreateUI("toggle");
    go->SetActive(false);
    toggle = go->AddComponent<ToggleButton>();
    auto* iconObject = engine::GameObject::CreateUI("icon", &go->transform());
    iconImage = iconObject->AddComponent<engine::Image>();
    toggle->icon = iconObject->AddComponent<Node>();
    auto* textObject = engine::GameObject::CreateUI("label", &go->transform());
    label = textObject->AddComponent<engine::Text>();
    toggle->text = textObject->AddComponent<Node>();
    toggle->sprites = {engine::Sprite::Create(engine::Texture::Create(2, 2)),
                       engine::Sprite::Create(engine::Texture::Create(3, 3))};
    toggle->colors = {engine::Color(0, 1, 0, 1), engine::Color(0.5f, 0.5f, 0.5f, 1)};
    toggle->audios.onPointerDown = Source();
    // The press does not flip the status by itself; this listener does. A toggle without such a
    // handler would keep its look.
    toggle->pointerDown.AddListener([this] { toggle->SetStatus(!toggle->status); });
    toggle->defaultStatus = true;
    go->SetActive(true);
  }
  ToggleButton* toggle = nullptr;
  engine::Image* iconImage = nullptr;
  engine::Text* label = nullptr;
};

TEST_F(ToggleTest, StartsAtItsDefaultLook) {
  EXPECT_TRUE(toggle->status);
  EXPECT_EQ(iconImage->sprite, toggle->sprites.onOpen);
  EXPECT_EQ(label->color, toggle->colors.onOpen);
  EXPECT_TRUE(toggle->icon->states.create);
}

// The sound depends on the status after the listener has run: a press that starts at on ends at
// off and stays silent. Choosing the sound before calling the listener would reverse both results.
TEST_F(ToggleTest, PressFlipsThroughTheBoundHandlerAndOnlyTheOnStatePlays) {
  toggle->OnPointerDown(data);  // on -> off: silent
  EXPECT_FALSE(toggle->status);
  EXPECT_EQ(iconImage->sprite, toggle->sprites.onClose);
  EXPECT_EQ(label->color, toggle->colors.onClose);
  EXPECT_FALSE(toggle->audios.onPointerDown->isPlaying());
  toggle->OnPointerDown(data);  // off -> on
  EXPECT_TRUE(toggle->audios.onPointerDown->isPlaying());
}

// `name` also becomes the test's suffix, so it must be unique in the suite and made of letters and
// digits. `PrintTo` keeps failure output to that name.
struct FillCase {
  const char* name;
  const char* templ;
  std::vector<std::string> values;
  const char* shown;
  friend void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }
};

class TextFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(TextFillTest, MarkersAreReplacedInOnePassLongestNumberFirst) {
  const FillCase& c = GetParam();
  EXPECT_EQ(Entities::Text::Fill(c.templ, c.values), c.shown);
}

// "^10|^1" with ten values gives "j|a"; matching ^1 first would give "a0|a". With a single value
// ^10 does fall back to ^1 followed by a literal 0. "^1 ^2" filled with "^2" and "b" stays "^2 b",
// where a second pass would give "b b".
INSTANTIATE_TEST_SUITE_P(
    Templates, TextFillTest,
    ::testing::Values(FillCase{"TwoValues", "^1 of ^2", {"3", "10"}, "3 of 10"},
                      FillCase{"NoValues", "score ^1", {}, "score ^1"},
                      FillCase{"RepeatedMarker", "^1-^1", {"x"}, "x-x"},
                      FillCase{"TenthValue", "^10|^1",
                               {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}, "j|a"},
                      FillCase{"TenWithoutATenthValue", "^10", {"a"}, "a0"},
                      FillCase{"InsertedTextIsNotReadAgain", "^1 ^2", {"^2", "b"}, "^2 b"},
                      FillCase{"MarkerWithoutAValue", "^3 ^0 ^", {"a"}, "^3 ^0 ^"},
                      FillCase{"LeadingZero", "^01", {"a"}, "^01"}),
    [](const auto& param) { return std::string(param.param.name); });

struct NumberCase {
  const char* name;
  const char* templ;
  std::vector<int> values;
  const char* shown;
  friend void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }
};

// Uses `WithParamInterface` because `WidgetTest` already derives from the test base class;
// `TestWithParam` would bring in a second one.
class TextNumberTest : public WidgetTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(TextNumberTest, NumbersAreWrittenOutAndFilledIn) {
  const NumberCase& c = GetParam();
  auto* go = engine::GameObject::CreateUI("label");
  auto* text = go->AddComponent<engine::Text>();
  auto* node = go->AddComponent<Entities::Text>();
  node->SetText(c.templ);
  node->SetData(c.values);
  EXPECT_EQ(text->text, c.shown);
}

// The smallest int has no positive counterpart, so code that negates before writing digits would
// overflow on it.
INSTANTIATE_TEST_SUITE_P(
    Numbers, TextNumberTest,
    ::testing::Values(NumberCase{"Negative", "^1 m", {-42}, "-42 m"},
                      NumberCase{"Extremes", "^1 ^2", {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
                                 "-2147483648 2147483647"},
                      NumberCase{"MoreValuesThanUsual", "^12|^10|^1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "12|10|1"},
                      NumberCase{"NoValues", "^1 left", {}, "^1 left"}),
    [](const auto& param) { return std::string(param.param.name); });

// The place and the distances are shown again and again during a race.
TEST_F(WidgetTest, ShowingTheSameOrAShorterValueKeepsTheTextsBuffer) {
  auto* go = engine::GameObject::CreateUI("label");
  auto* text = go->AddComponent<engine::Text>();
  auto* node = go->AddComponent<Entities::Text>();
  node->SetText("distance so far: ^1 metres");
  node->SetData({123456});
  // Taken after the longest value. The text is then 30 characters, too long for the usual
  // in-object storage of short strings, so an equal address later means the allocation was really
  // reused.
  const char* buffer = text->text.data();
  node->SetData({123456});
  node->SetData({7});
  node->SetData({std::string("seven")});
  EXPECT_EQ(text->text, "distance so far: seven metres");
  EXPECT_EQ(text->text.data(), buffer);
}

TEST_F(WidgetTest, TextNodesShowOnBothTextKinds) {
  auto* go = engine::GameObject::CreateUI("label");
  auto* text = go->AddComponent<engine::Text>();
  auto* node = go->AddComponent<Entities::Text>();
  node->SetText("level ^1");
  EXPECT_EQ(text->text, "level ^1");
  node->SetData({12});
  EXPECT_EQ(text->text, "level 12");
  node->SetData({"twelve"});
  EXPECT_EQ(text->text, "level twelve");
  // The template survives filling. Had "level 12" replaced it, the later "twelve" would have found
  // no marker.
  EXPECT_EQ(node->parameter, "level ^1");
}

}  // namespace
}  // namespace Quib::test
