/*
 * Engine events arrive through the overloads that take PointerEventData, which pass them to the
 * parameterless reactions only while interactable is set. A reaction invokes its bound event, if
 * it has one, and then the audio, sprite and scale hooks, so a subclass can replace one part
 * alone. The press flag is tracked even when interaction is off, and FixedUpdate turns it into a
 * repeated move. OnStart captures the sprite that enabling the button shows again.
 */
#include "framework/Button.hpp"

#include <vector>

#include "framework/EngineComponents.hpp"
#include "framework/Node_Misc.hpp"
#include "framework/Sound.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Scale.hpp"

namespace Quib::Entities {

namespace {
constexpr const char* kScaleTween = "tween.button.scale";
}

void Button::Start() {
  std::vector<Node*> nodes;
  gameObject().GetComponents<Node>(nodes);
  // The list includes this button, so a size of 1 means that it is the object's only node.
  if (nodes.size() == 1) Node::Start();
}

void Button::OnStart() {
  const Components& c = GetComponents();
  if (c.imageRenderer) {
    // Up and exit sprites that are already set are kept, while onEnabled is overwritten. With both
    // renderers present, the sprite renderer's block runs second and decides onEnabled.
    if (!sprites.onPointerUp) sprites.onPointerUp = c.imageRenderer->sprite;
    if (!sprites.onPointerExit) sprites.onPointerExit = c.imageRenderer->sprite;
    sprites.onEnabled = c.imageRenderer->sprite;
  }
  if (c.spriteRenderer) {
    if (!sprites.onPointerUp) sprites.onPointerUp = c.spriteRenderer->sprite();
    if (!sprites.onPointerExit) sprites.onPointerExit = c.spriteRenderer->sprite();
    sprites.onEnabled = c.spriteRenderer->sprite();
  }
}

// ---------------------------------------------------------------- engine events

void Button::OnPointerEnter(const engine::PointerEventData&) {
  if (interactable) OnPointerEnter();
}

void Button::OnPointerExit(const engine::PointerEventData&) {
  if (interactable) OnPointerExit();
}

void Button::OnPointerDown(const engine::PointerEventData&) {
  // Set before the interactable test, so a button enabled while the finger is already down begins
  // its repeat at the next physics step.
  active = true;
  if (interactable) OnPointerDown();
}

void Button::OnPointerUp(const engine::PointerEventData&) {
  active = false;
  if (interactable) OnPointerUp();
}

void Button::OnPointerClick(const engine::PointerEventData&) {
  if (interactable) OnPointerClick();
}

void Button::OnSelectEvent() {
  if (interactable) OnSelect();
}

void Button::FixedUpdate() {
  if (active && interactable) OnPointerMove();
}

void Button::OnDeactivated() {
  // Without this, a button switched off during a press could go on firing pointerMove once it is
  // active again.
  active = false;
  Node::OnDeactivated();
}

// ---------------------------------------------------------------- reactions

void Button::OnPointerEnter() {
  OnPointerEnterAudio();
  OnPointerEnterSprites();
  OnPointerEnterScale();
}

void Button::OnPointerExit() {
  OnPointerExitAudio();
  OnPointerExitSprites();
  OnPointerExitScale();
}

void Button::OnPointerDown() {
  pointerDown.Invoke();
  OnPointerDownAudio();
  OnPointerDownSprites();
  OnPointerDownScale();
}

void Button::OnPointerUp() {
  pointerUp.Invoke();
  OnPointerUpAudio();
  OnPointerUpSprites();
  OnPointerUpScale();
}

void Button::OnPointerClick() {
  pointerClick.Invoke();
  OnPointerClickAudio();
  OnPointerClickSprites();
  OnPointerClickScale();
}

void Button::OnPointerMove() { pointerMove.Invoke(); }

void Button::OnSelect() { OnSelectAudio(); }

void Button::PlayAudio(engine::AudioSource* source) {
  // A source left null simply makes that event silent.
  if (source) Sound::Play(source, 1, 1);
}

void Button::OnPointerEnterAudio() { PlayAudio(audio.onPointerEnter); }
void Button::OnPointerExitAudio() { PlayAudio(audio.onPointerExit); }
void Button::OnPointerDownAudio() { PlayAudio(audio.onPointerDown); }
void Button::OnPointerUpAudio() { PlayAudio(audio.onPointerUp); }
void Button::OnPointerClickAudio() { PlayAudio(audio.onPointerClick); }
void Button::OnSelectAudio() { PlayAudio(audio.onSelect); }

void Button::PlayScale(const ScaleParameter& parameter) {
  // Returning before StopTween lets a running animation finish. With only onPointerDown set, the
  // release does not bring the old scale back.
  if (parameter.scale == 0) return;
  // All scale animations share one name, so a new one replaces the last instead of both driving
  // the scale at once.
  StopTween(kScaleTween);
  Sequence({Quib::Scale(this, parameter.time, parameter.scale), Name(this, kScaleTween)});
}

void Button::OnPointerEnterScale() { PlayScale(scale.onPointerEnter); }
void Button::OnPointerExitScale() { PlayScale(scale.onPointerExit); }
void Button::OnPointerDownScale() { PlayScale(scale.onPointerDown); }
void Button::OnPointerUpScale() { PlayScale(scale.onPointerUp); }
void Button::OnPointerClickScale() { PlayScale(scale.onPointerClick); }
void Button::OnSelectScale() { PlayScale(scale.onSelect); }

// ---------------------------------------------------------------- interactions

void Button::OnInteractionsEnable() {
  if (sprites.onEnabled) ChangeSprite(this, sprites.onEnabled, true);
}

void Button::OnInteractionsDisable() {
  // OnStart gives onDisabled no default, so a button without one keeps its current look when
  // disabled.
  if (sprites.onDisabled) ChangeSprite(this, sprites.onDisabled, true);
}

void Button::EnableInteractions() {
  interactable = true;
  OnInteractionsEnable();
}

void Button::DisableInteractions() {
  // The press flag is left alone: the repeat pauses through FixedUpdate's test and resumes if the
  // button is enabled before the finger lifts.
  interactable = false;
  OnInteractionsDisable();
}

void Button::SetInteractions(bool state) {
  // Writes the flag itself instead of going through EnableInteractions or DisableInteractions, so
  // a subclass that overrides those must also cover this path.
  interactable = state;
  if (state)
    OnInteractionsEnable();
  else
    OnInteractionsDisable();
}

}  // namespace Quib::Entities
