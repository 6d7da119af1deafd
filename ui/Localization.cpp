/*
 * Finds the device's language, loads the matching text resource and answers lookups from it.
 * Instance ties the steps together on first use: SystemLanguageTag gives a tag, ChooseResource
 * maps it to a resource, and Parse turns the text into a table. The table then stays until Reset,
 * so a language override has to be set before the first Instance call or be followed by Reset.
 * LocalizationText reads its string from that shared table.
 */
#include "ui/Localization.hpp"

#include <cctype>
#include <cstdlib>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Locale.hpp"
#include "engine/ui/Text.hpp"
#include "framework/Text.hpp"

namespace Quib::Application {

std::unique_ptr<Localization> Localization::instance_;
std::string Localization::override_;

namespace {

std::string Lower(std::string s) {
  // tolower is undefined for negative values, which a plain char above 127 can be; hence the cast.
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

Localization::Choice Localization::ChooseResource(const std::string& languageTag) {
  const std::string tag = Lower(languageTag);
  // Cuts at the first separator: "it_IT.UTF-8" gives "it". Without a separator the whole tag is
  // the language.
  const std::string lang = tag.substr(0, tag.find_first_of("_-.@"));
  if (lang == "zh") {
    // Simplified by script or by the regions that write it; any other Chinese is traditional.
    const std::string rest = tag.substr(lang.size());
    // Searches all that follows the language, so "zh-Hans" and "zh_CN.UTF-8" both match, while
    // "zh_TW" and plain "zh" fall through to traditional.
    for (const char* simplified : {"hans", "_cn", "-cn", "_sg", "-sg"})
      if (rest.find(simplified) != std::string::npos) return {Chinese, true};
    return {ChineseTW, true};
  }
  if (lang == "de") return {DE, false};
  if (lang == "fr") return {FR, false};
  if (lang == "pt") return {PT, false};
  if (lang == "ru") return {RU, true};
  if (lang == "ko") return {KO, true};
  if (lang == "ja") return {JA, true};
  return {English, false};
}

std::map<std::string, std::string> Localization::Parse(const std::string& text) {
  std::map<std::string, std::string> out;
  size_t start = 0;
  while (start <= text.size()) {
    // The last line may lack a newline; the end of the text then closes it, and start moves past
    // the size, which ends the loop.
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    // Resources saved on Windows end their lines with CR LF; the CR is no part of the text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t eq = line.find('=');
    // Accepts a line only with exactly one "=": "a=b" is kept, while "a=b=c" and "abc" are
    // dropped, so no value can contain "=".
    if (eq != std::string::npos && line.find('=', eq + 1) == std::string::npos)
      out.emplace(line.substr(0, eq), line.substr(eq + 1));
    start = end + 1;
  }
  return out;
}

Localization::Localization(const std::string& languageTag, const Loader& loader) {
  const Choice choice = ChooseResource(languageTag);
  // An empty loader counts as a missing resource, since calling an empty std::function would
  // throw.
  std::optional<std::string> text = loader ? loader(choice.resource) : std::nullopt;
  if (text) {
    language = choice.resource;
    useNativeNames = choice.useNativeNames;
  } else {
    engine::Log::Warn("localization: no text resource '", choice.resource, "'; using English");
    text = loader ? loader(English) : std::nullopt;
    language = English;
    // Cleared along with the language, so that achievement names match the English texts.
    useNativeNames = false;
  }
  // If English is missing too, the table stays empty and Get answers with the keys themselves.
  if (text) texts = Parse(*text);
}

Localization& Localization::Instance() {
  if (!instance_) instance_ = std::make_unique<Localization>(SystemLanguageTag(), &LoadBuiltIn);
  return *instance_;
}

// References obtained from Instance earlier are invalid after this.
void Localization::Reset() { instance_.reset(); }

void Localization::SetLanguageOverride(const std::string& tag) { override_ = tag; }

std::string Localization::SystemLanguageTag() {
  if (!override_.empty()) return override_;
  // The engine's language (its own --lang override included) decides; the environment only
  // adds the script or region that two letters cannot carry.
  const std::string code = engine::Locale::Language();
  std::vector<std::string> values;
  if (const char* list = std::getenv("LANGUAGE")) {
    const std::string s = list;
    size_t start = 0;
    while (start <= s.size()) {
      const size_t end = std::min(s.find(':', start), s.size());
      // LANGUAGE is a list in order of preference, separated by colons: "de:zh_CN" gives "de",
      // then "zh_CN".
      values.push_back(s.substr(start, end - start));
      start = end + 1;
    }
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(name)) values.emplace_back(v);
  // The first value that normalises to the engine's language wins and is returned whole, so its
  // region survives for ChooseResource; values for other languages are passed over.
  for (const std::string& v : values)
    if (!v.empty() && engine::Locale::Normalise(v) == code) return v;
  return code;
}

std::string Localization::Get(const std::string& key) const {
  auto it = texts.find(key);
  return it == texts.end() ? key : it->second;
}

// The framework's text component is preferred, and the engine's is written only when that one is
// absent. The string is copied once, so a later Reset does not change what is shown.
void LocalizationText::Start() {
  const std::string value = Localization::Instance().Get(key);
  if (auto* t = gameObject().GetComponent<Quib::Entities::Text>()) {
    t->SetText(value);
  } else if (auto* text = gameObject().GetComponent<engine::Text>()) {
    text->text = value;
  }
}

}  // namespace Quib::Application
