#include "framework/Text.hpp"

#include <cctype>

#include "framework/EngineComponents.hpp"

namespace Quib::Entities {

void Text::SetValue(const std::string& value) {
  const Components& c = GetComponents();
  if (c.text) c.text->text = value;
  if (c.textMesh) c.textMesh->SetText(value);
}

void Text::SetText(const std::string& text) {
  parameter = text;
  SetValue(parameter);
}

std::string Text::Fill(const std::string& templ, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(templ.size());
  const size_t n = templ.size();
  size_t i = 0;
  while (i < n) {
    if (templ[i] != '^') {
      out += templ[i++];
      continue;
    }
    // The digits after the marker; the longest leading part that names a value wins.
    size_t end = i + 1;
    while (end < n && std::isdigit(static_cast<unsigned char>(templ[end]))) ++end;
    bool replaced = false;
    if (end > i + 1 && templ[i + 1] != '0') {
      for (size_t len = end - (i + 1); len > 0 && !replaced; --len) {
        if (len > 9) continue;  // more values than that never exist
        const size_t number = std::stoul(templ.substr(i + 1, len));
        if (number >= 1 && number <= values.size()) {
          out += values[number - 1];
          i += 1 + len;
          replaced = true;
        }
      }
    }
    if (!replaced) out += templ[i++];
  }
  return out;
}

void Text::SetData(const std::vector<std::string>& parameters) { SetValue(Fill(parameter, parameters)); }

void Text::SetData(const std::vector<int>& parameters) {
  std::vector<std::string> values;
  values.reserve(parameters.size());
  for (int v : parameters) values.push_back(std::to_string(v));
  SetData(values);
}

}  // namespace Quib::Entities
