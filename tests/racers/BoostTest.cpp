// Boost pads: every racer's body gets a fresh boost; the player's crossing also tints the pad and
// plays the boost sound a step higher than the pad before.
#include "engine/audio/AudioSource.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "racers/Boost.hpp"
#include "tests/racers/RacerScene.hpp"

namespace Quib::Application::test {
namespace {

class BoostTest : public RacerScene {
 protected:
  Boost* Pad(float x, float z) {
    auto* pad = hub->elements.boost.elements->Create<Boost>();
    pad->transform().SetPosition({x, 0.1f, z});
    return pad;
  }
  // Reads the first vertex only, which stands for the whole pad; at() throws if the mesh has no
  // vertex colours.
  static engine::Color PadColor(Boost* pad) { return pad->mesh->colors().at(0); }
  static engine::Color Taken() {
    return engine::Color::HSVToRGB(Boost::kTakenHue, Boost::kTakenSaturation, Boost::kTakenValue);
  }
};

TEST_F(BoostTest, PadsInARowRaiseThePitchStepByStep) {
  Road(-20, 400, 0);
  std::vector<Boost*> pads = {Pad(0, 20), Pad(0, 40), Pad(0, 60)};
  Character* ch = Player({0, 0.5f, 0});
  SetState(GameState::GAME);
  ch->speed = 30;
  ch->maxSpeed = 30;
  // Taken before any pad is touched, so it is the base the later pitches are measured from.
  const double first = ch->audio.states.boost.pitch;
  std::vector<float> pitches;
  std::vector<bool> seen(pads.size(), false);
  for (int i = 0; i < 180; ++i) {
    Step();
    // The tint marks the crossing, and seen lets each pad add its pitch once, in the step it
    // turns, before the next pad raises it.
    for (size_t k = 0; k < pads.size(); ++k)
      if (!seen[k] && PadColor(pads[k]) == Taken()) {
        seen[k] = true;
        pitches.push_back(ch->audio.boost->pitch);
      }
  }
  ASSERT_EQ(pitches.size(), 3u);
  // With a step of 0.15 the three pads play at first, first + 0.15 and first + 0.30.
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(pitches[i], first + 0.15 * double(i), 1e-4);
  EXPECT_GT(ch->boost, 0);
  EXPECT_TRUE(ch->psSpeed->isPlaying()) << "the player's own side of the pad: the speed lines";
}

TEST_F(BoostTest, ABotGetsItsBoostOnlyWhenItsBodyEntersAndLeavesThePadUntinted) {
  Road(-20, 400, 0);
  Boost* pad = Pad(0, 40);
  const engine::Color idle = PadColor(pad);
  SetState(GameState::GAME);
  Bot* bot = MakeBot({0, 0.5f, 0});
  // Without catch-up, and with speed equal to maxSpeed, the bot should hold 20 all the way to the
  // pad.
  bot->catchUp = false;
  bot->speed = 20;
  bot->maxSpeed = 20;
  BodyOf(bot)->SetVelocity({0, 0, 20});
  // The vision box reaches the pad long before the body: no boost then.
  for (int i = 0; i < 240 && Pos(bot).z < 37.5f; ++i) {
    Step();
    EXPECT_EQ(bot->boost, 0);
  }
  // At 20 a second this covers about 6, from z 37.5 to about 43.5, past the pad's centre at 40.
  Run(0.3);
  EXPECT_GT(bot->boost, 0);
  EXPECT_EQ(PadColor(pad), idle);
  // A bot may have no boost source at all, so a null one also counts as silent.
  EXPECT_FALSE(bot->audio.boost && bot->audio.boost->isPlaying());
}

TEST_F(BoostTest, APadHandedOutAgainShowsAsNotTaken) {
  Boost* pad = Pad(0, 40);
  const engine::Color idle = PadColor(pad);
  // Tinted by hand, so the pad goes back to the pool in its taken colour without a player.
  pad->SetVertexColor(Taken());
  pad->Destroy(true);
  Boost* again = Pad(0, 80);
  // The colour check below means something only if the pool returns the very pad that was tinted.
  ASSERT_EQ(again, pad);
  EXPECT_EQ(PadColor(again), idle);
}

}  // namespace
}  // namespace Quib::Application::test
