/*
 * Forwards typed reads and writes to the engine's preference store, which is fetched anew on each
 * call, so no pointer to it is kept here. The bool methods and the increase and decrease pair are
 * built on GetInt and SetInt and so share their fallback when the store is null.
 */
#include "framework/Storage.hpp"

#include "engine/platform/PreferenceStore.hpp"

namespace Quib {

namespace {
engine::PreferenceStore* Store() { return engine::PreferenceStore::TryGet(); }
}  // namespace

int64_t Storage::GetInt(const std::string& index, int64_t defaultValue) {
  engine::PreferenceStore* store = Store();
  return store ? store->GetInt(index, defaultValue) : defaultValue;
}

void Storage::SetInt(const std::string& index, int64_t value) {
  if (engine::PreferenceStore* store = Store()) store->SetInt(index, value);
}

std::string Storage::GetString(const std::string& index) {
  engine::PreferenceStore* store = Store();
  return store ? store->GetString(index, "") : std::string();
}

void Storage::SetString(const std::string& index, const std::string& value) {
  if (engine::PreferenceStore* store = Store()) store->SetString(index, value);
}

// Compares with exactly 1, so a stored 2 reads as false even when the default is true.
bool Storage::GetBool(const std::string& index, bool defaultValue) { return GetInt(index, defaultValue ? 1 : 0) == 1; }

void Storage::SetBool(const std::string& index, bool value) { SetInt(index, value ? 1 : 0); }

// A read followed by a write: with 5 stored and a value of 3, 8 is stored. Nothing reaches the
// disk until Save.
void Storage::IncreaseInt(const std::string& index, int64_t value) { SetInt(index, GetInt(index, 0) + value); }

void Storage::DecreaseInt(const std::string& index, int64_t value) { SetInt(index, GetInt(index, 0) - value); }

void Storage::Save() {
  if (engine::PreferenceStore* store = Store()) store->Save();
}

void Storage::Clear() {
  if (engine::PreferenceStore* store = Store()) store->DeleteAll();
}

}  // namespace Quib
