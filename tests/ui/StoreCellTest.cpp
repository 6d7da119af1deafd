/*
 * Checks the store's list of balls and the cubes that fly behind it. Open and Close take the store
 * through its real entry and exit, so cells come out of a pool and go back to it, while the
 * records and the counter carry the lasting state. A completed word unlocks its ball through a
 * short pulse on the cell, and the tests follow that pulse when the store is open, closed or left
 * midway. The cube tests stop the store's own loop and spawn rings by hand to control the timing.
 */
#include "UiFixture.hpp"

#include <cmath>

#include "engine/core/RectTransform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "framework/Node_Color.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Node_Rotation.hpp"
#include "framework/Pool.hpp"
#include "ui/store/Element.hpp"
#include "ui/store/UIStoreCube.hpp"

namespace Quib::Application::testing {
namespace {

using Entities::UIStoreCube;
using UI::Store::Element;
using UI::Store::Reference;
using UI::Store::StoreItemState;

class StoreCellTest : public UiFixture {
 protected:
  void Open() {
    Enter(GameState::STORE);
    store().Show();
    // Past the 0.1 s delay before the list starts to scroll, but not long enough for the move to
    // end.
    Run(0.2);
  }
  void Close() {
    store().OnBack();
    Run(0.1);
  }
  Reference& Ball(int i) { return store().references[size_t(i)]; }
  // Also used while the store is closed, after it has been opened once.
  Element& Cell(int i) { return *store().GetElement(i); }
  /// Collects every letter of the current word.
  void CompleteCurrentWord() {
    // Loops over a copy, so collecting may change the counter's list without upsetting the loop.
    for (char c : std::vector<char>(counter->letters)) counter->CollectLetter(c);
    // A fatal failure here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(counter->CheckCollectCompleted());
  }
};

TEST_F(StoreCellTest, OpeningDrawsOneCellPerBallInListOrder) {
  // Collecting word 3 puts balls 1 and 2 behind it, so they count as unlocked, while 3 and later
  // ones stay locked.
  counter->NewWord(3);
  counter->CollectLetter(counter->letters[0]);
  Open();
  ASSERT_EQ(store().elements->Count(), 28);
  for (int i = 0; i < 28; ++i) {
    Element& c = Cell(i);
    ASSERT_EQ(c.reference, &Ball(i)) << i;
    const bool locked = Ball(i).state == StoreItemState::LOCKED;
    EXPECT_EQ(Shown(c.hide), locked) << i;
    EXPECT_EQ(Shown(c.textWord), locked) << i;
    EXPECT_NEAR(c.element->gameObject().GetComponent<engine::Image>()->color.r, locked ? 0.5f : 1.0f, 1e-3) << i;
    EXPECT_EQ(Shown(c.sel), i == 0) << i;
    EXPECT_FALSE(Shown(c.vipIcon)) << i;
  }
  // Three stages are told apart: a collected letter is green, the missing rest of the current word
  // has no colour tag, and a later word is grey as a whole.
  EXPECT_EQ(TextOf(Cell(3).textWord), "<COLOR=#3EFF54>B</COLOR>LUSH") << "collected letters in green";
  EXPECT_EQ(TextOf(Cell(4).textWord), "<COLOR=#C5C5C5>SILLAGE</COLOR>") << "later words in grey";
  // Cells go back to the pool with the store and come out again in the same order.
  Close();
  EXPECT_EQ(store().elements->Count(), 0);
  Open();
  for (int i = 0; i < 28; ++i) EXPECT_EQ(Cell(i).reference, &Ball(i)) << i;
}

TEST_F(StoreCellTest, AWordPassedInARaceShowsItsBallUnlockedWithoutAPulse) {
  counter->NewWord(3);
  Open();
  EXPECT_EQ(Ball(2).state, StoreItemState::NORMAL);
  EXPECT_FALSE(Shown(Cell(2).hide));
  EXPECT_FALSE(Shown(Cell(2).textWord));
  EXPECT_FALSE(Cell(2).unlocking());
  // A ball unlocked by catching up on opening is not counted as new, unlike one unlocked through
  // the pulse.
  EXPECT_EQ(counter->GetNewBallCount(), 0);
  EXPECT_EQ(Ball(3).state, StoreItemState::LOCKED) << "the word being collected stays locked";
}

TEST_F(StoreCellTest, TouchingACellFillsThePanelAndMarksOnlyThatCell) {
  Open();
  // Moves forward and then back to ball 0, so a mark left on the previously touched cell would be
  // found.
  for (int touched : {3, 7, 0}) {
    Cell(touched).OnAction();
    EXPECT_EQ(store().selBall.ballIndex, touched);
    for (int i = 0; i < 28; ++i) EXPECT_EQ(Shown(Cell(i).unSelBg), i == touched) << touched << " " << i;
  }
}

TEST_F(StoreCellTest, AnEpicBallsLightTurnsOnlyOnceUnlockedAndHasNoInUseMarks) {
  Open();
  Element& epic = Cell(5);
  EXPECT_TRUE(Shown(epic.vipBg));
  EXPECT_FALSE(epic.vipBg->GetTween(Element::kLightTween)) << "still while locked";
  epic.ChangeState(StoreItemState::NORMAL);
  EXPECT_TRUE(epic.vipBg->GetTween(Element::kLightTween));
  // Selecting through the cell also puts ball 0 back to NORMAL. The epic cell hides both in-use
  // marks even though its ball is now the selected one.
  epic.ChangeState(StoreItemState::SELECTED);
  EXPECT_EQ(Ball(0).state, StoreItemState::NORMAL) << "one ball in use";
  EXPECT_FALSE(Shown(epic.sel));
  EXPECT_FALSE(Shown(epic.selBg));
  EXPECT_TRUE(epic.vipBg->GetTween(Element::kLightTween));
  EXPECT_FALSE(Shown(Cell(4).vipBg)) << "an ordinary ball has no light";
}

// A word completed in a race while the store is closed unlocks the ball through its cell: the
// pulse runs on the hidden cell, then the bookkeeping happens once.
TEST_F(StoreCellTest, ARaceCompletionUnlocksThroughTheHiddenCellOnce) {
  // Opened once so that the cells exist, then closed so that the unlock runs on a hidden one.
  Open();
  Close();
  counter->NewWord(2);
  CompleteCurrentWord();
  store().UnlockBallWithNormal(2);
  EXPECT_TRUE(Cell(2).unlocking());
  EXPECT_EQ(Ball(2).state, StoreItemState::LOCKED) << "the pulse comes first";
  Run(0.5);
  EXPECT_EQ(Ball(2).state, StoreItemState::NORMAL);
  EXPECT_TRUE(Ball(2).isNewBall);
  EXPECT_EQ(counter->GetNewBallCount(), 1);
  EXPECT_EQ(counter->GetCurWordIndex(), 3);
  store().AdvanceCompletedWord(2);  // the race interface's own unlock step after its pulse
  // Two more chances to advance the word; the counter must stay at 3, with one new ball.
  game().OnMenu();
  EXPECT_EQ(counter->GetCurWordIndex(), 3);
  EXPECT_EQ(counter->GetNewBallCount(), 1);
  // Storage keys run one ahead of list positions, so ball 2 is saved under 3.
  EXPECT_EQ(prefs.GetInt("store.element.3.state"), int(StoreItemState::NORMAL));
}

TEST_F(StoreCellTest, LeavingTheStoreDuringTheUnlockPulseStillUnlocks) {
  RunUntilAdsLoaded();
  counter->NewWord(1);
  const std::vector<char> word = counter->letters;
  // Leaves out the first letter, which the video started by OnCollect then supplies.
  for (size_t i = 1; i < word.size(); ++i) counter->CollectLetter(word[i]);
  Open();
  store().OnTouchBall(1);
  store().OnCollect();
  Run(kVideo + 0.1);
  ASSERT_TRUE(Cell(1).unlocking());
  // Closing cuts the pulse short but carries out its result at once: the ball is unlocked and put
  // in use, ball 0 steps back to NORMAL, and the word moves from 1 to 2.
  Close();
  EXPECT_FALSE(Cell(1).unlocking());
  EXPECT_EQ(Ball(1).state, StoreItemState::SELECTED);
  EXPECT_EQ(Ball(0).state, StoreItemState::NORMAL);
  EXPECT_EQ(counter->GetCurWordIndex(), 2);
  EXPECT_EQ(counter->GetNewBallCount(), 0) << "closing the store clears the count after the unlock added it";
}

// 0.1 s after opening, the list moves the selected cell near its top and then lets go.
TEST_F(StoreCellTest, TheListScrollsToTheBallInUse) {
  for (int selected : {0, 9, 26}) {
    store().references[size_t(selected)].state = StoreItemState::SELECTED;
    store().UseNewBall(selected);
    Open();
    const float y = GetPositionY(&Cell(selected));
    const float h = store().background->gameObject().rectTransform()->sizeDelta().y;
    const float view = store().scroll->viewport->size().y;
    // Cells lie at negative y, so this lifts the cell to 150 below the top: y = -650 asks for 500.
    // The clamp stops at either end of the list, and needs the list to be at least as tall as the
    // view.
    const float target = std::clamp(-150.0f - y, 0.0f, h - view);
    EXPECT_FALSE(store().scroll->enabled()) << selected << ": dragging waits for the move";
    Run(1.5);
    EXPECT_NEAR(GetPositionY(store().background), target, 1.0f) << selected;
    EXPECT_TRUE(store().scroll->enabled()) << selected;
    Close();
  }
}

// ---------------------------------------------------------------- background cubes

class StoreCubeTest : public StoreCellTest {
 protected:
  std::vector<UIStoreCube*> Flying() {
    std::vector<UIStoreCube*> out;
    Quib::Pool* pool = store().bgDecorate.bgCube;
    // The cast gives null for a pooled element of another type, so the list relies on this pool
    // holding only cubes.
    for (int i = 0; i < pool->Count(); ++i) out.push_back(dynamic_cast<UIStoreCube*>(pool->Element(i)));
    return out;
  }
  static float Angle(const UIStoreCube* c) {
    // atan2 gives -180 to 180 degrees; negative angles are shifted to run from 0 to 360, so
    // straight down is 270 and not -90.
    float a = std::atan2(c->targetPos.y, c->targetPos.x) * 180.0f / 3.14159265f;
    return a < 0 ? a + 360 : a;
  }
};

TEST_F(StoreCubeTest, ARingSpreadsItsCubesRoundTheCircle) {
  Open();
  Close();  // the loop stops with the store; spawn rings by hand
  Quib::Pool* pool = store().bgDecorate.bgCube;
  // Spacing differs from ring to ring, so twenty are checked. Gaps of 20 to 60 degrees allow 360 /
  // 60 = 6 up to 360 / 20 = 18 cubes.
  for (int ring = 0; ring < 20; ++ring) {
    pool->Clear();
    // Turned back to zero before each ring, so the angles are measured from the same start.
    SetRotation(store().bgDecorate.bgBall, 0, 0, 0);
    store().SpawnCubes();
    std::vector<UIStoreCube*> cubes = Flying();
    ASSERT_GE(cubes.size(), 6u);
    ASSERT_LE(cubes.size(), 18u);
    // Each new cube is put first among the group's children.
    std::sort(cubes.begin(), cubes.end(), [](auto* a, auto* b) { return Angle(a) < Angle(b); });
    EXPECT_LE(Angle(cubes.front()), 10.5f);
    for (size_t i = 1; i < cubes.size(); ++i) {
      const float gap = Angle(cubes[i]) - Angle(cubes[i - 1]);
      EXPECT_GE(gap, 19.5f);
      EXPECT_LE(gap, 60.5f);
    }
    for (UIStoreCube* c : cubes) {
      EXPECT_NEAR(glm::length(c->targetPos), 1100, 0.5f);
      EXPECT_NEAR(glm::length(GetPosition(c)), 0, 1e-3f);
      EXPECT_TRUE(c->active);
    }
  }
}

TEST_F(StoreCubeTest, ACubeFadesItsFacesInTurnAndReachesItsTargetInEightSeconds) {
  Open();
  store().bgDecorate.bgGroup->StopTweens();  // no further rings
  store().bgDecorate.bgCube->Clear();
  store().SpawnCubes();
  std::vector<UIStoreCube*> cubes = Flying();
  UIStoreCube* cube = cubes.front();
  ASSERT_EQ(cube->imgs.size(), 3u);
  // The faces take about two seconds each: at 1.9 s the first is still fading and the second
  // untouched, at 2.2 s the first is gone and the second has begun.
  Run(1.9);
  EXPECT_LT(GetFade(cube->imgs[0]), 1.0f);
  EXPECT_NEAR(GetFade(cube->imgs[1]), 1.0f, 1e-3f);
  Run(0.3);  // 2.2 s
  EXPECT_NEAR(GetFade(cube->imgs[0]), 0.0f, 1e-3f);
  EXPECT_LT(GetFade(cube->imgs[1]), 1.0f);
  Run(5.7);  // 7.9 s
  EXPECT_EQ(int(Flying().size()), int(cubes.size()));
  EXPECT_NEAR(GetFade(cube->imgs[2]), 1.0f, 1e-3f) << "the last face stays";
  Run(0.2);
  EXPECT_TRUE(Flying().empty()) << "all back in the pool at 8 s";
  // The pool keeps the object after taking it back, so the pointer can still be read.
  EXPECT_TRUE(cube->finished);
}

// Shown again after an interruption, a cube near its target vanishes; a far one flies on at
// 200 units a second.
TEST_F(StoreCubeTest, AnInterruptedCubeResumesOrVanishes) {
  Open();
  store().bgDecorate.bgGroup->StopTweens();
  store().bgDecorate.bgCube->Clear();
  store().SpawnCubes();
  std::vector<UIStoreCube*> cubes = Flying();
  ASSERT_GE(cubes.size(), 2u);
  UIStoreCube* nearCube = cubes[0];
  UIStoreCube* farCube = cubes[1];
  Close();
  // Placed while the store is closed, on the line from the centre: one cube 50 short of its target
  // at 1100, the other 600 short.
  SetPosition(nearCube, nearCube->targetPos - glm::normalize(nearCube->targetPos) * 50.0f);
  SetPosition(farCube, farCube->targetPos - glm::normalize(farCube->targetPos) * 600.0f);
  Open();
  store().bgDecorate.bgGroup->StopTweens();
  // Gone from where it was: back in the pool, or straight out again into the ring the store
  // starts on opening, from the centre.
  EXPECT_TRUE(!nearCube->states.create || glm::length(GetPosition(nearCube)) < 100);
  EXPECT_TRUE(farCube->states.create);
  // 600 units at 200 a second take 3 s, and Open has used 0.2 s of them. At 2.8 s the cube is
  // still flying; at 3.2 s it has arrived.
  Run(2.6);
  EXPECT_TRUE(farCube->states.create);
  Run(0.4);
  EXPECT_FALSE(farCube->states.create);
  EXPECT_TRUE(farCube->finished);
}

}  // namespace
}  // namespace Quib::Application::testing
