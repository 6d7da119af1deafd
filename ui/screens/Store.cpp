/*
 * Runs the ball store: a list of cells over the ball records, a panel for the touched ball, and
 * the actions that unlock, try, wear and upgrade balls. A touch sets selBall.ballIndex, and the
 * panel and button handlers then work on that record through Selected. Rewarded videos pass
 * through RequestVideo, whose result may arrive after the store has closed, so handlers check
 * IsOpen before touching the screen. Unlocking works with or without a live cell. Reset loads and
 * repairs the records, and leaving goes through OnBack to CloseToMenu.
 */
#include "ui/screens/Store.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "framework/Button.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Color.hpp"
#include "framework/Node_Misc.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Node_Rotation.hpp"
#include "framework/Node_Scale.hpp"
#include "framework/Node_Size.hpp"
#include "framework/Pool.hpp"
#include "framework/Sound.hpp"
#include "framework/Text.hpp"
#include "framework/Tweener_Delay.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Move.hpp"
#include "framework/Tweener_Rotate.hpp"
#include "framework/Tweener_Scale.hpp"
#include "racers/Character.hpp"
#include "services/AdsManager.hpp"
#include "ui/Localization.hpp"
#include "ui/NodeVisibility.hpp"
#include "ui/screens/Menu.hpp"
#include "ui/store/Element.hpp"
#include "ui/store/UIStoreCube.hpp"

namespace Quib::Application::Screens {

using UI::Store::Element;
using engine::Ease;

Store* Store::instance = nullptr;

namespace {

std::string Upper(std::string s) {
  // The cast matters: toupper is undefined for negative char values, which bytes above 127 can be.
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// A null button is skipped, so a layout without one of the buttons still starts.
void Bind(Quib::Entities::Button* button, std::function<void()> fn) {
  if (button) button->pointerClick.AddListener(std::move(fn));
}

}  // namespace

// ---------------------------------------------------------------- hooks

void Store::OnStart() {
  Screen::OnStart();
  Bind(buttons.btnTry, [this] { OnTry(); });
  Bind(buttons.btnUpdate, [this] { OnUpdate(); });
  // The greyed button shares the handler; OnUpdate checks the price itself, so a press without
  // enough coins changes nothing.
  Bind(buttons.btnDisUpdate, [this] { OnUpdate(); });
  Bind(buttons.btnCollect, [this] { OnCollect(); });
  Bind(buttons.btnUse, [this] { OnUse(); });
  Bind(buttons.btnVip, [this] { OnVip(); });
  Bind(buttons.btnFreeCoin, [this] { OnVideo(); });
  Bind(buttons.btnBack, [this] { OnBack(); });
}

void Store::OnCreate() {
  Screen::OnCreate();
  instance = this;
  if (elements)
    for (Reference& record : references) {
      // Cells are created in record order, because GetElement and GetReferenceAt are called with
      // the same index and must mean the same ball.
      auto* cell = elements->Create<Element>();
      if (!cell) continue;
      SetParent(cell, background);
      // The cell gets the address of the record itself, so references must not be reallocated
      // while cells use it.
      cell->SetReference(&record);
    }
  // -1 means no unlocked ball is waiting; CloseToMenu acts only on values above 0.
  pendingBallIndex = -1;
}

void Store::OnShow() {
  if (AdsManager* ads = AdsManager::Ins()) ads->HideBanner();
  Screen::OnShow();
  if (aniUpgradeNd) aniUpgradeNd->SetActive(false);
  if (aniUnlockNd) aniUnlockNd->SetActive(false);
  // The animator stays off except while an upgrade or unlock animation plays.
  if (storeAnim) storeAnim->SetEnabled(false);
  ScheduleScrollToSelected();

  if (Quib::Node* coin = buttons.btnFreeCoin) {
    // The wait is drawn once per showing, so each loop of the pulse repeats with the same pause.
    const double wait = Math::Random(0.3, 0.6);
    coin->Sequence({Delay(coin, wait), Scale(coin, 0.2, 1.2, Ease::OutSine), Scale(coin, 0.2, 1.0, Ease::OutSine),
                    Loops(coin)});
  }
  Deactivate(buttons.btnVip);
  if (Quib::Node* light = bgDecorate.bgLight)
    light->Sequence({Scale(light, 0.8, 1.2, Ease::OutSine), Scale(light, 0.02, 0.6, Ease::InSine), Loops(light)});
  if (Quib::Node* ball = bgDecorate.bgBall)
    ball->Sequence({RotateBy(ball, 3.0, 0, 0, 360, engine::RotateMode::Beyond360), Loops(ball)});
  Sequence({Quib::Finish(this, [this] { StartCubeLoop(); })});
}

void Store::OnRelease() {
  Screen::OnRelease();
  if (elements) elements->Clear();
}

void Store::OnHide() {
  // The new-ball count is updated before the menu refreshes its dot.
  if (controller && controller->counter) controller->counter->SubNewBall();
  if (controller && controller->screens.menu) controller->screens.menu->RefreshRedDot();
  Screen::OnHide();
}

void Store::StartCubeLoop() {
  Quib::Node* group = bgDecorate.bgGroup;
  if (!group || !bgDecorate.bgCube) return;
  // The spawn stands before the delay, so the first ring appears at once and the next after
  // kCubeRingEvery.
  group->Sequence({Quib::Finish(group, [this] { SpawnCubes(); }), Delay(group, kCubeRingEvery), Loops(group)});
}

// Sends out one ring of cubes at uneven angles. Starting between 0 and 10 degrees with steps of 20
// to 60, a ring has from 6 to 18 cubes: steps of 60 from 10 give 10, 70, 130, 190, 250 and 310,
// then 370 ends the loop.
void Store::SpawnCubes() {
  Quib::Node* group = bgDecorate.bgGroup;
  if (!group || !bgDecorate.bgCube) return;
  int angle = Math::Random(0, 10);
  // The ball's current rotation is added to each angle, so successive rings turn along with the
  // ball.
  const engine::Vec3 r = GetRotation(bgDecorate.bgBall);
  while (angle <= 359) {
    auto* cube = bgDecorate.bgCube->Create<Entities::UIStoreCube>();
    // When no cube can be had, the ring simply ends short.
    if (!cube) return;
    SetParent(cube, group);
    cube->transform().SetSiblingIndex(0);  // behind the light and the ball
    // The reach along x is turned into the cube's direction: with an unrotated ball, an angle of
    // 90 points straight up along y.
    const engine::Vec3 target =
        engine::EulerToQuat({r.x, r.y, r.z + float(angle)}) * engine::Vec3(kCubeReach, 0, 0);
    const int step = Math::Random(20, 60);
    SetPosition(cube, 0, 0, 0);
    angle += step;
    cube->ActiveColor(target);
  }
}

// ---------------------------------------------------------------- queries

Element* Store::GetElement(int i) const {
  // An index out of range, or a node that is not an Element, gives null; callers that can do
  // without a cell then use the record.
  if (!elements || i < 0 || i >= int(elements->elements.size())) return nullptr;
  return dynamic_cast<Element*>(elements->elements[size_t(i)]);
}

// Searches by the record's own Index field, unlike GetReferenceAt, which takes the position in the
// list.
Store::Reference* Store::GetReferenceByIndex(int index) {
  for (Reference& r : references)
    if (r.Index == index) return &r;
  return nullptr;
}

Store::Reference* Store::GetReferenceAt(int i) {
  return i >= 0 && i < int(references.size()) ? &references[size_t(i)] : nullptr;
}

Store::Reference* Store::GetReferenceByState(StoreItemState state) {
  // A ball on trial wins over the requested state, whatever its own state is. The index is used
  // directly afterwards, so IsTrialIndex has to accept only positions inside references.
  if (controller && controller->counter && IsTrialIndex(controller->counter->values.tryBallIndex))
    return &references[size_t(controller->counter->values.tryBallIndex)];
  for (Reference& r : references)
    if (r.state == state) return &r;
  return nullptr;
}

// Category NONE means no filter. Everything that is not LOCKED goes to the unlocked group, and the
// groups point into references rather than holding copies.
Store::StoreItemGroups Store::GetElementsCount(BallCategory category) {
  StoreItemGroups groups;
  for (Reference& r : references) {
    if (category != BallCategory::NONE && r.category != category) continue;
    (r.state == StoreItemState::LOCKED ? groups.locked : groups.unlocked).push_back(&r);
  }
  return groups;
}

// Lists only the balls with a skill of their own; ermaiBall is left out although Reset makes it
// EPIC too.
bool Store::IsSpecBall(int i) const { return i == jiangluosanBall || i == zhuqingtingBall || i == pensheBall; }

// ---------------------------------------------------------------- selection

void Store::SetReference(int index) {
  if (Reference* r = GetReferenceByIndex(index)) r->SetState(StoreItemState::SELECTED, false, &references);
}

void Store::OnTouchBall(int i) {
  // The index has to be set first, since both updates below read the ball through Selected.
  selBall.ballIndex = i;
  UpdateSelBallInfo();
  UpdateSelBallButton();
}

void Store::UseNewBall(int i) {
  Character* character = controller ? controller->character : nullptr;
  // With a cell, the change goes through the cell; otherwise the record is changed directly. The
  // character gets the new look either way.
  if (Element* cell = GetElement(i)) {
    cell->ChangeState(StoreItemState::SELECTED);
    if (character) character->ChangeMaterialSprite(cell->reference);
    return;
  }
  if (Reference* r = GetReferenceAt(i)) {
    r->SetState(StoreItemState::SELECTED, false, &references);
    if (character) character->ChangeMaterialSprite(r);
  }
}

void Store::AdvanceCompletedWord(int wordIndex) {
  Counter* counter = controller ? controller->counter : nullptr;
  // The index test makes a repeated call harmless: once the counter has moved from word 7 to the
  // next, a second call for 7 no longer matches.
  if (counter && counter->GetCurWordIndex() == wordIndex && counter->CheckCollectCompleted()) counter->NextNewWord();
}

// Common end of an unlock: marks the ball as new, moves the word on, then sets the state through
// the cell or, when cell is null, on the record.
void Store::CompleteUnlock(Reference& r, StoreItemState state, Element* cell) {
  r.isNewBall = true;
  if (controller && controller->counter) controller->counter->AddNewBall();
  // Whichever unlock path gets here first moves the counter on to the next word.
  AdvanceCompletedWord(r.wordIndex);
  if (cell)
    cell->ChangeState(state);
  else
    r.SetState(state, false, &references);
  // Without a created screen there is nothing to animate, but the unlock itself has already taken
  // effect.
  if (states.create) PlayUnlockAnim();
}

// Path for a ball with no live cell, hence the null cell passed on.
void Store::UnlockRecord(int i, StoreItemState state) {
  if (Reference* r = GetReferenceAt(i)) CompleteUnlock(*r, state, nullptr);
}

void Store::UnlockBallWithNormal(int i) {
  // Remembered so that CloseToMenu can put this ball on the character, even though its state here
  // becomes NORMAL and not SELECTED.
  pendingBallIndex = i;
  if (Element* cell = GetElement(i))
    cell->CollectCompleted(StoreItemState::NORMAL);
  else
    UnlockRecord(i, StoreItemState::NORMAL);
}

void Store::UnlockBallWithSel(int i) {
  pendingBallIndex = i;
  if (Element* cell = GetElement(i))
    cell->CollectCompleted(StoreItemState::SELECTED);
  else
    UnlockRecord(i, StoreItemState::SELECTED);
}

// Loads all records, then gives the special balls their category and level range. The order
// matters: RepairLoaded limits levels by maxLevel, so it must run after maxLevel is set to 5, or
// higher levels of these balls could be cut to an older limit.
void Store::Reset() {
  for (Reference& r : references) r.Load();
  if (!specBallsBuilt) {
    specBalls = {ermaiBall, zhuqingtingBall, jiangluosanBall, pensheBall};
    specBallsBuilt = true;
  }
  for (int s : specBalls)
    if (Reference* r = GetReferenceAt(s)) {
      r->category = BallCategory::EPIC;
      r->maxLevel = 5;
    }
  RepairLoaded();
}

void Store::RepairLoaded() {
  // A damaged or hand-edited save must still leave a playable store: levels within the ball's
  // range (lives and prices follow them) and exactly one ball worn.
  Reference* worn = nullptr;
  Reference* firstOwned = nullptr;
  for (Reference& r : references) {
    // Levels count from 0, so a maxLevel of 5 allows 0 to 4; a maxLevel of 0 or less allows only
    // 0.
    const int top = r.maxLevel > 0 ? r.maxLevel - 1 : 0;
    if (r.level < 0 || r.level > top) {
      // Example for a top of 4: a loaded 9 becomes 4 and a loaded -2 becomes 0. Attributes are
      // recomputed only when the level was changed.
      r.level = std::clamp(r.level, 0, top);
      r.UpdateAttributes();
    }
    if (r.state == StoreItemState::SELECTED) {
      // The first SELECTED record in the list keeps its state; each later one is turned back into
      // an owned, unworn ball.
      if (worn) r.state = StoreItemState::NORMAL;
      else worn = &r;
    }
    if (!firstOwned && r.state == StoreItemState::NORMAL) firstOwned = &r;
  }
  if (!worn) {
    // Order of choice when nothing is worn: the first owned ball, then the record at position 1,
    // then the first record if the list is too short for that. An empty list is left alone.
    Reference* pick = firstOwned ? firstOwned : GetReferenceAt(1);
    if (!pick && !references.empty()) pick = &references.front();
    if (pick) pick->state = StoreItemState::SELECTED;
  }
}

// ---------------------------------------------------------------- list scrolling

void Store::ScheduleScrollToSelected() {
  // Any running scroll is stopped before the move to the worn ball is set up.
  if (scroll) scroll->StopMovement();
  Sequence({Delay(this, 0.1), Quib::Finish(this, [this] { ScrollToSelected(); })});
}

void Store::ScrollToSelected() {
  if (!elements || !background) return;
  for (Quib::Node* node : elements->elements) {
    auto* cell = dynamic_cast<Element*>(node);
    if (!cell || !IsShown(cell) || !cell->reference || cell->reference->state != StoreItemState::SELECTED) continue;
    const float y = GetPositionY(cell);
    const float h = GetHeight(background);
    // Cells further down have a more negative y. With a list height of 2000 and a window of 1200
    // the limit is 800: a cell at -900 gives 750, and one at -1200 would give 1050 and is held at
    // 800. A list shorter than its window has a limit of 0 and stays at the top.
    const float target = Math::Range(-150.0f - y, 0.0f, std::max(0.0f, h - ViewHeight()));
    const float current = GetPositionY(background);
    const float distance = std::abs(current - target);
    if (scroll) {
      scroll->movementType = engine::ScrollMovement::Clamped;
      // The scroll view is switched off so it does not work against the tween; EnableScroll turns
      // it on again at the end.
      scroll->SetEnabled(false);
    }
    if (distance >= 500) {
      // A long way is overshot by 200 and then corrected: from 0 to a target of 750 the list runs
      // to 950 in one second and returns to 750 in 0.3.
      const float overshoot = target > current ? 200.0f : -200.0f;
      background->Sequence({Move(background, 1.0, 0, target + overshoot, 0, Ease::InOutSine),
                            Move(background, 0.3, 0, target, 0, Ease::InSine),
                            Quib::Finish(background, [this] { EnableScroll(); })});
    } else {
      background->Sequence({Move(background, 0.5, 0, target, 0), Quib::Finish(background, [this] { EnableScroll(); })});
    }
  }
}

float Store::ViewHeight() const {
  // The list's window; without a scroll view, the screen below the top 400 pixels. On the
  // virtual screen a screen pixel is a canvas unit.
  if (scroll) {
    const engine::RectTransform* view = scroll->viewport.get();
    // With no viewport set, the scroll view's own rectangle serves as the window.
    if (!view) view = dynamic_cast<const engine::RectTransform*>(&scroll->transform());
    if (view) return view->size().y;
  }
  return engine::Canvas::kDesignHeight - 400.0f;
}

// Undoes what ScrollToSelected set: elastic movement again, and the view enabled.
void Store::EnableScroll() {
  if (!scroll) return;
  scroll->movementType = engine::ScrollMovement::Elastic;
  scroll->SetEnabled(true);
}

// ---------------------------------------------------------------- selection panel

Store::Reference* Store::Selected() { return GetReferenceAt(selBall.ballIndex); }

void Store::UpdateSelBallInfo() {
  // An index that fits no record, such as one from an empty list, leaves the panel unchanged.
  Reference* r = Selected();
  if (!r) return;
  SetSprite(selBall.imgBall, r->sprite, true);
  // Backgrounds show how many steps the ball can have, the fills how many lives it has now:
  // maxLevel 5 with life 3 gives five slots, three of them filled.
  for (size_t i = 0; i < selBall.imgLvBg.size(); ++i) SetShown(selBall.imgLvBg[i], int(i) < r->maxLevel);
  for (size_t i = 0; i < selBall.imgLv.size(); ++i) {
    const bool filled = int(i) < r->life;
    SetShown(selBall.imgLv[i], filled);
    if (filled) SetColor(selBall.imgLv[i], 1, 1, 1, 1);
  }
  Activate(selBall.textAttrName);
  Activate(selBall.textAttrNum);
  const Localization& loc = Localization::Instance();
  auto setText = [](Quib::Entities::Text* t, const std::string& s) {
    if (t) t->SetText(s);
  };
  // ermaiBall is EPIC but is shown by its attribute, like an ordinary ball.
  if (r->category != BallCategory::EPIC || r->wordIndex == ermaiBall) {
    setText(selBall.textAttrName, loc.Get("ATTR"));
    setText(selBall.textAttrNum, r->attr);
  } else {
    setText(selBall.textAttrName, loc.Get("SKILL"));
    // An EPIC ball that has no skill of its own shows its lives, like an ordinary ball.
    std::string skill = r->attr;
    if (r->wordIndex == jiangluosanBall) skill = loc.Get("paragliding");
    if (r->wordIndex == zhuqingtingBall) skill = loc.Get("Bamboo Dragonfly");
    if (r->wordIndex == pensheBall) skill = loc.Get("propeller");
    setText(selBall.textAttrNum, skill);
  }
  UpdtateWord();
}

std::string Store::WordText(const Reference& r) const {
  // Colours a ball's word by progress: words before the current one are green, later ones grey,
  // and the current one is coloured letter by letter. With current word 5, ball 3 is green and
  // ball 8 grey.
  Counter* counter = controller ? controller->counter : nullptr;
  if (!counter) return {};
  const int current = counter->GetCurWordIndex();
  // The ball every player starts with has no word of its own.
  if (r.wordIndex == 0) return {};
  if (r.wordIndex != current) {
    const char* colour = r.wordIndex < current ? "<color=#3EFF54>" : "<color=#C5C5C5>";
    // The whole string is upper-cased, so the colour tags come out in capitals as well as the
    // word.
    return Upper(colour + Counter::GetBallWord(r.wordIndex) + "</color>");
  }
  // The two lists are read in step by index, so unequal lengths yield no text.
  if (counter->letters.size() != counter->wordStatus.size()) return {};
  std::string text;
  for (size_t i = 0; i < counter->letters.size(); ++i) {
    // Only collected letters get a tag: for c, a, t with the middle one missing, C and T are green
    // and A keeps the text's own colour.
    if (counter->wordStatus[i])
      text += std::string("<color=#3EFF54>") + counter->letters[i] + "</color>";
    else
      text += counter->letters[i];
  }
  return Upper(text);
}

void Store::UpdtateWord() {
  Reference* r = Selected();
  if (!r || !selBall.textWord) return;
  Activate(selBall.textWord);
  Counter* counter = controller ? controller->counter : nullptr;
  if (!counter) return;
  // The word being collected keeps its old text when the counter's letters are out of step.
  if (r->wordIndex == counter->GetCurWordIndex() && counter->letters.size() != counter->wordStatus.size()) return;
  // For word index 0 this sets an empty text, which clears the word of the ball shown before.
  selBall.textWord->SetText(WordText(*r));
}

// Decides the buttons from its arguments alone, without touching the screen. An owned ball below
// top level gets exactly one of the two upgrade buttons: at a price of 250, 300 coins show the
// active one and 200 the disabled one. NORMAL adds the use button, SELECTED does not.
Store::ButtonsShown Store::ButtonsFor(const Reference& r, int coins, int currentWord) {
  ButtonsShown b;
  switch (r.state) {
    case StoreItemState::NORMAL:
      b.use = true;
      break;
    case StoreItemState::SELECTED:
      break;
    case StoreItemState::LOCKED:
      // Only the ball whose word is being collected offers collecting; other locked balls offer a
      // trial.
      b.collect = r.wordIndex == currentWord;
      b.tryBall = !b.collect;
      // Returns before the upgrade part, so a locked ball never shows an upgrade button.
      return b;
    case StoreItemState::NONE:
      return b;
  }
  if (r.IsMaxLevel()) return b;
  b.upgrade = coins >= r.updatePrice;
  b.upgradeDisabled = !b.upgrade;
  return b;
}

void Store::UpdateSelBallButton() {
  Reference* r = Selected();
  if (!r) return;
  // The stored level starts at 0, so level 0 reads as LV 1.
  const std::string lv = Localization::Instance().Get("UPGRADE") + "  LV " + std::to_string(r->level + 1);
  const std::string price = std::to_string(r->updatePrice);
  // Both the active and the disabled button get the same text, since either may be the one shown.
  for (Quib::Entities::Text* t : {selBall.textLv, selBall.textDisLv})
    if (t) t->SetText(lv);
  for (Quib::Entities::Text* t : {selBall.textUpdatePrice, selBall.textDisUpdatePrice})
    if (t) t->SetText(price);
  Counter* counter = controller ? controller->counter : nullptr;
  const int coins = counter ? counter->values.currency : 0;
  const int current = counter ? counter->GetCurWordIndex() : 0;
  // For a ball without a state the buttons stay as they were.
  if (r->state == StoreItemState::NONE) return;
  const ButtonsShown b = ButtonsFor(*r, coins, current);
  SetShown(buttons.btnUse, b.use);
  SetShown(buttons.btnTry, b.tryBall);
  SetShown(buttons.btnCollect, b.collect);
  SetShown(buttons.btnUpdate, b.upgrade);
  SetShown(buttons.btnDisUpdate, b.upgradeDisabled);
}

// ---------------------------------------------------------------- actions

void Store::OnUpdate() {
  Reference* r = Selected();
  Counter* counter = controller ? controller->counter : nullptr;
  if (!r || !counter) return;
  // Only a ball the player owns, below its top level, is upgraded, and only when it is paid for.
  const bool owned = r->state == StoreItemState::NORMAL || r->state == StoreItemState::SELECTED;
  if (!owned || r->IsMaxLevel() || counter->values.currency < r->updatePrice) return;
  if (AdsManager* ads = AdsManager::Ins()) ads->AfEvent("useCurrency", "upgrade");
  // The upgrade happens only if the deduction succeeds.
  if (!counter->OnSubCoin(r->updatePrice)) return;
  r->Upgrade();
  counter->Save();
  PlayUpgradeAnim();
  // Level, price and buttons change at once; the life display follows when UpgradeAnimCallback
  // gets 1.
  UpdateSelBallButton();
}

void Store::OnUse() {
  Reference* r = Selected();
  if (!r) return;
  if (Element* cell = GetElement(selBall.ballIndex))
    cell->ChangeState(StoreItemState::SELECTED);
  else
    r->SetState(StoreItemState::SELECTED, false, &references);
  if (controller && controller->character) controller->character->ChangeMaterialSprite(r);
  // The character has its new look before the store starts to close.
  OnBack();
}

// True only while the screen exists and the game is in STORE; video handlers use it to tell
// whether there is still a panel to update.
bool Store::IsOpen() const { return states.create && controller && controller->state == GameState::STORE; }

// Common path for the four rewarded videos. They share one pending flag, so while any of them is
// on its way, a press for another is dropped.
void Store::RequestVideo(RewardedPlacement placement, void (Store::*handler)(bool)) {
  if (videoPending_) return;
  AdsManager* ads = AdsManager::Ins();
  if (!ads) {
    (this->*handler)(false);
    return;
  }
  // Set before the request: if the callback ran during the call, setting it afterwards would leave
  // the flag on and block later videos.
  videoPending_ = true;
  ads->ShowRewardedVideo(placement, [ref = engine::Ref<Store>(this), handler](bool ok) {
    if (Store* store = ref.get()) {
      // Cleared before the handler runs, so the handler could ask for another video.
      store->videoPending_ = false;
      (store->*handler)(ok);
    }
  });
}

void Store::ShowNotReady() {
  // Stays silent when the store has closed, so no message appears over another state.
  if (controller && IsOpen()) controller->ShowMsg(Localization::Instance().Get("Reward based video ad is not ready yet"));
}

void Store::OnVideo() { RequestVideo(RewardedPlacement::Coin, &Store::OnCoinVideoResult); }
void Store::OnTry() { RequestVideo(RewardedPlacement::TryBall, &Store::OnTryVideoResult); }
void Store::OnFreeFly() { RequestVideo(RewardedPlacement::Fly, &Store::OnFlyVideoResult); }
void Store::OnCollect() { RequestVideo(RewardedPlacement::Collect, &Store::OnCollectVideoResult); }

void Store::OnCoinVideoResult(bool ok) {
  if (!ok) return ShowNotReady();
  Counter* counter = controller ? controller->counter : nullptr;
  if (!counter) return;
  // The coins are paid even if the store closed during the video; only the animation and the
  // button refresh depend on it being open.
  const bool open = IsOpen();
  if (open) PlayCoinAnim();
  counter->OnCoin(kFreeCoins);
  counter->Save();
  if (AdsManager* ads = AdsManager::Ins()) ads->AfEvent("video", "store_free_coin");
  // The new balance can make a disabled upgrade affordable.
  if (open) UpdateSelBallButton();
}

void Store::OnTryVideoResult(bool ok) {
  if (!ok) return ShowNotReady();
  Counter* counter = controller ? controller->counter : nullptr;
  Reference* r = Selected();
  if (!counter || !r) return;
  if (AdsManager* ads = AdsManager::Ins()) ads->AfEvent("video", "store_try");
  // Only the trial index is set; the ball's own state stays as it is. From here
  // GetReferenceByState can return this ball for any state asked.
  counter->values.tryBallIndex = selBall.ballIndex;
  if (controller->character) controller->character->ChangeMaterialSprite(r);
  if (IsOpen()) OnBack();
}

void Store::OnFlyVideoResult(bool ok) {
  if (!ok) return ShowNotReady();
  if (Counter* counter = controller ? controller->counter : nullptr) {
    counter->BuyFly(1);
    counter->Save();
  }
}

void Store::OnCollectVideoResult(bool ok) {
  if (!ok) return ShowNotReady();
  Counter* counter = controller ? controller->counter : nullptr;
  Reference* r = Selected();
  if (!counter || !r) return;
  Element* cell = GetElement(selBall.ballIndex);
  // The letter is collected through the cell, so without one the result has no effect.
  if (!cell) return;
  cell->CollectNewWord();
  const bool completed = counter->CheckCollectCompleted();
  // The letter is already collected by now; a closed store merely skips the display.
  if (!IsOpen()) return;
  if (completed) {
    // CloseToMenu uses this value as a list position, so a ball's wordIndex has to match its place
    // in references.
    pendingBallIndex = r->wordIndex;
    // With the word complete there is nothing left to collect or try, so both buttons go and the
    // finished word is drawn.
    Deactivate(buttons.btnTry);
    Deactivate(buttons.btnCollect);
    UpdtateWord();
  } else {
    UpdateSelBallInfo();
    UpdateSelBallButton();
  }
}

void Store::OnBuyFly() {
  Counter* counter = controller ? controller->counter : nullptr;
  if (!counter) return;
  if (counter->values.currency < kChargePrice) {
    controller->ShowMsg("Not Enough Gems");
    return;
  }
  // Goods and payment are both applied before the single Save, so they are written together.
  counter->BuyFly(2);
  counter->OnCoin(-kChargePrice);
  counter->Save();
}

void Store::OnBuyShield() {
  Counter* counter = controller ? controller->counter : nullptr;
  if (!counter) return;
  if (counter->values.currency < kChargePrice) {
    controller->ShowMsg("Not Enough Gems");
    return;
  }
  counter->BuyShield(4);
  counter->OnCoin(-kChargePrice);
  counter->Save();
}

void Store::OnAd() {
  if (controller) controller->ShowRemoveAd();
}

// The return to the menu is passed as the hide action, so the state changes only once the hide
// gets there.
void Store::OnBack() { Hide([this] { CloseToMenu(); }); }

void Store::CloseToMenu() {
  // The test is above 0, so neither -1 nor the ball at position 0 is applied here.
  if (pendingBallIndex > 0 && controller && controller->character)
    if (Reference* r = GetReferenceAt(pendingBallIndex)) controller->character->ChangeMaterialSprite(r);
  if (controller) controller->ChangeState(GameState::NONE);
}

// ---------------------------------------------------------------- animations

void Store::PlayCoinAnim() {
  if (ani) {
    ani->gameObject().SetActive(true);
    ani->SetBool("aniPlay", true);
  }
  // The delay runs on the screen, not on the animator, so EndCoinAnim and its sound follow after
  // 1.5 seconds even when ani is null.
  Sequence({Delay(this, 1.5), Quib::Finish(this, [this] { EndCoinAnim(); })});
}

void Store::EndCoinAnim() {
  Sound::Play(this, coinSound);
  if (ani) ani->gameObject().SetActive(false);
}

void Store::PlayUpgradeAnim() {
  if (aniUpgradeNd) aniUpgradeNd->SetActive(true);
  if (storeAnim) {
    // OnShow left the animator disabled, so it is enabled before Play.
    storeAnim->SetEnabled(true);
    storeAnim->Play("uiStore_upgrade", 0, 0);
  }
}

void Store::PlayUnlockAnim() {
  if (aniUnlockNd) aniUnlockNd->SetActive(true);
  if (storeAnim) {
    storeAnim->SetEnabled(true);
    storeAnim->Play("uiStore_unlock", 0, 0);
  }
}

void Store::UpgradeAnimCallback(int n) {
  // Step 1 redraws the lives during the animation; step 2 ends it.
  if (n == 1) UpdateSelBallInfo();
  // RunAfter moves the switch-off to just after this callback instead of disabling the animator
  // inside it.
  if (n == 2) RunAfter(0.01, [this] { HideUpgradeAnim(); });
}

// The step number is ignored: whichever one arrives ends the unlock animation.
void Store::UnlockAnimCallback(int) { RunAfter(0.01, [this] { HideUnlockAnim(); }); }

void Store::HideUpgradeAnim() {
  if (storeAnim) storeAnim->SetEnabled(false);
  if (aniUpgradeNd) aniUpgradeNd->SetActive(false);
}

void Store::HideUnlockAnim() {
  // The same animator serves upgrade and unlock, so hiding either one switches it off for both.
  if (storeAnim) storeAnim->SetEnabled(false);
  if (aniUnlockNd) aniUnlockNd->SetActive(false);
}

}  // namespace Quib::Application::Screens
