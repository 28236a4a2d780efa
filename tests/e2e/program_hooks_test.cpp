// The hooks that let the real program be tested from outside: the scene
// dump, script expectations, the calendar's start, the ad stand-in's
// outcomes and headless screenshots.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program_support.h"

namespace {

using namespace e2e;

const char* kFightMode = R"("":{"text":"fightPlay"},"isTut":{"text":"false"},"idHero":{"int":3},"idBossFP":{"int":2},)"
                         R"("firstLose":{"int":1})";

// The first start's fight, a second in: what the dump says of its objects.
TEST_F(Program, TheSceneDumpShowsEveryObjectWithItsUiStateAndPathsThatReadBack) {
  const fs::path dump = dir_ / "scene.json";
  const Outcome r = veldrun({"--headless", "--scene", "GamePlay", "--seconds", "1", "--data-dir",
                             (dir_ / "data").string(), "--dump-scene", dump.string()},
                            "dump.out");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const auto scene = readJson(dump);
  ASSERT_TRUE(scene && !scene->is_discarded());
  EXPECT_EQ((*scene)["scene"], "GamePlay");
  EXPECT_EQ((*scene)["frame"], 60);

  const auto* clock = sceneObject(*scene, "Canvas/HUD/TopBar/txt_roundTime");
  ASSERT_TRUE(clock);
  EXPECT_EQ((*clock)["text"], "90");
  EXPECT_EQ((*clock)["active"], true);
  const auto* bar = sceneObject(*scene, "Canvas/HUD/TopBar/player_barHealth");
  ASSERT_TRUE(bar);
  EXPECT_EQ((*bar)["image"]["fill"], 1.0);
  EXPECT_EQ((*bar)["image"]["sprite"], "Sprites/UI/bar_health");
  const auto* pause = sceneObject(*scene, "Canvas/HUD/TopBar/btnPause");
  ASSERT_TRUE(pause);
  EXPECT_EQ((*pause)["button"]["interactable"], true);
  // Hidden objects are listed too: the pop-up layer and what is under it.
  const auto* popups = sceneObject(*scene, "Canvas/HUD/pn_POPUP");
  ASSERT_TRUE(popups);
  EXPECT_EQ((*popups)["activeSelf"], false);
  const auto* resume = sceneObject(*scene, "Canvas/HUD/pn_POPUP/PopupPause/btnResume");
  ASSERT_TRUE(resume);
  EXPECT_EQ((*resume)["activeSelf"], true);
  EXPECT_EQ((*resume)["active"], false);

  // Every index path names its object's place: as many steps as the names,
  // from the same root.
  for (const auto& o : (*scene)["objects"]) {
    const std::string path = o["path"], names = o["names"];
    EXPECT_EQ(std::count(path.begin(), path.end(), '/'), std::count(names.begin(), names.end(), '/')) << names;
    EXPECT_EQ(path.substr(0, path.find('/')), names.substr(0, names.find('/'))) << names;
  }

  // The program itself reads the index paths back: the same labels, bars and pop-ups.
  nlohmann::json checks = nlohmann::json::array();
  checks.push_back({{"expect", {{"path", (*clock)["path"]}, {"text", "90"}}}});
  checks.push_back({{"expect", {{"path", (*bar)["path"]}, {"fill", 1.0}}}});
  checks.push_back({{"expect", {{"path", (*pause)["path"]}, {"interactable", true}}}});
  checks.push_back({{"expect", {{"path", (*resume)["path"]}, {"active", false}}}});
  nlohmann::json all = nlohmann::json::array({{{"wait", 1}}});
  for (auto& c : checks) all.push_back(c);
  const fs::path script = write("readback.json", all.dump());
  const Outcome back = veldrun(
      {"--headless", "--scene", "GamePlay", "--data-dir", (dir_ / "data2").string(), "--script", script.string()},
      "readback.out");
  EXPECT_EQ(back.exitCode, 0) << back.output;
}

// The README's example script taps through the fight's pause menu, checking
// each step; it must keep working as the game changes.
TEST_F(Program, TheReadmeExampleScriptPassesItsChecks) {
  const Outcome r = veldrun({"--headless", "--scene", "GamePlay", "--data-dir", (dir_ / "data").string(), "--script",
                             std::string(VELDRUN_SOURCE_DIR) + "/tools/examples/pause_menu.json"},
                            "example.out");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output, "");
}

// The first expectation that does not hold stops the run with code 3 and one
// line saying what was expected and what was found; those before it passed.
TEST_F(Program, TheFirstFailingExpectationStopsTheRunWithCodeThree) {
  struct Case {
    const char* name;
    const char* expectation;
    std::vector<std::string> says;
  };
  const Case cases[] = {
      {"label", R"({"path": "txt_roundTime", "text": "89"})", {"'txt_roundTime'", "\"89\"", "reads \"90\""}},
      {"hidden pop-up", R"({"path": "pn_POPUP", "active": true})", {"'pn_POPUP'", "hidden"}},
      {"button",
       R"({"path": "Canvas/HUD/TopBar/btnFreeCoins", "interactable": true})",
       {"btnFreeCoins", "not interactable"}},
      {"bar", R"({"path": "player_barHealth", "fill": 0.5})", {"player_barHealth", "filled to 1"}},
      {"no such object", R"({"path": "Canvas/HUD/Nope", "active": true})", {"'Canvas/HUD/Nope'", "there is none"}},
      {"store value", R"({"store": "countMatch", "equals": 2})", {"\"countMatch\"", "the int 1"}},
      {"store type", R"({"store": "countMatch", "equals": "1"})", {"\"countMatch\"", "the text \"1\"", "the int 1"}},
      {"store key", R"({"store": "nothing", "equals": 0})", {"\"nothing\"", "not in the store"}},
  };
  for (const Case& c : cases) {
    const fs::path script = write("fail.json", std::string(R"([{"wait": 1},
        {"expect": {"path": "txt_roundTime", "text": "90"}},
        {"expect": {"store": "countMatch", "equals": 1}},
        {"expect": )") + c.expectation + R"(},
        {"tap": "Canvas/HUD/TopBar/btnPause"}])");
    const fs::path dump = dir_ / "store.json";
    fs::remove(dump);
    const Outcome r = veldrun({"--headless", "--scene", "GamePlay", "--data-dir", (dir_ / "data").string(), "--script",
                               script.string(), "--dump-store", dump.string()},
                              "fail.out");
    EXPECT_EQ(r.exitCode, 3) << c.name << ": " << r.output;
    EXPECT_EQ(linesOf(r.output).size(), 1u) << c.name << ": " << r.output;
    EXPECT_NE(r.output.find("action [3] (expect): expected "), std::string::npos) << c.name << ": " << r.output;
    for (const std::string& s : c.says) EXPECT_NE(r.output.find(s), std::string::npos) << c.name << ": " << r.output;
    // The run still ends in order: the store is written out.
    EXPECT_TRUE(fs::exists(dump)) << c.name;
    fs::remove_all(dir_ / "data");
  }
}

// A lost fight-mode fight, with the sale offer that stamps the calendar:
// --date sets where the calendar starts, the frame clock moves it on, and the
// result screen 100 s in is shot headless, with no display.
TEST_F(Program, TheCalendarStartsAtTheDateAndAHeadlessShotShowsTheResultScreen) {
  // A hero with 1 health falls to the opponent's first hit; a third loss brings the offer.
  const std::string store = std::string(kFightMode) +
                            R"(,"countLose":{"int":2},"charHealth3":{"float":1.0},"charhealthDefault3":{"float":1.0})";
  const fs::path early = dir_ / "early.png", late = dir_ / "late.png", dump = dir_ / "store.json";
  const Outcome first = veldrun({"--headless", "--scene", "GamePlay", "--seconds", "1", "--date", "2030-05-17T08:30:00",
                                 "--data-dir", dataWith("data1", store).string(), "--screenshot", early.string()},
                                "early.out", false, {"DISPLAY=", "WAYLAND_DISPLAY="});
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const fs::path data = dataWith("data2", store);
  const Outcome r = veldrun({"--headless", "--scene", "GamePlay", "--seconds", "100", "--date", "2030-05-17T08:30:00",
                             "--seed", "5", "--data-dir", data.string(), "--screenshot", late.string(), "--dump-store",
                             dump.string(), "--dump-scene", (dir_ / "scene.json").string(),
                             // the interstitial at the result closes at once, leaving the panels in view
                             "--ad-interstitial", "skip"},
                            "late.out", false, {"DISPLAY=", "WAYLAND_DISPLAY="});
  ASSERT_EQ(r.exitCode, 0) << r.output;

  // "day:hour:minute:second" of the moment the offer opened, as many whole
  // seconds after the start as the frame clock had run then. The offer logs
  // the hero it offers at that frame: "[frame N, T s] <id>".
  const auto doc = readJson(dump);
  ASSERT_TRUE(doc && !doc->is_discarded());
  const std::string stamp = (*doc)["values"]["start_timeSaleHeroes"].value("text", "");
  int day = 0, hour = 0, minute = 0, second = 0;
  ASSERT_EQ(std::sscanf(stamp.c_str(), "%d:%d:%d:%d", &day, &hour, &minute, &second), 4) << stamp;
  EXPECT_EQ(day, 17);
  EXPECT_EQ(hour, 8);
  const int after = (minute - 30) * 60 + second;
  const int offered = (*doc)["values"]["idheroGift"].value("int", -1);
  const std::string log = readText(data / "veldrun.log");
  const std::size_t line = log.find(" s] " + std::to_string(offered) + "\n");
  ASSERT_NE(line, std::string::npos) << log;
  const double at = std::stod(log.substr(log.rfind(", ", line) + 2));
  EXPECT_GE(at, 4.6) << "no hit lands before the fade-in and the banner are over";
  EXPECT_EQ(after, static_cast<int>(at)) << stamp << " against " << at << " s";

  const auto scene = readJson(dir_ / "scene.json");
  ASSERT_TRUE(scene && !scene->is_discarded());
  const auto* lose = sceneObject(*scene, "Canvas/HUD/pn_POPUP/popup_Lose");
  ASSERT_TRUE(lose);
  EXPECT_EQ((*lose)["active"], true);
  for (const auto& o : (*scene)["objects"]) EXPECT_NE(o["names"], "AdOverlay") << "an ad covers the result";

  // The same drawer as the window's, at the reference size; the defeat panel
  // covers the middle of the arena the early shot shows.
  const auto a = readPng(early), b = readPng(late);
  ASSERT_TRUE(a && b);
  ASSERT_EQ(a->width, 1280);
  ASSERT_EQ(a->height, 720);
  ASSERT_EQ(b->width, 1280);
  ASSERT_EQ(b->height, 720);
  EXPECT_GT(changedPixels(*a, *b, 400, 200, 880, 520), 40000);
}

// Every reward path of a rewarded video, from the command line: the
// transformation trial offered at a fight's start, taken through its video.
TEST_F(Program, TheAdStandInsOutcomesDriveEveryRewardPath) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    bool paid;
  };
  const Case cases[] = {
      {"watched", {}, true},
      {"watched, as asked", {"--ad-rewarded", "watch"}, true},
      {"reward after the close", {"--ad-rewarded", "late"}, true},
      {"skipped", {"--ad-rewarded", "skip"}, false},
      {"failing to show", {"--ad-rewarded", "fail"}, false},
      {"none available", {"--ad-no-rewarded"}, false},
  };
  const fs::path script = write("trial.json", R"([{"wait": 1},
    {"expect": {"path": "pn_POPUP/pn_TryTransform", "active": true}},
    {"tap": "Canvas/HUD/pn_POPUP/pn_TryTransform/btnTry"}, {"wait": 7}])");
  for (const Case& c : cases) {
    const fs::path data = dataWith(std::string("data_") + (c.paid ? "p" : "n") + std::to_string(&c - cases),
                                   std::string(kFightMode) + R"(,"countMatch":{"int":3})");
    std::vector<std::string> args{"--headless",
                                  "--scene",
                                  "GamePlay",
                                  "--data-dir",
                                  data.string(),
                                  "--script",
                                  script.string(),
                                  "--dump-store",
                                  (dir_ / "store.json").string(),
                                  "--dump-scene",
                                  (dir_ / "scene.json").string()};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Outcome r = veldrun(args, "ad.out");
    ASSERT_EQ(r.exitCode, 0) << c.name << ": " << r.output;
    EXPECT_EQ(storedInt(dir_ / "store.json", "isTryHero3"), c.paid ? 1 : 0) << c.name;
    const auto scene = readJson(dir_ / "scene.json");
    ASSERT_TRUE(scene && !scene->is_discarded());
    const auto* offer = sceneObject(*scene, "Canvas/HUD/pn_POPUP/pn_TryTransform");
    ASSERT_TRUE(offer);
    EXPECT_EQ((*offer)["active"], !c.paid) << c.name;
  }

  // Interstitials load or fail to, as asked.
  for (const bool fill : {true, false}) {
    const fs::path data = dir_ / (fill ? "fill" : "nofill");
    std::vector<std::string> args{"--headless", "--seconds", "0.5", "--data-dir", data.string()};
    if (!fill) args.push_back("--ad-no-fill");
    const Outcome r = veldrun(args, "fill.out");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string log = readText(data / "veldrun.log");
    EXPECT_EQ(log.find("QV_Ad: interstitial ready") != std::string::npos, fill) << log;
    EXPECT_EQ(log.find("QV_Ad: interstitial load failed") != std::string::npos, !fill) << log;
  }
}

}  // namespace
