#pragma once
// The program's settings, filled once at start from the command line (by
// the program) and from the environment (here: the only reader of it), then
// handed to what needs them. Engine parts get their values passed in; game
// code reads the few it needs through settings().
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/calendar/calendar.h"
#include "engine/services/ad_network.h"

namespace veld {

struct Settings {
  // ---- the run (command line) ----
  bool headless = false;
  std::uint64_t frames = 0;  // stop after this many frames (0: no frame limit)
  double seconds = 0;        // stop after this much unscaled frame time (0: no time limit)
  std::optional<std::string> scene;
  std::optional<std::uint64_t> seed;  // none: drawn from the system's entropy
  std::optional<LocalTime> date;      // none: the machine's clock
  bool verbose = false;               // every log line on the terminal, not just warnings and errors
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> dumpStore;
  std::optional<std::filesystem::path> dumpScene;
  std::optional<std::filesystem::path> screenshot;
  AdScript ads;                                     // what the local ad stand-in offers and what its viewer does
  std::optional<std::filesystem::path> frameStats;  // the window's per-frame times, as a table
  bool uncapped = false;                            // no vertical sync and no 60 fps sleep (benchmarks)

  // ---- platform services (command line, the catalogue also environment) ----
  std::string catalogueBase;  // --catalogue URL, else $VELDRUN_CATALOGUE: the more-games host (empty: no catalogue)
  std::optional<std::filesystem::path> analyticsFile;  // --analytics-file: events appended as JSON lines
  bool developerMode = false;                          // --developer: the developer control may switch its overlays on
  double pushDelay = 0.5;                              // --push-delay: seconds the push readiness check takes
  std::string pushStatus = "available";                // --push-status: the status the check ends with

  // ---- folders (command line, else environment) ----
  std::optional<std::filesystem::path> dataDir;    // --data-dir, else $VELDRUN_DATA_DIR
  std::optional<std::filesystem::path> assetsDir;  // --assets, else $VELDRUN_ASSETS
  std::filesystem::path xdgDataHome;               // $XDG_DATA_HOME
  std::filesystem::path home;                      // $HOME
  // ---- the window's render driver (command line, else environment) ----
  std::string renderer;  // --renderer, else $VELDRUN_RENDERER; empty: the fastest measured here

  // ---- environment only ----
  std::string adAppKey;                     // $VELDRUN_AD_APP_KEY: the ad network's application key (never logged)
  std::string adUserId = "veldrun-player";  // $VELDRUN_AD_USER_ID: the user id handed to the ad network (never logged)
  std::string communityAppLink;  // $VELDRUN_COMMUNITY_APP_LINK: the community group in its own app (empty: nowhere)
  std::string communityWebLink;  // $VELDRUN_COMMUNITY_WEB_LINK: the community group's web page (empty: nowhere)
  std::string storeLink;         // $VELDRUN_STORE_LINK: where the rating button leads (empty: nowhere)
  std::string probeUrl;          // $VELDRUN_PROBE_URL: the address the connection check asks (empty: offline)
  std::string locale;            // $LC_ALL, else $LC_MESSAGES, else $LANG: the device language
};

// The render drivers --renderer takes (those SDL offers on the desktop).
bool isRendererName(const std::string& name);

// Looks a variable up; null when unset.
using EnvironmentLookup = std::function<const char*(const char*)>;

// Fills the environment's fields; a folder the command line gave is kept,
// and empty variables count as unset.
void readEnvironment(Settings& s, const EnvironmentLookup& lookup);
// The same on the process environment.
void readEnvironment(Settings& s);

// Where progress, settings and the log live: the data folder setting, else
// $XDG_DATA_HOME/veldrun, else ~/.local/share/veldrun, else ./veldrun-data.
std::filesystem::path dataFolder(const Settings& s);

// The settings of this run (all defaults until the program hands its own).
const Settings& settings();
void useSettings(Settings s);

}  // namespace veld
