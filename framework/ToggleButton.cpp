/*
 * Holds an on/off status and redraws the icon and text from it. A press raises an event and may
 * play a sound, but does not itself change the status; that is done through SetStatus.
 */
#include "framework/ToggleButton.hpp"

#include "framework/Node_Color.hpp"
#include "framework/Node_Misc.hpp"
#include "framework/Sound.hpp"

namespace Quib::Entities {

// Replaces any status set before the start with the default.
void ToggleButton::OnStart() {
  status = defaultStatus;
  RefreshStatus();
}

void ToggleButton::RefreshStatus() {
  if (icon) icon->Create(true);
  if (text) text->Create(true);
  ChangeSprite(icon, status ? sprites.onOpen : sprites.onClose, true);
  SetColor(text, status ? colors.onOpen : colors.onClose);
}

void ToggleButton::SetStatus(bool isOpen) {
  status = isOpen;
  RefreshStatus();
}

void ToggleButton::OnPointerDown(const engine::PointerEventData&) {
  pointerDown.Invoke();
  // The status is read after the event, so a handler that switches it off during Invoke also
  // silences this press.
  if (audios.onPointerDown && status) Sound::Play(audios.onPointerDown, 1, 1);
}

}  // namespace Quib::Entities
