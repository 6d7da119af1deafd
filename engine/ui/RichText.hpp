#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

/// A stretch of text in one colour.
struct TextRun {
  std::string text;
  Color color;
  bool operator==(const TextRun&) const = default;
};

/// Splits `<color=#RRGGBB>...</color>` markup (also #RRGGBBAA; tag names and hex digits in any
/// case; nesting allowed) into runs. Text outside tags has `base`; a tag's colour keeps `base`'s
/// alpha as a factor, so fading a text fades its coloured words too. A malformed tag, an opening
/// tag never closed and a closing tag never opened stay in the text as written.
std::vector<TextRun> ParseRichText(std::string_view text, const Color& base);

}  // namespace engine
