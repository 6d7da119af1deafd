#include "core/SwitchPanels.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/ToggleButton.hpp"

namespace Quib::Application {

void SwitchPanels::Awake() {
  // The toggle's own press handler flips its status first; the panels follow the new status.
  if (auto* toggle = gameObject().GetComponent<Quib::Entities::ToggleButton>())
    toggle->pointerDown.AddListener([this, toggle] { OnToggleClick(toggle->status); });
}

void SwitchPanels::OnToggleClick(bool isOn) {
  if (Menu) Menu->SetActive(isOn);
  if (Panel) Panel->SetActive(!isOn);
}

}  // namespace Quib::Application
