/*
 * Checks the hub's state changes: the state and previous state they leave, the entry actions they
 * run and in what order, what listeners are told, and which parts each state updates per frame.
 * The scene records calls as text, and Take returns the record and empties it, so tests call it
 * once beforehand to drop what the preparation wrote. Table rows replay earlier changes and check
 * only the last one. The separate tests cover what a single row cannot show, such as the level
 * count over several changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/core/CoreScene.hpp"

namespace Quib::Application {
namespace {

using TestScene::CoreScene;
using L = std::vector<std::string>;

struct Change {
  GameState state;
  // Its meaning depends on the state: for FINISH 1 is a win and 0 a loss, and for MENU 1 brings
  // back only the screens without telling the parts.
  int argument = 0;
};

struct Row {
  const char* name;
  std::vector<Change> before;  // run first, their entry actions not checked
  Change change;
  GameState state;  // afterwards
  GameState previous;
  L calls;  // entry action, in order
};

// Gives failures a readable state. EXPECT_EQ compares two const char* by address, so this relies
// on GameStateName returning the same pointer each time for the same state.
const char* Name(GameState s) { return GameStateName(s); }

// CoreScene is already a test fixture, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class StateMachine : public CoreScene, public ::testing::WithParamInterface<Row> {};

TEST_P(StateMachine, EntryActionAndHistory) {
  const Row& row = GetParam();
  for (const Change& c : row.before) hub->ChangeState(c.state, c.argument);
  // Drops the calls of the preparing changes, so that the last comparison sees the checked change
  // alone.
  Take();
  hub->ChangeState(row.change.state, row.change.argument);
  EXPECT_EQ(Name(hub->state), Name(row.state));
  EXPECT_EQ(Name(hub->p), Name(row.previous));
  EXPECT_EQ(Take(), row.calls);
}

using S = GameState;

// The lists are compared as whole vectors, so a changed order or a repeated call fails as well.
// These lists are the order in which the hub must tell its parts.
const L kMenuParts = {"counter.OnMenu", "levelData.OnMenu", "generator.OnMenu", "curvature.OnMenu",
                      "race.OnMenu",    "character.OnMenu", "character.CreateCharacterTrail"};
// Takes the screens by value, since the copy is extended and returned.
L Screens(L screens, const L& parts) {
  screens.insert(screens.end(), parts.begin(), parts.end());
  return screens;
}
// Built from kMenuParts, which must stay above it: variables like these are initialised from top
// to bottom within a file.
const L kMenuFanOut = Screens({"menu.show", "game.show", "task.show"}, kMenuParts);
const L kGameFanOut = {"menu.hide",        "levelData.OnGame", "generator.OnGame",
                       "counter.OnGame",   "curvature.OnGame", "race.OnGame"};
const L kFinishFanOut = {"generator.OnFinish", "counter.OnFinish", "curvature.OnFinish", "race.OnFinish",
                         "character.OnFinish", "finish.show"};

// A change to NONE means going back to the previous state, and the state being left becomes the
// previous one. Two in a row therefore swap: menu, store, menu, store. With NONE as the previous
// state there is nowhere to go and nothing happens. Screens that are already up are not shown
// again, which is why the Game row has no game.show and BackTwiceReturnsToStore has no store.show.
INSTANTIATE_TEST_SUITE_P(
    Table, StateMachine,
    ::testing::Values(
        Row{"FirstMenu", {}, {S::MENU}, S::MENU, S::NONE, kMenuFanOut},
        Row{"MenuAgainDoesNothing", {{S::MENU}}, {S::MENU}, S::MENU, S::NONE, {}},
        Row{"NoneWithoutHistoryDoesNothing", {}, {S::NONE}, S::NONE, S::NONE, {}},
        Row{"NoneRightAfterFirstMenuDoesNothing", {{S::MENU}}, {S::NONE}, S::MENU, S::NONE, {}},
        // The game screen and the task overlay are already up from the menu.
        Row{"Game", {{S::MENU}}, {S::GAME}, S::GAME, S::MENU, kGameFanOut},
        Row{"GameAgainDoesNothing", {{S::MENU}, {S::GAME}}, {S::GAME}, S::GAME, S::MENU, {}},
        Row{"FinishWon", {{S::MENU}, {S::GAME}}, {S::FINISH, 1}, S::FINISH, S::GAME, kFinishFanOut},
        Row{"Revive",
            {{S::MENU}, {S::GAME}},
            {S::REVIVE},
            S::REVIVE,
            S::GAME,
            {"game.hide", "revive.show", "counter.OnRevive", "curvature.OnRevive", "race.OnRevive"}},
        Row{"StoreScreens", {{S::MENU}}, {S::STORE, 0}, S::STORE, S::MENU, {"store.show", "counter.OnStore"}},
        Row{"StoreItemList", {{S::MENU}}, {S::STORE, 2}, S::STORE, S::MENU, {"store.show", "counter.OnStore"}},
        Row{"Promotion", {{S::MENU}}, {S::PROMOTION}, S::PROMOTION, S::MENU, {"promotion.show"}},
        Row{"Setting",
            {{S::MENU}},
            {S::SETTING},
            S::SETTING,
            S::MENU,
            {"task.hide", "menu.hide", "game.hide", "setting.show"}},
        Row{"MenuScreensOnlyFromSetting",
            {{S::MENU}, {S::SETTING}},
            {S::MENU, 1},
            S::MENU,
            S::SETTING,
            {"menu.show", "game.show", "task.show"}},
        Row{"NewBallOnlyRecords", {{S::MENU}}, {S::NEWBALL}, S::NEWBALL, S::MENU, {}},
        // One step of history: back to the menu, and the store becomes the previous state.
        // The store leaves the menu's screens up, so only the parts are told.
        Row{"BackFromStoreToMenu", {{S::MENU}, {S::STORE}}, {S::NONE}, S::MENU, S::STORE, kMenuParts},
        Row{"BackTwiceReturnsToStore",
            {{S::MENU}, {S::STORE}, {S::NONE}},
            {S::NONE},
            S::STORE,
            S::MENU,
            {"counter.OnStore"}},
        // Closing a store opened over the result brings the result back without counting the
        // race a second time.
        Row{"BackFromStoreToFinishKeepsTheCount",
            {{S::MENU}, {S::GAME}, {S::FINISH, 1}, {S::STORE}},
            {S::NONE},
            S::FINISH,
            S::STORE,
            {}}),
    [](const ::testing::TestParamInfo<Row>& p) { return p.param.name; });

TEST_F(CoreScene, ReturningToFinishAdvancesTheLevelOnce) {
  hub->ChangeState(GameState::MENU);
  character->Create(true);
  hub->ChangeState(GameState::GAME);
  hub->ChangeState(GameState::FINISH, 1);
  // The win takes the level from 0 to 1.
  EXPECT_EQ(counter->values.track.current, 1);
  hub->ChangeState(GameState::STORE);
  // Goes back to the result without running its entry actions. If they ran again, the level would
  // be 2.
  hub->ChangeState(GameState::NONE);
  EXPECT_EQ(hub->state, GameState::FINISH);
  EXPECT_EQ(counter->values.track.current, 1);
  EXPECT_TRUE(finish->states.create);
}

TEST_F(CoreScene, ListenersSeeEveryChangeInOrder) {
  std::vector<std::pair<GameState, GameState>> seen;
  hub->stateListeners.push_back([&](GameState from, GameState to) { seen.emplace_back(from, to); });
  hub->ChangeState(GameState::MENU);
  // A repeated state is no change, so the four calls give only three notices.
  hub->ChangeState(GameState::MENU);
  hub->ChangeState(GameState::PROMOTION);
  // Listeners are told the state actually reached, so the last pair ends in MENU and not in NONE.
  hub->ChangeState(GameState::NONE);
  using P = std::pair<GameState, GameState>;
  EXPECT_EQ(seen, (std::vector<P>{{GameState::NONE, GameState::MENU},
                                  {GameState::MENU, GameState::PROMOTION},
                                  {GameState::PROMOTION, GameState::MENU}}));
}

// The per-frame dispatch of each state: generator, counter, curvature, race, or nothing.
TEST_F(CoreScene, FrameStepPerState) {
  struct Case {
    GameState state;
    L calls;
  };
  const std::vector<Case> cases = {
      {GameState::MENU, {"generator.UpdateMenu", "counter.UpdateMenu", "curvature.UpdateMenu", "race.UpdateMenu"}},
      {GameState::GAME, {"generator.UpdateGame", "counter.UpdateGame", "curvature.UpdateGame", "race.UpdateGame"}},
      {GameState::FINISH,
       {"generator.UpdateFinish", "counter.UpdateFinish", "curvature.UpdateFinish", "race.UpdateFinish"}},
      {GameState::REVIVE,
       {"generator.UpdateRevive", "counter.UpdateRevive", "curvature.UpdateRevive", "race.UpdateRevive"}},
      {GameState::STORE, {}},
      {GameState::PROMOTION, {}},
      {GameState::SETTING, {}},
      {GameState::NEWBALL, {}},
      {GameState::NONE, {}},
  };
  for (const Case& c : cases) {
    // Sets the state directly, so no entry actions run and no case depends on the one before it.
    hub->state = c.state;
    // Empties the record, so that what follows holds the calls of this frame step alone.
    Take();
    hub->UpdateState();
    // For states with an empty list this checks that no part is updated at all, which leaves the
    // race standing still behind the store or the settings.
    EXPECT_EQ(Take(), c.calls) << GameStateName(c.state);
  }
}

TEST_F(CoreScene, FinishResultComesFromTheArgument) {
  hub->ChangeState(GameState::MENU);
  hub->ChangeState(GameState::GAME);
  hub->ChangeState(GameState::FINISH, 0);
  EXPECT_FALSE(finish->resultWin);
  // Plays a second round in the same scene, so that the win also shows the earlier loss being
  // overwritten.
  hub->ChangeState(GameState::MENU);
  hub->ChangeState(GameState::GAME);
  hub->ChangeState(GameState::FINISH, 1);
  EXPECT_TRUE(finish->resultWin);
}

}  // namespace
}  // namespace Quib::Application
