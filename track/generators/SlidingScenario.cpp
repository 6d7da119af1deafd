/*
 * Lays lane figures and sets those with index 1 swinging between x 4 and -4. Create lays the
 * figure first, because the swing takes its y and z from where the figure stands, and calls
 * OnActive last. The marked variant adds an event at the cursor on reset and another on
 * completion, both through PlaceEventMarker.
 */
#include "track/generators/SlidingScenario.hpp"

#include "core/Controller.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Pool.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Move.hpp"
#include "track/pieces/Figure.hpp"

namespace Quib::Application {

void SlidingScenario::Create() {
  if (!State()) return;
  const double x = LateralPosition();
  Figure* figure = LayFigure(elements, x, Turns(), Uniform());
  if (!figure) return;
  if (figure->index == 1) StartSlide(figure, NamedSlide(), Math::Probably(50));
  figure->OnActive();
}

void SlidingScenario::StartSlide(Figure* figure, bool named, bool toRight) {
  const engine::Vec3 p = Quib::GetPosition(figure);
  const Easing ease = engine::Ease::InOutSine;
  const float first = toRight ? 4.0f : -4.0f;
  if (named) {
    figure->animationDirection = toRight;
    // The sequence flips the flag before the first move, so on the first pass with toRight true it
    // reads false on the way to 4 and true on the way to -4.
    auto flip = [figure] { figure->animationDirection = !figure->animationDirection; };
    // Yoyo plays the moves backwards after each pass instead of restarting them, so the figure
    // does not jump from the far edge back to where it began.
    figure->Sequence({Quib::Finish(figure, flip), Move(figure, 1, first, p.y, p.z, ease), Quib::Finish(figure, flip),
                      Move(figure, 1, -first, p.y, p.z, ease), Name(figure, "animation"),
                      Loops(figure, engine::LoopType::Yoyo)});
  } else {
    figure->Sequence({Move(figure, 1, first, p.y, p.z, ease), Move(figure, 1, -first, p.y, p.z, ease),
                      Name(figure, "tween.animation"), Loops(figure, engine::LoopType::Yoyo)});
  }
}

Event* PlaceEventMarker(const Components& at, EventType type) {
  Quib::Pool* pool = at.controller ? at.controller->elements.events : nullptr;
  Event* marker = pool ? pool->Create<Event>() : nullptr;
  if (!marker) return nullptr;
  marker->type = type;
  Quib::SetPosition(marker, 0, at.position.y, at.position.z);
  return marker;
}

void MarkedSlidingScenario::Reset() {
  Scenario::Reset();
  OnReset();
}

void MarkedSlidingScenario::OnReset() { PlaceEventMarker(*this, StartMarker()); }

// The marker is placed first, while the cursor still stands at the section's end.
void MarkedSlidingScenario::Complete() {
  PlaceEventMarker(*this, EndMarker());
  Scenario::Complete();
}

}  // namespace Quib::Application
