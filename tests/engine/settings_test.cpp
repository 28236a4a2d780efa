/*
 * Checks how a Settings value is filled from environment variables and how the data folder is then
 * chosen. The helper read() hands a map to readEnvironment as its lookup function, so the real
 * process environment is neither read nor changed by that lookup. Tests start from a default
 * Settings or from one with fields already filled, which stands for values given on the command
 * line. The result is compared field by field, or passed on to dataFolder() to check the fallback
 * order.
 */
#include "engine/platform/settings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace veld {
namespace {

namespace fs = std::filesystem;

using Environment = std::map<std::string, std::string>;

Settings read(const Environment& env, Settings s = {}) {
  // The lookup answers as getenv does: null for an unset name, otherwise text owned by the map.
  // env outlives the call, so the pointers stay valid while readEnvironment runs. s is a by-value
  // copy, so the caller's Settings is unchanged.
  readEnvironment(s, [&env](const char* name) -> const char* {
    const auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  });
  return s;
}

TEST(Settings, TheEnvironmentFillsEveryValueItNames) {
  const Settings s = read({{"VELDRUN_AD_APP_KEY", "key"},
                           {"VELDRUN_STORE_LINK", "https://store.example/veldrun"},
                           {"VELDRUN_PROBE_URL", "http://127.0.0.1:9/"},
                           {"VELDRUN_ASSETS", "/opt/veldrun/assets"},
                           {"VELDRUN_DATA_DIR", "/tmp/progress"},
                           {"LANG", "vi_VN.UTF-8"}});
  EXPECT_EQ(s.adAppKey, "key");
  EXPECT_EQ(s.storeLink, "https://store.example/veldrun");
  EXPECT_EQ(s.probeUrl, "http://127.0.0.1:9/");
  EXPECT_EQ(s.assetsDir, fs::path("/opt/veldrun/assets"));
  EXPECT_EQ(s.dataDir, fs::path("/tmp/progress"));
  EXPECT_EQ(s.locale, "vi_VN.UTF-8");

  const Settings none = read({});
  EXPECT_EQ(none.adAppKey, "");
  EXPECT_EQ(none.storeLink, "");
  EXPECT_EQ(none.probeUrl, "");
  // The folders are optional values, so "not given" differs from an empty path; the texts use an
  // empty string for it.
  EXPECT_FALSE(none.assetsDir);
  EXPECT_FALSE(none.dataDir);
  EXPECT_EQ(none.locale, "");
}

TEST(Settings, PlatformServiceValuesComeFromTheEnvironmentAndTheCommandLineWins) {
  const Settings s = read({{"VELDRUN_AD_USER_ID", "user-7"},
                           {"VELDRUN_COMMUNITY_APP_LINK", "https://group.example/app"},
                           {"VELDRUN_COMMUNITY_WEB_LINK", "https://group.example/web"},
                           {"VELDRUN_CATALOGUE", "https://games.example"}});
  EXPECT_EQ(s.adUserId, "user-7");
  EXPECT_EQ(s.communityAppLink, "https://group.example/app");
  EXPECT_EQ(s.communityWebLink, "https://group.example/web");
  EXPECT_EQ(s.catalogueBase, "https://games.example");

  Settings given;
  // A field filled beforehand must survive: the variable names another base, yet the given one
  // comes back.
  given.catalogueBase = "http://127.0.0.1:8000";
  EXPECT_EQ(read({{"VELDRUN_CATALOGUE", "https://games.example"}}, given).catalogueBase, "http://127.0.0.1:8000");

  const Settings none = read({});
  // This field has a built-in default, unlike the links, which stay empty.
  EXPECT_EQ(none.adUserId, "veldrun-player");
  EXPECT_EQ(none.communityAppLink, "");
  EXPECT_EQ(none.catalogueBase, "");
  EXPECT_FALSE(none.developerMode);
  EXPECT_FALSE(none.analyticsFile);
}

TEST(Settings, TheLocaleComesFromLcAllThenLcMessagesThenLang) {
  struct Case {
    const char* label;
    Environment env;
    std::string locale;
  };
  const Case cases[] = {
      {"LC_ALL wins", {{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "vi_VN"}, {"LANG", "en_US"}}, "de_DE.UTF-8"},
      {"an empty LC_ALL is skipped", {{"LC_ALL", ""}, {"LC_MESSAGES", "vi_VN"}, {"LANG", "en_US"}}, "vi_VN"},
      {"LANG last", {{"LANG", "en_GB.UTF-8"}}, "en_GB.UTF-8"},
      {"nothing set", {}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.env).locale, c.locale) << c.label;
}

TEST(Settings, TheCommandLinesFoldersWinOverTheEnvironment) {
  Settings fromArgs;
  fromArgs.dataDir = "/from/args";
  fromArgs.assetsDir = "/assets/from/args";
  const Settings s = read({{"VELDRUN_DATA_DIR", "/from/env"}, {"VELDRUN_ASSETS", "/assets/from/env"}}, fromArgs);
  EXPECT_EQ(s.dataDir, fs::path("/from/args"));
  EXPECT_EQ(s.assetsDir, fs::path("/assets/from/args"));
}

// Rows drop or empty variables in the order they are consulted, and an empty value counts as
// unset. The data variable is used as it stands (/d stays /d), while XDG_DATA_HOME and HOME get a
// subfolder appended.
TEST(Settings, TheDataFolderFallsBackThroughXdgAndHome) {
  struct Case {
    const char* label;
    Environment env;
    fs::path folder;
  };
  const Case cases[] = {
      {"data dir", {{"VELDRUN_DATA_DIR", "/d"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/d"},
      {"XDG", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/veldrun"},
      {"empty XDG", {{"XDG_DATA_HOME", ""}, {"HOME", "/h"}}, "/h/.local/share/veldrun"},
      {"home", {{"HOME", "/h"}}, "/h/.local/share/veldrun"},
      {"empty data dir", {{"VELDRUN_DATA_DIR", ""}, {"HOME", "/h"}}, "/h/.local/share/veldrun"},
  };
  for (const Case& c : cases) EXPECT_EQ(dataFolder(read(c.env)), c.folder) << c.label;
  // With none of the three variables set, just the last path component is checked, so the parent
  // folder is left open.
  EXPECT_EQ(dataFolder(read({})).filename(), "veldrun-data");
}

}  // namespace
}  // namespace veld
