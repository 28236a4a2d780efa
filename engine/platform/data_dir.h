#pragma once
// Where progress, settings and the log live.
#include <filesystem>
#include <optional>
#include <string>

namespace veld {

// --data-dir wins, then $VELDRUN_DATA_DIR, then the user's data directory
// ($XDG_DATA_HOME/veldrun, else ~/.local/share/veldrun).
std::filesystem::path resolveDataDir(const std::optional<std::string>& fromArgs);

}  // namespace veld
