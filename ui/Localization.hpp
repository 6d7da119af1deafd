#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.hpp"

namespace Quib::Application {

/// The table of interface texts in the device's language: one text resource per language,
/// lines "key=value". Get answers the key itself for a key without an entry.
class Localization {
 public:
  // Resource names.
  static constexpr const char* Chinese = "Chinese";
  static constexpr const char* English = "English";
  static constexpr const char* ChineseTW = "ChineseTW";
  static constexpr const char* DE = "DE";
  static constexpr const char* FR = "FR";
  static constexpr const char* PT = "PT";
  static constexpr const char* RU = "RU";
  static constexpr const char* KO = "KO";
  static constexpr const char* JA = "JA";

  /// The text of a resource by name, or nothing when the game has no such resource.
  using Loader = std::function<std::optional<std::string>(const std::string& name)>;

  /// Chooses and reads the resource for `languageTag` ("pt", "zh_TW", "zh-Hans", "it_IT.UTF-8").
  /// A missing resource falls back to English (and is logged).
  Localization(const std::string& languageTag, const Loader& loader);

  /// The table of this run, made (and its resource read) on the first call.
  static Localization& Instance();
  /// Forgets the table, so the next Instance() chooses again (tests, a new --lang).
  static void Reset();
  /// A language tag that wins over the system's (--lang); empty clears it.
  static void SetLanguageOverride(const std::string& tag);
  /// The override, else the first set one of LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
  static std::string SystemLanguageTag();

  struct Choice {
    const char* resource;
    bool useNativeNames;
  };
  /// Resource and native-names flag for a language tag; English for anything unknown.
  static Choice ChooseResource(const std::string& languageTag);
  /// Entries of a resource: each line split at every "="; exactly two parts make an entry,
  /// taken as they stand (no trimming). A repeated key keeps its first value.
  static std::map<std::string, std::string> Parse(const std::string& text);
  /// The resources built into the game (assets/lang).
  static std::optional<std::string> LoadBuiltIn(const std::string& name);

  /// The entry for `key`, or `key` itself.
  std::string Get(const std::string& key) const;

  std::string language = Chinese;
  bool useNativeNames = false;
  std::map<std::string, std::string> texts;

 private:
  static std::unique_ptr<Localization> instance_;
  static std::string override_;
};

/// On an interface text: shows the localized text of `key` when the object first starts.
class LocalizationText : public engine::Behaviour {
 public:
  std::string key = " ";

 protected:
  void Start() override;
};

}  // namespace Quib::Application
