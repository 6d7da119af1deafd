// Letters of the ball word, flight ramps, mile signs, and the scenery and dust beside the road:
// how each is laid, collected and recycled.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "content/track/TrackDressing.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "framework/Node_Color.hpp"
#include "framework/Node_Scale.hpp"
#include "framework/Text.hpp"
#include "tests/track/TrackScene.hpp"
#include "track/generators/Decoration.hpp"
#include "track/generators/Dust.hpp"
#include "track/generators/ScenarioFly.hpp"
#include "track/generators/ScenarioWord.hpp"
#include "track/generators/SignGen.hpp"
#include "track/pieces/Decoration.hpp"
#include "track/pieces/Dust.hpp"
#include "track/pieces/Figure.hpp"
#include "track/pieces/MileSign.hpp"
#include "track/pieces/Word.hpp"

namespace Quib::Application::test {
namespace {

// Tests what is laid along and beside the road: letters, flight ramps, mile signs, buildings and
// dust. The fixture fills the hub's pools from the game's own templates and starts the word BALL
// with nothing collected. Piece tests hand a piece out, touch it or step the world, and read the
// counter, the store and the pools. Generator tests place the cursor, call Create and measure the
// pieces and how far the cursor moved. Live pieces come first in a pool's list, in hand-out order,
// and many checks index the list on that basis. TowerTest adds an environment and a small mesh to
// follow vertex colours.
class DressingTest : public TrackScene {
 protected:
  DressingTest() {
    Elements& e = hub->elements;
    // The list gets its full size before the loop stores by index. Slot i belongs to the letter
    // 'A' + i, the order LetterAt relies on.
    e.words.word.assign(Elements::kWordPools, nullptr);
    for (int i = 0; i < Elements::kWordPools; ++i)
      e.words.word[static_cast<size_t>(i)] = DressingPool("Letter." + std::to_string(i));
    e.words.starlight = DressingPool("LetterSparkle");
    e.words.destroyDecoration1 = TrackPool("CoinPickup");
    e.coin.destroyDecoration1 = TrackPool("CoinPickup");
    e.mileSign = DressingPool("MileSign");
    e.figureFly = DressingPool("FlyRamp");
    counter->values.currency = 0;
    SetWord("BALL");
  }

  Quib::Pool* DressingPool(const std::string& piece) {
    return Pool(piece + "Pool", Content::DressingTemplate(piece, hub));
  }

  /// The word being collected, nothing collected yet.
  void SetWord(const std::string& word) {
    // These four fields must change together, with one status flag per letter: BALL gives the
    // letters B, A, L, L, four false flags and the same four letters remaining.
    counter->values.word = word;
    counter->letters.assign(word.begin(), word.end());
    counter->wordStatus.assign(word.size(), false);
    counter->remainingLetters = counter->letters;
  }
  // Writes the flags the way the store keeps them, first letter first, so "0100" means that the A
  // of BALL is taken.
  std::string Status() const {
    std::string s;
    for (bool b : counter->wordStatus) s += b ? '1' : '0';
    return s;
  }

  // c must be a capital from A to Z, since its distance from 'A' picks the pool: 'L' gives 11.
  Word* LetterAt(char c, const engine::Vec3& p) {
    auto* w = hub->elements.GetWordPool(c - 'A')->Create<Word>();
    w->transform().SetPosition(p);
    return w;
  }
  /// Gives every live piece of `pool` back (a release moves the piece behind the live ones).
  static void ReleaseAll(Quib::Pool* pool) {
    while (pool->parameters.count > 0) pool->elements[0]->Destroy(true);
  }
};

// ---- letters ----------------------------------------------------------------------------

struct LetterTouch {
  const char* name;
  const char* tag;
  bool trigger;
  // collected and stays are independent: the player's trigger fills the slot but leaves the piece
  // in place, and the solid ball does both.
  bool collected;
  bool stays;
};

class LetterTouches : public DressingTest, public ::testing::WithParamInterface<LetterTouch> {};

TEST_P(LetterTouches, OnlyThePlayersBallTakesTheLetterAway) {
  const LetterTouch& c = GetParam();
  Word* a = LetterAt('A', {0, 1.5f, 60});
  a->OnTriggerEnter(*Toucher(c.tag, c.trigger));
  EXPECT_EQ(Status(), c.collected ? "0100" : "0000");
  EXPECT_EQ(store.GetString("counter.values.wordStatus"), c.collected ? "0100" : "") << "saved with the letter";
  EXPECT_EQ(counter->values.currency, 0) << "a letter pays no coins";
  EXPECT_EQ(a->states.create, c.stays);
  Quib::Pool* bursts = hub->elements.words.destroyDecoration1;
  ASSERT_EQ(LiveCount(bursts), c.stays ? 0 : 1);
  if (!c.stays) {
    Quib::Node* d = bursts->Element();
    EXPECT_EQ(d->transform().position(), engine::Vec3(0, 1.5f, 60));
    // The piece stays in the pool after its release, so the pointer can still be used to read its
    // final scale.
    Step(35);
    EXPECT_FALSE(d->states.create) << "the burst gives itself back after half a second";
    EXPECT_NEAR(Quib::GetScale(d), 5, 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(Touchers, LetterTouches,
                         ::testing::Values(LetterTouch{"PlayersBall", "CHARACTER", false, true, false},
                                           LetterTouch{"PlayersTrigger", "CHARACTER", true, true, true},
                                           LetterTouch{"RivalBall", "BALL", false, false, true},
                                           LetterTouch{"Obstacle", "COIN", false, false, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(DressingTest, EachPieceFillsOneSlotOfARepeatedLetter) {
  struct Row {
    char letter;
    const char* status;
  };
  // BALL: the first L, then the second; a third L and a letter not in the word change nothing.
  for (const Row& row : {Row{'L', "0010"}, Row{'L', "0011"}, Row{'L', "0011"}, Row{'Q', "0011"}, Row{'B', "1011"}}) {
    Word* w = LetterAt(row.letter, {0, 1.5f, 60});
    // The player's trigger and then its ball: one piece, one slot.
    w->OnTriggerEnter(*Toucher("CHARACTER", true));
    // The trigger has already collected this piece, so the ball's touch just removes it. Without
    // that memory the first L would fill both slots and give 0011 at once.
    w->OnTriggerEnter(*Toucher("CHARACTER", false));
    EXPECT_EQ(Status(), row.status) << row.letter;
    // A letter that fills no slot, such as the third L or the Q, is taken off the road too.
    EXPECT_FALSE(w->states.create);
  }
  EXPECT_EQ(counter->CollectLetter('L'), 3) << "a repeat is answered with the last slot";
}

TEST_F(DressingTest, WhileFlyingANearbyLetterPullsItselfAheadAndCountsOnce) {
  Character* player = Player({0, 0.5f, 10});
  player->flyTime = 5;
  // Both letters are 3 to the side, out of the ball's reach. Along the track this one is 0.7 away,
  // inside the limit of 0.8, and the other is 1 away.
  Word* near = LetterAt('A', {3, 1.5f, 10.7f});
  Word* far = LetterAt('B', {-3, 1.5f, 11});
  Step();
  // Read in the frame the pull starts, since the letter has to end exactly 20 beyond this point.
  const engine::Vec3 at = player->transform().position();
  ASSERT_TRUE(near->isAttracted);
  EXPECT_FALSE(far->isAttracted) << "more than 0.8 along the track";
  EXPECT_EQ(Status(), "0000") << "collected when the pull ends";
  Step(8);
  EXPECT_EQ(Status(), "0100");
  EXPECT_TRUE(near->states.create) << "a pulled letter stays where the pull ended";
  EXPECT_EQ(near->transform().position(), at + engine::Vec3(0, 0, 20));
  EXPECT_EQ(LiveCount(hub->elements.words.destroyDecoration1), 0);
  // The ball rolling into it after the flight: gone, but no second slot of the word.
  SetWord("AAB");
  // In AAB both A slots are open, so a second collection would show as 100 instead of leaving 000.
  near->isCollected = true;
  near->OnTriggerEnter(*Toucher("CHARACTER", false));
  EXPECT_EQ(Status(), "000");
  EXPECT_FALSE(near->states.create);
}

// A solid SHAPE or BLOCK moves the letter 30 towards the start, while a trigger or another tag
// does nothing. An obstacle carries a solid body and a trigger of the same size, so answering both
// would move the letter 60.
TEST_F(DressingTest, ALetterLaidInsideAnObstacleStepsBackOncePerBody) {
  Word* w = LetterAt('A', {0, 1.5f, 200});
  struct Row {
    const char* tag;
    bool trigger;
    float z;
  };
  for (const Row& row : {Row{"SHAPE", true, 200}, Row{"SHAPE", false, 170}, Row{"BLOCK", true, 170},
                         Row{"BLOCK", false, 140}, Row{"PLANE", false, 140}}) {
    w->OnTriggerEnter(*Toucher(row.tag, row.trigger));
    EXPECT_FLOAT_EQ(w->transform().position().z, row.z) << row.tag << (row.trigger ? " trigger" : " solid");
  }
}

TEST_F(DressingTest, ARealObstacleMovesALetterOutOfIt) {
  // Through the physics world: a pillar (a solid body and a trigger of one size) at the spot.
  Quib::Pool* pillars = TrackPool("Pillar");
  Quib::Node* pillar = pillars->Create();
  pillar->transform().SetPosition({0, 0, 300});
  Word* w = LetterAt('A', {0, 1.5f, 300});
  Step(3);
  // One step back from 300, although the pillar has two colliders in the way.
  EXPECT_FLOAT_EQ(w->transform().position().z, 270);
  EXPECT_TRUE(w->states.create);
}

TEST_F(DressingTest, HandedOutAgainALetterStartsFresh) {
  Word* w = LetterAt('A', {0, 1.5f, 60});
  w->OnTriggerEnter(*Toucher("CHARACTER", false));
  Word* again = LetterAt('A', {0, 1.5f, 90});
  // The rest is only meaningful for a reused piece, one that still carried the flags of its first
  // life.
  ASSERT_EQ(again, w);
  EXPECT_FALSE(again->isCollected || again->isAttracted || again->isDestroyed);
  EXPECT_FLOAT_EQ(again->transform().localEulerAngles().y, 180);
  Step(10);
  EXPECT_GT(std::abs(again->transform().localEulerAngles().z), 1) << "it spins about its face";
}

// ---- the letter section -----------------------------------------------------------------

TEST_F(DressingTest, ALetterSectionLaysOneMissingLetterARaceAndSignsOtherwise) {
  // The huge race distance keeps the section within the look-ahead however far its cursor moves.
  generator->raceDistance = 1e7f;
  // A road 80 below the start shows that heights follow the section's cursor: letters at -80 + 1.5
  // and signs at -80 + 1.
  auto* word = StartSection(Part<ScenarioWord>("ScenarioWord"), {0, -80, 1000}, 100000);
  word->position.x = 0;
  // Fixes the outcome of the next chance roll, which would otherwise make the step random.
  NextRoll(ScenarioWord::kLetterChance, true);
  word->Create();
  EXPECT_EQ(counter->values.wordScenarioCount, 1);
  Quib::Node* letter = nullptr;
  // The letter is picked from those still missing, so the pools are searched for the one that
  // handed a piece out.
  for (int i = 0; i < Elements::kWordPools; ++i)
    if (LiveCount(hub->elements.GetWordPool(i)) == 1) letter = hub->elements.GetWordPool(i)->Element();
  ASSERT_NE(letter, nullptr);
  Step();
  const char c = static_cast<Word*>(letter)->letter;
  EXPECT_NE(std::string("BAL").find(c), std::string::npos) << c << " is not a missing letter of BALL";
  EXPECT_EQ(letter->transform().position(), engine::Vec3(0, -78.5f, 1000)) << "1.5 above the section's road";
  ASSERT_EQ(LiveCount(hub->elements.words.starlight), 1);
  EXPECT_EQ(hub->elements.words.starlight->Element()->transform().position(), engine::Vec3(0, -78.5f, 1000));
  EXPECT_FLOAT_EQ(word->position.z, 1100);

  // The rest of the race: signs only, one each 100, whatever the roll.
  for (int i = 0; i < 6; ++i) {
    // The rolls alternate between won and lost, because after the first letter a won roll must
    // give a sign as well.
    NextRoll(ScenarioWord::kLetterChance, i % 2 == 0);
    word->Create();
  }
  int letters = 0;
  for (int i = 0; i < Elements::kWordPools; ++i) letters += LiveCount(hub->elements.GetWordPool(i));
  EXPECT_EQ(letters, 1);
  Quib::Pool* signs = hub->elements.mileSign;
  // The six steps place their signs at 1100, 1200 and on to 1600, one for each call.
  ASSERT_EQ(LiveCount(signs), 6);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(signs->elements[static_cast<size_t>(i)]->transform().position(), engine::Vec3(0, -79, 1100 + 100 * i));

  // A finish allows the next race its letter.
  counter->OnFinish();
  EXPECT_EQ(counter->values.wordScenarioCount, 0);
}

TEST_F(DressingTest, AFinishedWordGivesSignsOnly) {
  generator->raceDistance = 1e7f;
  SetWord("AB");
  counter->CollectLetter('A');
  counter->CollectLetter('B');
  // No store to take the next word from: nothing is left to lay.
  auto* word = StartSection(Part<ScenarioWord>("ScenarioWord"), {0, 0, 1000}, 100000);
  for (int i = 0; i < 5; ++i) {
    // A won roll asks for a letter, but with AB complete there is none. The step then lays
    // nothing, does not count as a letter and still moves on 100, so five steps lead from 1000 to
    // 1500.
    NextRoll(ScenarioWord::kLetterChance, true);
    word->Create();
  }
  EXPECT_EQ(counter->values.wordScenarioCount, 0);
  EXPECT_EQ(LiveCount(hub->elements.mileSign), 0) << "a step that found no letter lays nothing";
  EXPECT_FLOAT_EQ(word->position.z, 1500);
  // With the roll lost, the same section goes back to laying signs.
  NextRoll(ScenarioWord::kLetterChance, false);
  word->Create();
  EXPECT_EQ(LiveCount(hub->elements.mileSign), 1);
}

TEST_F(DressingTest, ALetterSectionIgnoresAGapAhead) {
  auto* word = StartSection(Part<ScenarioWord>("ScenarioWord"), {0, 0, 1000}, 1000);
  generator->raceDistance = 1e7f;
  generator->breakRoad = true;
  // The gap at 1050 falls inside the section, which starts at 1000, yet State must still allow it.
  generator->nextChangePos = 1050;
  EXPECT_TRUE(word->State());
  // Puts the section exactly one race distance ahead of the camera, which is already too far: the
  // limit itself is excluded.
  MoveCamera(1000 - generator->raceDistance);
  EXPECT_FALSE(word->State()) << "beyond the look-ahead";
}

// ---- flight ramps -----------------------------------------------------------------------

TEST_F(DressingTest, FlightSectionsMayStartOnlyWithRampsLeftAndTheFinishFar) {
  generator->raceDistance = 1e7f;
  auto* fly = StartSection(Part<ScenarioFly>("ScenarioFly"), {0, 0, 5000}, 1000);
  struct Row {
    int laid;
    int finish;
    bool active;
    bool breakRoad;
    bool state;
  };
  // Fewer than two ramps may be laid, and the finish must be more than 1000 past the section at
  // 5000: 6000 is refused and 6001 accepted. The gap at 5050 does not matter, since with the
  // finish at 7000 the answer stays true; the row with the finish at 5050 fails on its distance.
  for (const Row& r : {Row{0, 7000, true, false, true}, Row{1, 7000, true, false, true}, Row{2, 7000, true, false, false},
                       Row{0, 6000, true, false, false}, Row{0, 6001, true, false, true},
                       Row{0, 7000, false, false, false}, Row{0, 5050, true, true, false},
                       Row{0, 7000, true, true, true}}) {
    counter->values.flyScenarioCount = r.laid;
    SetFinish(r.finish);
    fly->active = r.active;
    generator->breakRoad = r.breakRoad;
    generator->nextChangePos = 5050;
    EXPECT_EQ(fly->State(), r.state) << r.laid << " laid, finish " << r.finish << (r.breakRoad ? ", gap ahead" : "");
  }
}

TEST_F(DressingTest, AFlightSectionLaysTwoRampsInALaneOnTheRoadThenWaits) {
  generator->raceDistance = 1e7f;
  // Below the start, after a fall gap.
  auto* fly = StartSection(Part<ScenarioFly>("ScenarioFly"), {0, -80, 2000}, 1000);
  // The first two calls lay ramps at 2000 and 2100 and leave the cursor at 2200. The other two
  // find the race's allowance used up.
  for (int i = 0; i < 4; ++i) fly->Create();
  Quib::Pool* ramps = hub->elements.figureFly;
  ASSERT_EQ(LiveCount(ramps), 2);
  EXPECT_EQ(counter->values.flyScenarioCount, 2);
  EXPECT_FLOAT_EQ(fly->position.z, 2200) << "the third step lays nothing and does not move on";
  EXPECT_EQ(sequencer()->current, fly) << "nor does it complete";
  std::set<float> lanes;
  for (int i = 0; i < 2; ++i) {
    Quib::Node* ramp = ramps->elements[static_cast<size_t>(i)];
    // The ramp's root stays in the middle of the road. The lane offset sits on the slab below it,
    // which is why the lanes are read from the collider's object.
    EXPECT_EQ(ramp->transform().position(), engine::Vec3(0, -80, 2000 + 100 * i));
    std::vector<engine::BoxCollider*> boxes;
    ramp->gameObject().GetComponentsInChildren(boxes);
    ASSERT_EQ(boxes.size(), 1u);
    const engine::GameObject& slab = boxes[0]->gameObject();
    EXPECT_EQ(slab.tag(), "FLY");
    EXPECT_FALSE(boxes[0]->isTrigger()) << "a ball rides it and leaves it";
    const engine::Bounds b = slab.GetComponent<engine::MeshRenderer>()->worldBounds();
    // The slab's lowest edge lies 0.3 under the road surface, which leaves no step for the ball to
    // hit.
    EXPECT_NEAR(b.min().y, -80 - 0.3f, 0.05f) << "its foot rests on the road";
    EXPECT_GT(b.max().y, -80 + 1);
  }
  // Many hand-outs: the lane is one of seven, all on the road.
  for (int i = 0; i < 400; ++i) {
    Quib::Node* ramp = ramps->Create();
    std::vector<engine::BoxCollider*> boxes;
    ramp->gameObject().GetComponentsInChildren(boxes);
    // Rounding removes small float errors, so that equal lanes fall together in the set.
    lanes.insert(std::round(boxes[0]->gameObject().transform().position().x));
    ramp->Destroy(true);
  }
  EXPECT_EQ(lanes, (std::set<float>{-3, -2, -1, 0, 1, 2, 3}));
}

TEST_F(DressingTest, ASpecialBallLeavingAFlightRampFliesAPlainOneOnlyJumps) {
  Quib::Pool* road = TrackPool("Road");
  // Sixteen road pieces 5 apart, from 0 to 75, give the ball ground to roll on before and after
  // the ramp.
  for (int i = 0; i < 16; ++i) road->Create()->transform().SetPosition({0, 0, 5.0f * i});
  for (bool special : {true, false}) {
    Character* player = Player({0, 0.5f, 5});
    player->isSpecBall = special;
    player->flyTime = 0;
    engine::Rigidbody* body = player->GetComponents().rigidBody;
    ASSERT_NE(body, nullptr);
    // A kinematic body is not moved by gravity or contacts, so the ball has to be made dynamic
    // before it can ride the ramp.
    body->SetKinematic(false);
    body->SetVelocity({0, 0, 15});
    // A ramp straight ahead: its lane is set back into the ball's.
    Quib::Node* ramp = hub->elements.figureFly->Create();
    // With the root at x 0 the slab's x is the lane offset itself. Moving the root by its negative
    // brings the slab to the middle: for lane 2 the root goes to -2.
    ramp->transform().SetPosition({0, 0, 7});
    std::vector<engine::BoxCollider*> boxes;
    ramp->gameObject().GetComponentsInChildren(boxes);
    ramp->transform().SetPosition({-boxes[0]->gameObject().transform().position().x, 0, 7});
    float flight = 0, height = 0;
    for (int frame = 0; frame < 150; ++frame) {
      Step();
      // The highest values are kept because the ball may have landed and its flight may be over by
      // the last frame.
      flight = std::max(flight, player->flyTime);
      height = std::max(height, player->transform().position().y);
    }
    EXPECT_EQ(flight > 0, special) << (special ? "the special ball" : "the plain ball");
    // Shows that the plain ball used the ramp too, so its zero flight time is not the result of
    // missing it.
    EXPECT_GT(height, 1) << "it left the ramp upwards";
    // The ramp and any flight time left must be gone before the next round sets up its own ball.
    ramp->Destroy(true);
    player->StopFly();
  }
}

// ---- mile signs ---------------------------------------------------------------------------

struct SignTouch {
  const char* name;
  const char* tag;
  bool trigger;
  // rewards means that the gift bomb is sent off; the player's trigger does that while the sign
  // itself stays.
  bool rewards;
  bool stays;
};

class SignTouches : public DressingTest, public ::testing::WithParamInterface<SignTouch> {};

TEST_P(SignTouches, OnlyThePlayersBallBurstsASign) {
  const SignTouch& c = GetParam();
  Character* player = Player({0, 0.5f, 10});
  ASSERT_NE(player->giftBomb, nullptr);
  // Parked far below the road, so a bomb that was not launched is recognised by its unchanged
  // height.
  player->giftBomb->transform().SetPosition({0, -50, 0});
  auto* sign = hub->elements.mileSign->Create<MileSign>();
  sign->transform().SetPosition({1, 1, 40});
  sign->OnTriggerEnter(*Toucher(c.tag, c.trigger));
  EXPECT_EQ(sign->states.create, c.stays);
  Step();
  // The gift bomb flies ahead of the ball from 5 in front of it.
  const engine::Vec3 bomb = player->giftBomb->transform().position();
  if (c.rewards) {
    EXPECT_FLOAT_EQ(bomb.y, 3);
    EXPECT_GT(bomb.z, 15);
  } else {
    EXPECT_FLOAT_EQ(bomb.y, -50);
  }
  Quib::Pool* bursts = hub->elements.coin.destroyDecoration1;
  ASSERT_EQ(LiveCount(bursts), c.stays ? 0 : 1);
  if (!c.stays) {
    EXPECT_EQ(bursts->Element()->transform().position(), engine::Vec3(1, 1, 40));
  }
}

INSTANTIATE_TEST_SUITE_P(Touchers, SignTouches,
                         ::testing::Values(SignTouch{"PlayersBall", "CHARACTER", false, true, false},
                                           SignTouch{"PlayersTrigger", "CHARACTER", true, true, true},
                                           SignTouch{"RivalBall", "BALL", false, false, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(DressingTest, TheRollingBallBurstsASignInItsWay) {
  Player({0, 0.5f, 10});
  auto* sign = hub->elements.mileSign->Create<MileSign>();
  // The sign starts 0.3 ahead of the ball's centre, so the touch comes from the physics world and
  // not from a direct call.
  sign->transform().SetPosition({0, 1, 10.3f});
  Step(2);
  EXPECT_FALSE(sign->states.create);
}

TEST_F(DressingTest, TheSignGeneratorRunsOnlyInTheEndlessGameAndWaitsForFreeRoad) {
  auto* gen = Part<Generators::SignGen>("SignGen");
  generator->raceDistance = 1e7f;
  // Reset is what decides whether the generator is active, so it runs once before and once after
  // the game type changes.
  gen->Reset();
  EXPECT_FALSE(gen->active);
  hub->gameType = GameType::ENDLESS;
  gen->Reset();
  ASSERT_TRUE(gen->active);
  auto* text = engine::GameObject::Create("MileText")->AddComponent<Quib::Entities::Text>();
  text->autocreate = true;
  hub->elements.mileText = text;

  // An obstacle 5 past the cursor: the row waits 10 further on, until the stretch is clear.
  Quib::Node* pillar = TrackPool("Pillar")->Create();
  pillar->transform().SetPosition({2, 0, 505});
  gen->position = {0, 0, 500};
  // Counts the calls made, including the one that lays the row. The limit of 10 ends the loop if
  // no row ever appears.
  int waits = 0;
  while (LiveCount(hub->elements.mileSign) == 0 && waits < 10) {
    gen->Create();
    ++waits;
  }
  ASSERT_EQ(waits, 3) << "500 and 510 are taken, 520 is clear of the pillar's half a unit";
  Quib::Pool* signs = hub->elements.mileSign;
  ASSERT_EQ(LiveCount(signs), 4);
  const float xs[] = {-3.5f, -1.2f, 1.1f, 3.5f};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(signs->elements[static_cast<size_t>(i)]->transform().position(), engine::Vec3(xs[i], 1, 520));
  // The text stands 30 beyond the row, at 520 + 30, and the cursor then jumps 2000 to 2520.
  EXPECT_EQ(text->transform().position(), engine::Vec3(0, 2.5f, 550));
  EXPECT_FLOAT_EQ(gen->position.z, 2520);
}

// ---- scenery and dust ---------------------------------------------------------------------

TEST_F(DressingTest, DecorationsStandInPairsWellClearOfTheRoad) {
  hub->elements.curDecoration = hub->elements.decoration = DressingPool("Building");
  auto* gen = Part<Generators::Decoration>("Decorations");
  // The cursor's height of -80 is the base for the heights measured below, which add 80 back.
  gen->position = {0, -80, 0};
  EXPECT_TRUE(gen->State());
  // The cursor is now exactly kRaceDistance + 50 from the camera, and that distance is already
  // refused.
  MoveCamera(-(kRaceDistance + 50));
  EXPECT_FALSE(gen->State()) << "they reach 50 beyond the look-ahead, no further";
  MoveCamera(0);
  generator->raceDistance = 1e7f;
  std::set<int> heights;
  // The starting values are the wrong way round on purpose, so the first step measured replaces
  // both.
  float minStep = 1e9f, maxStep = 0;
  for (int i = 0; i < 300; ++i) {
    const float z = gen->position.z;
    gen->Create();
    const float step = gen->position.z - z;
    minStep = std::min(minStep, step);
    maxStep = std::max(maxStep, step);
    Quib::Pool* pool = hub->elements.decoration;
    ASSERT_EQ(pool->parameters.count, 2);
    // The pool hands out in list order: first the right-hand piece, then the left-hand one.
    const engine::Vec3 right = pool->elements[0]->transform().position();
    const engine::Vec3 left = pool->elements[1]->transform().position();
    for (const engine::Vec3& p : {right, left}) {
      EXPECT_FLOAT_EQ(p.z, z);
      EXPECT_GE(std::abs(p.x), 15);
      EXPECT_LE(std::abs(p.x), 17);
      EXPECT_EQ(p.y + 80, std::round(p.y + 80)) << "whole-number heights";
      heights.insert(static_cast<int>(std::round(p.y + 80)));
    }
    EXPECT_NE(right.x > 0, left.x > 0) << "one on each side";
    // Without this the next step's pieces would join the old ones, and both the count of 2 and the
    // left and right indexes would be wrong.
    ReleaseAll(pool);
  }
  // Three hundred pairs are enough for both ends of the whole-number range from -10 to 20 to turn
  // up, so they are compared exactly.
  EXPECT_EQ(*heights.begin(), -10);
  EXPECT_EQ(*heights.rbegin(), 20);
  EXPECT_GE(minStep, 30);
  EXPECT_LE(maxStep, 50);
}

TEST_F(DressingTest, BuildingsStayOffTheRoad) {
  Quib::Pool* pool = DressingPool("Building");
  for (int i = 0; i < 40; ++i) {
    Quib::Node* b = pool->Create();
    // 15 is the closest to the middle that the generator places a building, so one that keeps
    // clear of the road edge at 5 here does so farther out too.
    b->transform().SetPosition({15, 0, 100});
    std::vector<engine::MeshRenderer*> looks;
    b->gameObject().GetComponentsInChildren(looks);
    for (engine::MeshRenderer* r : looks) EXPECT_GT(r->worldBounds().min().x, 5) << "a building reaches over the road";
  }
}

TEST_F(DressingTest, DustStepsLayTheirCountTwiceWhileBoosted) {
  hub->elements.dust = DressingPool("Dust");
  Character* player = Player();
  auto* gen = Part<Generators::Dust>("Dust");
  gen->countMin = 2;
  gen->countMax = 3;
  gen->positionMinX = 2;
  gen->positionMaxX = 4;
  gen->positionMinY = 1;
  gen->positionMaxY = 2;
  gen->stepMin = 5;
  gen->stepMax = 7;
  gen->Reset();
  // A reset starts the dust 10 beyond the race distance, in the middle and at height 0.
  EXPECT_EQ(gen->position, engine::Vec3(0, 0, kRaceDistance + 10));
  generator->raceDistance = 1e7f;
  gen->position = {0, -80, 0};
  for (bool boosted : {false, true}) {
    // A boost above zero doubles the number rolled instead of rolling twice: 2 or 3 becomes 4 or
    // 6, and 5 must not occur.
    player->boost = boosted ? 1 : 0;
    std::set<int> counts;
    bool left = false, right = false;
    for (int i = 0; i < 200; ++i) {
      Quib::Pool* pool = hub->elements.dust;
      const float z = gen->position.z;
      gen->Create();
      const int n = pool->parameters.count;
      counts.insert(n);
      for (int k = 0; k < n; ++k) {
        const engine::Vec3 p = pool->elements[static_cast<size_t>(k)]->transform().position();
        EXPECT_GE(std::abs(p.x), 2);
        EXPECT_LE(std::abs(p.x), 4);
        (p.x > 0 ? right : left) = true;
        // The height range of 1 to 2 is added to the cursor's -80.
        EXPECT_GE(p.y, -79);
        EXPECT_LE(p.y, -78);
        EXPECT_FLOAT_EQ(p.z, z);
      }
      const float step = gen->position.z - z;
      // Steps are whole numbers and the upper limit of 7 can be drawn as well.
      EXPECT_TRUE(step == 5 || step == 6 || step == 7) << step;
      ReleaseAll(pool);
    }
    EXPECT_EQ(counts, boosted ? (std::set<int>{4, 6}) : (std::set<int>{2, 3}));
    EXPECT_TRUE(left && right);
  }
}

TEST_F(DressingTest, DustDriftsTowardsThePlayerEveryFrameAndIsRecycledBehindTheCamera) {
  hub->elements.dust = DressingPool("Dust");
  auto* speck = hub->elements.dust->Create<Dust>();
  // Equal limits take the randomness out of the speed, and OnCreate has to run again for the piece
  // to pick it up.
  speck->speedMin = speck->speedMax = 0.5f;
  speck->OnCreate();
  speck->transform().SetPosition({3, 2, 50});
  Step(10);
  // The speed is a distance per frame: ten steps of 0.5 bring the speck from 50 to 45.
  EXPECT_EQ(speck->transform().position(), engine::Vec3(3, 2, 45));
  // 100 behind the camera is not yet too far; a little more is.
  speck->speedMin = speck->speedMax = 0;
  // With no drift the speck stays exactly where it is put, so the limit of 100 can be tested from
  // both sides.
  speck->OnCreate();
  speck->transform().SetPosition({3, 2, -100});
  Step();
  EXPECT_TRUE(speck->states.create);
  speck->transform().SetPosition({3, 2, -100.5f});
  Step();
  EXPECT_FALSE(speck->states.create);
}

// Sets up a tower whose vertices lie on both sides of the height 10 that parts base from top. The
// environment supplies the hue through its local z and the saturation and value through its
// fields. A step and an explicit OnCreate then paint the mesh before a test reads it.
class TowerTest : public DressingTest {
 protected:
  TowerTest() {
    env = Entity<Environment>("Environment");
    env->autocreate = true;
    hub->environment = env;
    env->transform().SetLocalPosition({0, 0, 0.3f});
    env->saturation = 0.6f;
    env->value = 0.8f;
    auto* go = engine::GameObject::Create("Tower");
    auto mesh = engine::Mesh::Create("TestTower");
    // Vertices at heights 0, 9.9, exactly 10 and 20.
    mesh->SetVertices({{0, 0, 0}, {1, 9.9f, 0}, {0, 10, 1}, {1, 20, 1}});
    mesh->SetTriangles({0, 1, 2, 1, 3, 2});
    go->AddComponent<engine::MeshFilter>(mesh);
    go->AddComponent<engine::MeshRenderer>();
    tower = go->AddComponent<DecTower>();
    tower->controller = hub;
    tower->autocreate = true;
    Step();
    tower->OnCreate();
  }
  const std::vector<engine::Color>& Colors() const { return tower->mesh->colors(); }
  // Colour channels get a small tolerance for the conversion from HSV, while the alpha has to be
  // 1.
  static void ExpectColor(const engine::Color& got, const engine::Color& want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 1e-4) << what;
    EXPECT_NEAR(got.g, want.g, 1e-4) << what;
    EXPECT_NEAR(got.b, want.b, 1e-4) << what;
    EXPECT_FLOAT_EQ(got.a, 1) << what;
  }

  Environment* env = nullptr;
  DecTower* tower = nullptr;
};

TEST_F(TowerTest, TheBaseIsBrightAndFollowsTheEnvironmentTheTopKeepsItsHandOutColour) {
  ASSERT_NE(tower->mesh, nullptr);
  ASSERT_EQ(Colors().size(), 4u);
  // Value 0.8: the base is lit at 1.3, cut to 1; the top at 0.75.
  const engine::Color base = engine::Color::HSVToRGB(0.3f, 0.6f, 1.0f);
  const engine::Color top = engine::Color::HSVToRGB(0.3f, 0.6f, 0.75f);
  ExpectColor(Colors()[0], base, "y 0");
  ExpectColor(Colors()[1], base, "y 9.9");
  ExpectColor(Colors()[2], top, "y 10 belongs to the top");
  ExpectColor(Colors()[3], top, "y 20");
  env->transform().SetLocalPosition({0, 0, 0.7f});
  env->value = 0.4f;
  // One frame without a new hand-out. The base takes the new hue at value 0.4 + 0.5 = 0.9, while
  // the top still has the colour from the fixture's OnCreate.
  Step();
  ExpectColor(Colors()[0], engine::Color::HSVToRGB(0.7f, 0.6f, 0.9f), "the base follows every frame");
  ExpectColor(Colors()[2], top, "the top keeps its colour");
  // A hand-out repaints the top from the environment as it is now: 0.4 - 0.05 = 0.35, the same
  // offset that gave 0.75 from 0.8.
  tower->OnCreate();
  ExpectColor(Colors()[3], engine::Color::HSVToRGB(0.7f, 0.6f, 0.35f), "a new hand-out paints it all");
}

}  // namespace
}  // namespace Quib::Application::test
