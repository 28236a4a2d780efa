/*
 * Gives a test a folder of its own and a live preference store inside it. The store is installed
 * for the whole process while its owner lives, and a second store on the same file shows what was
 * really saved.
 */
#include "tests/common/store_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <string>
#include <system_error>

namespace veld::test {

namespace {

// "Suite/Case.Name/2" as a file name: letters and digits kept, the rest '_'.
std::string fileSafe(std::string_view text) {
  std::string out;
  for (char c : text) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return out;
}

std::string runningTestName() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!info) return "outside_a_test";
  return std::string(info->test_suite_name()) + "_" + info->name();
}

}  // namespace

TempFolder::TempFolder(std::string_view label) {
  static std::atomic<unsigned> serial{0};
  const std::string stem =
      "veldrun_" + fileSafe(label) + "_" + fileSafe(runningTestName()) + "_" + std::to_string(::getpid());
  // A folder left by a crashed run of the same pid is never reused.
  std::error_code ec;
  // create_directories returns false without an error when the folder exists, so the loop tries
  // the next serial; a real error throws instead of looping forever.
  for (;;) {
    path_ = std::filesystem::temp_directory_path() / (stem + "_" + std::to_string(serial++));
    if (std::filesystem::create_directories(path_, ec)) break;
    if (ec) throw std::filesystem::filesystem_error("cannot make a test folder", path_, ec);
  }
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

StoreFile::StoreFile() { installPrefs(&store); }

// Runs before the members are destroyed, so the installed pointer never outlives the store; the
// folder goes last.
StoreFile::~StoreFile() { installPrefs(nullptr); }

PreferenceStore StoreFile::saved() const {
  PreferenceStore back(store.file());
  back.load();
  return back;
}

void StoreFile::discardSaved() {
  std::error_code ec;
  // Only the contents go; the folder stays in place for later saves.
  for (const auto& entry : std::filesystem::directory_iterator(folder_.path(), ec))
    std::filesystem::remove_all(entry.path(), ec);
}

}  // namespace veld::test
