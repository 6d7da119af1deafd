#pragma once
#include <cstdint>
#include <string>

namespace Quib {

/// The game's only persistence: typed values under dotted keys in the engine's preference
/// store. Ints are 64-bit (times are stored as ints); bools are 1 and 0. Setters do not write
/// the file: Save does. Without a store, reads give the default and writes are dropped.
class Storage {
 public:
  static int64_t GetInt(const std::string& index, int64_t defaultValue = 0);
  static void SetInt(const std::string& index, int64_t value);
  /// The stored string, or empty.
  static std::string GetString(const std::string& index);
  static void SetString(const std::string& index, const std::string& value);
  /// True when the stored int (absent: the default as 1 or 0) is 1.
  static bool GetBool(const std::string& index, bool defaultValue = false);
  static void SetBool(const std::string& index, bool value);
  /// Stored int (absent: 0) plus `value`, stored back.
  static void IncreaseInt(const std::string& index, int64_t value);
  static void DecreaseInt(const std::string& index, int64_t value);
  /// Writes the store to disk.
  static void Save();
  /// Deletes every key.
  static void Clear();
};

}  // namespace Quib
