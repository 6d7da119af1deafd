#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// Typed values (64-bit int, float, string) under string keys, kept in one JSON file.
/// Set does not write; Save does, atomically (temporary file, sync, rename over, sync the
/// folder), so a crash leaves the old file or the new one, never half of one. A damaged or
/// unreadable file is moved aside under a new name and the store starts empty. Reading a key
/// with the wrong type gives the default. The last store created is the current one.
class PreferenceStore {
 public:
  /// Memory only: nothing is read or written (tests, --prefs-less runs that must not touch disk).
  PreferenceStore();
  /// Backed by the file at `path` (created on the first Save); loads it now.
  explicit PreferenceStore(std::string path);
  /// Does not save: the owner calls Save on an orderly exit.
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  /// `$XDG_DATA_HOME/ballrace/prefs.json`, or `~/.local/share/ballrace/prefs.json`.
  static std::string DefaultPath();
  /// The current store; Get() requires one.
  static PreferenceStore& Get();
  static PreferenceStore* TryGet();

  bool memoryOnly() const { return path_.empty(); }
  const std::string& path() const { return path_; }
  /// Where a damaged file found at load was moved, or empty.
  const std::string& setAsidePath() const { return setAside_; }

  bool Has(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  size_t size() const { return values_.size(); }

  /// The stored value, or `def` when the key is absent or holds another type.
  int64_t GetInt(const std::string& key, int64_t def = 0) const;
  float GetFloat(const std::string& key, float def = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& def = "") const;

  /// Stores a value (replacing one of any type); not written until Save.
  void SetInt(const std::string& key, int64_t value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, std::string value);

  /// Writes the file when something changed since the last load or save. Returns false (and
  /// logs) when it could not; the previous file is then untouched. Memory-only: true.
  bool Save();

 private:
  using Value = std::variant<int64_t, float, std::string>;
  void Load();
  void SetAside(const std::string& reason);
  void Put(const std::string& key, Value v);
  std::string Serialise() const;

  std::string path_;
  std::string setAside_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
  /// Set when a damaged file could not be moved aside: saving would destroy it.
  bool readOnly_ = false;
};

}  // namespace engine
