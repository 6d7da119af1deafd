#pragma once
#include <string>

namespace engine {

/// The interface language as a two-letter lower-case code ("en", "fr").
class Locale {
 public:
  /// The language from environment values in the order the C library uses them: the first
  /// usable of LANGUAGE (a colon list), LC_ALL, LC_MESSAGES, LANG. "C" and "POSIX" mean
  /// English; nothing usable gives "en". Null or empty values are skipped.
  static std::string FromValues(const char* language, const char* lcAll, const char* lcMessages, const char* lang);
  /// FromValues with this process's environment.
  static std::string FromEnvironment();
  /// Two-letter code of one locale name ("pt_BR.UTF-8" -> "pt"), "en" for "C"/"POSIX",
  /// or empty when it names no two-letter language.
  static std::string Normalise(const std::string& name);

  /// The override when set, else the environment's language.
  static std::string Language();
  /// Sets the override (--lang); empty clears it. Returns false, leaving it unchanged, when
  /// `code` names no two-letter language.
  static bool SetOverride(const std::string& code);
};

}  // namespace engine
