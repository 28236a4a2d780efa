/*
 * Turns the command line into a veld::Settings and answers --help and --version. parseArguments
 * walks the arguments once from left to right, and two small lambdas fetch an option's value and
 * move the walk past it. Number, date, seed, renderer and ad-list values are checked as they are
 * met, and the first bad one ends the parse with one line on stderr. Rules that involve two
 * options wait until the walk is over, because options may come in any order. The help text is
 * printed from here too, with its scene names taken from a throwaway runtime so that they follow
 * what the content registers.
 */
#include "app/options.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/content.h"
#include "engine/core/runtime.h"
#include "engine/text/number_text.h"

#ifndef VELDRUN_VERSION
// Used when the build defines no version of its own. A definition from the build has to be a
// string literal as well, since it goes to printf's %s.
#define VELDRUN_VERSION "0.0.0"
#endif

namespace app {

namespace {

// The scenes a person can open, as the content registers them.
std::string sceneList() {
  // A local runtime that only collects registrations: no scene is loaded and it is gone on return.
  // The program's own runtime is built later, in runProgram, which a --help run leaves before
  // reaching it.
  veld::Runtime rt;
  content::registerAll(rt);
  std::string out;
  // The separator goes in front of each name but the first, so two scenes A and B give "A, B" with
  // nothing trailing.
  for (const std::string& name : rt.sceneNames()) out += (out.empty() ? "" : ", ") + name;
  return out;
}

// The text is itself the printf format. Its two %s, both in the --scene lines, take the first
// scene's name and then the whole list, in that order. A literal percent sign added to the text
// must be written %%, or printf would read it as another argument.
void usage(std::FILE* out) {
  const std::string scenes = sceneList();
  std::fprintf(
      out,
      "Usage: veldrun [options]\n"
      "Opens the game in a 1280x720 window (resizable, F11 for fullscreen): the mouse\n"
      "is the touch, arrows or WASD steer, Space and R act, Escape goes back. The first\n"
      "start (no saved progress) is the tutorial fight.\n"
      "\n"
      "The run:\n"
      "  --headless          run without a window or sound at a fixed 1/60 s step, as fast as it goes\n"
      "  --frames N          stop after N frames\n"
      "  --seconds S         stop after S seconds of frame time (unscaled)\n"
      "  --scene NAME        open this scene first (default: %s); the scenes: %s\n"
      "  --seed N            seed of the game's random numbers, to replay a run (default: drawn\n"
      "                      from the system; the log file names the seed of every run)\n"
      "  --date YYYY-MM-DDTHH:MM:SS\n"
      "                      the game's local date and time at the start; it runs on with the\n"
      "                      frame clock (default: the machine's clock)\n"
      "  --verbose           every log line on the terminal, not only warnings and errors\n"
      "  --data-dir DIR      keep progress, settings and the log in DIR (default:\n"
      "                      $VELDRUN_DATA_DIR, else $XDG_DATA_HOME/veldrun, else ~/.local/share/veldrun)\n"
      "  --assets DIR        packaged assets folder (default: $VELDRUN_ASSETS, else beside the program)\n"
      "\n"
      "For tests and tools:\n"
      "  --script FILE       play a JSON list of timed actions (at most 4 MiB), e.g.\n"
      "                      [{\"wait\": 0.5}, {\"tap\": \"Canvas/Play\"}, {\"key\": \"Escape\"},\n"
      "                       {\"expect\": {\"path\": \"txt_roundTime\", \"text\": \"90\"}}]\n"
      "                      actions: wait (seconds), tap, hold, release (an object's\n"
      "                      path in the scene), joystick ([x, y], -1..1, y up),\n"
      "                      joystickRelease (true), key (Escape, Space, R, Left, Right,\n"
      "                      Up, Down, W, A, S, D, F11, Enter, Backspace), try (an inner tap,\n"
      "                      hold, release or joystick, skipped when its object is not shown),\n"
      "                      expect ({\"path\": P, \"active\": B | \"text\": T | \"fill\": F |\n"
      "                      \"interactable\": B} or {\"store\": KEY, \"equals\": V}). Headless\n"
      "                      with no --frames or --seconds, the run ends after the last action.\n"
      "  --dump-store FILE   write the preference store as JSON to FILE at exit\n"
      "  --dump-scene FILE   write the scene as JSON to FILE at exit: every object's path,\n"
      "                      names, active flags, position, components, label text, image\n"
      "                      sprite and fill, button interactable flag\n"
      "  --screenshot FILE   with --seconds or --frames: write the last frame as a PNG to FILE\n"
      "                      (headless: drawn offscreen by the same drawer, no display needed)\n"
      "  --frame-stats FILE  the window's frame times to FILE, one tab-separated line a frame:\n"
      "                      frame, time_s (of its present), update_ms, draw_list_ms, render_ms,\n"
      "                      present_ms, interval_ms (since the last present)\n"
      "  --uncapped          no vertical sync and no 60 fps sleep: frames as fast as they go\n"
      "  --renderer NAME     the window's render driver: opengl, opengles2, opengles or software\n"
      "                      (default: $VELDRUN_RENDERER, else opengl, the fastest measured\n"
      "                      without a graphics card)\n"
      "\n"
      "The local ad stand-in (rewarded videos and interstitials):\n"
      "  --ad-rewarded LIST  what the viewer does with the rewarded videos shown, in order,\n"
      "                      comma-separated: watch (to the end: the reward is paid), skip,\n"
      "                      late (watched; the reward comes after the close), fail (cannot\n"
      "                      be shown); once the list is used up, watch\n"
      "  --ad-interstitial LIST  the same for interstitials: watch, skip, fail\n"
      "  --ad-no-rewarded    no rewarded video is available\n"
      "  --ad-no-fill        interstitial loads find none\n"
      "\n"
      "Platform services:\n"
      "  --catalogue URL     the more-games host (https, or http to this machine); the\n"
      "                      catalogue is URL/more_game/files/catalogue.xml (default:\n"
      "                      $VELDRUN_CATALOGUE, else none: the download counts as failed)\n"
      "  --analytics-file FILE  append every analytics event to FILE as a JSON line\n"
      "  --developer         developer mode: the hidden tap target may switch on the\n"
      "                      frame-time overlay and the log viewer, and R resets the day\n"
      "                      on the watch-ad screen\n"
      "  --push-delay S      seconds the push service's readiness check takes (default 0.5)\n"
      "  --push-status TEXT  the status it ends with (default available)\n"
      "\n"
      "  --help              show this text\n"
      "  --version           show the version\n"
      "\n"
      "Environment: VELDRUN_DATA_DIR, VELDRUN_ASSETS, XDG_DATA_HOME, HOME (folders, as above),\n"
      "VELDRUN_RENDERER (as --renderer), VELDRUN_AD_APP_KEY (the ad network's key), VELDRUN_AD_USER_ID\n"
      "(the user id it gets), VELDRUN_STORE_LINK (where the rating button leads),\n"
      "VELDRUN_COMMUNITY_APP_LINK and VELDRUN_COMMUNITY_WEB_LINK (the join button's links), VELDRUN_CATALOGUE,\n"
      "VELDRUN_PROBE_URL (the connection check's address), LC_ALL, LC_MESSAGES, LANG\n"
      "(the language: Vietnamese for vi, else English).\n"
      "\n"
      "Exit codes: 0 done, 1 an error (one line says which), 2 a malformed or unreadable\n"
      "script, 3 a script's expectation did not hold.\n",
      content::firstScene(), scenes.c_str());
}

// Names match exactly, with no trimming and no change of case, so "Watch" or " skip" gives
// nothing. "late" is a rewarded outcome only, as an interstitial has no reward to pay afterwards;
// for an interstitial list it falls through to nullopt like an unknown word.
std::optional<veld::AdOutcome> outcomeNamed(std::string_view name, bool rewarded) {
  if (name == "watch") return veld::AdOutcome::Watch;
  if (name == "skip") return veld::AdOutcome::Skip;
  if (name == "fail") return veld::AdOutcome::FailToShow;
  if (name == "late" && rewarded) return veld::AdOutcome::RewardAfterClose;
  return std::nullopt;
}

// All or nothing: one bad name discards the whole list. "watch,late" has its comma at 5, so
// "watch" is read, 6 characters are dropped and "late" is the last piece. An empty piece is a bad
// name, so "", "watch," and "watch,,skip" are refused and a returned list has at least one entry.
std::optional<std::vector<veld::AdOutcome>> outcomeList(std::string_view text, bool rewarded) {
  std::vector<veld::AdOutcome> out;
  while (true) {
    const std::size_t comma = text.find(',');
    // Without a comma find gives npos, and substr(0, npos) is the whole rest, so the last name
    // needs no case of its own.
    const auto o = outcomeNamed(text.substr(0, comma), rewarded);
    if (!o) return std::nullopt;
    out.push_back(*o);
    if (comma == std::string_view::npos) return out;
    // The comma lies inside the text, so comma + 1 is at most its length. When the comma is the
    // last character the text becomes empty, and the next round refuses it.
    text.remove_prefix(comma + 1);
  }
}

// Reads plain decimal digits over the full unsigned 64-bit range. from_chars skips no spaces and
// takes no plus sign, and for an unsigned type no minus either, so "-1" fails instead of wrapping
// round to a huge seed.
std::optional<std::uint64_t> parseSeed(std::string_view text) {
  std::uint64_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The end check makes the whole text count: "12x" parses as 12 but stops at the x, so it is
  // refused. 18446744073709551616, one above the largest value, comes back as an out-of-range
  // error.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

}  // namespace

// Each option writes straight into `s`, so a repeated option keeps its last value, and after a
// non-zero return `s` may be partly filled. runProgram calls this before readEnvironment and turns
// -1 into exit code 0.
int parseArguments(int argc, char** argv, veld::Settings& s) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    // The reference stays on the option's name even after value() moves i on to its value, so the
    // messages can still print `a`. This relies on args not changing size during the loop.
    const std::string& a = args[i];
    // The option's value; none (after one line saying what it needs) when it
    // is missing, or empty where an empty text would mean something else.
    const auto value = [&](const char* what, bool mayBeEmpty = false) -> std::optional<std::string> {
      // The next argument is taken as the value whatever it looks like, a leading dash included.
      // That lets "--frames -3" reach the range check below and get the message that quotes the
      // value.
      if (i + 1 >= args.size() || (!mayBeEmpty && args[i + 1].empty())) {
        std::fprintf(stderr, "veldrun: %s needs %s\n", a.c_str(), what);
        if (i + 1 < args.size()) ++i;
        return std::nullopt;
      }
      // Steps onto the value, and the loop's own ++i then steps past it. With "--frames 10
      // --verbose", i goes from 0 to 1 here and to 2 in the loop, where the next option stands.
      return args[++i];
    };
    // Writes `into` only when there is a value, so a failure leaves the setting as it was. The
    // path is stored as typed; whether it exists is not looked at here.
    const auto path = [&](std::optional<std::filesystem::path>& into, const char* what) {
      const auto v = value(what);
      if (v) into = *v;
      return v.has_value();
    };
    if (a == "--help" || a == "-h") {
      usage(stdout);
      // Ends at once, so arguments after it are not read, while a bad one before it has already
      // been reported. The result cannot be 0, which tells the caller to go on and start the game.
      return -1;
    } else if (a == "--version") {
      std::printf("veldrun %s\n", VELDRUN_VERSION);
      return -1;
    } else if (a == "--headless") {
      s.headless = true;
    } else if (a == "--verbose") {
      s.verbose = true;
    } else if (a == "--frames") {
      const auto v = value("a whole number of frames");
      if (!v) return 1;
      const auto n = veld::text::parseLong(*v);
      // The sign is tested before the cast to unsigned below, where -1 would become
      // 18446744073709551615 frames. Zero passes and counts as no frame limit, as the --screenshot
      // check at the end shows.
      if (!n || *n < 0) {
        std::fprintf(stderr, "veldrun: --frames needs a whole number of frames, got '%s'\n", v->c_str());
        return 1;
      }
      s.frames = static_cast<std::uint64_t>(*n);
    } else if (a == "--seconds") {
      const auto v = value("a number of seconds");
      if (!v) return 1;
      const auto n = veld::text::parseDouble(*v);
      if (!n || *n < 0) {
        std::fprintf(stderr, "veldrun: --seconds needs a number of seconds, got '%s'\n", v->c_str());
        return 1;
      }
      s.seconds = *n;
    } else if (a == "--seed") {
      const auto v = value("a whole number from 0 to 18446744073709551615");
      if (!v) return 1;
      // An absent seed has a meaning of its own: runProgram then draws one from the system. A bad
      // text must therefore stop the program here, or the run would quietly go on with a random
      // seed.
      s.seed = parseSeed(*v);
      if (!s.seed) {
        std::fprintf(stderr, "veldrun: --seed needs a whole number from 0 to 18446744073709551615, got '%s'\n",
                     v->c_str());
        return 1;
      }
    } else if (a == "--date") {
      const auto v = value("a local date and time, YYYY-MM-DDTHH:MM:SS");
      if (!v) return 1;
      s.date = veld::parseLocalTime(*v);
      if (!s.date) {
        std::fprintf(stderr, "veldrun: --date needs a local date and time, YYYY-MM-DDTHH:MM:SS, got '%s'\n",
                     v->c_str());
        return 1;
      }
    } else if (a == "--scene") {
      // The assignment is also the test: an empty optional means the name was missing or empty.
      // Whether the scene exists is checked in runProgram, once the content is registered.
      if (!(s.scene = value("a scene name"))) return 1;
    } else if (a == "--data-dir") {
      if (!path(s.dataDir, "a folder")) return 1;
    } else if (a == "--assets") {
      if (!path(s.assetsDir, "a folder")) return 1;
    } else if (a == "--dump-store") {
      if (!path(s.dumpStore, "a file")) return 1;
    } else if (a == "--dump-scene") {
      if (!path(s.dumpScene, "a file")) return 1;
    } else if (a == "--screenshot") {
      if (!path(s.screenshot, "a PNG file")) return 1;
    } else if (a == "--frame-stats") {
      if (!path(s.frameStats, "a file")) return 1;
    } else if (a == "--uncapped") {
      s.uncapped = true;
    } else if (a == "--renderer") {
      const auto v = value("a render driver: opengl, opengles2, opengles or software");
      if (!v) return 1;
      // A bad name given here is an error, whereas runProgram only warns about a bad
      // VELDRUN_RENDERER and uses the default.
      if (!veld::isRendererName(*v)) {
        std::fprintf(stderr, "veldrun: --renderer needs opengl, opengles2, opengles or software, got '%s'\n",
                     v->c_str());
        return 1;
      }
      s.renderer = *v;
    } else if (a == "--script") {
      if (!path(s.script, "a script file")) return 1;
    } else if (a == "--ad-rewarded" || a == "--ad-interstitial") {
      // Both lists share this branch. The flag picks the wording, whether "late" is allowed, and
      // which list is replaced; a second use of the same option replaces the first list and does
      // not add to it.
      const bool rewarded = a == "--ad-rewarded";
      const char* what = rewarded ? "a comma-separated list of watch, skip, late, fail"
                                  : "a comma-separated list of watch, skip, fail";
      const auto v = value(what);
      if (!v) return 1;
      const auto list = outcomeList(*v, rewarded);
      if (!list) {
        std::fprintf(stderr, "veldrun: %s needs %s, got '%s'\n", a.c_str(), what, v->c_str());
        return 1;
      }
      (rewarded ? s.ads.rewarded : s.ads.interstitial) = *list;
    } else if (a == "--ad-no-rewarded") {
      s.ads.rewardedAvailable = false;
    } else if (a == "--ad-no-fill") {
      s.ads.interstitialFill = false;
    } else if (a == "--catalogue") {
      const auto v = value("an https address (or http to this machine)");
      if (!v) return 1;
      s.catalogueBase = *v;
    } else if (a == "--analytics-file") {
      if (!path(s.analyticsFile, "a file")) return 1;
    } else if (a == "--developer") {
      s.developerMode = true;
    } else if (a == "--push-delay") {
      const auto v = value("a number of seconds");
      if (!v) return 1;
      const auto n = veld::text::parseDouble(*v);
      // Both ends are included: 0 and 60 pass, 60.5 does not.
      if (!n || *n < 0 || *n > 60) {
        std::fprintf(stderr, "veldrun: --push-delay needs a number of seconds from 0 to 60, got '%s'\n", v->c_str());
        return 1;
      }
      s.pushDelay = *n;
    } else if (a == "--push-status") {
      const auto v = value("a status text");
      if (!v) return 1;
      s.pushStatus = *v;
    } else {
      // Options are compared as whole words, so "--frames=10" ends up here, as does any stray
      // argument without dashes.
      std::fprintf(stderr, "veldrun: unknown option '%s' (try --help)\n", a.c_str());
      return 1;
    }
  }
  // Checked after the loop so that "--frame-stats F --headless" and the reverse order are refused
  // alike.
  if (s.frameStats && s.headless) {
    std::fprintf(stderr, "veldrun: --frame-stats times the window's frames; it does not go with --headless\n");
    return 1;
  }
  // Both limits at zero means that neither was given. A headless script run would still end by
  // itself after its last action, but that does not count here: a screenshot needs an explicit
  // limit.
  if (s.screenshot && s.frames == 0 && s.seconds <= 0) {
    std::fprintf(stderr, "veldrun: --screenshot needs --seconds or --frames to say when\n");
    return 1;
  }
  return 0;
}

}  // namespace app
