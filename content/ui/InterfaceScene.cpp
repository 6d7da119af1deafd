// The screens and popups of the game scene: layout, art, texts and the editor values of each
// screen. Everything is laid out on the 1080 x 1920 virtual screen.
#include "content/ui/InterfaceScene.hpp"

#include <string>
#include <vector>

#include "content/SceneBuild.hpp"
#include "content/ui/BallList.hpp"
#include "content/ui/UiArt.hpp"
#include "content/ui/UiBuild.hpp"
#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "core/KaiChang.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "framework/Button.hpp"
#include "framework/Node_Scale.hpp"
#include "framework/Text.hpp"
#include "framework/ToggleButton.hpp"
#include "ui/Localization.hpp"
#include "ui/Achievement.hpp"
#include "ui/BannerButton.hpp"
#include "ui/Button.hpp"
#include "ui/popups/CurrencyPromotion.hpp"
#include "ui/popups/More.hpp"
#include "ui/popups/VipUi.hpp"
#include "ui/screens/RemoveAd.hpp"
#include "ui/popups/NewBall.hpp"
#include "ui/popups/Setting.hpp"
#include "ui/screens/Finish.hpp"
#include "ui/screens/Game.hpp"
#include "ui/screens/Menu.hpp"
#include "ui/screens/Msg.hpp"
#include "ui/screens/DisplayPromotionElement.hpp"
#include "ui/screens/Promotion.hpp"
#include "ui/screens/Revive.hpp"
#include "ui/screens/Store.hpp"
#include "ui/screens/Task.hpp"
#include "ui/store/CellGrid.hpp"
#include "ui/store/Element.hpp"
#include "ui/store/UIStoreCube.hpp"

namespace Quib::Application::Content {

using namespace ui;
using namespace ui::palette;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using engine::Vec3;

namespace {

// Places on a parent as fractions of its width and height, with y growing upwards. In the long
// form of Box they give first the anchor on the parent, then the pivot of the box itself. An
// offset from kTop or kTopLeft therefore needs a negative y to move down the screen.
const Vec2 kTop{0.5f, 1.0f};
const Vec2 kTopLeft{0.0f, 1.0f};
const Vec2 kTopRight{1.0f, 1.0f};
const Vec2 kBottom{0.5f, 0.0f};
const Vec2 kLeft{0.0f, 0.5f};
const Vec2 kCentre{0.5f, 0.5f};

// Numbers of the layout, each once.
constexpr int kLetterSlots = 10;       // the longest ball word has 8 letters
// Sizes both the hearts of the race interface and the level pips of the store, so the two rows
// change together. The dim and the bright list of each row get this many entries.
constexpr int kLifeSlots = 5;          // the most levels a ball has
constexpr float kProgressWidth = 560;  // leaves room for the coin counter at the top right
// Distance between letter centres. Slot j is centred at 230 + 62 * j, so ten slots run from 230 to
// 788. The tile behind a letter is 6 narrower than the pitch, which leaves a gap of 6 between
// neighbours.
constexpr float kLetterPitch = 62;
// Used for the flight, the idle clip and the pictures alike. The clip lasts 0.9 s and coin i lands
// at 0.75 + 0.02 * i, so the sixth lands at 0.85; a ninth would land at 0.91, after the clip has
// ended.
constexpr int kCoinFlyers = 6;         // coins of the coin animation
// Behind the race read-outs: dark enough for white on a pale sky, light enough to keep the road seen.
const engine::Color kHudBack{0.04f, 0.06f, 0.14f, 0.48f};

// Makes a screen-sized object under the interface root and puts the screen component S on it,
// wired to the hub. With `fades` the CanvasGroup goes on first, so the group is already there when
// S is added. The caller then fills in the fields of the S it gets back.
template <class S>
S* MakeScreen(SceneBuild& b, const std::string& name, bool fades) {
  GameObject* go = Full(b.interfaceRoot, name);
  if (fades) go->AddComponent<engine::CanvasGroup>();
  auto* s = go->AddComponent<S>();
  s->controller = b.hub;
  return s;
}

// A full-screen shade that also keeps touches from reaching the race below.
void Blocker(GameObject* screen, engine::Color color = kDim) {
  // The builders call this before they add anything else to their screen. Siblings are drawn in
  // order, so a shade made later would cover the screen's own controls and take their touches. The
  // final true makes the picture catch touches.
  Picture(Full(&screen->transform(), "Blocker"), nullptr, color, true);
}

// A button with an icon at its left and a label.
Quib::Entities::Button* IconButton(engine::Transform* parent, const std::string& name, Vec2 pos, Vec2 size,
                                   engine::Color color, UiArt::SpritePtr icon, const std::string& key,
                                   bool shown = true, bool pressScale = true) {
  GameObject* go = Box(parent, name, pos, size);
  auto* button = ButtonOn(go, color, pressScale, shown);
  // Left edge of the label, moved right when there is an icon. For a 600 x 160 button the icon is
  // 96 wide and ends at 126; the label starts there and is 600 - 126 - 30 = 444 wide. Without an
  // icon the label keeps 30 free on both sides and so stays centred.
  float textLeft = 30;
  if (icon) {
    Picture(Box(&go->transform(), "Icon", kLeft, kLeft, {30, 0}, {size.y * 0.6f, size.y * 0.6f}), icon, kWhite);
    textLeft = 30 + size.y * 0.6f;
  }
  GameObject* label = Box(&go->transform(), "Label", kLeft, kLeft, {textLeft, 0}, {size.x - textLeft - 30, size.y});
  // The type size follows the button's height: 160 gives 57, 110 gives 39. A long translation has
  // only the label's width to fit in, because the size does not depend on the text.
  LocalizedLabel(label, key, int(size.y * 0.36f), kWhite);
  return button;
}

// The coin animation of the task, result and store screens: coins pop up in the middle and
// fly to the coin counter at the top right while "aniPlay" is set.
engine::Animator* CoinAnimation(engine::Transform* parent) {
  // Builds the coins, their clips and the animator on one root object. The clips address coins by
  // child name, so the names "coin0", "coin1" and so on must be the same for the pictures, the
  // flight clip and the idle clip. The daily check-in uses this animation as well.
  GameObject* root = Full(parent, "CoinAni");
  auto clip = engine::AnimClip(0.9, false);
  // The counter built by BuildTask is 240 x 84 and sits 24 in from the top right corner, so its
  // middle is at x 936 and 66 below the top. Measured from the centre of the 1080 x 1920 screen
  // that is {396, 894}, close to this target. Move both together.
  const Vec3 target{400, 900, 0};  // the coin counter, from the screen's centre
  for (int i = 0; i < kCoinFlyers; ++i) {
    const std::string name = "coin" + std::to_string(i);
    // Spreads the coins evenly round a circle of radius 150; 6.2832 is a full turn in radians.
    // With six coins they stand 60 degrees apart: coin 0 bursts to the right, coin 3 to the left.
    const float angle = float(i) * 6.2832f / kCoinFlyers;
    const Vec3 burst{150 * std::cos(angle), 150 * std::sin(angle), 0};
    Picture(Box(&root->transform(), name, {0, 0}, {96, 96}), UiArt::Coin(), kWhite);
    // Each coin starts its flight a little after the one before it. The delay counts in full for
    // the burst and by half for the landing, so the coins close up on the way: the last one bursts
    // 0.2 s after the first but lands only 0.1 s after it.
    const double delay = 0.04 * i;
    clip.Position(name, {{0, {0, 0, 0}}, {0.2 + delay, burst}, {0.75 + delay * 0.5, target}});
    clip.Scale(name, {{0, {0, 0, 0}}, {0.2 + delay, {1.2f, 1.2f, 1}}, {0.75 + delay * 0.5, {0.5f, 0.5f, 1}},
                      {0.9, {0, 0, 0}}});
  }
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddBool("aniPlay");
  engine::AnimClip idle(0.1, true);
  // Idle holds every coin at scale zero, so nothing is seen before a flight or after it. A coin
  // left out of this loop would have no scale set by the idle state.
  for (int i = 0; i < kCoinFlyers; ++i) idle.Scale("coin" + std::to_string(i), {{0, {0, 0, 0}}});
  controller->AddState("Idle", idle);
  // The flight returns to Idle by itself when the clip ends. If "aniPlay" is still true then, the
  // transition out of Idle is met again and the coins fly once more, so whoever sets it must clear
  // it for a single flight.
  controller->AddState("CoinsAni", clip).OnEnd("Idle");
  controller->AddTransition("Idle", "CoinsAni").If("aniPlay");
  auto* animator = root->AddComponent<engine::Animator>(controller);
  // The animator sits on the object that is switched off here. The root has to be made active
  // before the coins can show; setting "aniPlay" alone is not enough.
  root->SetActive(false);
  return animator;
}

// Adds a new AudioSource on each call, so one object can carry several sounds, as a store cell
// does with "select" and "fail". Keep the returned pointer to tell them apart.
engine::AudioSource* Sound(GameObject* go, const char* clip) {
  return go->AddComponent<engine::AudioSource>(engine::ClipLibrary::Get(clip));
}

// ---------------------------------------------------------------- race interface

Screens::Game* BuildGame(SceneBuild& b) {
  auto* s = MakeScreen<Screens::Game>(b, "Game", false);
  engine::Transform* root = &s->transform();

  // The height comes from the Game screen's own constant, as it does for the life panel further
  // down. Change it there, so that the layout and the screen's code keep using the same value.
  GameObject* progress = Box(root, "Progress", kTop, kTop, {0, Screens::Game::kProgressShownY}, {kProgressWidth, 60});
  s->progress = NodeOn(progress);
  GameObject* barBack = Box(&progress->transform(), "Background", {0, 0}, {kProgressWidth, 30});
  Picture(barBack, UiArt::RoundRect(int(kProgressWidth), 30, 15), {1, 1, 1, 0.28f});
  s->progressBackground = NodeOn(barBack);
  GameObject* barFill = Box(&progress->transform(), "Foreground", {0, 0}, {kProgressWidth, 30});
  auto* fill = Picture(barFill, UiArt::RoundRect(int(kProgressWidth), 30, 15), kGreen);
  // Draws just a part of the picture, from its left edge, according to the fill amount between 0
  // and 1. The bar has the same size as its background, so at 0.5 the left 280 of 560 are green.
  // It starts empty; the marker is made afterwards so that it lies on top.
  fill->type = engine::ImageType::Filled;
  fill->fillMethod = engine::FillMethod::Horizontal;
  fill->fillOrigin = engine::FillOrigin::Left;
  fill->SetFillAmount(0);
  s->progressForeground = NodeOn(barFill);
  GameObject* marker = Box(&progress->transform(), "Marker", {0, 0}, {52, 52});
  Picture(marker, UiArt::Circle(52), kWhite);
  Picture(Box(&marker->transform(), "Dot", {0, 0}, {30, 30}), UiArt::Circle(30), kGreen);
  s->progressElement = NodeOn(marker);

  GameObject* level = Box(root, "Level", kTop, kTop, {0, -110}, {600, 90});
  // "^1" marks where the text's first value goes: with 12 the line reads "LEVEL 12". The mark has
  // to survive translation, or the number has no place to go.
  s->texts.track = TextNode(level, Loc("LEVEL ^1"), 64, kWhite);

  GameObject* place = Box(root, "Place", kTopLeft, kTopLeft, {30, -110}, {320, 130});
  s->componentPosition = NodeOn(place, false);
  // White figures vanish against the pale skies: a dark pill keeps them readable on any scenery.
  Picture(Box(&place->transform(), "Back", {4, -4}, {300, 124}), UiArt::RoundRect(300, 124, 62), kHudBack);
  // The number is right-aligned and ends at x 200, while the suffix is left-aligned and starts at
  // 205. The gap between them therefore stays the same for "1st" and "12th". The suffix is raised
  // by 20 and set smaller, like a superscript.
  s->texts.positionValue =
      TextNode(Box(&place->transform(), "Value", kLeft, kLeft, {0, 0}, {200, 130}), "^1", 110, kWhite, TextAnchor::MiddleRight);
  s->texts.positionIndex = TextNode(Box(&place->transform(), "Suffix", kLeft, kLeft, {205, 20}, {110, 70}), "th", 48,
                                    kWhite, TextAnchor::MiddleLeft);

  GameObject* words = Box(root, "Words", kTopLeft, kTopLeft, {0, 0}, {1080, 420});
  s->words = NodeOn(words);
  GameObject* ballWord = Box(&words->transform(), "BallWord", kTopLeft, kCentre, {110, -330}, {150, 150});
  s->ballWord = NodeOn(ballWord);
  // The picture of the word's ball, stacked from back to front: glow, disc, ball, star, padlock.
  // It starts in the locked state, with the ball and padlock shown and the three unlocked parts
  // hidden. Unlocking has to switch both groups, or the star and padlock show together.
  auto& lock = s->lockStatus;
  GameObject* light = Box(&ballWord->transform(), "Light", {0, 0}, {280, 280});
  Picture(light, UiArt::Glow(280), {1, 0.85f, 0.3f, 0.8f});
  lock.unlockedLight = NodeOn(light, false);
  GameObject* bg = Box(&ballWord->transform(), "UnlockedBg", {0, 0}, {150, 150});
  Picture(bg, UiArt::Circle(150), {1, 1, 1, 0.3f});
  lock.unlockedBg = NodeOn(bg, false);
  GameObject* ballPic = Box(&ballWord->transform(), "Ball", {0, 0}, {120, 120});
  // Ball 1 is the first one that has a word to collect; ball 0 is the one every player starts
  // with.
  Picture(ballPic, UiArt::BallPicture(1), kWhite);
  lock.ball = NodeOn(ballPic);
  GameObject* star = Box(&ballWord->transform(), "UnlockedFg", {48, 48}, {56, 56});
  Picture(star, UiArt::Star(), kGold);
  lock.unlockedFg = NodeOn(star, false);
  GameObject* padlock = Box(&ballWord->transform(), "LockedFg", {44, -44}, {60, 60});
  Picture(padlock, UiArt::Lock(), {0.15f, 0.17f, 0.24f, 0.95f});
  lock.lockedFg = NodeOn(padlock);
  // A dark tile behind each letter of the word, so the letters still to collect read on a pale sky.
  for (int j = 0; j < kLetterSlots; ++j) {
    // Tile j lies behind letter j: both use the same centre, and both lists are filled in slot
    // order, so one index serves for the two. The tiles are made in a loop of their own before the
    // letters, which puts them all behind the text. They start hidden, as the letters do.
    GameObject* tile = Box(&words->transform(), "LetterBack" + std::to_string(j), kTopLeft, kCentre,
                           {230 + j * kLetterPitch, -330}, {kLetterPitch - 6, 78});
    Picture(tile, UiArt::RoundRect(int(kLetterPitch) - 6, 78, 16), kHudBack);
    s->letterBacks.push_back(NodeOn(tile, false));
  }
  for (int j = 0; j < kLetterSlots; ++j) {
    GameObject* slot =
        Box(&words->transform(), "Letter" + std::to_string(j), kTopLeft, kCentre, {230 + j * kLetterPitch, -330}, {60, 80});
    s->ballLetters.push_back(TextNode(slot, "", 62, kWhite, TextAnchor::MiddleCenter, true, false));
  }
  s->letterColors = {{1, 1, 1, 0.72f}, kGold};

  GameObject* flying = Box(root, "CollectLetter", {0, 0}, {220, 220});
  s->texts.collectLetter = TextNode(flying, "", 160, kGold, TextAnchor::MiddleCenter, true, false);
  GameObject* flyTime = Box(root, "FlyTime", kTop, kTop, {0, -450}, {400, 80});
  s->texts.flyTime = TextNode(flyTime, "^1 s", 60, {0.5f, 0.9f, 1, 1}, TextAnchor::MiddleCenter, true, false);

  GameObject* life = Box(root, "LifePanel", kTopRight, kTopRight, {0, Screens::Game::kLifePanelY}, {360, 80});
  // The panel is hidden as a whole, while the hearts inside it are shown. Showing the panel
  // without touching the hearts would display all five in red.
  s->lifePanel = NodeOn(life, false);
  for (int i = 0; i < kLifeSlots; ++i) {
    // Counts back from the right edge, so heart 4 ends 30 from it and heart 0 ends at -30 - 4 * 64
    // = -286. With a width of 56, heart 0 begins at -342 and still fits the panel's 360.
    const Vec2 pos{-30 - (kLifeSlots - 1 - i) * 64.0f, 0};
    GameObject* back = Box(&life->transform(), "LvBg" + std::to_string(i), {1, 0.5f}, {1, 0.5f}, pos, {56, 56});
    Picture(back, UiArt::Heart(), {0, 0, 0, 0.35f});
    s->imgLvBg.push_back(NodeOn(back));
    // The red heart lies exactly over the dim one made just before it. Hiding imgLv[i] uncovers
    // imgLvBg[i], so a lost life leaves a dark heart instead of a hole in the row.
    GameObject* heart = Box(&life->transform(), "Lv" + std::to_string(i), {1, 0.5f}, {1, 0.5f}, pos, {56, 56});
    Picture(heart, UiArt::Heart(), kRed);
    s->imgLv.push_back(NodeOn(heart));
  }

  // This panel has the same place as the "LEVEL" line above, so the two would overlap if shown
  // together. Besides the panel, each of its four texts starts hidden too; showing the panel alone
  // leaves it empty.
  GameObject* endless = Box(root, "Endless", kTop, kTop, {0, -110}, {640, 150});
  s->endless.componentEndless = NodeOn(endless, false);
  auto text = [&](const char* name, Vec2 pos, const std::string& t, int size) {
    return TextNode(Box(&endless->transform(), name, pos, {300, 70}), t, size, kWhite, TextAnchor::MiddleCenter, true,
                    false);
  };
  s->endless.distanceTitle = text("DistanceTitle", {-160, 35}, Loc("DISTANCE"), 36);
  s->endless.distance = text("Distance", {-160, -30}, "^1 m", 60);
  s->endless.distanceBestT = text("BestTitle", {160, 35}, Loc("BEST"), 36);
  s->endless.distanceBest = text("Best", {160, -30}, "^1 m", 60);
  return s;
}

// ---------------------------------------------------------------- menu

Screens::Menu* BuildMenu(SceneBuild& b) {
  auto* s = MakeScreen<Screens::Menu>(b, "Menu", false);
  engine::Transform* root = &s->transform();
  // The opening sequence is optional: without it both pointers are null, so code that uses them
  // has to check first. When it is present, it must already be set in `b` before the menu is
  // built.
  s->kaichang = b.kaichang;
  s->kaichangAni = b.kaichang ? b.kaichang->ani : nullptr;

  // Play, Store and Setting are all children of this bar, so moving or hiding ndButtom takes the
  // whole row with it. The tutorial line and the cover hang from the screen itself and stay where
  // they are.
  GameObject* bar = Box(root, "Bottom", kBottom, kBottom, {0, 0}, {1080, 340});
  s->ndButtom = NodeOn(bar);
  Picture(Box(&bar->transform(), "Panel", kBottom, kBottom, {0, 30}, {980, 250}), UiArt::RoundRect(980, 250, 60),
          {0.05f, 0.07f, 0.14f, 0.35f});

  GameObject* play = Box(&bar->transform(), "Play", {40, -15}, {400, 170});
  s->buttons.btnPlay = ButtonOn(play, kGreen, false);
  Picture(Box(&play->transform(), "Icon", kLeft, kLeft, {50, 0}, {90, 90}), UiArt::Play(), kWhite);
  LocalizedLabel(Box(&play->transform(), "Label", kLeft, kLeft, {150, 0}, {240, 170}), "PLAY", 72, kWhite);

  GameObject* store = Box(&bar->transform(), "Store", {-330, -15}, {200, 170});
  s->buttons.btnStore = ButtonOn(store, kBlue, false);
  Picture(Box(&store->transform(), "Icon", {0, 18}, {96, 96}), UiArt::Bag(), kWhite);
  LocalizedLabel(Box(&store->transform(), "Label", {0, -52}, {190, 50}), "STORE", 34, kWhite);
  s->buttons.btnStore->pointerClick.AddListener([s] { s->OnShop(); });
  GameObject* dot = Box(&store->transform(), "RedDot", {86, 72}, {48, 48});
  Picture(dot, UiArt::Circle(48), kRed);
  s->redDot.store = NodeOn(dot, false);
  // Round and without a label: the idle animation turns the whole button.
  GameObject* setting = Box(&bar->transform(), "Setting", {350, -15}, {170, 170});
  Picture(setting, UiArt::Circle(170), kPanelLight, true);
  // Assembled by hand because the button is a plain disc rather than the rectangle ButtonOn is
  // used for. Sound and press scaling are therefore set here as well. The release goes back to
  // 1.0; otherwise the button would keep its pressed size of 0.92.
  s->buttons.btnSetting = setting->AddComponent<Quib::Entities::Button>();
  s->buttons.btnSetting->autocreate = true;
  s->buttons.btnSetting->audio.onPointerClick = Sound(setting, "click");
  s->buttons.btnSetting->scale.onPointerDown = {0.92, 0.06};
  s->buttons.btnSetting->scale.onPointerUp = {1.0, 0.1};
  Picture(Box(&setting->transform(), "Icon", {0, 0}, {110, 110}), UiArt::Gear(), kWhite);
  s->buttons.btnSetting->pointerClick.AddListener([s] { s->OnSetting(); });

  GameObject* hint = Box(root, "Tutorial", kBottom, kBottom, {0, 380}, {900, 140});
  s->tutorial = NodeOn(hint, false);
  LocalizedLabel(hint, "TAP TO PLAY", 76, kWhite);

  // Made after the bar and the tutorial line, so once it is shown its opaque colour hides both of
  // them. It has to stay behind them in this order of creation for that to work.
  GameObject* cover = Full(root, "Background");
  Picture(cover, nullptr, {0.06f, 0.08f, 0.14f, 1});
  s->background = NodeOn(cover, false);
  return s;
}

// ---------------------------------------------------------------- coin overlay

Screens::Task* BuildTask(SceneBuild& b) {
  auto* s = MakeScreen<Screens::Task>(b, "Task", false);
  engine::Transform* root = &s->transform();
  GameObject* coins = Box(root, "Coins", kTopRight, kTopRight, {-24, -24}, {240, 84});
  Picture(coins, UiArt::RoundRect(240, 84, 42), {0.05f, 0.07f, 0.14f, 0.6f});
  Picture(Box(&coins->transform(), "Icon", kLeft, kLeft, {10, 0}, {64, 64}), UiArt::Coin(), kWhite);
  auto* amount = TextNode(Box(&coins->transform(), "Amount", kLeft, kLeft, {84, 0}, {140, 84}), "^1", 48, kWhite,
                          TextAnchor::MiddleRight);
  // The amount shown belongs to the counter, which keeps a pointer to this text and can then
  // update it. The counter may be absent, in which case the text is left with its raw "^1". It
  // must exist before the interface is built, because nothing here connects it later.
  if (b.hub->counter) {
    b.hub->counter->texts.currencyGame = amount;
    // Puts the present balance in at once, so the text does not show its "^1" mark until the first
    // change of the balance.
    amount->SetData(std::vector<int>{b.hub->counter->values.currency});
  }
  s->ani = CoinAnimation(root);
  s->coinSound = Sound(&s->gameObject(), "coins");
  return s;
}

// ---------------------------------------------------------------- revive

Screens::Revive* BuildRevive(SceneBuild& b) {
  auto* s = MakeScreen<Screens::Revive>(b, "Revive", true);
  engine::Transform* root = &s->transform();
  Blocker(&s->gameObject());
  GameObject* caption = Box(root, "Caption", {0, 520}, {900, 140});
  s->texts.text = TextNode(caption, Loc("CONTINUE?"), 96, kWhite);

  GameObject* circle = Box(root, "Circle", {0, 130}, {440, 440});
  Picture(circle, UiArt::Ring(440, 36), {1, 1, 1, 0.18f}, true);
  // The button sits on the ring itself, whose picture takes touches, so the whole countdown circle
  // can be pressed in addition to the "REVIVE" button below it.
  s->imgCircle = circle->AddComponent<Quib::Entities::Button>();
  s->imgCircle->autocreate = true;
  GameObject* ring = Box(&circle->transform(), "Progress", {0, 0}, {440, 440});
  // Same size and thickness as the pale ring beneath, so the green part covers it exactly and the
  // rest of the ring stays visible as the track. The fill runs round the full circle and begins at
  // the top.
  auto* fill = Picture(ring, UiArt::Ring(440, 36), kGreen);
  fill->type = engine::ImageType::Filled;
  fill->fillMethod = engine::FillMethod::Radial360;
  fill->fillOrigin = engine::FillOrigin::Top;
  s->imgProgress = NodeOn(ring);
  s->textCountDown = TextNode(Box(&circle->transform(), "Count", {0, 0}, {300, 220}), "5", 180, kWhite);

  s->buttons.action = IconButton(root, "Revive", {0, -300}, {600, 160}, kGreen, UiArt::Video(), "REVIVE");
  GameObject* close = Box(root, "Close", {0, -500}, {460, 100});
  // A fully transparent picture: it shows nothing but takes touches, which gives the bare text an
  // area of 460 x 100 to press. Without it there would be no picture here to catch the tap.
  Picture(close, nullptr, {0, 0, 0, 0}, true);
  s->buttons.close = close->AddComponent<Quib::Entities::Button>();
  s->buttons.close->autocreate = true;
  LocalizedLabel(close, "NO THANKS", 44, {1, 1, 1, 0.75f});
  return s;
}

// ---------------------------------------------------------------- result

Screens::Finish::Ranking RankRow(engine::Transform* panel, const std::string& name, float y, const std::string& rank,
                                 engine::Color rankColor) {
  // Collects pointers to the three parts of a row that change: rank, ball and time. The medal rows
  // and the player's row are made alike, so the result screen can fill them in the same way. The
  // texts and the ball picture given here are starting values.
  Screens::Finish::Ranking row;
  GameObject* go = Box(panel, name, {0, y}, {820, 120});
  row.rank = TextNode(Box(&go->transform(), "Rank", kLeft, kLeft, {20, 0}, {120, 110}), rank, 72, rankColor);
  GameObject* ball = Box(&go->transform(), "Ball", kLeft, kCentre, {230, 0}, {100, 100});
  Picture(ball, UiArt::BallPicture(0), kWhite);
  row.ball = NodeOn(ball);
  row.time = TextNode(Box(&go->transform(), "Time", {1, 0.5f}, {1, 0.5f}, {-20, 0}, {400, 110}), "00:00:00", 56,
                      kWhite, TextAnchor::MiddleRight);
  return row;
}

// The titles are driven by one integer, "result": 2 plays "Win", 1 plays "Fail", 0 goes back to
// "Idle". Neither title state ends by itself, so a title stays at full size until the value
// returns to 0. There is no direct way from one title to the other: the value has to pass through
// 0 first.
engine::Animator* TitleAnimation(GameObject* titles) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddInt("result");
  controller->AddState("Idle", engine::AnimClip(0.1, true));
  // The title grows from nothing to 1.2 in 0.3 s and settles at 1 by 0.45 s. The path is the name
  // of a child of the titles object, so BuildFinish has to call its two titles "Win" and "Fail",
  // or the clip has nothing to scale.
  auto pop = [](const std::string& path) {
    engine::AnimClip clip(0.45, false);
    clip.Scale(path, {{0, {0, 0, 1}}, {0.3, {1.2f, 1.2f, 1}}, {0.45, {1, 1, 1}}});
    return clip;
  };
  controller->AddState("Win", pop("Win"));
  controller->AddState("Fail", pop("Fail"));
  controller->AddTransition("Idle", "Win").Equals("result", 2);
  controller->AddTransition("Idle", "Fail").Equals("result", 1);
  controller->AddTransition("Win", "Idle").Equals("result", 0);
  controller->AddTransition("Fail", "Idle").Equals("result", 0);
  return titles->AddComponent<engine::Animator>(controller);
}

// Lays the result screen out from top to bottom: title, place, ranking, coins, buttons. Much of it
// starts hidden, namely the titles, the place, the coin texts and both buttons, so that the screen
// can reveal them step by step. The ranking panel is visible as soon as the screen is.
Screens::Finish* BuildFinish(SceneBuild& b) {
  auto* s = MakeScreen<Screens::Finish>(b, "Finish", true);
  engine::Transform* root = &s->transform();
  Blocker(&s->gameObject());

  GameObject* titles = Box(root, "Titles", {0, 690}, {1000, 200});
  s->titles.resultAnim = TitleAnimation(titles);
  GameObject* win = Box(&titles->transform(), "Win", {0, 0}, {1000, 160});
  s->titles.winTitle = NodeOn(win, false);
  LocalizedLabel(win, "YOU WIN!", 120, kGold);
  GameObject* fail = Box(&titles->transform(), "Fail", {0, 0}, {1000, 160});
  s->titles.failTitle = NodeOn(fail, false);
  LocalizedLabel(fail, "FAILED", 120, kRed);
  // These three nodes have no picture and draw nothing. They are here so that the matching fields
  // of the screen point to real nodes that can be shown and hidden.
  s->titles.rank = NodeOn(Box(&titles->transform(), "Rank", {0, 0}, {10, 10}), false);
  s->titles.normal = NodeOn(Box(&titles->transform(), "Normal", {0, 0}, {10, 10}), false);
  s->titles.buttons = NodeOn(Box(&titles->transform(), "Buttons", {0, 0}, {10, 10}), false);

  GameObject* placeCaption = Box(root, "PlaceCaption", {-170, 545}, {420, 70});
  s->texts.textRankSt = TextNode(placeCaption, Loc("YOUR PLACE"), 44, {1, 1, 1, 0.8f}, TextAnchor::MiddleRight, true, false);
  s->texts.textRank = TextNode(Box(root, "Place", {150, 545}, {200, 90}), "^1", 80, kWhite, TextAnchor::MiddleLeft, true,
                               false);

  GameObject* panel = Box(root, "Ranking", {0, 210}, {900, 560});
  Picture(panel, UiArt::RoundRect(900, 560, 50), kPanel);
  const engine::Color medals[3] = {kGold, {0.78f, 0.8f, 0.86f, 1}, {0.85f, 0.55f, 0.3f, 1}};
  // Rows stand 125 apart with a height of 120: their centres are at 190, 65 and -60. The third one
  // ends at -120, where the dividing line runs, and the player's own row follows at -200. There is
  // one medal colour per row, so another row needs another colour and another place in `rankings`.
  for (int i = 0; i < 3; ++i)
    s->rankings[size_t(i)] = RankRow(&panel->transform(), "Row" + std::to_string(i), 190 - 125.0f * i,
                                     std::to_string(i + 1), medals[i]);
  Picture(Box(&panel->transform(), "Line", {0, -120}, {800, 4}), nullptr, {1, 1, 1, 0.2f});
  s->charactorRank = RankRow(&panel->transform(), "Player", -200, "-", {0.5f, 0.9f, 1, 1});

  GameObject* coins = Box(root, "Coins", {0, -170}, {700, 130});
  Picture(Box(&coins->transform(), "Icon", kLeft, kLeft, {60, 0}, {100, 100}), UiArt::Coin(), kWhite);
  s->texts.lvGet = TextNode(Box(&coins->transform(), "Amount", kLeft, kLeft, {175, 0}, {300, 130}), "0", 96, kGold,
                            TextAnchor::MiddleLeft, true, false);
  s->videoRewardMul = TextNode(Box(&coins->transform(), "Multiplier", kLeft, kLeft, {480, 0}, {200, 120}), "x^1", 84,
                               kWhite, TextAnchor::MiddleLeft, true, false);
  s->coinColor = {kGold, {0.45f, 1, 0.55f, 1}};

  s->buttons.video = IconButton(root, "Video", {0, -380}, {700, 160}, kGreen, UiArt::Video(), "MULTIPLIER +5", false);
  GameObject* home = Box(root, "Home", {0, -570}, {560, 120});
  s->buttons.home = ButtonOn(home, {1, 1, 1, 0.16f}, true, false);
  // Three captions share the same spot on one button, and all start hidden. Show one at a time, or
  // they print over each other. The button itself is hidden separately and has to be shown too.
  s->texts.nothanks = TextNode(Box(&home->transform(), "NoThanks", {0, 0}, {520, 110}), Loc("NO THANKS"), 48, kWhite,
                               TextAnchor::MiddleCenter, true, false);
  s->texts.restart = TextNode(Box(&home->transform(), "Restart", {0, 0}, {520, 110}), Loc("RESTART"), 48, kWhite,
                              TextAnchor::MiddleCenter, true, false);
  s->texts.close = TextNode(Box(&home->transform(), "Close", {0, 0}, {520, 110}), Loc("CLOSE"), 48, kWhite,
                            TextAnchor::MiddleCenter, true, false);

  s->ani = CoinAnimation(root);
  s->coinSound = Sound(&s->gameObject(), "coins");
  return s;
}

// ---------------------------------------------------------------- store

engine::Animator* StoreAnimation(GameObject* host, Screens::Store* store) {
  // The effect objects are children of the animator's host, and the clips find them by the names
  // "Upgrade" and "Unlock". Rename an object and its clip path together.
  GameObject* upgrade = Box(&host->transform(), "Upgrade", {0, 0}, {600, 600});
  Picture(upgrade, UiArt::Glow(600), {1, 0.9f, 0.4f, 0.9f});
  Picture(Box(&upgrade->transform(), "Star", {0, 0}, {300, 300}), UiArt::Star(), kGold);
  GameObject* unlock = Box(&host->transform(), "Unlock", {0, 0}, {700, 700});
  Picture(unlock, UiArt::Glow(700), {0.6f, 1, 0.7f, 0.9f});
  // Both flashes start switched off, and the clips change only scale, so the store has to activate
  // the right object through the pointers it gets below before it plays a state.
  upgrade->SetActive(false);
  unlock->SetActive(false);
  store->aniUpgradeNd = upgrade;
  store->aniUnlockNd = unlock;

  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Idle", engine::AnimClip(0.1, true));
  engine::AnimClip up(0.8, false);
  up.Scale("Upgrade", {{0, {0.2f, 0.2f, 1}}, {0.3, {1.1f, 1.1f, 1}}, {0.8, {0, 0, 1}}});
  // The clip calls the store twice: with 1 at 0.3 s, when the flash is at its largest and covers
  // the ball, and with 2 at 0.8 s, when it has shrunk to nothing. The unlock clip calls back just
  // once, at its end.
  up.Event(0.3, "UpgradeAnimCallback", 1).Event(0.8, "UpgradeAnimCallback", 2);
  engine::AnimClip un(0.8, false);
  un.Scale("Unlock", {{0, {0.2f, 0.2f, 1}}, {0.4, {1.2f, 1.2f, 1}}, {0.8, {0, 0, 1}}});
  un.Event(0.8, "UnlockAnimCallback", 0);
  // No transition leads into the two effect states and the controller has no parameters, so they
  // have to be started by these exact names. Each returns to Idle when its clip ends.
  controller->AddState("uiStore_upgrade", up).OnEnd("Idle");
  controller->AddState("uiStore_unlock", un).OnEnd("Idle");
  auto* animator = host->AddComponent<engine::Animator>(controller);
  // The name has to match the one given to the clip's events. The handler holds a plain pointer to
  // the store; the animator's host is a child of that screen, so the two belong to the same object
  // tree.
  animator->SetHandler("UpgradeAnimCallback",
                       [store](const engine::AnimEvent& e) { store->UpgradeAnimCallback(e.intParameter); });
  animator->SetHandler("UnlockAnimCallback",
                       [store](const engine::AnimEvent& e) { store->UnlockAnimCallback(e.intParameter); });
  return animator;
}

// The store's list: cells of this size, four to a row.
constexpr float kCellSize = 230;
// Leaves 20 between cells of 230. Four columns take 1000 of the list's 1060, and 28 balls fill
// seven rows, 1750 in all against 950 in view, which is why the list scrolls.
constexpr float kCellPitch = 250;
constexpr int kCellColumns = 4;
// Cubes in flight at once: about six rings of up to eighteen.
constexpr int kCubePoolPrepare = 110;

// Describes how to build one cell; the function inside runs each time a cell is made, not here. It
// keeps a copy of the hub pointer, so the hub must outlive the template. A fresh cell shows just
// the panel and the ball, with every state mark hidden until the cell is filled.
engine::Template StoreCellTemplate(Controller* hub) {
  return {"StoreCell", [hub](engine::Transform* parent) {
            GameObject* go = engine::GameObject::CreateUI("StoreCell", parent);
            // Anchored at the top middle of the list's content with the pivot in the cell's own
            // centre, so a cell's position gives its middle, measured down from the top edge.
            go->rectTransform()->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {kCellSize, kCellSize});
            const int side = int(kCellSize);
            Picture(go, UiArt::RoundRect(side, side, 40), kPanelLight, true);
            auto* cell = go->AddComponent<UI::Store::Element>();
            cell->controller = hub;
            engine::Transform* t = &go->transform();
            // Adds a hidden layer to the cell. The order of the calls is the drawing order: the
            // three backgrounds come before the ball and lie behind it, while the lock, tick,
            // touch tint, word and star come after and lie over it.
            auto node = [&](const char* name, Vec2 pos, Vec2 size, UiArt::SpritePtr sprite, engine::Color color) {
              GameObject* child = Box(t, name, pos, size);
              Picture(child, std::move(sprite), color);
              return NodeOn(child, false);
            };
            cell->selBg = node("SelBg", {0, 0}, {kCellSize, kCellSize}, UiArt::RoundRect(side, side, 40),
                               {0.22f, 0.8f, 0.42f, 0.55f});
            cell->vipBg = node("VipBg", {0, 10}, {210, 210}, UiArt::Star(), {1, 0.8f, 0.3f, 0.55f});
            cell->unlockBg = node("UnlockBg", {0, 10}, {260, 260}, UiArt::Glow(260), {1, 1, 0.7f, 1});
            GameObject* ball = Box(t, "Ball", {0, 14}, {160, 160});
            Picture(ball, UiArt::BallPicture(0), kWhite);
            cell->element = NodeOn(ball);
            // One node holds both the dark sheet and the padlock, so a single switch dims the ball
            // and shows the lock. The sheet covers the whole cell, and the word is made later so
            // that it stays readable on top.
            GameObject* lock = Box(t, "Hide", {0, 0}, {kCellSize, kCellSize});
            Picture(lock, UiArt::RoundRect(side, side, 40), {0.05f, 0.06f, 0.1f, 0.45f});
            Picture(Box(&lock->transform(), "Lock", {70, 70}, {56, 56}), UiArt::Lock(), {1, 1, 1, 0.9f});
            cell->hide = NodeOn(lock, false);
            cell->sel = node("Sel", {76, 76}, {60, 60}, UiArt::Check(), kGreen);
            // Unlike the other fields ending in "Bg", this layer lies over the ball: a pale tint
            // across the whole cell, not a backdrop.
            cell->unSelBg = node("Touched", {0, 0}, {kCellSize, kCellSize}, UiArt::RoundRect(side, side, 40),
                                 {1, 1, 1, 0.22f});
            cell->textWord =
                TextNode(Box(t, "Word", {0, -88}, {220, 44}), "", 32, kWhite, TextAnchor::MiddleCenter, true, false);
            cell->vipIcon = node("VipIcon", {-76, 76}, {50, 50}, UiArt::Star(), kGold);
            cell->audio_select = Sound(go, "select");
            cell->audio_error = Sound(go, "fail");
            return go;
          }};
}

engine::Template StoreCubeTemplate(Controller* hub) {
  return {"StoreCube", [hub](engine::Transform* parent) {
            GameObject* go = engine::GameObject::CreateUI("StoreCube", parent);
            go->rectTransform()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {56, 56});
            auto* cube = go->AddComponent<Entities::UIStoreCube>();
            cube->controller = hub;
            // Drawn bottom first: the last face stays, the top one fades first.
            const engine::Color faces[3] = {{1, 0.85f, 0.3f, 1}, {1, 0.55f, 0.35f, 1}, {0.62f, 0.38f, 0.95f, 1}};
            // Sized in advance because the loop below fills it from the back. Face 2 is made first
            // and so lies at the bottom, yet it must still be found at imgs[2]; appending would
            // reverse the list. All faces are 56 wide, so a lower one shows only once the one
            // above it fades.
            std::vector<Quib::Node*> imgs(3);
            for (int i = 2; i >= 0; --i) {
              GameObject* face = Box(&go->transform(), "Face" + std::to_string(i), {0, 0}, {56, 56});
              Picture(face, UiArt::RoundRect(56, 56, 12), faces[i]);
              imgs[size_t(i)] = NodeOn(face);
            }
            cube->imgs = imgs;
            return go;
          }};
}

// Builds the store from back to front: opaque shade, decoration, picked ball with its texts and
// buttons, list, effects. The records are set here, while the cells and cubes come from pools, so
// the list itself is still empty when this returns.
Screens::Store* BuildStore(SceneBuild& b) {
  auto* s = MakeScreen<Screens::Store>(b, "Store", false);
  engine::Transform* root = &s->transform();
  Blocker(&s->gameObject(), {0.08f, 0.1f, 0.18f, 1});
  s->references = MakeBallList();

  // Behind everything: the light, the turning ball and the cube rings round the picked ball.
  GameObject* decor = Box(root, "Decoration", {0, 615}, {700, 700});
  // The decoration, the picked ball and the effects host are three separate children of the
  // screen, all centred at {0, 615}. Move them together, or the light and the flashes no longer
  // surround the ball.
  s->bgDecorate.bgGroup = NodeOn(decor);
  GameObject* light = Box(&decor->transform(), "Light", {0, 0}, {640, 640});
  Picture(light, UiArt::Glow(640), {1, 0.85f, 0.35f, 0.45f});
  s->bgDecorate.bgLight = NodeOn(light);
  GameObject* turning = Box(&decor->transform(), "Turning", {0, 0}, {520, 520});
  Picture(turning, UiArt::Star(), {1, 1, 1, 0.08f});
  s->bgDecorate.bgBall = NodeOn(turning);
  // Six rings of eighteen cubes make 108, so preparing 110 covers the largest expected number
  // without building cubes in the middle of the effect.
  s->bgDecorate.bgCube = b.MakePool("StoreCubes", StoreCubeTemplate(b.hub), kCubePoolPrepare);

  LocalizedLabel(Box(root, "Title", kTop, kTop, {0, -110}, {600, 110}), "BALLS", 80, kWhite);
  GameObject* back = Box(root, "Back", kTopLeft, kTopLeft, {30, -90}, {130, 130});
  s->buttons.btnBack = ButtonOn(back, kPanelLight);
  Picture(Box(&back->transform(), "Icon", {0, 0}, {80, 80}), UiArt::Back(), kWhite);

  auto& sel = s->selBall;
  GameObject* ball = Box(root, "Ball", {0, 615}, {160, 160});
  Picture(ball, UiArt::BallPicture(0), kWhite);
  sel.imgBall = NodeOn(ball);
  // The box stays 160 and is drawn at 240. Code that animates this ball's scale has to come back
  // to 1.5, not to 1, to restore the size laid out here.
  Quib::SetScale(sel.imgBall, 1.5);
  sel.textWord = TextNode(Box(root, "Word", {0, 458}, {900, 80}), "", 60, kWhite);
  for (int i = 0; i < kLifeSlots; ++i) {
    // Centres the row whatever the number of slots: with five, the pips stand at -120, -60, 0, 60
    // and 120. The coloured pip is 30 wide on a disc of 42, so the disc shows as a rim and remains
    // when the pip is hidden.
    const Vec2 pos{(i - (kLifeSlots - 1) / 2.0f) * 60, 395};
    GameObject* pipBack = Box(root, "PipBg" + std::to_string(i), pos, {42, 42});
    Picture(pipBack, UiArt::Circle(42), {1, 1, 1, 0.2f});
    sel.imgLvBg.push_back(NodeOn(pipBack));
    GameObject* pip = Box(root, "Pip" + std::to_string(i), pos, {30, 30});
    Picture(pip, UiArt::Circle(30), kWhite);
    sel.imgLv.push_back(NodeOn(pip));
  }
  sel.textAttrName = TextNode(Box(root, "AttrName", {-20, 340}, {440, 60}), Loc("ATTR"), 38, {1, 1, 1, 0.7f},
                              TextAnchor::MiddleRight);
  sel.textAttrNum = TextNode(Box(root, "AttrValue", {20, 340}, {520, 60}), "", 38, kWhite, TextAnchor::MiddleLeft);
  // Turns the two positions into inner edges: the name ends at -20 and the value starts at 20,
  // whatever their widths. With a centred pivot the boxes, 440 and 520 wide, would lie over each
  // other round the middle of the screen.
  sel.textAttrNum->gameObject().rectTransform()->pivot = {0, 0.5f};
  sel.textAttrName->gameObject().rectTransform()->pivot = {1, 0.5f};

  // Use, Try and Collect are three buttons in one place, all hidden at first, and the two upgrade
  // buttons share the place to their right in the same way. At most one of each group may be
  // shown. The left group ends at -10 and the right one begins at 10.
  const Vec2 actionAt{-255, 235}, actionSize{490, 120};
  s->buttons.btnUse = IconButton(root, "Use", actionAt, actionSize, kGreen, UiArt::Star(), "USE", false);
  s->buttons.btnTry = IconButton(root, "Try", actionAt, actionSize, kBlue, UiArt::Video(), "TRY", false);
  s->buttons.btnCollect =
      IconButton(root, "Collect", actionAt, actionSize, kPurple, UiArt::Video(), "COLLECT A LETTER", false);

  // Takes the two text fields by reference to the pointers, so the same code can fill in the texts
  // of the active and of the disabled button. Both must be kept up to date by whoever shows them,
  // as each button has its own level and price.
  auto upgradeButton = [&](const std::string& name, engine::Color color, Quib::Entities::Text*& lv,
                           Quib::Entities::Text*& price) {
    GameObject* go = Box(root, name, {255, 235}, {490, 120});
    auto* button = ButtonOn(go, color, true, false);
    lv = TextNode(Box(&go->transform(), "Level", kLeft, kLeft, {24, 0}, {280, 120}), "", 38, kWhite,
                  TextAnchor::MiddleLeft);
    Picture(Box(&go->transform(), "Coin", kLeft, kLeft, {310, 0}, {56, 56}), UiArt::Coin(), kWhite);
    price = TextNode(Box(&go->transform(), "Price", kLeft, kLeft, {372, 0}, {100, 120}), "", 42, kWhite,
                     TextAnchor::MiddleLeft);
    return button;
  };
  s->buttons.btnUpdate = upgradeButton("Upgrade", kGold, sel.textLv, sel.textUpdatePrice);
  s->buttons.btnDisUpdate = upgradeButton("UpgradeDisabled", kGray, sel.textDisLv, sel.textDisUpdatePrice);

  s->buttons.btnFreeCoin = IconButton(root, "FreeCoins", {0, 100}, {500, 110}, kOrange, UiArt::Coin(), "FREE COINS",
                                      true, false);
  // A transparent button of 10 x 10 that starts hidden: the store has a field for it, and this
  // gives the field a real button without showing anything.
  GameObject* vip = Box(root, "Vip", {0, 100}, {10, 10});
  s->buttons.btnVip = ButtonOn(vip, {0, 0, 0, 0}, false, false);

  // The scrolling list of cells under the panel.
  GameObject* view = Box(root, "List", kBottom, kBottom, {0, 20}, {1060, 950});
  // The picture takes touches, so a drag that begins between two cells still lands on the list. It
  // is also the shape the Mask on the same object cuts the cells to.
  Picture(view, UiArt::RoundRect(1060, 950, 40), {1, 1, 1, 0.05f}, true);
  view->AddComponent<engine::Mask>();
  s->scroll = view->AddComponent<engine::ScrollRect>();
  // Starts one row high. The anchor and pivot are at the top edge, so when the height is set for
  // more rows the content extends downwards and the first row stays in place.
  GameObject* content = Box(&view->transform(), "Content", kTop, kTop, {0, 0}, {1060, kCellPitch});
  auto* grid = content->AddComponent<UI::Store::CellGrid>();
  grid->columns = kCellColumns;
  grid->pitch = {kCellPitch, kCellPitch};
  s->scroll->content = content->rectTransform();
  s->scroll->viewport = view->rectTransform();
  // In this screen `background` is the scrolled content that carries the cells, not the shade
  // behind the screen.
  s->background = NodeOn(content);
  s->elements = b.MakePool("StoreCells", StoreCellTemplate(b.hub));

  // The host is only a point to centre the flashes on, so its size does not matter. It is made
  // after the list and the picked ball because the flashes have to be drawn over them.
  GameObject* animHost = Box(root, "StoreAnim", {0, 615}, {10, 10});
  s->storeAnim = StoreAnimation(animHost, s);
  s->ani = CoinAnimation(root);
  s->coinSound = Sound(&s->gameObject(), "coins");
  return s;
}

// ---------------------------------------------------------------- daily check-in

Screens::Promotion* BuildPromotion(SceneBuild& b) {
  auto* s = MakeScreen<Screens::Promotion>(b, "Promotion", false);
  engine::Transform* root = &s->transform();
  Blocker(&s->gameObject());
  GameObject* panel = Box(root, "Panel", {0, 40}, {980, 1420});
  Picture(panel, UiArt::RoundRect(980, 1420, 60), kPanel);
  s->background = NodeOn(panel);
  engine::Transform* pt = &panel->transform();
  LocalizedLabel(Box(pt, "Title", {0, 610}, {900, 120}), "DAILY REWARD", 84, kGold);

  // The cells are the only children of "Days", in day order: a cell's day is its place.
  GameObject* days = Box(pt, "Days", {0, 300}, {940, 540});
  constexpr Vec2 kCell{210, 250};
  // Four days above and three below, the lower row shifted by half a step to stay centred. Cells
  // of 210 x 250 at steps of 230 and 270 leave 20 between them both ways. The table is indexed by
  // day, so it needs a place for each of the kDays cells.
  const Vec2 places[Screens::Promotion::kDays] = {{-345, 135}, {-115, 135}, {115, 135}, {345, 135},
                                                  {-230, -135}, {0, -135}, {230, -135}};
  for (int i = 0; i < Screens::Promotion::kDays; ++i) {
    GameObject* go = Box(&days->transform(), "Day" + std::to_string(i + 1), places[i], kCell);
    Picture(go, UiArt::RoundRect(int(kCell.x), int(kCell.y), 36), kPanelLight, true);
    auto* cell = go->AddComponent<Misc::DisplayPromotionElement>();
    cell->controller = b.hub;
    cell->audio.onPointerClick = Sound(go, "click");
    engine::Transform* ct = &go->transform();
    // Made before the caption, coin and amount, so the golden mark of the current day lies behind
    // them.
    GameObject* today = Box(ct, "Current", {0, 0}, kCell);
    Picture(today, UiArt::RoundRect(int(kCell.x), int(kCell.y), 36), {1, 0.78f, 0.18f, 0.45f});
    cell->current = NodeOn(today, false);
    Label(Box(ct, "Day", {0, 88}, {190, 56}),
          Quib::Entities::Text::Fill(Loc("DAY ^1"), {std::to_string(i + 1)}), 36, kWhite);
    Picture(Box(ct, "Coin", {0, 10}, {84, 84}), UiArt::Coin(), kWhite);
    cell->textReward.push_back(TextNode(Box(ct, "Amount", {0, -78}, {190, 60}), "", 44, kGold));
    // This sheet and the "Signed" one below come after the coin and the amount, so they darken the
    // whole cell including its contents. Both start hidden, as does the mark of the current day;
    // the state of a cell is chosen when the screen is filled.
    GameObject* later = Box(ct, "Later", {0, 0}, kCell);
    Picture(later, UiArt::RoundRect(int(kCell.x), int(kCell.y), 36), {0, 0, 0, 0.35f});
    cell->unSinged = NodeOn(later, false);
    GameObject* done = Box(ct, "Signed", {0, 0}, kCell);
    Picture(done, UiArt::RoundRect(int(kCell.x), int(kCell.y), 36), {0, 0, 0, 0.45f});
    Picture(Box(&done->transform(), "Check", {0, 10}, {110, 110}), UiArt::Check(), kGreen);
    cell->signed_ = NodeOn(done, false);
    s->elements.push_back(cell);
  }

  GameObject* picture = Box(pt, "Today", {0, -110}, {256, 256});
  Picture(picture, UiArt::CoinPile(1), kWhite);
  s->imgDay = NodeOn(picture);
  // Index 0 holds the picture of day 1, so day d is found at spDays[d - 1]. The loop uses the same
  // kDays as the cells, which keeps one picture for each of them.
  for (int i = 0; i < Screens::Promotion::kDays; ++i) s->spDays.push_back(UiArt::CoinPile(i + 1));
  s->textReward = TextNode(Box(pt, "Reward", {0, -290}, {600, 110}), "", 96, kGold);

  GameObject* get = Box(pt, "Get", {0, -450}, {520, 130});
  s->buttons.btnGet = ButtonOn(get, kBlue);
  LocalizedLabel(get, "CLAIM", 52, kWhite);
  s->buttons.btnVideo = IconButton(pt, "Video", {0, -610}, {640, 140}, kGreen, UiArt::Video(), "CLAIM x5");
  s->ani = CoinAnimation(root);
  return s;
}

// ---------------------------------------------------------------- settings

// A row with an icon, a label and an on/off switch; the whole row reacts to a press.
Quib::Entities::ToggleButton* SwitchRow(engine::Transform* parent, const std::string& name, float y,
                                         UiArt::SpritePtr icon, const std::string& key) {
  // Makes one row of the settings. The component sits on the row's own panel, which takes touches,
  // so a tap on the label works as well as one on the switch. The switch at the right is a picture
  // the toggle can change.
  GameObject* row = Box(parent, name, {0, y}, {760, 150});
  Picture(row, UiArt::RoundRect(760, 150, 40), kPanelLight, true);
  auto* toggle = row->AddComponent<Quib::Entities::ToggleButton>();
  toggle->autocreate = true;
  toggle->defaultStatus = true;
  Picture(Box(&row->transform(), "Icon", kLeft, kLeft, {36, 0}, {90, 90}), icon, kWhite);
  GameObject* label = Box(&row->transform(), "Label", kLeft, kLeft, {150, 0}, {380, 150});
  Label(label, Loc(key), 52, kWhite, TextAnchor::MiddleLeft);
  // Keeps the key with the label, so its text can be looked up again in another language; the line
  // above only sets the text for the present one.
  label->AddComponent<LocalizationText>()->key = key;
  toggle->text = NodeOn(label);
  GameObject* knob = Box(&row->transform(), "Switch", {1, 0.5f}, {1, 0.5f}, {-36, 0}, {150, 80});
  Picture(knob, UiArt::Switch(true), kWhite);
  toggle->icon = NodeOn(knob);
  // On comes first and off second, in both the pictures and the colours. The same order must hold
  // in the two lists, or a row that is off would look lit. The picture set above is the one for
  // on, in keeping with the default status.
  toggle->sprites = {UiArt::Switch(true), UiArt::Switch(false)};
  toggle->colors = {kWhite, {1, 1, 1, 0.45f}};
  toggle->audios.onPointerDown = Sound(row, "click");
  return toggle;
}

Popups::Setting* BuildSetting(SceneBuild& b) {
  GameObject* go = Full(b.interfaceRoot, "Setting");
  auto* p = go->AddComponent<Popups::Setting>();
  p->controller = b.hub;
  engine::Transform* root = &go->transform();
  Blocker(go);
  GameObject* panel = Box(root, "Panel", {0, 0}, {880, 1180});
  Picture(panel, UiArt::RoundRect(880, 1180, 60), kPanel);
  engine::Transform* pt = &panel->transform();
  LocalizedLabel(Box(pt, "Title", {0, 480}, {800, 120}), "SETTINGS", 84, kWhite);
  // The three switches stand 175 apart with rows 150 high, so 25 stays free between them. A
  // further row would need the two buttons at -245 moved down.
  p->buttons.btnSound = SwitchRow(pt, "Sound", 300, UiArt::Speaker(true), "SOUND");
  p->buttons.btnMusic = SwitchRow(pt, "Music", 125, UiArt::Note(true), "MUSIC");
  p->buttons.btnVibrator = SwitchRow(pt, "Vibration", -50, UiArt::Vibrate(true), "VIBRATION");
  p->buttons.btnRate = IconButton(pt, "Rate", {-195, -245}, {370, 130}, kGold, UiArt::Star(), "RATE US");
  p->buttons.btnFacebook =
      IconButton(pt, "Community", {195, -245}, {370, 130}, kBlue, UiArt::Heart(), "COMMUNITY");
  p->buttons.btnClose = IconButton(pt, "Close", {0, -440}, {460, 130}, kGreen, nullptr, "CLOSE");
  return p;
}

// ---------------------------------------------------------------- panels nothing opens
// The options popup, the VIP and remove-ads panels and the achievement tracker are in the scene
// with their handlers bound, but no control of the game opens them.

UI::Button* IconOnlyButton(engine::Transform* parent, const std::string& name, Vec2 pos, UiArt::SpritePtr icon) {
  // A round button whose icon is a node of its own, so the picture can be changed while the disc
  // stays. The disc takes the touches; the icon only draws.
  GameObject* go = Box(parent, name, pos, {170, 170});
  Picture(go, UiArt::Circle(170), kPanelLight, true);
  auto* button = go->AddComponent<UI::Button>();
  button->autocreate = true;
  button->audio.onPointerClick = Sound(go, "click");
  GameObject* icon_ = Box(&go->transform(), "Icon", {0, 0}, {110, 110});
  Picture(icon_, std::move(icon), kWhite);
  button->icon = NodeOn(icon_);
  return button;
}

// Adds the handler to those already there and does not replace them, so binding twice would run it
// twice. The handlers bound below hold a plain pointer to their popup or screen; the buttons are
// its children, so both are part of one object tree.
void Bind(Quib::Entities::Button* button, std::function<void()> fn) { button->pointerClick.AddListener(std::move(fn)); }

Popups::More* BuildMore(SceneBuild& b) {
  GameObject* go = Full(b.interfaceRoot, "More");
  auto* p = go->AddComponent<Popups::More>();
  p->controller = b.hub;
  engine::Transform* root = &go->transform();
  Blocker(go);
  GameObject* panel = Box(root, "Panel", {0, 0}, {880, 900});
  Picture(panel, UiArt::RoundRect(880, 900, 60), kPanel);
  engine::Transform* pt = &panel->transform();
  LocalizedLabel(Box(pt, "Title", {0, 340}, {800, 110}), "OPTIONS", 80, kWhite);
  // Pairs in the order sound, music, vibration, each with on before off. The "on" pictures are
  // therefore at 0, 2 and 4 and the "off" ones at 1, 3 and 5; keep this order when adding a pair.
  p->sprites = {UiArt::Speaker(true), UiArt::Speaker(false), UiArt::Note(true),
                UiArt::Note(false),   UiArt::Vibrate(true), UiArt::Vibrate(false)};
  p->buttons.sound = IconOnlyButton(pt, "Sound", {-240, 140}, UiArt::Speaker(true));
  p->buttons.music = IconOnlyButton(pt, "Music", {0, 140}, UiArt::Note(true));
  p->buttons.vibration = IconOnlyButton(pt, "Vibration", {240, 140}, UiArt::Vibrate(true));
  Bind(p->buttons.sound, [p] { p->OnSound(); });
  Bind(p->buttons.music, [p] { p->OnMusic(); });
  Bind(p->buttons.vibration, [p] { p->OnVibration(); });
  Bind(IconButton(pt, "Services", {0, -50}, {600, 120}, kBlue, UiArt::Star(), "LEADERBOARD"), [p] { p->OnServices(); });
  Bind(IconButton(pt, "Community", {-160, -200}, {290, 110}, kPurple, UiArt::Heart(), "COMMUNITY"),
       [p] { p->OnFacebook(); });
  Bind(IconButton(pt, "News", {160, -200}, {290, 110}, kPurple, UiArt::Play(), "NEWS"), [p] { p->OnTwitter(); });
  Bind(IconButton(pt, "Close", {0, -350}, {420, 110}, kGreen, nullptr, "CLOSE"), [p] { p->OnClose(); });
  return p;
}

// A sub-panel of the VIP popup: a titled text over the popup, closed by its button.
GameObject* VipSheet(engine::Transform* parent, const std::string& name, const std::string& key,
                     std::function<void()> close) {
  // Covers the whole popup and takes touches, so the busy panel behind it cannot be pressed while
  // a sheet is open. The sheets are made after that panel, which puts them on top. They start
  // switched off as whole objects, close button included.
  GameObject* sheet = Full(parent, name);
  Picture(sheet, nullptr, {0.06f, 0.08f, 0.14f, 0.97f}, true);
  LocalizedLabel(Box(&sheet->transform(), "Title", {0, 700}, {900, 110}), key, 72, kWhite);
  GameObject* text = Box(&sheet->transform(), "Text", {0, 100}, {880, 1000});
  Label(text, Loc("This build sells nothing and collects no payment details."), 40, {1, 1, 1, 0.8f},
        TextAnchor::UpperCenter, false)
      ->wrap = true;
  Bind(IconButton(&sheet->transform(), "Close", {0, -700}, {420, 110}, kGreen, nullptr, "CLOSE"), std::move(close));
  sheet->SetActive(false);
  return sheet;
}

Popups::VipUi* BuildVip(SceneBuild& b) {
  GameObject* go = Full(b.interfaceRoot, "Vip");
  go->AddComponent<engine::CanvasGroup>();  // the entrance fades the whole popup
  auto* p = go->AddComponent<Popups::VipUi>();
  p->controller = b.hub;
  engine::Transform* root = &go->transform();
  Blocker(go);
  GameObject* panel = Box(root, "Panel", {0, 0}, {900, 1300});
  Picture(panel, UiArt::RoundRect(900, 1300, 60), kPanel);
  engine::Transform* pt = &panel->transform();
  // The title in the two scripts the popup switches between.
  GameObject* en = Box(pt, "TextsEn", {0, 520}, {800, 120});
  // A plain label without a key, so its text stays as written. The second title below lies in the
  // same place but carries a key and follows the language; only one of them should be active at a
  // time.
  Label(en, "VIP", 96, kGold);
  p->tsEn = en;
  GameObject* cn = Box(pt, "TextsCn", {0, 520}, {800, 120});
  Label(cn, "VIP", 96, kGold);
  cn->AddComponent<LocalizationText>()->key = "VIP";
  p->tsCn = cn;
  // The first part of each pair serves three times: as the object's name, as the key of its label
  // and so as the visible text before translation. The buttons stand 170 apart, at 300, 130 and
  // -40.
  const std::pair<const char*, std::function<void()>> offers[3] = {
      {"WEEKLY", [p] { p->OnBuyWeek(); }}, {"MONTHLY", [p] { p->OnBuyMonth(); }}, {"YEARLY", [p] { p->OnBuyYear(); }}};
  for (int i = 0; i < 3; ++i) {
    auto* button = IconButton(pt, offers[i].first, {0, 300 - 170.0f * i}, {640, 140}, kGold, UiArt::Star(),
                              offers[i].first);
    Bind(button, offers[i].second);
  }
  Bind(IconButton(pt, "Restore", {0, -220}, {480, 110}, kPanelLight, nullptr, "RESTORE"), [p] { p->OnRestoreWeek(); });
  Bind(IconButton(pt, "Terms", {-280, -370}, {250, 90}, kPanelLight, nullptr, "TERMS"), [p] { p->ShowTerms(); });
  Bind(IconButton(pt, "Privacy", {0, -370}, {250, 90}, kPanelLight, nullptr, "PRIVACY"), [p] { p->ShowPrivacy(); });
  Bind(IconButton(pt, "Service", {280, -370}, {250, 90}, kPanelLight, nullptr, "SERVICE"), [p] { p->ShowService(); });
  Bind(IconButton(pt, "Close", {0, -530}, {420, 110}, kGreen, nullptr, "CLOSE"), [p] { p->OnClose(); });
  // Four sheets but three closing handlers: both versions of the terms call CloseTerms, so that
  // handler has to deal with whichever of the two is open.
  p->objTerms = VipSheet(root, "Terms", "TERMS", [p] { p->CloseTerms(); });
  p->objTermsCn = VipSheet(root, "TermsCn", "TERMS", [p] { p->CloseTerms(); });
  p->objPrivacy = VipSheet(root, "Privacy", "PRIVACY", [p] { p->ClosePrivacy(); });
  p->objService = VipSheet(root, "Service", "SERVICE", [p] { p->CloseService(); });
  return p;
}

Screens::RemoveAd* BuildRemoveAd(SceneBuild& b) {
  auto* s = MakeScreen<Screens::RemoveAd>(b, "RemoveAd", false);
  engine::Transform* root = &s->transform();
  Blocker(&s->gameObject());
  GameObject* panel = Box(root, "Panel", {0, 0}, {880, 800});
  Picture(panel, UiArt::RoundRect(880, 800, 60), kPanel);
  engine::Transform* pt = &panel->transform();
  LocalizedLabel(Box(pt, "Title", {0, 280}, {800, 110}), "REMOVE ADS", 80, kWhite);
  Bind(IconButton(pt, "Remove", {0, 80}, {600, 140}, kGold, UiArt::Star(), "REMOVE ADS"), [s] { s->OnRemoveAd(); });
  Bind(IconButton(pt, "Restore", {0, -90}, {480, 110}, kPanelLight, nullptr, "RESTORE"), [s] { s->OnRestore(); });
  Bind(IconButton(pt, "Close", {0, -260}, {420, 110}, kGreen, nullptr, "CLOSE"), [s] { s->OnClose(); });
  return s;
}

// A progress bar with a place for a name above it, switched off as a whole at the end. Here
// `progress` is the picture itself and not a node, so the fill amount can be set on it directly.
void BuildAchievement(SceneBuild& b) {
  GameObject* go = Box(b.interfaceRoot, "Achievement", kTop, kTop, {0, -300}, {600, 40});
  auto* a = go->AddComponent<Achievement>();
  a->controller = b.hub;
  GameObject* bar = Box(&go->transform(), "Progress", {0, 0}, {600, 40});
  a->progress = Picture(bar, UiArt::RoundRect(600, 40, 20), kGreen);
  a->progress->type = engine::ImageType::Filled;
  a->progress->fillMethod = engine::FillMethod::Horizontal;
  a->achievementName = NodeOn(Box(&go->transform(), "Name", {0, 50}, {600, 50}), false);
  a->coinSound = Sound(go, "coins");
  go->SetActive(false);
}

// The banner for other games, in the menu under the coin counter.
void BuildBanner(Screens::Menu* menu) {
  // Hangs from the menu rather than from the interface root, so it appears and disappears with the
  // menu. Its right edge is 24 in, in line with the coin counter, which ends 108 below the top;
  // the banner starts at 210.
  GameObject* go = Box(&menu->transform(), "MoreGames", kTopRight, kTopRight, {-24, -210}, {340, 176});
  Picture(go, UiArt::RoundRect(340, 176, 40), {0.05f, 0.07f, 0.14f, 0.55f}, true);
  auto* banner = go->AddComponent<BannerButton>();
  banner->autocreate = true;
  banner->audio.onPointerClick = Sound(go, "click");
  for (int i = 0; i < 4; ++i) banner->icons.push_back(UiArt::GameIcon(i));
  // Makes a picture for one of two layers that lie exactly over each other, so one icon can give
  // way to the next. The back layer has to be made first. Both start with icon 0, the first entry
  // of `icons`.
  auto icon = [&](const char* name) {
    GameObject* child = Box(&go->transform(), name, {-90, 0}, {160, 160});
    Picture(child, UiArt::GameIcon(0), kWhite);
    return NodeOn(child);
  };
  banner->nodeIconBg = icon("IconBg");
  banner->nodeIconFg = icon("IconFg");
  GameObject* label = Box(&go->transform(), "Label", {80, 0}, {150, 150});
  Label(label, Loc("MORE GAMES"), 34, kWhite)->wrap = true;
  label->AddComponent<LocalizationText>()->key = "MORE GAMES";
}

// ---------------------------------------------------------------- popups and small screens

Popups::NewBall* BuildNewBall(SceneBuild& b) {
  // This popup announces a newly won ball. The name and the picture set here are starting values,
  // to be replaced for the ball in question; ball 1 is used because ball 0 belongs to the player
  // from the start.
  GameObject* go = Full(b.interfaceRoot, "NewBall");
  auto* p = go->AddComponent<Popups::NewBall>();
  p->controller = b.hub;
  engine::Transform* root = &go->transform();
  Blocker(go);
  GameObject* panel = Box(root, "Panel", {0, 0}, {880, 1000});
  Picture(panel, UiArt::RoundRect(880, 1000, 60), kPanel);
  p->background = NodeOn(panel);
  engine::Transform* pt = &panel->transform();
  p->textAttr = TextNode(Box(pt, "Title", {0, 380}, {800, 120}), Loc("NEW BALL!"), 88, kGold);
  Picture(Box(pt, "Light", {0, 110}, {520, 520}), UiArt::Glow(520), {1, 0.85f, 0.35f, 0.6f});
  GameObject* ball = Box(pt, "Ball", {0, 110}, {160, 160});
  Picture(ball, UiArt::BallPicture(1), kWhite);
  p->imgBall = NodeOn(ball);
  // The box of 160 is drawn at 320. As in the store, an animation of this node has to end at the
  // scale set here to keep the layout's size.
  Quib::SetScale(p->imgBall, 2.0);
  p->textWord = TextNode(Box(pt, "Word", {0, -150}, {800, 110}), "", 76, kWhite);
  p->buttons.btnUse = IconButton(pt, "Use", {0, -300}, {560, 140}, kGreen, UiArt::Star(), "USE", false);
  GameObject* close = Box(pt, "Close", {0, -430}, {400, 90});
  // Invisible, but it takes touches, so the text has an area of 400 x 90 that can be pressed.
  Picture(close, nullptr, {0, 0, 0, 0}, true);
  p->buttons.btnClose = close->AddComponent<Quib::Entities::Button>();
  p->buttons.btnClose->autocreate = true;
  LocalizedLabel(close, "CLOSE", 44, {1, 1, 1, 0.75f});
  // This button and the next are hidden and transparent. They give two fields of the popup a real
  // button to point to, while the player sees just "USE" and "CLOSE".
  p->buttons.btnVideo = ButtonOn(Box(pt, "Video", {0, -600}, {10, 10}), {0, 0, 0, 0}, false, false);
  p->buttons.btnNothanks = ButtonOn(Box(pt, "NoThanks", {0, -600}, {10, 10}), {0, 0, 0, 0}, false, false);
  p->audio.action = Sound(go, "fanfare");
  return p;
}

// Stacks its parts from back to front: white backdrop, glow, rays, coin, amount. The numbers of
// the two decoration fields run against that order, as decoration2 is the glow and lies behind
// decoration1. The backdrop takes touches, so nothing below can be pressed.
Popups::CurrencyPromotion* BuildCurrencyPromotion(SceneBuild& b) {
  GameObject* go = Full(b.interfaceRoot, "CurrencyPromotion");
  auto* p = go->AddComponent<Popups::CurrencyPromotion>();
  p->controller = b.hub;
  engine::Transform* root = &go->transform();
  GameObject* backdrop = Full(root, "Background");
  Picture(backdrop, nullptr, kWhite, true);
  p->background = NodeOn(backdrop);
  GameObject* glow = Box(root, "Glow", {0, 80}, {900, 900});
  Picture(glow, UiArt::Glow(900), {1, 0.85f, 0.3f, 1});
  p->decoration2 = NodeOn(glow);
  GameObject* rays = Box(root, "Rays", {0, 80}, {760, 760});
  Picture(rays, UiArt::Star(), kWhite);
  p->decoration1 = NodeOn(rays);
  GameObject* coin = Box(root, "Coin", {0, 80}, {320, 320});
  Picture(coin, UiArt::Coin(), kWhite);
  p->currency = NodeOn(coin);
  p->text = TextNode(Box(root, "Amount", {0, -220}, {800, 150}), "+^1", 120, kGold);
  p->audio.action = Sound(go, "coins");
  return p;
}

Screens::Msg* BuildMsg(SceneBuild& b) {
  auto* s = MakeScreen<Screens::Msg>(b, "Msg", false);
  engine::Transform* root = &s->transform();
  Blocker(&s->gameObject(), {0.03f, 0.05f, 0.1f, 0.5f});
  GameObject* panel = Box(root, "Panel", {0, 0}, {880, 460});
  Picture(panel, UiArt::RoundRect(880, 460, 50), kPanel);
  s->imgBg = NodeOn(panel);
  GameObject* text = Box(&panel->transform(), "Text", {0, 70}, {780, 240});
  // Made with Label first because the wrapping is set on the label it returns; the Text component
  // then goes on the same object. Without wrapping, a long message would run past the panel
  // instead of breaking at a width of 780.
  auto* label = Label(text, "", 48, kWhite, TextAnchor::MiddleCenter, false);
  label->wrap = true;
  s->txtMsg = text->AddComponent<Quib::Entities::Text>();
  s->txtMsg->autocreate = true;
  GameObject* ok = Box(&panel->transform(), "Ok", {0, -140}, {320, 110});
  s->btnClose = ButtonOn(ok, kBlue);
  LocalizedLabel(ok, "OK", 48, kWhite);
  return s;
}

}  // namespace

// Gives the root rectangle the design size and stretches the canvas root over it. If the transform
// is not a RectTransform, or is null, the cast gives null and just the root rectangle is set.
void FitToScreen(engine::Transform* canvasRoot) {
  engine::RectTransform::SetRootRect({0, 0, engine::Canvas::kDesignWidth, engine::Canvas::kDesignHeight});
  if (auto* rt = dynamic_cast<engine::RectTransform*>(canvasRoot)) rt->Stretch();
}

// Builds the whole interface and hands the screens to the hub. The interface root and the hub must
// exist beforehand; the hub's counter and the opening sequence are optional, but are picked up
// only if they are set by now. Call it once per scene, since each call adds another full set of
// screens.
void BuildInterface(SceneBuild& b) {
  // The canvas takes the screen's size only when it wakes, after the build; laid out against
  // it now, every screen keeps its anchors when that happens.
  FitToScreen(b.interfaceRoot);
  // A reference, not a copy: each assignment below goes straight into the hub's own list of
  // screens.
  ScreenRefs& s = b.hub->screens;
  // Sibling order is drawing order: later screens cover earlier ones. The coin counter sits
  // above the result and store screens; popups and messages above everything.
  s.game = BuildGame(b);
  s.menu = BuildMenu(b);
  // Needs the finished menu, because the banner is added as its last child and so lies over the
  // menu's other parts.
  BuildBanner(s.menu);
  s.revive = BuildRevive(b);
  s.finish = BuildFinish(b);
  s.store = BuildStore(b);
  s.promotion = BuildPromotion(b);
  s.task = BuildTask(b);
  b.hub->popups.newBall = BuildNewBall(b);
  // Nothing in the game opens the coin celebration; it is here for whatever pays through it.
  BuildCurrencyPromotion(b);
  // The pointers returned by this call and the next two are not kept, so the hub gets no reference
  // to these panels here.
  BuildMore(b);
  BuildVip(b);
  BuildRemoveAd(b);
  BuildAchievement(b);
  s.msgUi = BuildMsg(b);
  // The settings are made last of all and therefore cover everything else, the message box
  // included.
  b.hub->popups.setting = BuildSetting(b);
}

}  // namespace Quib::Application::Content
