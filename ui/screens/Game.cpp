/*
 * Drives the race interface from the controller's state by showing, sliding and pulsing nodes held
 * in public fields. OnMenu lays out the waiting state and OnGame the running one, each splitting
 * on endless or normal play, while Update moves the progress marker and the flight time. Letters
 * follow one path: CollectLetter flies a letter to its slot and ends in UpdateWords, which redraws
 * the word and, on the last letter, leads to UnlockStep. Motions are queued as sequences, so
 * statements after a Sequence call do not wait for it to finish; work that must wait sits in a
 * Finish step.
 */
#include "ui/screens/Game.hpp"

#include <algorithm>
#include <cstdio>

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "core/Environment.hpp"
#include "core/Race.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "framework/Node_Color.hpp"
#include "framework/Node_Misc.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Node_Progress.hpp"
#include "framework/Node_Scale.hpp"
#include "framework/Node_Size.hpp"
#include "framework/Text.hpp"
#include "framework/Tweener_Color.hpp"
#include "framework/Tweener_Delay.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Move.hpp"
#include "framework/Tweener_Scale.hpp"
#include "racers/Character.hpp"
#include "ui/NodeVisibility.hpp"
#include "ui/screens/Store.hpp"

namespace Quib::Application::Screens {

using engine::Ease;

namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGray{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// The flight time comes first because the checks below leave early in endless play, where it still
// has to count down.
void Game::Update() {
  if (flying) ShowFlyTime();
  if (!controller || controller->gameType != GameType::NORMAL) return;
  if (!controller->character || !controller->race) return;
  const int d = controller->race->GetTrackDistance();
  // A track without length would make the division below meaningless, so bar and marker stay where
  // they are.
  if (d <= 0) return;
  const float z = controller->character->transform().position().z;
  SetProgress(progressForeground, z / float(d));
  const float fill = GetProgress(progressForeground);
  // The marker is placed from the middle of the bar, so a fill of 0.5 gives x = 0. With a bar 522
  // wide the travel is 522 - 22 = 500, and a fill of 0.25 puts the marker at 500 * -0.25 = -125.
  SetPositionX(progressElement, (GetWidth(progressForeground) - kProgressMargin) * (fill - 0.5f));
}

// Prepares the interface for the next race: ends a flight display, takes the lives of the worn
// ball, then draws the word. A completed word has to move on before UpdateWords, which reads the
// counter's current letters.
void Game::OnMenu() {
  StopFly();
  Counter* counter = controller ? controller->counter : nullptr;
  Store* store = controller ? controller->screens.store : nullptr;
  if (store && counter)
    if (const UI::Store::Reference* worn = store->GetReferenceByState(UI::Store::StoreItemState::SELECTED))
      counter->life = worn->life;
  // A word completed in the race whose unlock did not run yet moves on here (once).
  if (store && counter) store->AdvanceCompletedWord(counter->GetCurWordIndex());
  // No slot has index -1, so this only redraws the word and cannot trigger an unlock.
  UpdateWords(-1);
  Deactivate(texts.collectLetter);
  const bool endlessGame = controller && controller->gameType == GameType::ENDLESS;
  if (endlessGame) {
    Deactivate(componentPosition);
    Deactivate(progress);
    Activate(endless.componentEndless);
    for (Quib::Node* n : {endless.distance, endless.distanceTitle, endless.distanceBest, endless.distanceBestT})
      Deactivate(n);
    return;
  }
  Deactivate(endless.componentEndless);
  for (Quib::Node* n : {endless.distance, endless.distanceTitle, endless.distanceBest, endless.distanceBestT})
    Deactivate(n);
  if (texts.track) {
    Activate(texts.track);
    // OnGame fades this text to 0 before switching it off, so activating it alone would leave it
    // invisible.
    SetFade(texts.track, 1);
    // The stored track counts from 0 and the text from 1: current 0 shows 1, which is also the
    // fallback without a counter.
    texts.track->SetData({counter ? counter->values.track.current + 1 : 1});
  }
  Deactivate(componentPosition);
  Activate(progress);
  SetPosition(progress, 0, kProgressMenuY, 0);
}

// Switches from the waiting layout to the running one. Endless play shows its distances and
// returns before the word, the progress bar and the track text are touched.
void Game::OnGame() {
  ShowLifePanel();
  const bool endlessGame = controller && controller->gameType == GameType::ENDLESS;
  if (endlessGame) {
    PopRacePosition();
    Activate(endless.distance);
    Activate(endless.distanceTitle);
    if (endless.distance) endless.distance->SetData({0});
    Activate(endless.distanceBestT);
    Activate(endless.distanceBest);
    // The controller needs no check of its own here, since endlessGame is true only when there is
    // one.
    if (endless.distanceBest && controller->counter)
      endless.distanceBest->SetData({controller->counter->values.maxDistance});
    return;
  }
  if (words) {
    Activate(words);
    // Starts two widths to the left of its resting place: a word node 300 wide slides from x =
    // -600 to 0.
    SetPosition(words, -2 * GetWidth(words), 0, 0);
    words->Sequence({Move(words, 0.2, 0, 0, 0, Ease::OutSine)});
  }
  if (progress) progress->Sequence({Quib::Finish(progress, [this] { PopRacePosition(); })});
  // The node is switched off only after the fade, otherwise the text would vanish at once.
  if (Quib::Node* track = texts.track)
    track->Sequence({Fade(track, 0.2, 0), Quib::Finish(track, [track] { Deactivate(track); })});
}

void Game::PopRacePosition() {
  if (!componentPosition) return;
  Activate(componentPosition);
  SetScale(componentPosition, 0);
  componentPosition->Sequence({Scale(componentPosition, 0.2, 1, Ease::OutSine)});
}

// After a scene change the bar waits 0.5 seconds, the same time the menu's background stays
// opaque; otherwise it comes in almost at once.
void Game::OnShow() {
  Screen::OnShow();
  const double wait = controller && controller->turnScene ? 0.5 : 0.0001;
  Sequence({Delay(this, wait), Quib::Finish(this, [this] { ShowProgress(); })});
}

void Game::OnHide() {
  Screen::OnHide();
  StopFly();
}

// The slides take 0.2 seconds and FinishHide comes after 0.5, so they are over before the hide
// completes.
bool Game::CustomHide() {
  if (words) words->Sequence({Move(words, 0.2, -2 * GetWidth(words), 0, 0, Ease::OutSine)});
  HideProgress();
  HideLifePanel();
  Sequence({Delay(this, 0.5), Quib::Finish(this, [this] { FinishHide(); })});
  return true;
}

void Game::ShowProgress() {
  if (!progress) return;
  SetPosition(progress, 0, kProgressHiddenY, 0);
  progress->Sequence({Move(progress, 0.2, 0, kProgressShownY, 0, Ease::OutSine)});
}

void Game::HideProgress() {
  if (progress) progress->Sequence({Move(progress, 0.2, 0, kProgressHiddenY, 0, Ease::OutSine)});
}

// The icons are brought up to date before the panel slides in from one width to the right.
void Game::ShowLifePanel() {
  UpdateLife();
  if (!lifePanel) return;
  Activate(lifePanel);
  SetPosition(lifePanel, GetWidth(lifePanel), kLifePanelY, 0);
  lifePanel->Sequence({Move(lifePanel, 0.2, 0, kLifePanelY, 0, Ease::InOutSine)});
}

void Game::HideLifePanel() {
  if (lifePanel) lifePanel->Sequence({Move(lifePanel, 0.2, GetWidth(lifePanel), kLifePanelY, 0, Ease::InOutSine)});
}

// Backgrounds show how many lives the ball can have, the icons over them how many are left. With
// maxLevel 3 and life 2, backgrounds 0 to 2 and icons 0 and 1 are shown. Without a character or
// counter the respective number is 0 and that row is hidden.
void Game::UpdateLife() {
  int maxLevel = 0;
  if (controller && controller->character && controller->character->reference)
    maxLevel = controller->character->reference->maxLevel;
  const int life = controller && controller->counter ? controller->counter->life : 0;
  for (size_t i = 0; i < imgLvBg.size(); ++i) SetShown(imgLvBg[i], int(i) < maxLevel);
  for (size_t i = 0; i < imgLv.size(); ++i) SetShown(imgLv[i], int(i) < life);
}

void Game::UpdateRacePosition(bool pulse) {
  if (!controller || !controller->character) return;
  const int place = controller->character->GetRacePosition();
  // Asked every few frames; the texts change only when the place does.
  if (place != shownPlace) {
    shownPlace = place;
    if (texts.positionValue) texts.positionValue->SetData({place});
    if (texts.positionIndex) texts.positionIndex->SetText(Environment::PositionIndex(place));
  }
  // The pulse does not depend on a changed place. Stopping earlier tweens keeps a quick second
  // pulse from competing with the first over the scale.
  if (pulse && componentPosition) {
    componentPosition->StopTweens();
    componentPosition->Sequence({Scale(componentPosition, 0.1, 1.1), Scale(componentPosition, 0.2, 1)});
  }
}

// The flight time shows while the flight lasts and counts down with it.
void Game::StartFly() {
  flying = true;
  Activate(texts.flyTime);
  ShowFlyTime();
}

void Game::StopFly() {
  flying = false;
  Deactivate(texts.flyTime);
}

void Game::ShowFlyTime() {
  if (!texts.flyTime || !controller || !controller->character) return;
  char buf[32];
  // Clamped so that a flight that has just run out never shows a negative time; 2.46 shows as 2.5.
  std::snprintf(buf, sizeof buf, "%.1f", double(std::max(0.0f, controller->character->flyTime)));
  texts.flyTime->SetData({std::string(buf)});
}

// ---------------------------------------------------------------- the word

void Game::SetBallSprite(int wordIndex, const engine::Color& color) {
  Quib::Node* ball = lockStatus.ball;
  Store* store = controller ? controller->screens.store : nullptr;
  if (!ball) return;
  // Without a store or an entry for the word the ball keeps its old sprite, but the tint below is
  // still applied.
  if (store)
    if (const UI::Store::Reference* r = store->GetReferenceAt(wordIndex)) SetSprite(ball, r->sprite, true);
  SetColor(ball, color);
}

void Game::ShowLockedBall(int wordIndex) {
  Deactivate(lockStatus.unlockedLight);
  Deactivate(lockStatus.unlockedBg);
  Deactivate(lockStatus.unlockedFg);
  Activate(lockStatus.lockedFg);
  Activate(lockStatus.ball);
  SetBallSprite(wordIndex, kGray);
}

// Touches only the ball. The lock and the unlocked light stay as they are until UnlockStep, so the
// ball can turn white while the last letter is still pulsing.
void Game::ShowUnlockedBall(int wordIndex) {
  Activate(lockStatus.ball);
  SetBallSprite(wordIndex, kWhite);
}

// Second half of an unlock, run after the last letter's pulse. The index is passed in rather than
// read from the counter, because moving to the next word may change the current one.
void Game::UnlockStep(int wordIndex) {
  if (Store* store = controller ? controller->screens.store : nullptr) store->AdvanceCompletedWord(wordIndex);
  Activate(lockStatus.unlockedLight);
  Activate(lockStatus.unlockedBg);
  Activate(lockStatus.unlockedFg);
  Activate(lockStatus.ball);
  Deactivate(lockStatus.lockedFg);
  SetBallSprite(wordIndex, kWhite);
  if (Quib::Node* bw = ballWord)
    bw->Sequence({Scale(bw, 0.2, 2, Ease::InCubic), Scale(bw, 0.2, 1, Ease::InCubic), Delay(bw, 0.5)});
}

// Redraws the whole word from the counter, then picks the motion and the ball's look. An index
// that is a slot means that letter was just collected and may complete the word; one outside the
// slots means a plain redraw that unlocks nothing.
void Game::UpdateWords(int index) {
  Counter* counter = controller ? controller->counter : nullptr;
  if (!counter) return;
  const std::vector<char> word = counter->letters;
  const std::vector<bool> status = counter->wordStatus;
  const int k = counter->GetCurWordIndex();
  bool all = true, none = true;
  const size_t slots = ballLetters.size();
  for (size_t j = 0; j < word.size() && j < slots; ++j) {
    Quib::Entities::Text* slot = ballLetters[j];
    if (!slot) continue;
    Activate(slot);
    slot->SetText(std::string(1, word[j]));
    // A status list shorter than the word counts its missing entries as not collected.
    const bool got = j < status.size() && status[j];
    if (letterColors.size() >= 2) SetColor(slot, letterColors[got ? 1 : 0]);
    all = all && got;
    none = none && !got;
  }
  // With a word of 5 letters and 8 slots, slots 5 to 7 are hidden, so a longer earlier word leaves
  // nothing behind.
  for (size_t j = word.size(); j < slots; ++j) Deactivate(ballLetters[j]);
  for (size_t j = 0; j < letterBacks.size(); ++j) {
    if (j < word.size() && j < slots)
      Activate(letterBacks[j]);
    else
      Deactivate(letterBacks[j]);
  }
  if (ballWord) {
    // UnlockStep's pulse may still be running; stopping it alone could leave the word at an
    // in-between size.
    ballWord->StopTweens();
    SetScale(ballWord, 1);
  }

  const bool isSlot = index >= 0 && size_t(index) < slots;
  if (!isSlot) {
    // Tested before all because an empty word satisfies both, and it should show the locked ball.
    if (none) {
      for (size_t i = 0; i < word.size() && i < slots; ++i) {
        Quib::Node* slot = ballLetters[i];
        if (!slot) continue;
        // The start is staggered into a wave: slot 0 starts after 0.01 seconds, slot 3 after 0.31.
        // Each pulse lasts 0.2, so neighbours overlap.
        slot->Sequence({Delay(slot, 0.01 + 0.1 * double(i)), Scale(slot, 0.1, 2), Scale(slot, 0.1, 1)});
      }
    } else if (all) {
      ShowUnlockedBall(k);
      return;
    }
    ShowLockedBall(k);
    return;
  }

  Quib::Node* slot = ballLetters[size_t(index)];
  if (all) {
    // The ball is unlocked in the store immediately; only the move to the next word and the lights
    // wait for the pulse, 0.3 + 0.3 seconds.
    if (Store* store = controller->screens.store) store->UnlockBallWithNormal(k);
    counter->newBallId = k;
    if (slot)
      slot->Sequence({Scale(slot, 0.3, 2, Ease::InCubic), Scale(slot, 0.3, 1, Ease::InCubic),
                      Quib::Finish(slot, [this, k] { UnlockStep(k); })});
    ShowUnlockedBall(k);
    return;
  }
  if (slot) slot->Sequence({Scale(slot, 0.3, 2, Ease::InCubic), Scale(slot, 0.3, 1, Ease::InCubic)});
  ShowLockedBall(k);
}

// Plays the flight of one letter and leaves the redraw of its slot to the end. An index without a
// slot is ignored, and without a flying text the word is redrawn directly.
void Game::CollectLetter(char letter, int index) {
  if (index < 0 || size_t(index) >= ballLetters.size() || !ballLetters[size_t(index)]) return;
  Quib::Entities::Text* fly = texts.collectLetter;
  if (!fly) {
    UpdateWords(index);
    return;
  }
  fly->SetText(std::string(1, letter));
  // The slot's place where the flying letter lives.
  engine::Vec3 target{0, 0, 0};
  if (engine::Transform* parent = fly->transform().parent())
    target = parent->InverseTransformPoint(ballLetters[size_t(index)]->transform().position());

  Activate(fly);
  // The same node serves each flight, so old motion, size, fade and position are cleared before it
  // starts again.
  fly->StopTweens();
  SetScale(fly, 0.5);
  SetFade(fly, 0);
  SetPosition(fly, 0, 0, 0);
  fly->Sequence({Fade(fly, 0.1, 1)});
  // The letter grows and holds for 0.3 + 0.1 + 0.1 = 0.5 seconds, then travels for 0.3 and shrinks
  // away in 0.1. The slot therefore changes about 0.9 seconds after the call.
  fly->Sequence({Scale(fly, 0.3, 1.8, Ease::InCirc), Scale(fly, 0.1, 1.5, Ease::InCirc), Delay(fly, 0.1),
                 Quib::Finish(fly, [this, fly, target, index] {
                   fly->Sequence({Move(fly, 0.3, target.x, target.y, 0, Ease::InCirc)});
                   fly->Sequence({Scale(fly, 0.3, 0.5, Ease::InCirc), Quib::Finish(fly, [this, fly, index] {
                                    fly->Sequence({Fade(fly, 0.1, 0)});
                                    fly->Sequence({Scale(fly, 0.1, 0.15), Quib::Finish(fly, [this, fly, index] {
                                                     // Only now does the slot take the collected colour,
                                                     // and a completed word starts its unlock from here.
                                                     UpdateWords(index);
                                                     Deactivate(fly);
                                                   })});
                                  })});
                 })});
}

}  // namespace Quib::Application::Screens
