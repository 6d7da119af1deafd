// The track's letters and mile signs in the real game: what the player's ball touches reaches
// the progress record, the race screen and the store.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "engine/ui/Text.hpp"
#include "framework/Pool.hpp"
#include "framework/Text.hpp"
#include "racers/Character.hpp"
#include "tests/support/GameHarness.hpp"
#include "track/pieces/MileSign.hpp"
#include "track/pieces/Word.hpp"
#include "ui/screens/Game.hpp"

namespace Quib::Application {
namespace {

using Testing::GameHarness;

class TrackDressing : public ::testing::Test {
 protected:
  TrackDressing() {
    Testing::GameOptions options;
    options.seed = 3;
    game = std::make_unique<GameHarness>(options);
    EXPECT_EQ(game->loadErrors(), "");
    game->Step(30);
    hub = game->hub();
    game->Tap({engine::kVirtualWidth / 2, 1000});
    EXPECT_TRUE(game->StepUntil([&] { return game->state() == GameState::GAME; }, 120));
    // The opening scene holds the ball a moment.
    game->Step(90);
  }

  /// `piece` put on the road just ahead of the rolling ball, in its lane.
  void InTheWay(Quib::Node* piece, float height) {
    const engine::Vec3 p = hub->character->transform().position();
    piece->transform().SetPosition({p.x, height, p.z + 2});
  }

  std::unique_ptr<GameHarness> game;
  Controller* hub = nullptr;
};

TEST_F(TrackDressing, TheLastLetterOfAWordRolledIntoUnlocksItsBall) {
  Counter* counter = hub->counter;
  const int wordIndex = counter->GetCurWordIndex();
  const std::vector<char> word = counter->letters;
  ASSERT_GE(word.size(), 2u);
  for (size_t i = 0; i + 1 < word.size(); ++i) counter->CollectLetter(word[i]);
  ASSERT_FALSE(counter->CheckCollectCompleted());
  const char last = word.back();

  auto* letter = hub->elements.GetWordPool(last - 'A')->Create<Word>();
  InTheWay(letter, 0.5f);
  ASSERT_TRUE(game->StepUntil([&] { return !letter->states.create; }, 60)) << "the ball never reached the letter";
  EXPECT_TRUE(counter->CheckCollectCompleted());
  EXPECT_EQ(game->prefs().GetString("counter.values.wordStatus"), std::string(word.size(), '1'));
  EXPECT_EQ(counter->values.currency, game->prefs().GetInt("counter.values.currency")) << "no coins for a letter";

  // The race screen flies it into its slot and the store unlocks the word's ball.
  game->Step(90);
  Screens::Game* screen = hub->screens.game;
  ASSERT_GE(screen->ballLetters.size(), word.size());
  ASSERT_GE(screen->letterColors.size(), 2u);
  const engine::Text* slot = screen->ballLetters[word.size() - 1]->GetComponents().text;
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->color, screen->letterColors[1]) << "its slot shows it collected";
  EXPECT_EQ(counter->newBallId, wordIndex) << "the result screen will show the unlocked ball";
}

TEST_F(TrackDressing, ASignTheBallBurstsThroughPaysFiveCoinsHalfASecondLater) {
  Counter* counter = hub->counter;
  const int before = counter->values.currency;
  auto* sign = hub->elements.mileSign->Create<MileSign>();
  InTheWay(sign, 1);
  ASSERT_TRUE(game->StepUntil([&] { return !sign->states.create; }, 60)) << "the ball never reached the sign";
  EXPECT_EQ(counter->values.currency, before) << "paid by the coin animation, not at once";
  game->Step(40);
  EXPECT_EQ(counter->values.currency, before + 5);
  EXPECT_EQ(game->prefs().GetInt("counter.values.currency"), before + 5);
}

}  // namespace
}  // namespace Quib::Application
