/*
 * Takes the first source that is set and not empty, and just builds a path: the directory is
 * neither created nor checked here.
 */
#include "engine/platform/data_dir.h"

#include <cstdlib>

namespace veld {

std::filesystem::path resolveDataDir(const std::optional<std::string>& fromArgs) {
  if (fromArgs && !fromArgs->empty()) return *fromArgs;
  if (const char* env = std::getenv("VELDRUN_DATA_DIR"); env && *env) return env;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "veldrun";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "veldrun";
  // Without HOME the result depends on the working directory.
  return std::filesystem::current_path() / "veldrun-data";
}

}  // namespace veld
