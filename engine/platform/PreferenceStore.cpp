/*
 * Keeps typed preferences in one map and stores them as a versioned JSON file. Construction with a
 * path loads the file; one that cannot be used is renamed away by SetAside, and if that fails too,
 * readOnly_ makes Save refuse to overwrite it. The setters go through Put, which raises dirty_
 * when a value changes, and Save writes only while that flag is set. The destructor does not save,
 * so changes last only if Save is called.
 */
#include "engine/platform/PreferenceStore.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.hpp"

namespace engine {

namespace {

PreferenceStore* gCurrent = nullptr;
// Load accepts exactly this number, so raising it alone would cause existing files to be set
// aside.
constexpr int kFormatVersion = 1;

using nlohmann::json;

std::string ErrnoText() { return std::strerror(errno); }

bool IsValidUtf8(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The leading bits give the sequence length: 0xC3 starts with 110, so two bytes. A stray
    // continuation byte such as 0x80 matches no pattern and gives 0.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) return false;
    // Keeps the payload bits of the first byte; the loop adds six from each further byte. For 0xC3
    // 0xA9 that is 3, then (3 << 6) | 0x29 = 0xE9.
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t k = 1; k < len; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not UTF-8.
    static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    // The bytes 0xC0 0x80 decode to 0, below the two-byte minimum of 0x80, and are rejected as
    // overlong.
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

// One write may take only part of the text, so the loop continues from what is done. On failure
// errno is left for the caller to report.
bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Reads the whole file; false with errno set when it cannot (ENOENT: there is none).
bool ReadAll(const std::string& path, std::string& out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char buf[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      // close may change errno, which Load uses to tell a missing file from an unreadable one.
      const int err = errno;
      ::close(fd);
      errno = err;
      return false;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

// For non-finite values only, which JSON numbers cannot express; an ordinary 1.0 would come out as
// "inf". Load maps the same three words back.
std::string FloatToken(float f) { return std::isnan(f) ? "nan" : f > 0 ? "inf" : "-inf"; }

}  // namespace

PreferenceStore::PreferenceStore() { gCurrent = this; }

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {
  if (path_.empty()) throw std::invalid_argument("PreferenceStore: empty path");
  Load();
  // Registered last, so an exception from the lines above cannot leave gCurrent pointing at an
  // object that was never finished.
  gCurrent = this;
}

PreferenceStore::~PreferenceStore() {
  if (gCurrent == this) gCurrent = nullptr;
}

std::string PreferenceStore::DefaultPath() {
  // XDG: a relative XDG_DATA_HOME is to be ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base;
  if (xdg && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) {
      // Without a usable HOME the user database supplies the folder, and the working directory is
      // the last resort.
      const passwd* pw = ::getpwuid(::getuid());
      home = pw ? pw->pw_dir : ".";
    }
    base = std::string(home) + "/.local/share";
  }
  return base + "/ballrace/prefs.json";
}

PreferenceStore& PreferenceStore::Get() {
  if (!gCurrent) throw std::logic_error("PreferenceStore::Get: no store created");
  return *gCurrent;
}

PreferenceStore* PreferenceStore::TryGet() { return gCurrent; }

bool PreferenceStore::Has(const std::string& key) const { return values_.count(key) != 0; }

void PreferenceStore::DeleteKey(const std::string& key) {
  // Deleting an absent key erases nothing and leaves dirty_ alone, which spares a needless write.
  if (values_.erase(key)) dirty_ = true;
}

void PreferenceStore::DeleteAll() {
  if (!values_.empty()) dirty_ = true;
  values_.clear();
}

int64_t PreferenceStore::GetInt(const std::string& key, int64_t def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  // Types are not converted: a key stored by SetFloat counts as absent here and gives the default.
  // The other getters follow the same rule.
  const auto* v = std::get_if<int64_t>(&it->second);
  return v ? *v : def;
}

float PreferenceStore::GetFloat(const std::string& key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : def;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : def;
}

void PreferenceStore::SetInt(const std::string& key, int64_t value) { Put(key, value); }
void PreferenceStore::SetFloat(const std::string& key, float value) { Put(key, value); }
void PreferenceStore::SetString(const std::string& key, std::string value) { Put(key, std::move(value)); }

void PreferenceStore::Put(const std::string& key, Value v) {
  // JSON holds only UTF-8; anything else is written with replacement characters, so say so.
  if (!memoryOnly()) {
    const auto* s = std::get_if<std::string>(&v);
    if (!IsValidUtf8(key) || (s && !IsValidUtf8(*s)))
      Log::Warn("preferences: key or value of '", key, "' is not UTF-8; it will be saved with replacement characters");
  }
  auto it = values_.find(key);
  // Values of different types compare unequal, so replacing the integer 1 with the float 1.0 is a
  // change. NaN never equals itself, so storing it again also marks the store dirty.
  if (it != values_.end() && it->second == v) return;
  values_[key] = std::move(v);
  dirty_ = true;
}

std::string PreferenceStore::Serialise() const {
  // One section per type lets Load restore the exact type. They start as empty objects because a
  // default json value is null, which Load would reject as a section.
  json ints = json::object(), floats = json::object(), strings = json::object();
  for (const auto& [key, value] : values_) {
    if (const auto* i = std::get_if<int64_t>(&value)) {
      ints[key] = *i;
    } else if (const auto* f = std::get_if<float>(&value)) {
      // A float widened to double prints and parses back to the same float.
      floats[key] = std::isfinite(*f) ? json(static_cast<double>(*f)) : json(FloatToken(*f));
    } else {
      strings[key] = std::get<std::string>(value);
    }
  }
  json doc = {{"version", kFormatVersion}, {"int", ints}, {"float", floats}, {"string", strings}};
  return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

void PreferenceStore::Load() {
  std::string text;
  if (!ReadAll(path_, text)) {
    // A missing file is not damage: the store stays empty and Save can create the file.
    if (errno == ENOENT) return;  // first run
    SetAside("cannot read: " + ErrnoText());
    return;
  }
  // The final false turns off exceptions, so a syntax error gives a discarded value and does not
  // throw out of the constructor.
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) return SetAside("not valid JSON");
  if (!doc.is_object()) return SetAside("not a JSON object");
  if (!doc.contains("version") || doc["version"] != kFormatVersion) return SetAside("missing or unknown version");

  // Collected separately and moved into values_ only after all three sections pass, so one bad
  // entry never leaves a partly loaded store.
  std::map<std::string, Value> loaded;
  auto section = [&](const char* name, auto&& convert) -> std::string {
    // A missing section counts as empty, not as an error.
    if (!doc.contains(name)) return "";
    const json& obj = doc[name];
    if (!obj.is_object()) return std::string("'") + name + "' is not an object";
    for (const auto& [key, value] : obj.items()) {
      Value v;
      if (!convert(value, v)) return std::string("bad ") + name + " value under '" + key + "'";
      // The map is shared by the sections, so this catches a key that appears, for example, under
      // both "int" and "float".
      if (!loaded.emplace(key, std::move(v)).second) return "key '" + key + "' has two types";
    }
    return "";
  };
  std::string error = section("int", [](const json& j, Value& out) {
    // The parser stores non-negative integers as unsigned. 9223372036854775808 is one past the
    // int64_t maximum and would turn negative in the cast, so it is refused.
    if (j.is_number_unsigned()) {
      const auto u = j.get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
      out = static_cast<int64_t>(u);
      return true;
    }
    if (!j.is_number_integer()) return false;
    out = j.get<int64_t>();
    return true;
  });
  if (error.empty()) error = section("float", [](const json& j, Value& out) {
      if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "nan") out = std::numeric_limits<float>::quiet_NaN();
        else if (s == "inf") out = std::numeric_limits<float>::infinity();
        else if (s == "-inf") out = -std::numeric_limits<float>::infinity();
        else return false;
        return true;
      }
      if (!j.is_number()) return false;
      const double d = j.get<double>();
      // Converting a double beyond the float range is undefined, so a number such as 1e300 makes
      // the file unusable before the cast below is reached.
      if (!(std::fabs(d) <= FLT_MAX)) return false;
      out = static_cast<float>(d);
      return true;
    });
  if (error.empty()) error = section("string", [](const json& j, Value& out) {
      if (!j.is_string()) return false;
      out = j.get<std::string>();
      return true;
    });
  if (!error.empty()) return SetAside(error);
  values_ = std::move(loaded);
  dirty_ = false;
}

void PreferenceStore::SetAside(const std::string& reason) {
  // The store starts empty whether or not the move below succeeds.
  values_.clear();
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  ::gmtime_r(&now, &tm);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  std::string target = path_ + ".damaged-" + stamp;
  struct stat st{};
  // rename would silently replace an existing file, so a free name is sought first: a second
  // damaged file within the same second gets "-1". lstat also counts a dangling symbolic link as
  // taken.
  for (int n = 1; ::lstat(target.c_str(), &st) == 0; ++n) target = path_ + ".damaged-" + stamp + "-" + std::to_string(n);
  if (::rename(path_.c_str(), target.c_str()) != 0) {
    readOnly_ = true;
    Log::Error("preferences: ", path_, " cannot be used (", reason, ") nor moved aside (", ErrnoText(),
               "); starting from defaults and not saving, so that file is not overwritten");
    return;
  }
  setAside_ = target;
  Log::Warn("preferences: ", path_, " cannot be used (", reason, "); kept as ", target, "; starting from defaults");
}

bool PreferenceStore::Save() {
  if (memoryOnly()) {
    dirty_ = false;
    return true;
  }
  // Checked before dirty_, so the caller gets false even when nothing has changed.
  if (readOnly_) {
    Log::Warn("preferences: not saving over ", path_, ", which could not be moved aside");
    return false;
  }
  if (!dirty_) return true;

  namespace fs = std::filesystem;
  const fs::path target(path_);
  // A bare file name has an empty parent path; "." gives the folder sync below something to open.
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  // The error code is not examined, because a folder that is still missing makes the open below
  // fail and report it.
  fs::create_directories(dir, ec);
  // Being in the same folder keeps both names on one file system, where rename replaces the old
  // file in a single step.
  const std::string tmp = path_ + ".tmp";
  const std::string text = Serialise();

  auto fail = [&](const char* step) {
    // Reads errno before unlink can change it, so each caller must arrive with the errno of the
    // failed step. That is why they save it around close.
    Log::Error("preferences: could not save ", path_, ": ", step, ": ", ErrnoText());
    ::unlink(tmp.c_str());
    return false;
  };
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("create temporary file");
  if (!WriteAll(fd, text)) {
    const int err = errno;
    ::close(fd);
    errno = err;
    return fail("write");
  }
  // The data must be on disk before the rename makes it the save, or a power cut could leave
  // an empty file under the real name.
  if (::fsync(fd) != 0) {
    const int err = errno;
    ::close(fd);
    errno = err;
    return fail("sync");
  }
  if (::close(fd) != 0) return fail("close");
  // Until this succeeds the previous save is untouched, and a failure at an earlier step removes
  // only the temporary file.
  if (::rename(tmp.c_str(), path_.c_str()) != 0) return fail("rename");
  // Sync the folder so the rename itself survives a power cut.
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new file is already in place here, so a failed folder sync is only a warning and the save
  // still counts as done.
  if (dfd < 0 || ::fsync(dfd) != 0) Log::Warn("preferences: could not sync folder of ", path_, ": ", ErrnoText());
  if (dfd >= 0) ::close(dfd);
  dirty_ = false;
  return true;
}

}  // namespace engine
