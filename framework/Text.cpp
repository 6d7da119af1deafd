/*
 * Fills numbered markers in a stored template and shows the result on the node's text components.
 * SetText keeps the template in `parameter`; each SetData overload turns its values into string
 * views and ends in ShowFilled, which fills `filled_` from the template and passes it to SetValue.
 * The template itself is left unchanged, so SetData can be called again with new values, but
 * SetText has to come first.
 */
#include "framework/Text.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "framework/EngineComponents.hpp"

namespace Quib::Entities {

namespace {

// Values a template usually has; more take a list on the heap.
constexpr size_t kInlineValues = 8;

}  // namespace

// The two components are compared and written separately, so a node with both gets both updated.
// The comparison skips the write when the string is already shown.
void Text::SetValue(const std::string& value) {
  const Components& c = GetComponents();
  if (c.text && c.text->text != value) c.text->text = value;
  if (c.textMesh && c.textMesh->text() != value) c.textMesh->SetText(value);
}

void Text::SetText(const std::string& text) {
  parameter = text;
  SetValue(parameter);
}

// `out` is cleared before anything is read, so neither `templ` nor a value may view its
// characters. ShowFilled keeps to this by reading from `parameter` and writing to `filled_`.
void Text::FillInto(std::string& out, std::string_view templ, std::span<const std::string_view> values) {
  out.clear();
  const size_t n = templ.size();
  size_t i = 0;
  while (i < n) {
    if (templ[i] != '^') {
      out += templ[i++];
      continue;
    }
    // The digits after the marker; the longest leading part that names a value wins (more
    // than nine digits never name one).
    size_t end = i + 1;
    while (end < n && std::isdigit(static_cast<unsigned char>(templ[end]))) ++end;
    bool replaced = false;
    // A number starting with 0 is no marker, so "^0" and "^01" stay as they are.
    if (end > i + 1 && templ[i + 1] != '0') {
      // Tries the longest number first, then drops digits from the end. With three values, "^12"
      // fails as 12, matches as 1, and shows the first value followed by "2". The cap of nine
      // digits keeps `number` at 999999999 or less, so it cannot overflow.
      for (size_t len = std::min<size_t>(end - (i + 1), 9); len > 0 && !replaced; --len) {
        size_t number = 0;
        for (size_t k = 0; k < len; ++k) number = number * 10 + static_cast<size_t>(templ[i + 1 + k] - '0');
        if (number >= 1 && number <= values.size()) {
          out += values[number - 1];
          i += 1 + len;
          replaced = true;
        }
      }
    }
    // Copies just the "^"; its digits then pass through as plain characters. With two values "^7"
    // is shown as "^7".
    if (!replaced) out += templ[i++];
  }
}

std::string Text::Fill(const std::string& templ, const std::vector<std::string>& values) {
  std::vector<std::string_view> views(values.begin(), values.end());
  std::string out;
  FillInto(out, templ, views);
  return out;
}

void Text::ShowFilled(std::span<const std::string_view> values) {
  FillInto(filled_, parameter, values);
  SetValue(filled_);
}

void Text::ShowStrings(std::span<const std::string> values) {
  if (values.size() > kInlineValues) {
    // The temporary vector lives until the end of this statement, so its views are valid for the
    // whole of ShowFilled.
    ShowFilled(std::vector<std::string_view>(values.begin(), values.end()));
    return;
  }
  std::array<std::string_view, kInlineValues> views;
  for (size_t i = 0; i < values.size(); ++i) views[i] = values[i];
  ShowFilled(std::span(views.data(), values.size()));
}

void Text::ShowNumbers(std::span<const int> values) {
  // Room for the digits and sign of any int.
  using Digits = std::array<char, 12>;
  std::array<Digits, kInlineValues> inlineDigits;
  std::array<std::string_view, kInlineValues> inlineViews;
  std::vector<Digits> heapDigits;
  std::vector<std::string_view> heapViews;
  Digits* digits = inlineDigits.data();
  std::string_view* views = inlineViews.data();
  if (values.size() > kInlineValues) {
    // Sized once, before any view is taken. Growing the vector inside the loop would move the
    // digits and leave earlier views dangling.
    heapDigits.resize(values.size());
    heapViews.resize(values.size());
    digits = heapDigits.data();
    views = heapViews.data();
  }
  for (size_t i = 0; i < values.size(); ++i) {
    Digits& d = digits[i];
    // The longest int, "-2147483648", has 11 characters, so the conversion cannot run out of room.
    // No terminating zero is written, so the length comes from `r.ptr`.
    const std::to_chars_result r = std::to_chars(d.data(), d.data() + d.size(), values[i]);
    views[i] = std::string_view(d.data(), static_cast<size_t>(r.ptr - d.data()));
  }
  ShowFilled(std::span<const std::string_view>(views, values.size()));
}

void Text::SetData(const std::vector<std::string>& parameters) { ShowStrings(parameters); }
void Text::SetData(const std::vector<int>& parameters) { ShowNumbers(parameters); }
void Text::SetData(std::initializer_list<std::string> parameters) {
  ShowStrings(std::span(parameters.begin(), parameters.size()));
}
void Text::SetData(std::initializer_list<int> parameters) {
  ShowNumbers(std::span(parameters.begin(), parameters.size()));
}

}  // namespace Quib::Entities
