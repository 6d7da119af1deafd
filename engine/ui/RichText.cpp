/*
 * Turns colour markup into runs of text in three passes over views of the input. The first cuts
 * the text into literals and well-formed tags, the second pairs opening and closing tags with a
 * stack, and the third walks the tokens with a stack of colours. Only paired tags change the
 * colour; the others are appended like literals.
 */
#include "engine/ui/RichText.hpp"

#include <cctype>
#include <optional>

namespace engine {

namespace {

// The text is a view into the caller's string, so tokens must not outlive it; tags keep their full
// spelling in case they end up shown.
struct Token {
  enum Kind { Literal, Open, Close } kind = Literal;
  std::string_view text;
  Color color;
  bool matched = false;
};

Token Literal(std::string_view s) {
  Token t;
  t.text = s;
  return t;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Six digits leave alpha at 1, eight set it: "FF000080" gives red 1, green 0, blue 0 and alpha
// 128/255, about 0.5.
std::optional<Color> ParseHexColor(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  float ch[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < hex.size(); i += 2) {
    int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color(ch[0], ch[1], ch[2], ch[3]);
}

// A tag starting at text[0] == '<', or nullopt when it is not one we know.
std::optional<Token> ParseTag(std::string_view text) {
  size_t end = text.find('>');
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view inner = text.substr(1, end - 1);
  Token t;
  t.text = text.substr(0, end + 1);
  if (EqualsNoCase(inner, "/color")) {
    t.kind = Token::Close;
    return t;
  }
  constexpr std::string_view kOpen = "color=#";
  if (inner.size() <= kOpen.size() || !EqualsNoCase(inner.substr(0, kOpen.size()), kOpen)) return std::nullopt;
  auto c = ParseHexColor(inner.substr(kOpen.size()));
  if (!c) return std::nullopt;
  t.kind = Token::Open;
  t.color = *c;
  return t;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const Color& base) {
  // Tokenise, then pair tags like brackets; whatever stays unpaired is shown as written.
  std::vector<Token> tokens;
  size_t literalStart = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') continue;
    auto tag = ParseTag(text.substr(i));
    // Leaving literalStart alone keeps this '<' inside the literal being gathered.
    if (!tag) continue;
    if (i > literalStart) tokens.push_back(Literal(text.substr(literalStart, i - literalStart)));
    tokens.push_back(*tag);
    // Stops on the tag's '>', because the loop's own increment then steps past it.
    i += tag->text.size() - 1;
    literalStart = i + 1;
  }
  if (literalStart < text.size()) tokens.push_back(Literal(text.substr(literalStart)));

  std::vector<size_t> open;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind == Token::Open) {
      open.push_back(i);
    } else if (tokens[i].kind == Token::Close && !open.empty()) {
      // A closing tag takes the latest open one, so with two opened and one closed the outer tag
      // is the one left unpaired.
      tokens[open.back()].matched = true;
      tokens[i].matched = true;
      open.pop_back();
    }
  }

  std::vector<TextRun> runs;
  std::vector<Color> colors{base};
  auto append = [&](std::string_view s) {
    if (s.empty()) return;
    if (!runs.empty() && runs.back().color == colors.back())
      runs.back().text.append(s);
    else
      runs.push_back({std::string(s), colors.back()});
  };
  for (const Token& t : tokens) {
    if (t.kind == Token::Literal || !t.matched) {
      append(t.text);
    } else if (t.kind == Token::Open) {
      Color c = t.color;
      c.a *= base.a;
      colors.push_back(c);
    } else {
      // Never removes the base colour, since a matched closing tag comes after the opening tag
      // that pushed its colour.
      colors.pop_back();
    }
  }
  return runs;
}

}  // namespace engine
