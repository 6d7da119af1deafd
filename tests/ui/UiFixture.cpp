/*
 * Reads a label's text and counts matching analytics events for the interface tests.
 */
#include "UiFixture.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Text.hpp"

namespace Quib::Application::testing {

std::string UiFixture::TextOf(const Quib::Entities::Text* t) {
  if (!t) return {};
  const auto* text = t->gameObject().GetComponent<engine::Text>();
  return text ? text->text : std::string();
}

int UiFixture::Events(const std::string& name, const std::string& key) const {
  int n = 0;
  // An event without the key, or with a value other than "1" under it, is not counted.
  for (const auto& e : analytics.events())
    if (e.name == name && e.params.count(key) && e.params.at(key) == "1") ++n;
  return n;
}

}  // namespace Quib::Application::testing
