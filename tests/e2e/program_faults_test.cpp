// The program at its edges: what it does with odd arguments, files that are
// not what they claim, signals, full disks, and what it leaves on the
// terminal and in its log file.
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <regex>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "program_support.h"

namespace {

using namespace e2e;

// A fight-mode fight: its win pays a random amount of gold.
const char* kFightMode = R"("":{"text":"fightPlay"},"isTut":{"text":"false"},"idHero":{"int":3},"idBossFP":{"int":2},)"
                         R"("firstLose":{"int":1})";

std::string seedLine(const std::string& log) {
  for (const std::string& line : linesOf(log))
    if (line.find("Random seed ") != std::string::npos) return line.substr(line.find("Random seed "));
  return {};
}

// Every launch used to play the same "random" fight: the source started
// from one constant. A seed replays a fight exactly; other seeds play others.
TEST_F(Program, ASeedReplaysTheFightAndTheSystemSeedsEachLaunchAnew) {
  // Time runs out at 90 s; the win pop-up pays its gold a few seconds later.
  const fs::path script =
      write("moves.json", R"([{"wait": 4}, {"joystick": [1, 0]}, {"wait": 1}, {"joystickRelease": true},
    {"tap": "Canvas/HUD/Controls/btnDame"}, {"wait": 0.5}, {"hold": "Canvas/HUD/Controls/btnvanC"}, {"wait": 1},
    {"release": "Canvas/HUD/Controls/btnvanC"}, {"key": "Space"}, {"joystick": [-1, 0.5]}, {"wait": 0.5},
    {"joystickRelease": true}])");
  const auto fight = [&](const std::string& name, const std::vector<std::string>& extra) {
    const fs::path data = dataWith(name, kFightMode);
    std::vector<std::string> args{"--headless",
                                  "--scene",
                                  "GamePlay",
                                  "--seconds",
                                  "100",
                                  "--date",
                                  "2030-01-01T10:00:00",
                                  "--data-dir",
                                  data.string(),
                                  "--script",
                                  script.string(),
                                  "--dump-store",
                                  (dir_ / (name + ".json")).string()};
    args.insert(args.end(), extra.begin(), extra.end());
    const Outcome r = veldrun(args, name + ".out");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return std::make_pair(readText(dir_ / (name + ".json")), readText(data / "veldrun.log"));
  };
  const auto [first, firstLog] = fight("seed7a", {"--seed", "7"});
  const auto [again, againLog] = fight("seed7b", {"--seed", "7"});
  ASSERT_NE(first.find("keygold"), std::string::npos) << first;
  EXPECT_EQ(first, again);
  EXPECT_NE(seedLine(firstLog).find("Random seed 7 "), std::string::npos) << firstLog;

  bool differs = false;
  for (int seed = 8; seed < 13 && !differs; ++seed)
    differs = fight("seed" + std::to_string(seed), {"--seed", std::to_string(seed)}).first != first;
  EXPECT_TRUE(differs) << "five other seeds all paid what seed 7 paid";

  // Without --seed every launch draws its own, and the log names it for a replay.
  const auto shortRun = [&](const std::string& name) {
    const fs::path data = dir_ / name;
    const Outcome r =
        veldrun({"--headless", "--frames", "2", "--scene", "Empty", "--data-dir", data.string()}, name + ".out");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return seedLine(readText(data / "veldrun.log"));
  };
  const std::string a = shortRun("free1"), b = shortRun("free2");
  EXPECT_NE(a.find("from the system"), std::string::npos) << a;
  EXPECT_NE(a, b);
}

// Wrong or missing values stop the start with one line naming the option,
// and an empty data folder is refused rather than read as "the default":
// that played in the player's real folder and overwrote real progress.
TEST_F(Program, BadArgumentsSayOneLineAndTouchNoDataFolder) {
  const std::vector<std::vector<std::string>> cases = {
      {"--frames"},
      {"--seconds"},
      {"--frames", "ten"},
      {"--seconds", "-1"},
      {"--data-dir", ""},
      {"--data-dir"},
      {"--assets", ""},
      {"--dump-store", ""},
      {"--script", ""},
      {"--seed", "-3"},
      {"--date", "2030-02-30T10:00:00"},
      {"--date", "tomorrow"},
      {"--ad-rewarded", "watch,maybe"},
      {"--ad-interstitial", "late"},
      {"--renderer", "vulkan"},
      {"--renderer"},
      {"--frame-stats", ""},
      {"--frame-stats", "stats.tsv"},  // with --headless: no window to time
      {"--catalogue"},
      {"--catalogue", ""},
      {"--analytics-file", ""},
      {"--push-delay", "99"},
      {"--push-delay", "soon"},
      {"--push-status", ""},
      {"--bogus"},
  };
  const fs::path home = dir_ / "home";
  for (const auto& args : cases) {
    std::vector<std::string> full{"--headless", "--frames", "1"};
    full.insert(full.end(), args.begin(), args.end());
    const Outcome r = veldrun(full, "bad.out", false, {"HOME=" + home.string(), "XDG_DATA_HOME=", "VELDRUN_DATA_DIR="});
    const std::string shown = args[0] + (args.size() > 1 ? " '" + args[1] + "'" : "");
    EXPECT_EQ(r.exitCode, 1) << shown << ": " << r.output;
    EXPECT_EQ(linesOf(r.output).size(), 1u) << shown << ": " << r.output;
    EXPECT_NE(r.output.find(args[0]), std::string::npos) << shown << ": " << r.output;
  }
  EXPECT_FALSE(fs::exists(home)) << "a refused start made a data folder";
}

// A closed terminal (SIGHUP) ended the program without saving, where SIGTERM
// and SIGINT saved: all three now end the run in order.
TEST_F(Program, HangUpTerminationAndInterruptAllSaveTheProgress) {
  for (int sig : {SIGHUP, SIGTERM, SIGINT}) {
    const fs::path data = dir_ / ("data" + std::to_string(sig));
    const fs::path log = data / "veldrun.log";
    Child child(command({"--headless", "--scene", "GamePlay", "--data-dir", data.string()}, false), dir_ / "signal.out",
                environment(false, {}));
    ASSERT_TRUE(child.running());
    // The fight has begun once the ad wrapper has its first interstitial.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (readText(log).find("interstitial ready") == std::string::npos && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_NE(readText(log).find("interstitial ready"), std::string::npos) << "signal " << sig;
    child.signal(sig);
    const Outcome r = child.wait(std::chrono::seconds(60));
    EXPECT_EQ(r.exitCode, 0) << "signal " << sig << ": " << r.output;
    EXPECT_FALSE(r.timedOut) << "signal " << sig;
    // The first fight's set-up counted the match; the save kept it.
    EXPECT_EQ(storedInt(data / "prefs.json", "countMatch"), 1) << "signal " << sig;
  }
}

// Writing the store dump to a full disk reported success.
TEST_F(Program, AStoreDumpThatCannotBeWrittenFailsTheRun) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const Outcome r = veldrun({"--headless", "--frames", "3", "--scene", "Empty", "--data-dir", (dir_ / "data").string(),
                             "--dump-store", "/dev/full"},
                            "full.out");
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_EQ(linesOf(r.output).size(), 1u) << r.output;
  EXPECT_NE(r.output.find("/dev/full"), std::string::npos) << r.output;
  // The progress itself was saved all the same.
  EXPECT_TRUE(fs::exists(dir_ / "data" / "prefs.json"));
}

// Scripts used to be read without bound: /dev/zero grew until memory ran out
// and the failure escaped main; a pipe with no writer blocked for ever; a
// folder was "a syntax error". Each is now refused in one line, at once.
TEST_F(Program, ScriptsThatAreNoFileOrTooLargeAreRefusedAtOnce) {
  fs::create_directories(dir_ / "folder.json");
  ASSERT_EQ(::mkfifo((dir_ / "pipe.json").c_str(), 0600), 0);
  {
    std::ofstream big(dir_ / "big.json");
    big << "[";
    big << std::string(5u << 20, ' ');
    big << "]";
  }
  struct Case {
    fs::path file;
    const char* says;
  };
  const Case cases[] = {
      {"/dev/zero", "not a regular file"},      {dir_ / "pipe.json", "not a regular file"},
      {dir_ / "folder.json", "a folder"},       {dir_ / "big.json", "larger than 4 MiB"},
      {dir_ / "absent.json", "cannot be read"},
  };
  for (const Case& c : cases) {
    const Outcome r =
        veldrun({"--headless", "--frames", "5", "--data-dir", (dir_ / "data").string(), "--script", c.file.string()},
                "script.out");
    EXPECT_FALSE(r.timedOut) << c.file;
    EXPECT_EQ(r.exitCode, 2) << c.file << ": " << r.output;
    EXPECT_EQ(linesOf(r.output).size(), 1u) << c.file << ": " << r.output;
    EXPECT_NE(r.output.find("cannot be read"), std::string::npos) << c.file << ": " << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.file << ": " << r.output;
  }
}

// A packaged table that is a folder was reported as "missing"; the text
// table is checked at start like the others.
TEST_F(Program, PackagedTablesThatAreFoldersOrBrokenStopTheStartSayingWhat) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> spoil;
    std::vector<std::string> says;
  };
  const Case cases[] = {
      {"game data as a folder",
       [](const fs::path& a) {
         fs::remove(a / "datagame.json");
         fs::create_directories(a / "datagame.json");
       },
       {"datagame.json", "is a folder"}},
      {"text table as a folder",
       [](const fs::path& a) {
         fs::remove(a / "cod_strings.json");
         fs::create_directories(a / "cod_strings.json");
       },
       {"cod_strings.json", "is a folder"}},
      {"text table without Vietnamese",
       [](const fs::path& a) { std::ofstream(a / "cod_strings.json") << R"({"en": {"menu_play": "PLAY"}})"; },
       {"cod_strings.json", "\"vi\"", "missing"}},
      {"text table with a number for a text",
       [](const fs::path& a) { std::ofstream(a / "cod_strings.json") << R"({"en": {"menu_play": 7}, "vi": {}})"; },
       {"cod_strings.json", "\"menu_play\"", "JSON string"}},
      {"text table removed",
       [](const fs::path& a) { fs::remove(a / "cod_strings.json"); },
       {"cod_strings.json", "is missing"}},
  };
  for (const Case& c : cases) {
    // The tables are all the start reads before it stops.
    const fs::path assets = dir_ / "assets";
    fs::remove_all(assets);
    fs::create_directories(assets);
    for (const char* table : {"datagame.json", "tutorial.json", "cod_strings.json"})
      fs::copy(fs::path(VELDRUN_BINARY_DIR) / "assets" / table, assets / table);
    c.spoil(assets);
    const Outcome r =
        veldrun({"--headless", "--frames", "5", "--assets", assets.string(), "--data-dir", (dir_ / "data").string()},
                "table.out");
    EXPECT_EQ(r.exitCode, 1) << c.name << ": " << r.output;
    EXPECT_EQ(linesOf(r.output).size(), 1u) << c.name << ": " << r.output;
    for (const std::string& s : c.says) EXPECT_NE(r.output.find(s), std::string::npos) << c.name << ": " << r.output;
  }
}

// The terminal was noisy on every run (the ad stand-in's chatter among
// others); the log file keeps every line, stamped with frame and game time.
TEST_F(Program, TheTerminalShowsOnlyWarningsTheLogFileKeepsEveryLineWithItsFrame) {
  const fs::path data = dir_ / "data";
  const Outcome quiet = veldrun({"--headless", "--seconds", "2", "--data-dir", data.string()}, "quiet.out");
  ASSERT_EQ(quiet.exitCode, 0) << quiet.output;
  for (const std::string& line : linesOf(quiet.output))
    EXPECT_TRUE(line.rfind("[warning]", 0) == 0 || line.rfind("[error]", 0) == 0) << line;
  EXPECT_EQ(quiet.output.find("QV_Ad"), std::string::npos) << quiet.output;

  // A frame's lines carry its number and its game time: 1/60 s a frame headless.
  const std::regex stamped(R"(\[log\] \[frame ([0-9]+), ([0-9]+\.[0-9]{3}) s\] QV_Ad: load interstitial)");
  const auto stampedLine = [&](const std::string& text) {
    for (const std::string& line : linesOf(text)) {
      std::smatch m;
      if (std::regex_match(line, m, stamped) && std::abs(std::stod(m[2]) - std::stod(m[1]) / 60.0) < 0.001) return true;
    }
    return false;
  };
  EXPECT_TRUE(stampedLine(readText(data / "veldrun.log"))) << readText(data / "veldrun.log");

  const Outcome verbose =
      veldrun({"--headless", "--seconds", "2", "--verbose", "--data-dir", data.string()}, "verbose.out");
  ASSERT_EQ(verbose.exitCode, 0) << verbose.output;
  EXPECT_TRUE(stampedLine(verbose.output)) << verbose.output;
}

// Without a sound device the sound library printed a burst of its own errors;
// now the terminal shows one warning and the log file keeps the details.
TEST_F(Program, AMissingSoundDeviceIsOneWarningLine) {
  if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path data = dir_ / "data";
  // ALSA on a device that exists nowhere fails the same on every machine.
  const Outcome r = veldrun({"--seconds", "2", "--data-dir", data.string()}, "sound.out", true,
                            {"SDL_AUDIODRIVER=alsa", "AUDIODEV=veldrun_no_such_device"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  int soundLines = 0;
  for (const std::string& line : linesOf(r.output)) {
    EXPECT_EQ(line.find("ALSA lib"), std::string::npos) << r.output;
    if (line.find("sound") != std::string::npos) ++soundLines;
  }
  EXPECT_EQ(soundLines, 1) << r.output;
  EXPECT_NE(readText(data / "veldrun.log").find("No sound device"), std::string::npos);
}

}  // namespace
