#pragma once
// Writing a whole file for the program's reports (store and scene dumps):
// every failure, including one that shows only when the data reaches the
// disk (a full device), is reported rather than passed over.
#include <filesystem>
#include <string>
#include <string_view>

namespace veld {

// Creates or replaces `file` with `content`. False with `error` set (the
// system's reason) when any byte could not be written or the close failed.
bool writeWholeFile(const std::filesystem::path& file, std::string_view content, std::string& error);

}  // namespace veld
