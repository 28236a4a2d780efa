#pragma once
// The preference store: typed key-value progress and settings, one type per
// key, saved durably to one JSON file (format in docs/store-format.md).
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace veld {

class PreferenceStore {
 public:
  using Value = std::variant<std::int32_t, float, std::string>;

  // How save() keeps the previous main file as the backup: a hard link, so
  // the main file stays in place all along, falling back to a rename where
  // links fail. Rename skips the link (tests use it to run the fallback).
  enum class Backup : std::uint8_t { HardLink, Rename };

  // An in-memory store with no file: save() does nothing and reports false.
  PreferenceStore() = default;
  // A store kept in `file`; nothing is read until load().
  explicit PreferenceStore(std::filesystem::path file, Backup backup = Backup::HardLink);

  // Reads the main file, else its backup, else starts empty; a damaged file
  // writes one error line naming it and is never overwritten by the load.
  // Returns false when neither file could be read whole (a first run, with
  // neither file present, starts empty and returns true). A file with any
  // invalid entry is damaged as a whole (docs/store-format.md).
  bool load();
  // Durable save: temporary file, fsync, previous file kept as backup,
  // rename, fsync of the folder. False (with an error line) on failure.
  // A state that neither came from a successful load() nor was changed since
  // (a failed load, or no load at all) is not written: the files on disk
  // stay as they are and save() reports true.
  bool save();

  // Reads give the default when the key is absent or holds another type.
  std::int32_t getInt(const std::string& key, std::int32_t fallback = 0) const;
  float getFloat(const std::string& key, float fallback = 0.0f) const;
  std::string getString(const std::string& key, const std::string& fallback = "") const;

  // A write replaces the key's value and its type. What the file cannot hold
  // is refused with an error line, the key left as it was: a non-finite
  // float, a key or text that is not valid UTF-8.
  void setInt(const std::string& key, std::int32_t value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);

  bool hasKey(const std::string& key) const;
  void deleteKey(const std::string& key);
  void deleteAll();

  const std::filesystem::path& file() const { return file_; }
  std::size_t size() const { return values_.size(); }

  // The store as written to disk, and read back (for tools, tests, --dump-store).
  nlohmann::json toJson() const;
  // Replaces the contents; false (contents unchanged) when `doc` is not a valid store document.
  bool fromJson(const nlohmann::json& doc);

 private:
  std::filesystem::path file_;
  std::map<std::string, Value> values_;
  Backup backup_ = Backup::HardLink;
  // load() found the main file damaged: the next save() moves it aside to
  // <file>.damaged instead of making it the backup.
  bool mainDamaged_ = false;
  // The contents came from a successful load() or were written since; only
  // such a state is saved, so a save never turns a state nobody made into
  // the main file and, by the save after it, into the backup.
  bool trusted_ = false;
};

// The process-wide store the game reads and writes. The program (or a test
// fixture) installs one; before that an in-memory store stands in.
PreferenceStore& prefs();
void installPrefs(PreferenceStore* store);

}  // namespace veld
