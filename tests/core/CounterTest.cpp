/*
 * Checks the counter's saved values, rewards, coins, run bookkeeping and word collecting against a
 * memory store. A typical test puts raw values into the store or into the live values, calls one
 * counter operation, then compares both sides. Reset loads from the store, so changes made only in
 * memory last until the next Reset unless something has written them. Word tests that move to
 * another word must first size the store screen's list of balls, because its length limits the
 * word index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Storage.hpp"
#include "tests/core/CoreScene.hpp"

namespace Quib::Application {
namespace {

using TestScene::CoreScene;

class CounterTest : public CoreScene {
 protected:
  // The fallback -999 marks a key that was never written, which keeps it distinct from a stored 0.
  int64_t Stored(const std::string& name) { return prefs.GetInt(Counter::Key(name), -999); }
  void Put(const std::string& name, int64_t v) { prefs.SetInt(Counter::Key(name), v); }
  // A reference to the live values: assigning through it skips the counter's operations and writes
  // nothing to the store.
  CounterValues& v() { return counter->values; }
};

// With an empty store the finish distance is 0 * 100 + 1800 = 1800, and the five letters of the
// first word are still to be collected.
TEST_F(CounterTest, FreshInstall) {
  EXPECT_EQ(v().wordIndex, 1);
  EXPECT_EQ(v().word, "VOLTA");
  EXPECT_EQ(counter->remainingLetters, (std::vector<char>{'V', 'O', 'L', 'T', 'A'}));
  EXPECT_EQ(v().currency, 0);
  EXPECT_EQ(v().fly, 0);
  EXPECT_EQ(v().track.awardLv, 3);
  // The starting award level is already in the store although no test code has called Save.
  EXPECT_EQ(Stored("track.awardLv"), 3);
  EXPECT_EQ(v().finishDistance, 1800);
  EXPECT_EQ(v().finishPlaneDistance, 1800);
  EXPECT_EQ(v().disRewardTarget, 15000);
  EXPECT_EQ(v().disReward, 80);
}

// Loading turns old shields into fly charges: 2 shields + 1 charge = 3. Both keys are rewritten at
// once; if the shield key kept its 2, the next load would convert the same shields again.
TEST_F(CounterTest, ShieldsBecomeFlyCharges) {
  Put("shield", 2);
  Put("fly", 1);
  counter->Reset();
  EXPECT_EQ(v().shield, 0);
  EXPECT_EQ(v().fly, 3);
  EXPECT_EQ(Stored("shield"), 0);
  EXPECT_EQ(Stored("fly"), 3);
}

TEST_F(CounterTest, DistanceRewardGrowsWithRewardsPaid) {
  struct Case {
    int paid, target, reward;
  };
  // The reward is 80 + 20 per reward paid, capped at 300: 7 paid gives 220, and 12 would give 320
  // but stays at 300. The target starts at 15000 and rises by 5000 for every 4 paid, up to 25000,
  // so 3 and 4 paid sit on either side of a step.
  for (const Case& c : {Case{0, 15000, 80}, Case{3, 15000, 140}, Case{4, 20000, 160}, Case{7, 20000, 220},
                        Case{8, 25000, 240}, Case{12, 25000, 300}, Case{20, 25000, 300}}) {
    Put("disRewardCount", c.paid);
    counter->Reset();
    EXPECT_EQ(v().disRewardTarget, c.target) << c.paid << " paid";
    EXPECT_EQ(v().disReward, c.reward) << c.paid << " paid";
  }
}

// A level adds 100 to the base of 1800, so level 10 ends at 2800. An endless game ignores the
// level and puts both distances at 90'000'000.
TEST_F(CounterTest, FinishDistanceByLevelAndGame) {
  Put("track.current", 10);
  counter->Reset();
  EXPECT_EQ(v().finishDistance, 2800);
  hub->gameType = GameType::ENDLESS;
  counter->Reset();
  EXPECT_EQ(v().finishDistance, 90'000'000);
  EXPECT_EQ(v().finishPlaneDistance, 90'000'000);
}

TEST_F(CounterTest, SaveAndReloadRoundTrip) {
  v().currency = 1234;
  v().games = 17;
  v().track.current = 6;
  v().track.max = 9;
  v().tutorial = 2;
  v().rewardDistance = 777;
  v().disRewardCount = 5;
  v().track.passLv = 4;
  v().track.awardLv = 7;
  v().track.lvRewardCount = 3;
  // Saved as one digit per letter, "10100", so after loading V and L count as collected and O, T
  // and A remain.
  counter->wordStatus = {true, false, true, false, false};
  counter->Save();
  // A new run: everything comes back from the store alone.
  v() = CounterValues{};
  counter->Reset();
  EXPECT_EQ(v().currency, 1234);
  EXPECT_EQ(v().games, 17);
  EXPECT_EQ(v().track.current, 6);
  EXPECT_EQ(Stored("track.max"), 9);
  EXPECT_EQ(v().tutorial, 2);
  EXPECT_EQ(v().rewardDistance, 777);
  EXPECT_EQ(v().disRewardCount, 5);
  EXPECT_EQ(v().track.passLv, 4);
  EXPECT_EQ(v().track.awardLv, 7);
  EXPECT_EQ(v().track.lvRewardCount, 3);
  EXPECT_EQ(v().wordStatusText, "10100");
  EXPECT_EQ(counter->remainingLetters, (std::vector<char>{'O', 'T', 'A'}));
  EXPECT_EQ(v().finishDistance, 6 * 100 + 1800);
}

// Save leaves these three keys unwritten even though their values have changed. BuyFly starts from
// the 5 in memory, adds 2 and stores 7 itself.
TEST_F(CounterTest, SaveLeavesTheChargesToTheirOwnOperations) {
  v().fly = 5;
  v().maxDistance = 999;
  v().newBallCount = 2;
  counter->Save();
  EXPECT_EQ(Stored("fly"), -999);
  EXPECT_EQ(Stored("maxDistance"), -999);
  EXPECT_EQ(Stored("newBallCount"), -999);
  counter->BuyFly(2);
  EXPECT_EQ(Stored("fly"), 7);
}

TEST_F(CounterTest, SpendingNeverGoesBelowZero) {
  v().currency = 20;
  // A purchase is all or nothing: 30 out of 20 is refused and the balance stays. A negative
  // OnCoin, in contrast, is applied and stops at 0.
  EXPECT_FALSE(counter->OnSubCoin(30));
  EXPECT_EQ(v().currency, 20);
  EXPECT_TRUE(counter->OnSubCoin(20));
  EXPECT_EQ(v().currency, 0);
  v().currency = 20;
  counter->OnCoin(-50);
  EXPECT_EQ(v().currency, 0);
  counter->UseFly();
  counter->UseShield();
  EXPECT_EQ(v().fly, 0);
  EXPECT_EQ(v().shield, 0);
  // Using a charge at zero still writes the key, otherwise the fallback -999 would come back.
  EXPECT_EQ(Stored("fly"), 0);
}

// The balance follows both signs, 30 - 10 + 5 = 25, while the run total adds credits only, 30 + 5
// = 35. Reset clears the run total.
TEST_F(CounterTest, RunCoinsCountCreditsOnly) {
  counter->OnCoin(30);
  counter->OnCoin(-10);
  counter->OnCoin(5);
  EXPECT_EQ(v().runCoins, 35);
  EXPECT_EQ(v().currency, 25);
  counter->Reset();
  EXPECT_EQ(v().runCoins, 0);
}

TEST_F(CounterTest, FreshRunStampsTheStartAndAResumeKeepsIt) {
  counter->OnMenu();
  counter->OnGame();
  EXPECT_EQ(v().games, 1);
  EXPECT_EQ(v().startTime, 1'700'000'000);
  // A revive clears the flag: the run goes on with its start time.
  counter->reset = false;
  // Were the start stamped again, it would now read 1'700'000'030. A resumed run still counts as a
  // game and starts again from distance 0; only the start time is kept.
  clock.Advance(30);
  v().distance = 50;
  counter->OnGame();
  EXPECT_EQ(v().games, 2);
  EXPECT_EQ(v().distance, 0);
  EXPECT_EQ(v().startTime, 1'700'000'000);
  EXPECT_EQ(Stored("games"), 2);
}

TEST_F(CounterTest, FinishAdvancesTheLevelOnlyOnAWinWithThePlayerAlive) {
  struct Case {
    bool won, alive;
    int level;
  };
  for (const Case& c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
    Put("track.current", 0);
    // Reloads level 0, so the level won in one case does not leak into the next.
    counter->Reset();
    // OnFinish takes the result from the finish screen and the player's state from the character,
    // so both have to be set before the call. The level moves only when both are true; the tried
    // ball and the reset flag are handled the same way in all three cases.
    finish->resultWin = c.won;
    character->states.create = c.alive;
    v().tryBallIndex = 4;
    counter->OnFinish();
    EXPECT_EQ(v().track.current, c.level) << c.won << c.alive;
    EXPECT_EQ(Stored("track.current"), c.level);
    EXPECT_EQ(v().tryBallIndex, -1);
    EXPECT_TRUE(counter->reset);
  }
}

// The run is added to the running total, 100 + 400 = 500, and the total before it is kept
// separately. The shorter second run of 300 leaves the best at 400.
TEST_F(CounterTest, EndlessFinishAddsTheDistanceAndKeepsTheBest) {
  hub->gameType = GameType::ENDLESS;
  v().rewardDistance = 100;
  v().distance = 400;
  counter->OnFinish();
  EXPECT_EQ(v().lastRewardDistance, 100);
  EXPECT_EQ(v().rewardDistance, 500);
  EXPECT_EQ(v().maxDistance, 400);
  EXPECT_EQ(Stored("maxDistance"), 400);
  v().distance = 300;
  counter->OnFinish();
  EXPECT_EQ(v().maxDistance, 400);
}

TEST_F(CounterTest, DistanceRewardPaysOnceTheTargetIsReached) {
  // The target is inclusive: 14999 pays nothing, 15000 pays 80. Paying empties the collected
  // distance and counts one reward, which in turn sets the size of later ones.
  v().rewardDistance = 14999;
  counter->RewardDistance();
  EXPECT_EQ(v().currency, 0);
  v().rewardDistance = 15000;
  EXPECT_TRUE(counter->HasDistanceReward());
  counter->RewardDistance();
  EXPECT_EQ(v().currency, 80);
  EXPECT_EQ(v().rewardDistance, 0);
  EXPECT_EQ(v().disRewardCount, 1);
  EXPECT_EQ(Stored("disRewardCount"), 1);
}

TEST_F(CounterTest, RepeatedLetterIsCollectedOccurrenceByOccurrence) {
  // NewWord refuses an index that has no ball in this list, so the list must be long enough before
  // word 2 is asked for.
  store->references.resize(28);
  counter->NewWord(2);  // GKOTTA
  ASSERT_EQ(v().word, "GKOTTA");
  // The result is the letter's index in the word. GKOTTA has T at 3 and 4, so the first two calls
  // fill those; a third finds no free T and returns 4 again without changing the status. A letter
  // not in the word gives -1.
  EXPECT_EQ(counter->CollectLetter('T'), 3);
  EXPECT_EQ(counter->CollectLetter('T'), 4);
  EXPECT_EQ(counter->CollectLetter('T'), 4);
  EXPECT_EQ(counter->CollectLetter('Z'), -1);
  EXPECT_EQ(v().wordStatusText, "000110");
  EXPECT_EQ(prefs.GetString(Counter::Key("wordStatus")), "000110");
  EXPECT_EQ(counter->remainingLetters, (std::vector<char>{'G', 'K', 'O', 'A'}));
  for (char c : std::string("GKOA")) counter->CollectLetter(c);
  EXPECT_TRUE(counter->CheckCollectCompleted());
}

TEST_F(CounterTest, StoredStatusIsReadLetterByLetter) {
  struct Case {
    const char* status;
    std::vector<char> remaining;
  };
  // A digit 1 means collected, and positions past the end of the text count as open: "11" leaves
  // L, T and A. A text of a single character is the exception, since "1" leaves the whole word
  // open, just like "0".
  for (const Case& c : {Case{"0", {'V', 'O', 'L', 'T', 'A'}}, Case{"1", {'V', 'O', 'L', 'T', 'A'}},
                        Case{"01001", {'V', 'L', 'T'}}, Case{"11", {'L', 'T', 'A'}}}) {
    prefs.SetString(Counter::Key("wordStatus"), c.status);
    counter->LoadWord();
    EXPECT_EQ(counter->remainingLetters, c.remaining) << c.status;
  }
}

TEST_F(CounterTest, NewWordStopsAtTheLastStoreBall) {
  // Three balls allow indices up to 2. NewWord(3) therefore changes nothing, and NextNewWord goes
  // from 1 to 2 and then stays there.
  store->references.resize(3);
  counter->NewWord(3);
  EXPECT_EQ(v().wordIndex, 1);
  counter->NextNewWord();
  EXPECT_EQ(v().wordIndex, 2);
  EXPECT_EQ(v().word, "GKOTTA");
  EXPECT_EQ(Stored("wordIndex"), 2);
  counter->NextNewWord();
  EXPECT_EQ(v().wordIndex, 2);
}

TEST_F(CounterTest, NewLetterMovesOnToTheNextWord) {
  store->references.resize(3);
  for (char c : std::string("VOLTA")) counter->CollectLetter(c);
  const int id = counter->GetNewLetter();
  EXPECT_EQ(v().wordIndex, 2);
  // Which letter comes back is left open; it only has to belong to the new word.
  EXPECT_NE(std::string("GKOTTA").find(Counter::LetterIdToChar(id)), std::string::npos);
  for (char c : std::string("GKOTTA")) counter->CollectLetter(c);
  // No ball after this one: nothing is left to collect.
  EXPECT_EQ(counter->GetNewLetter(), -1);
  // The character form reports the end with a zero character, matching the -1 of the index form.
  EXPECT_EQ(counter->GetNewLetterCh(), '\0');
}

// These lookups are static, so the test needs no scene. Index 27 is valid, while -1 and 28 give an
// empty string. Letter ids count from 'A' = 0 to 'Z' = 25.
TEST(BallWords, CounterGivesThemAsListedLevelDataInCapitals) {
  EXPECT_EQ(Counter::GetBallWord(1), "Volta");
  EXPECT_EQ(LevelData::GetBallWord(1), "VOLTA");
  EXPECT_EQ(LevelData::GetBallWord(19), "LLUNGA");
  EXPECT_EQ(Counter::GetBallWord(27), "Arrebol");
  for (int i : {-1, 28}) {
    EXPECT_EQ(Counter::GetBallWord(i), "");
    EXPECT_EQ(LevelData::GetBallWord(i), "");
  }
  EXPECT_EQ(Counter::LetterToLetterId('A'), 0);
  EXPECT_EQ(Counter::LetterIdToChar(25), 'Z');
}

}  // namespace
}  // namespace Quib::Application
