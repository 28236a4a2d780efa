#pragma once
// Temporary folders and a preference store kept in a file, for tests that
// need to tell a saved value from one only written.
#include <filesystem>
#include <string_view>

#include "engine/store/preference_store.h"

namespace veld::test {

// A new, empty folder under the system's temporary folder, named after the
// running test, removed with everything in it when this goes.
class TempFolder {
 public:
  explicit TempFolder(std::string_view label = "tmp");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The game's store for as long as this lives: kept in prefs.json of a folder
// of its own and installed as prefs(); the in-memory stand-in comes back after.
class StoreFile {
 public:
  StoreFile();
  ~StoreFile();
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  const TempFolder& folder() const { return folder_; }
  // What a fresh start would read: the file (or its backup) as last saved,
  // empty before any save.
  PreferenceStore saved() const;
  // Forgets every save so far (file and backup); the live store keeps its values.
  void discardSaved();

 private:
  TempFolder folder_{"store"};

 public:
  PreferenceStore store{folder_ / "prefs.json"};
};

}  // namespace veld::test
