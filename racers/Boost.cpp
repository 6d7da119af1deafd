/*
 * Gives a racer whose solid collider enters the pad a new random boost. The player's crossing also
 * tints the pad, until OnCreate restores the idle colour, and plays the racer's own boost sound.
 */
#include "racers/Boost.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "framework/Sound.hpp"
#include "racers/Ball.hpp"

namespace Quib::Application {

namespace {

// Searches upwards from the collider's object, so the collider may sit on a child of the racer;
// callers handle null.
Ball* RacerOf(engine::Collider& other) { return other.gameObject().GetComponentInParent<Ball>(); }

}  // namespace

void Boost::OnCreate() {
  Element::OnCreate();
  SetVertexColor(idleColor);
}

void Boost::OnTriggerEnterBall(engine::Collider& other) {
  Element::OnTriggerEnterBall(other);
  // A bot's vision box reaching the pad first gives nothing: only its body counts.
  if (other.isTrigger()) return;
  if (Ball* ball = RacerOf(other)) ball->SetBoost();
}

void Boost::OnTriggerEnterCharacter(engine::Collider& other) {
  Element::OnTriggerEnterCharacter(other);
  if (other.isTrigger()) return;
  Ball* ball = RacerOf(other);
  if (!ball) return;
  ball->SetBoost();
  SetVertexColor(engine::Color::HSVToRGB(kTakenHue, kTakenSaturation, kTakenValue));
  Quib::Sound::Play(ball->audio.boost, 1.0, ball->audio.states.boost.Update(kPitchStep));
}

}  // namespace Quib::Application
