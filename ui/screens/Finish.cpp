/*
 * Presents the result of a run and pays its video rewards. CustomShow resets the nodes, fills the
 * ranking and picks the buttons, then a fade leads to OnShowFaded, which branches into endless,
 * win or fail. Rewarded videos answer later through a callback that credits the counter and, if
 * the screen is still shown, animates the total. That animation shares coinShown, coinTarget,
 * coinStep and rewardMultiplier, so these are set before CoinCountUp starts. Leaving goes through
 * BackToMenu.
 */
#include "ui/screens/Finish.hpp"

#include <algorithm>
#include <memory>

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "core/Race.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "framework/Button.hpp"
#include "framework/Node_Color.hpp"
#include "framework/Node_Misc.hpp"
#include "framework/Node_Scale.hpp"
#include "framework/Sound.hpp"
#include "framework/Text.hpp"
#include "framework/Times.hpp"
#include "framework/Tweener_Color.hpp"
#include "framework/Tweener_Delay.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Scale.hpp"
#include "racers/Character.hpp"
#include "racers/FinishLine.hpp"
#include "services/AdsManager.hpp"
#include "track/generators/Generator.hpp"
#include "track/generators/Plane.hpp"
#include "ui/Localization.hpp"
#include "ui/NodeVisibility.hpp"
#include "ui/popups/NewBall.hpp"
#include "ui/screens/Store.hpp"
#include "ui/screens/Task.hpp"

namespace Quib::Application::Screens {

// Works out what a video adds to a run that was already multiplied. For 120 coins at multiplier 3
// the base is 40, the new total is 40 * (3 + kVideoMultiplier), and pay is that total less the 120
// coins, so 40 * kVideoMultiplier.
Finish::VideoReward Finish::MultiplierVideo(int runCoins, int multiplier) {
  VideoReward r;
  r.base = multiplier > 0 ? runCoins / multiplier : runCoins;
  // Small or empty runs still get a base of 1: 2 coins at multiplier 3 divide to 0 and are raised
  // to 1.
  if (r.base < 2) r.base = 1;
  r.multiplier = multiplier + kVideoMultiplier;
  // Integer division drops a remainder, so the product could fall below the run's coins; the
  // larger value keeps pay from going negative.
  r.total = std::max(r.multiplier * r.base, runCoins);
  r.pay = r.total - runCoins;
  return r;
}

void Finish::OnStart() {
  Screen::OnStart();
  if (buttons.home) buttons.home->pointerClick.AddListener([this] { OnHome(); });
  if (buttons.video) buttons.video->pointerClick.AddListener([this] { OnVideoReward(); });
}

// Also vouches for the controller: callers that test this first may use it without another null
// check.
bool Finish::Shown() const { return states.create && controller && controller->state == GameState::FINISH; }

// Adds the task screen's unpaid amount to the run's coins. Without a controller or counter the
// total is 0, which CustomShow treats as a run with no coins.
int Finish::RunTotal() const {
  if (!controller || !controller->counter) return 0;
  int total = controller->counter->values.runCoins;
  if (Task* task = controller->screens.task) total += task->unpaid();
  return total;
}

void Finish::ShowLvGet(int value) {
  if (texts.lvGet) texts.lvGet->SetText(std::to_string(value));
}

void Finish::ShowMultiplier() {
  if (!videoRewardMul) return;
  Activate(videoRewardMul);
  // CustomShow fades this label to 0 when the multiplier is below 2, so activating it alone would
  // leave it invisible.
  SetFade(videoRewardMul, 1);
  videoRewardMul->SetData({rewardMultiplier});
}

// Fills one ranking row and, when the row is the player's, writes the matching place back through
// `place`. CustomShow calls it only after checking the controller, race and character.
void Finish::FillRow(Ranking& row, int index, int& place) {
  Race* race = controller ? controller->race : nullptr;
  Ball* ball = race ? race->ranking[size_t(index)] : nullptr;
  Activate(row.ball);
  Activate(row.time);
  Store* store = controller->screens.store;
  if (ball && ball == controller->character) {
    SetColor(row.ball, 1, 1, 1, 1);
    if (controller->character->reference) SetSprite(row.ball, controller->character->reference->sprite, false);
    // Rows count from 0 and places from 1, so the player in row 1 is second.
    place = index + 1;
  } else {
    if (ball) SetColor(row.ball, ball->color);
    // Other racers share the sprite of the first store ball and are told apart by their colour.
    if (store && !store->references.empty()) SetSprite(row.ball, store->references.front().sprite, false);
  }
  if (row.time) row.time->SetText(Times::FormatTimeToString(ball ? ball->raceEndTime : 0));
}

bool Finish::CustomShow() {
  // The screen is reused, so whatever the last result showed is cleared first; OnShowFaded brings
  // back what fits this one.
  for (Quib::Node* n : {titles.winTitle, titles.failTitle, titles.rank, titles.normal, titles.buttons}) Deactivate(n);
  for (Quib::Node* n : {static_cast<Quib::Node*>(texts.textRank), static_cast<Quib::Node*>(texts.textRankSt),
                        static_cast<Quib::Node*>(texts.lvGet)})
    Deactivate(n);

  // Without a generator, plane or finish line, index 0 decides the multiplier.
  int rewardIndex = 0;
  if (controller && controller->generator && controller->generator->raceItems.plane)
    if (FinishLine* line = controller->generator->raceItems.plane->GetFinishPlane()) rewardIndex = line->rewardIndex;
  rewardMultiplier = MultiplierFor(rewardIndex);
  if (rewardMultiplier >= 2) {
    ShowMultiplier();
  } else if (videoRewardMul) {
    Deactivate(videoRewardMul);
    SetFade(videoRewardMul, 0);
  }

  if (controller && controller->race && controller->character) {
    // Has to come before the position and the rows are read below.
    controller->race->CheckRanking();
    // This value stands for a player outside the first three rows; otherwise FillRow replaces it
    // with the row's place.
    int place = controller->character->GetRacePosition();
    for (int i = 0; i < 3; ++i) FillRow(rankings[size_t(i)], i, place);
    Activate(charactorRank.rank);
    Activate(charactorRank.time);
    if (controller->character->reference) SetSprite(charactorRank.ball, controller->character->reference->sprite, false);
    if (charactorRank.time)
      charactorRank.time->SetText(Times::FormatTimeToString(controller->character->raceEndTime));
    if (charactorRank.rank) charactorRank.rank->SetText(std::to_string(place));
  }

  SetFade(this, 0);
  Activate(texts.lvGet);
  if (texts.lvGet && !coinColor.empty()) SetColor(texts.lvGet, coinColor[0]);
  Deactivate(texts.close);
  Activate(buttons.home);
  // With at least one coin the player is offered the video and the "no thanks" text; with none,
  // only the restart text.
  const bool coins = RunTotal() >= 1;
  SetShown(buttons.video, coins);
  SetShown(texts.nothanks, coins);
  SetShown(texts.restart, !coins);

  Counter* counter = controller ? controller->counter : nullptr;
  if (counter && counter->newBallId > 0) {
    if (Popups::NewBall* popup = controller->popups.newBall) popup->Show(counter->newBallId);
    // Cleared even when there is no popup to show it, so the same ball is not announced again on
    // the next result.
    counter->newBallId = 0;
  }
  Sequence({Fade(this, 0.2, 1), Quib::Finish(this, [this] { OnShowFaded(); })});
  return false;
}

void Finish::OnShowFaded() {
  if (!controller) return;
  // An endless run has no win or fail title; it goes on to the distance reward instead.
  if (controller->gameType == GameType::ENDLESS) {
    Sequence({Delay(this, 0.2), Quib::Finish(this, [this] { OnEndlessShown(); })});
    return;
  }
  // What the run credited is what is shown, so the total on screen is the total paid.
  ShowLvGet(RunTotal());
  const Localization& loc = Localization::Instance();
  Character* character = controller->character;
  // A win also needs the player's object to be active still; otherwise the fail branch is shown.
  const bool won = resultWin && character && character->gameObject().activeInHierarchy();
  if (won) {
    Activate(titles.winTitle);
    Deactivate(titles.failTitle);
    // The animator takes 2 for a win and 1 for a fail.
    if (titles.resultAnim) titles.resultAnim->SetInteger("result", 2);
    if (texts.restart) texts.restart->SetText(loc.Get("CONTINUE"));
    Activate(texts.textRank);
    Activate(texts.textRankSt);
    if (texts.textRank) texts.textRank->SetData({character->GetRacePosition()});
    // The passed level is counted on this branch only, half a second after the win title appears.
    Sequence({Delay(this, 0.5), Quib::Finish(this, [this] { OnWinShown(); })});
    return;
  }
  Deactivate(texts.textRank);
  Deactivate(texts.textRankSt);
  Deactivate(videoRewardMul);
  Deactivate(titles.winTitle);
  Activate(titles.failTitle);
  if (titles.resultAnim) titles.resultAnim->SetInteger("result", 1);
  if (texts.restart) texts.restart->SetText(loc.Get("RESTART"));
}

void Finish::OnWinShown() {
  if (controller && controller->counter) controller->counter->addPassLv();
}

void Finish::OnEndlessShown() {
  if (!controller || !controller->counter || !controller->counter->HasDistanceReward()) return;
  if (ani) {
    ani->gameObject().SetActive(true);
    ani->SetBool("aniPlay", true);
    ani->Play("CoinsAni", 0, 0);
  }
  // The sound and the payout come together, 1.5 seconds after the coin animation starts.
  Sequence({Delay(this, 1.5), Quib::Finish(this, [this] { GiveDistanceReward(); })});
}

void Finish::GiveDistanceReward() {
  Sound::Play(this, coinSound);
  if (controller && controller->counter) controller->counter->RewardDistance();
}

// ---------------------------------------------------------------- videos

void Finish::OnVideoReward() {
  AdsManager* ads = AdsManager::Ins();
  // A second tap while a video is pending is ignored; otherwise one reward could be requested
  // twice. OnVideo shares the flag, so the two videos also exclude each other.
  if (videoPending_) return;
  if (!ads) return OnMultiplierVideoResult(false);
  videoPending_ = true;
  // The callback holds a Ref and tests it, because the answer may come after this screen object is
  // gone.
  ads->ShowRewardedVideo(RewardedPlacement::Finish, [ref = engine::Ref<Finish>(this)](bool ok) {
    if (Finish* f = ref.get()) {
      // Released whatever the result, so a failed video can be tried again.
      f->videoPending_ = false;
      f->OnMultiplierVideoResult(ok);
    }
  });
}

void Finish::OnVideo() {
  AdsManager* ads = AdsManager::Ins();
  if (videoPending_) return;
  if (!ads) return OnCoinVideoResult(false);
  videoPending_ = true;
  ads->ShowRewardedVideo(RewardedPlacement::Coin, [ref = engine::Ref<Finish>(this)](bool ok) {
    if (Finish* f = ref.get()) {
      f->videoPending_ = false;
      f->OnCoinVideoResult(ok);
    }
  });
}

void Finish::OnMultiplierVideoResult(bool ok) {
  Counter* counter = controller ? controller->counter : nullptr;
  if (!ok || !counter) {
    if (!ok && Shown()) controller->ShowMsg(Localization::Instance().Get("Reward based video ad is not ready yet"));
    return;
  }
  if (AdsManager* ads = AdsManager::Ins()) ads->AfEvent("video", "finish_5mul");
  // Read before OnCoin, so the reward is based on the run alone and the count-up starts from the
  // total already on screen.
  const int run = RunTotal();
  const VideoReward reward = MultiplierVideo(run, rewardMultiplier);
  coinShown = run;
  // Stored so that ShowMultiplier, called from the count-up, displays the raised factor.
  rewardMultiplier = reward.multiplier;
  coinTarget = reward.total;
  coinBase = reward.base;
  // Only the difference is credited; the run's own coins are part of the total already.
  counter->OnCoin(reward.pay);
  counter->Save();
  // A result that comes after the player left the screen pays, and shows nothing.
  if (!Shown()) return;
  // The step spreads the count over about kCountUpFrames frames at most from zero: a target of
  // twice that number steps by 2, and a smaller target by 1.
  coinStep = coinTarget < kCountUpFrames ? 1 : coinTarget / kCountUpFrames;
  Deactivate(buttons.video);
  Deactivate(texts.nothanks);
  Deactivate(texts.restart);
  Activate(texts.close);
  if (ani) {
    ani->gameObject().SetActive(true);
    ani->SetBool("aniPlay", true);
    ani->Play("CoinsAni", 0, 0);
  }
  Sequence({Delay(this, 1.5), Quib::Finish(this, [this] { Sound::Play(this, coinSound); })});
  CoinCountUp(1);
}

void Finish::OnCoinVideoResult(bool ok) {
  Counter* counter = controller ? controller->counter : nullptr;
  if (!ok || !counter) {
    if (!ok && Shown()) controller->ShowMsg(Localization::Instance().Get("Reward based video ad is not ready yet"));
    return;
  }
  const int before = RunTotal();
  counter->OnCoin(kCoinVideoReward);
  counter->Save();
  if (AdsManager* ads = AdsManager::Ins()) ads->AfEvent("video", "finish");
  if (!Shown()) return;
  coinShown = before;
  // Read again after the credit, so the count runs from the old total to the new one.
  coinTarget = RunTotal();
  coinStep = 1;
  CoinCountUp(0);
}

void Finish::FinishReward() {
  const int run = RunTotal();
  coinTarget = run;
  // Starts from the amount before multiplying: 90 coins at multiplier 3 count from 30 up to 90.
  // Nothing is credited here.
  coinShown = rewardMultiplier > 0 ? run / rewardMultiplier : run;
  ShowLvGet(coinShown);
  coinStep = run < kCountUpFrames ? 1 : run / kCountUpFrames;
  CoinCountUp(0);
}

// Runs the count-up as a routine whose return value is the wait before its next call, with a
// negative value ending it. First the multiplier label pops, then the amount changes colour, then
// it climbs by coinStep per call. The step lives on the heap because it must outlast this
// function.
void Finish::CoinCountUp(int colorIndex) {
  auto step = std::make_shared<int>(0);
  RunRoutine(0.3, [this, step, colorIndex]() -> double {
    switch (*step) {
      case 0:
        ++*step;
        ShowMultiplier();
        if (videoRewardMul) {
          SetScale(videoRewardMul, 2);
          videoRewardMul->Sequence({Scale(videoRewardMul, 0.15, 0.8)});
        }
        return 0.2;
      case 1:
        ++*step;
        // An index outside coinColor leaves the colour as it is.
        if (texts.lvGet && size_t(colorIndex) < coinColor.size()) SetColor(texts.lvGet, coinColor[size_t(colorIndex)]);
        [[fallthrough]];
      default:
        if (coinShown < coinTarget) {
          // Moves by at least 1, so the count cannot stall, and stops exactly on the target: 95
          // with step 10 and target 100 gives 100.
          coinShown = std::min(coinShown + std::max(1, coinStep), coinTarget);
          ShowLvGet(coinShown);
          return 0;
        }
        if (*step == 2) {
          ++*step;  // one more frame, then the routine ends
          return 0;
        }
        return -1;
    }
  });
}

// ---------------------------------------------------------------- leaving

void Finish::BackToMenu() {
  if (!controller) return;
  controller->ChangeState(GameState::MENU);
  Hide(nullptr);
  if (AdsManager* ads = AdsManager::Ins())
    ads->ShowInterstitial("finish", [](bool) {
      if (AdsManager* a = AdsManager::Ins()) a->AfEvent("inAds", "finish");
    });
}

void Finish::OnHome() {
  // Home and restart both lead to the MENU state; this flag alone tells them apart, so it is set
  // before BackToMenu changes the state.
  if (controller) controller->needShowMenu = true;
  BackToMenu();
}

void Finish::OnRestart() {
  if (controller) controller->needShowMenu = false;
  BackToMenu();
}

void Finish::OnBtnStart() { OnRestart(); }

void Finish::OnStore() {
  // Changes the state only; unlike BackToMenu it neither calls Hide nor shows an interstitial.
  if (controller) controller->ChangeState(GameState::STORE);
}

void Finish::OnRate() {
  if (AdsManager* ads = AdsManager::Ins()) ads->Rate();
}

void Finish::OnFacebook() {
  if (AdsManager* ads = AdsManager::Ins()) ads->OpenFacebook();
}

void Finish::OnMore() {
  if (AdsManager* ads = AdsManager::Ins()) ads->ShowMoreGame();
}

}  // namespace Quib::Application::Screens
