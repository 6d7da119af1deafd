/*
 * Plays the revive offer to its possible ends: time running out, a video with or without reward, a
 * purchase, or a result that comes too late. Offer brings the hub into REVIVE and shows the popup,
 * Run moves time forward, and the recorded state changes then show where the race went and how
 * often. The recurring rule is that one offer leads to one outcome, even when two of them overlap.
 */
#include "UiFixture.hpp"

#include "engine/ui/Image.hpp"
#include "framework/Node_Progress.hpp"

namespace Quib::Application::testing {
namespace {

class ReviveTest : public UiFixture {
 protected:
  /// The ball was lost without a spare life: REVIVE, and the offer shows.
  void Offer() {
    Enter(GameState::GAME);
    Enter(GameState::REVIVE);
    revive().Show();
  }
  // Counts recorded changes by their second member, the state entered, so a repeated FINISH shows
  // up as 2.
  int ChangesTo(GameState state) const {
    int n = 0;
    for (const auto& c : changes) n += c.second == state;
    return n;
  }
  std::string CountText() const { return TextOf(hub->screens.revive->textCountDown); }
};

TEST_F(ReviveTest, WithoutInputTheOfferEndsTheRaceOnce) {
  Offer();
  Run(5.4);
  EXPECT_EQ(hub->state, GameState::REVIVE);
  EXPECT_TRUE(Shown(&revive()));
  Run(0.2);  // the count-down runs out at 5.5 s
  EXPECT_TRUE(Shown(&revive())) << "fading out";
  Run(0.3);
  EXPECT_EQ(hub->state, GameState::FINISH);
  EXPECT_FALSE(Shown(&revive()));
  // Another second, long past the fade, would expose a second change to FINISH.
  Run(1.0);
  EXPECT_EQ(ChangesTo(GameState::FINISH), 1);
}

TEST_F(ReviveTest, CountDownShowsWholeSecondsAndEmptiesTheRing) {
  Offer();
  // The text is the whole part of the seconds left out of 5.5, and the ring is those seconds over
  // 5. At 3.3 s, 2.2 are left: text "2", fill 0.44. At 0.25 s the quotient is 1.05, so the
  // expected fill is capped at 1.
  struct Step {
    double at;
    const char* text;
    float fill;
  };
  double now = 0;
  for (const Step& s : {Step{0.25, "5", 1.05f}, Step{1.0, "4", 0.9f}, Step{3.3, "2", 0.44f}, Step{5.25, "0", 0.05f}}) {
    // Run takes a duration, so the absolute times become differences.
    Run(s.at - now);
    now = s.at;
    EXPECT_EQ(CountText(), s.text) << s.at;
    EXPECT_NEAR(GetProgress(revive().imgProgress), std::min(1.0f, s.fill), 0.02f) << s.at;
  }
}

TEST_F(ReviveTest, AVideoContinuesTheRace) {
  RunUntilAdsLoaded();
  Offer();
  Run(1.0);
  revive().OnAction();
  EXPECT_EQ(Events("video", "revive"), 1);
  Run(kVideo + 0.5);
  EXPECT_EQ(hub->state, GameState::GAME);
  EXPECT_EQ(counter->reviveTime, 1);
  EXPECT_FALSE(counter->reset);
  EXPECT_FALSE(Shown(&revive()));
  EXPECT_EQ(ChangesTo(GameState::FINISH), 0);
}

TEST_F(ReviveTest, TheCountDownStopsForTheVideoAndASecondPressDoesNothing) {
  RunUntilAdsLoaded();
  Offer();
  revive().OnAction();
  revive().OnAction();
  Run(kVideo / 2);
  EXPECT_EQ(Events("video", "revive"), 1);
  const std::string text = CountText();
  // Both readings fall inside the video, at one half and three quarters of its length.
  Run(kVideo / 4);
  EXPECT_EQ(CountText(), text) << "paused";
  Run(kVideo);
  EXPECT_EQ(hub->state, GameState::GAME);
}

TEST_F(ReviveTest, AVideoWithoutRewardEndsTheRaceWithTheMessage) {
  // The mode is set before the ads load, so the video offered is already one without a reward.
  net->SetMode(engine::AdMode::NoReward);
  RunUntilAdsLoaded();
  Offer();
  revive().OnAction();
  Run(kVideo + 0.5);
  EXPECT_EQ(hub->state, GameState::FINISH);
  EXPECT_TRUE(Shown(&msg()));
  EXPECT_EQ(TextOf(msg().txtMsg), Localization::Instance().Get("Reward based video ad is not ready yet"));
  EXPECT_EQ(counter->reviveTime, 0);
}

TEST_F(ReviveTest, ALateVideoResultCannotReviveAFinishedRace) {
  Offer();
  // Set by hand in place of OnAction, so the test decides when the result arrives.
  revive().paused = true;  // the video is on its way
  hub->ChangeState(GameState::FINISH, 0);
  const size_t before = changes.size();
  revive().OnReviveVideoResult(true);
  Run(1.5);
  EXPECT_EQ(hub->state, GameState::FINISH);
  EXPECT_EQ(changes.size(), before);
  EXPECT_EQ(counter->reviveTime, 0);
}

TEST_F(ReviveTest, APaidReviveCannotBeLostToTheCountDown) {
  Offer();
  revive().reviveCost = 50;
  SetCoins(80);
  // Only 0.05 s is left, so the 1.5 s below run past the moment when the offer would have ended
  // the race.
  Run(5.45);  // the last moment of the count-down
  revive().OnBuy();
  revive().OnClose();  // the close button during the fade changes nothing either
  Run(1.5);
  EXPECT_EQ(hub->state, GameState::GAME);
  EXPECT_EQ(coins(), 30);
  EXPECT_EQ(counter->reviveTime, 1);
  EXPECT_EQ(ChangesTo(GameState::FINISH), 0);
}

TEST_F(ReviveTest, TooFewCoinsShowsTheMessageAndTheCountDownGoesOn) {
  Offer();
  revive().reviveCost = 50;
  // One coin short of the price: nothing may be taken, and the offer still runs out.
  SetCoins(49);
  revive().OnBuy();
  EXPECT_TRUE(Shown(&msg()));
  EXPECT_EQ(TextOf(msg().txtMsg), Localization::Instance().Get("Not enough Gems"));
  EXPECT_EQ(coins(), 49);
  Run(6.0);
  EXPECT_EQ(hub->state, GameState::FINISH);
}

TEST_F(ReviveTest, AHideOutsideGameAndReviveIsIgnored) {
  Offer();
  hub->ChangeState(GameState::STORE);
  bool ran = false;
  // The call is dropped whole: the popup stays and the callback does not run.
  revive().Hide([&] { ran = true; });
  Run(0.5);
  EXPECT_TRUE(Shown(&revive()));
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace Quib::Application::testing
