/*
 * Fills a Settings from environment variables, picks the data folder from it and holds the
 * process-wide copy. The folders, renderer and catalogue keep a value they already have, so the
 * command line must be stored before readEnvironment runs. useSettings then replaces the whole
 * shared copy that settings() refers to.
 */
#include "engine/platform/settings.h"

#include <cstdlib>
#include <utility>

namespace veld {

namespace {

std::optional<std::string> variable(const EnvironmentLookup& lookup, const char* name) {
  // Calling an empty std::function throws, so a missing lookup counts as every variable being
  // unset.
  const char* v = lookup ? lookup(name) : nullptr;
  if (!v || !*v) return std::nullopt;
  return std::string(v);
}

Settings& current() {
  static Settings s;
  return s;
}

}  // namespace

void readEnvironment(Settings& s, const EnvironmentLookup& lookup) {
  const auto get = [&](const char* name) { return variable(lookup, name); };
  if (!s.dataDir)
    if (auto v = get("VELDRUN_DATA_DIR")) s.dataDir = *v;
  if (!s.assetsDir)
    if (auto v = get("VELDRUN_ASSETS")) s.assetsDir = *v;
  if (s.renderer.empty()) s.renderer = get("VELDRUN_RENDERER").value_or("");
  // Unlike the guarded fields, this one is overwritten on each call, even with an empty value.
  s.xdgDataHome = get("XDG_DATA_HOME").value_or("");
  s.home = get("HOME").value_or("");
  s.adAppKey = get("VELDRUN_AD_APP_KEY").value_or("");
  s.storeLink = get("VELDRUN_STORE_LINK").value_or("");
  s.probeUrl = get("VELDRUN_PROBE_URL").value_or("");
  s.adUserId = get("VELDRUN_AD_USER_ID").value_or("veldrun-player");
  s.communityAppLink = get("VELDRUN_COMMUNITY_APP_LINK").value_or("");
  s.communityWebLink = get("VELDRUN_COMMUNITY_WEB_LINK").value_or("");
  if (s.catalogueBase.empty()) s.catalogueBase = get("VELDRUN_CATALOGUE").value_or("");
  // POSIX order: LC_ALL overrides LC_MESSAGES, which overrides LANG.
  s.locale.clear();
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (auto v = get(name)) {
      s.locale = *v;
      break;
    }
}

bool isRendererName(const std::string& name) {
  return name == "opengl" || name == "opengles2" || name == "opengles" || name == "software";
}

void readEnvironment(Settings& s) {
  readEnvironment(s, [](const char* name) -> const char* { return std::getenv(name); });
}

std::filesystem::path dataFolder(const Settings& s) {
  // A data folder that is set but empty falls through to the next choice.
  if (s.dataDir && !s.dataDir->empty()) return *s.dataDir;
  if (!s.xdgDataHome.empty()) return s.xdgDataHome / "veldrun";
  if (!s.home.empty()) return s.home / ".local" / "share" / "veldrun";
  // The error_code overload reports an unreadable working directory without throwing; the relative
  // "." then stands in.
  std::error_code ec;
  const std::filesystem::path here = std::filesystem::current_path(ec);
  return (ec ? std::filesystem::path(".") : here) / "veldrun-data";
}

const Settings& settings() { return current(); }

void useSettings(Settings s) { current() = std::move(s); }

}  // namespace veld
