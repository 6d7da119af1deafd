/*
 * Reduces locale names to two-letter language codes and lets a process-wide override take
 * precedence over the environment. Normalise judges each single name for both FromValues and
 * SetOverride, so a stored override is already a lower-case code.
 */
#include "engine/platform/Locale.hpp"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

std::string gOverride;

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string Locale::Normalise(const std::string& name) {
  // language[_territory][.codeset][@modifier]
  const std::string lang = name.substr(0, name.find_first_of("_.@-"));
  if (lang == "C" || lang == "POSIX") return "en";
  // "fil_PH" leaves the three-letter "fil" and gives an empty result, which makes FromValues try
  // its next candidate.
  if (lang.size() != 2 || !IsAsciiLetter(lang[0]) || !IsAsciiLetter(lang[1])) return "";
  std::string out = lang;
  for (char& c : out) c = static_cast<char>(c | 0x20);
  return out;
}

std::string Locale::FromValues(const char* language, const char* lcAll, const char* lcMessages, const char* lang) {
  if (language) {
    std::string list = language;
    size_t start = 0;
    while (start <= list.size()) {
      // For "fil:de" the first piece ends at 3 and is rejected; the next starts at 4, finds no
      // colon, ends at the size 6 and returns "de".
      const size_t end = std::min(list.find(':', start), list.size());
      if (std::string code = Normalise(list.substr(start, end - start)); !code.empty()) return code;
      start = end + 1;
    }
  }
  for (const char* v : {lcAll, lcMessages, lang}) {
    if (!v || !v[0]) continue;
    if (std::string code = Normalise(v); !code.empty()) return code;
  }
  return "en";
}

std::string Locale::FromEnvironment() {
  return FromValues(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::string Locale::Language() { return gOverride.empty() ? FromEnvironment() : gOverride; }

bool Locale::SetOverride(const std::string& code) {
  if (code.empty()) {
    gOverride.clear();
    return true;
  }
  std::string normal = Normalise(code);
  if (normal.empty()) return false;
  gOverride = std::move(normal);
  return true;
}

}  // namespace engine
