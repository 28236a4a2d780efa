// The built veldrun program run as a person or CI would: headless with a
// script and a store dump, and, when xvfb-run is present, in a window on a
// virtual display with screenshots before and after a scripted tap.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "program_support.h"

namespace {

using namespace e2e;

const char* kTapScript = R"([{"wait": 0.3}, {"tap": "Canvas/Counter/TapButton"}, {"wait": 0.2}])";

// A story fight paused and left for the menu, then the menu's way back in:
// the fight counts both matches and marks the way home.
TEST_F(Program, FightLeftThroughThePauseMenuAndStartedAgain) {
  fs::create_directories(dir_ / "data");
  {
    std::ofstream store(dir_ / "data" / "prefs.json");
    store << R"({"format":"veldrun-store","version":1,"values":{"":{"text":"storyPlay"},"isTut":{"text":"false"},)"
             R"("idHero":{"int":3},"idEnemy":{"int":2},"firstLose":{"int":1}}})";
  }
  const fs::path script = write("leave.json", R"([{"wait": 5},
    {"tap": "Canvas/HUD/TopBar/btnPause"}, {"wait": 0.3},
    {"tap": "Canvas/HUD/pn_POPUP/PopupPause/btnHome"}, {"wait": 0.3},
    {"tap": "Canvas/HUD/pn_POPUP/PopupLeave/btnYes"}, {"wait": 4.5},
    {"tap": "Canvas/pn_Main/btnStart"}, {"wait": 0.5},
    {"tap": "Canvas/pn_StoryPlay/btnFightStory"}, {"wait": 1.5}])");
  const Outcome r = veldrun({"--headless", "--scene", "GamePlay", "--data-dir", (dir_ / "data").string(), "--script",
                             script.string(), "--dump-store", (dir_ / "out.json").string()},
                            "leave.log");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(storedInt(dir_ / "out.json", "countMatch"), 2) << r.output;
  EXPECT_EQ(storedInt(dir_ / "out.json", "nextfightplay"), 0);
  EXPECT_TRUE(fs::exists(dir_ / "data" / "prefs.json"));
}

TEST_F(Program, HeadlessScriptedTapWritesTheStore) {
  const fs::path script = write("tap.json", kTapScript);
  const Outcome r = veldrun({"--headless", "--scene", "Showcase", "--data-dir", (dir_ / "data").string(), "--script",
                             script.string(), "--dump-store", (dir_ / "out.json").string()},
                            "headless.log");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(storedTaps(dir_ / "out.json"), 1);
  // The orderly quit saved the store in the data folder too.
  EXPECT_TRUE(fs::exists(dir_ / "data" / "prefs.json"));
}

TEST_F(Program, HeadlessRunWithoutTapLeavesTheStoreEmpty) {
  const fs::path script = write("wait.json", R"([{"wait": 0.6}])");
  const Outcome r = veldrun({"--headless", "--scene", "Showcase", "--data-dir", (dir_ / "data").string(), "--script",
                             script.string(), "--dump-store", (dir_ / "out.json").string()},
                            "headless.log");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(storedTaps(dir_ / "out.json"), 0);
}

TEST_F(Program, MalformedScriptNamesFileAndActionAndRunsNothing) {
  const fs::path script = write("bad.json", R"([{"wait": 0.1}, {"tap": 7}])");
  const Outcome r = veldrun({"--headless", "--scene", "Showcase", "--data-dir", (dir_ / "data").string(), "--script",
                             script.string(), "--dump-store", (dir_ / "out.json").string()},
                            "bad.log");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.output.find(script.string()), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("action [1]"), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists(dir_ / "out.json"));
  EXPECT_FALSE(fs::exists(dir_ / "data"));
}

TEST_F(Program, ScriptTappingAMissingObjectFails) {
  const fs::path script = write("missing.json", R"([{"tap": "Canvas/NoSuchButton"}])");
  const Outcome r = veldrun(
      {"--headless", "--scene", "Showcase", "--data-dir", (dir_ / "data").string(), "--script", script.string()},
      "missing.log");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find("Canvas/NoSuchButton"), std::string::npos) << r.output;
}

TEST_F(Program, WindowShowsTheTapInTheLabel) {
  if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path script = write("tap.json", kTapScript);
  const fs::path before = dir_ / "before.png", after = dir_ / "after.png";
  const Outcome a = veldrun({"--scene", "Showcase", "--data-dir", (dir_ / "data1").string(), "--screenshot",
                             before.string(), "--seconds", "1"},
                            "before.log", true);
  ASSERT_EQ(a.exitCode, 0) << a.output;
  const Outcome b =
      veldrun({"--scene", "Showcase", "--data-dir", (dir_ / "data2").string(), "--script", script.string(),
               "--screenshot", after.string(), "--seconds", "1", "--dump-store", (dir_ / "out.json").string()},
              "after.log", true);
  ASSERT_EQ(b.exitCode, 0) << b.output;
  EXPECT_EQ(storedTaps(dir_ / "out.json"), 1);

  const auto p = readPng(before), q = readPng(after);
  ASSERT_TRUE(p && q);
  ASSERT_EQ(p->width, 1280);
  ASSERT_EQ(p->height, 720);
  ASSERT_EQ(q->width, p->width);
  ASSERT_EQ(q->height, p->height);
  // The label ("Taps: 0" then "Taps: 1") sits on its panel at (640, 470).
  EXPECT_GT(changedPixels(*p, *q, 440, 435, 840, 505), 300);
  // The title above stays as it was: the change is the label's, not noise.
  EXPECT_LT(changedPixels(*p, *q, 400, 10, 880, 58), 20);
}

// A packaged table with a hole stops the program at start with one line
// naming the file, the row and the field, and leaves saved progress alone.
TEST_F(Program, BrokenPackagedTableStopsTheStartNamingFileRowAndField) {
  const fs::path assets = dir_ / "assets";
  fs::copy(fs::path(VELDRUN_BINARY_DIR) / "assets", assets, fs::copy_options::recursive);
  std::string table;
  {
    std::ifstream in(assets / "datagame.json");
    table.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::string field = "\"nameskill1\"";
  const auto at = table.find(field);
  ASSERT_NE(at, std::string::npos);
  table.replace(at, field.size(), "\"nameskillX\"");  // the first hero row loses the field
  std::ofstream(assets / "datagame.json") << table;
  const Outcome r =
      veldrun({"--headless", "--frames", "5", "--assets", assets.string(), "--data-dir", (dir_ / "data").string()},
              "broken.log");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find("datagame.json"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("\"character\" row 0"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("nameskill1"), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists(dir_ / "data" / "prefs.json"));
}

}  // namespace
