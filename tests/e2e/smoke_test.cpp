// A random-tap smoke run of the real program: a seeded script of a few
// hundred taps, holds, stick pushes and keys over everything the fight and
// the menu offer, then a look at the store it leaves. The sanitizer build
// runs it too.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/store/preference_store.h"
#include "program_support.h"

namespace {

using namespace e2e;

struct Controls {
  std::vector<std::string> buttons;  // name paths
  std::vector<std::string> shown;    // the buttons shown when the scene was listed
  std::vector<std::string> holds;
  bool joystick = false;
};

// Every button and hold trigger of a scene, shown or not: a tap on a hidden
// one is passed over ("try"), and pop-ups opened on the way get their turn.
void collect(const nlohmann::json& scene, Controls& into) {
  for (const auto& o : scene["objects"]) {
    const std::string names = o["names"];
    const auto& kinds = o["components"];
    const auto has = [&](const char* kind) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); };
    // A quit would end the run before the rest of the script.
    if (names.find("btnQuit") != std::string::npos) continue;
    if (has("veld.Button")) into.buttons.push_back(names);
    if (has("veld.Button") && o["active"] == true) into.shown.push_back(names);
    if (has("veld.HoldTrigger")) into.holds.push_back(names);
    if (has("veld.Joystick")) into.joystick = true;
  }
}

nlohmann::json randomScript(const Controls& c, unsigned seed, int actions) {
  std::mt19937 rng(seed);
  const auto pick = [&](const auto& v) { return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(rng)]; };
  const auto wait = [&](double lo, double hi) {
    return nlohmann::json{{"wait", std::round(std::uniform_real_distribution<double>(lo, hi)(rng) * 100) / 100}};
  };
  const std::vector<std::string> keys{"Escape", "Space", "R", "Left", "Right", "Up", "Down", "W", "A", "S", "D"};
  nlohmann::json script = nlohmann::json::array();
  script.push_back({{"wait", 4}});  // the fight's banner
  for (int i = 0; i < actions; ++i) {
    const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
    if (kind <= 2) {
      script.push_back({{"try", {{"tap", pick(c.shown)}}}});
    } else if (kind <= 4) {
      script.push_back({{"try", {{"tap", pick(c.buttons)}}}});
    } else if (kind <= 6 && !c.holds.empty()) {
      const std::string h = pick(c.holds);
      script.push_back({{"try", {{"hold", h}}}});
      script.push_back(wait(0.05, 0.6));
      script.push_back({{"try", {{"release", h}}}});
    } else if (kind <= 8 && c.joystick) {
      const auto axis = [&] { return std::round(std::uniform_real_distribution<double>(-1, 1)(rng) * 100) / 100; };
      script.push_back({{"try", {{"joystick", {axis(), axis()}}}}});
      script.push_back(wait(0.05, 0.8));
      script.push_back({{"joystickRelease", true}});
    } else {
      script.push_back({{"key", pick(keys)}});
    }
    script.push_back(wait(0.02, 0.3));
  }
  return script;
}

TEST_F(Program, RandomTapsOverTheFightAndTheMenuLeaveASoundStore) {
  const std::string fight =
      R"("":{"text":"fightPlay"},"isTut":{"text":"false"},"idHero":{"int":3},"idBossFP":{"int":2},)"
      R"("firstLose":{"int":1},"keygold":{"int":5000})";
  // What each scene offers, from its own dump.
  Controls controls;
  for (const char* scene : {"GamePlay", "Menu"}) {
    const fs::path dump = dir_ / (std::string(scene) + ".json");
    const Outcome r = veldrun({"--headless", "--seconds", "5", "--scene", scene, "--data-dir",
                               dataWith(std::string("list") + scene, fight).string(), "--dump-scene", dump.string()},
                              "list.out");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto doc = readJson(dump);
    ASSERT_TRUE(doc && !doc->is_discarded());
    collect(*doc, controls);
  }
  // The ad stand-in's overlay, when a video shows on the way.
  controls.buttons.push_back("AdOverlay/Backdrop/SkipButton");
  controls.buttons.push_back("AdOverlay/Backdrop");
  ASSERT_GT(controls.shown.size(), 5u);
  ASSERT_GT(controls.buttons.size(), controls.shown.size());
  ASSERT_FALSE(controls.holds.empty());
  ASSERT_TRUE(controls.joystick);

  const fs::path script = write("random.json", randomScript(controls, 20240611u, 300).dump(1));
  const fs::path data = dataWith("data", fight);
  const Outcome r = veldrun(
      {"--headless", "--seed", "11", "--date", "2030-03-04T18:00:00", "--data-dir", data.string(), "--script",
       script.string(), "--dump-store", (dir_ / "store.json").string(), "--ad-rewarded", "watch,skip,late,fail"},
      "random.out");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_FALSE(r.timedOut);
  for (const std::string& line : linesOf(r.output)) EXPECT_EQ(line.rfind("[error]", 0), std::string::npos) << line;

  // The saved store loads whole, agrees with the dump, and holds sane values.
  veld::log::setStderr(false);
  veld::PreferenceStore store(data / "prefs.json");
  ASSERT_TRUE(store.load());
  veld::log::setStderr(true);
  const auto dumped = readJson(dir_ / "store.json");
  ASSERT_TRUE(dumped && !dumped->is_discarded());
  EXPECT_EQ(store.toJson(), *dumped);
  EXPECT_GE(store.getInt("keygold"), 0);
  EXPECT_GE(store.getInt("keyKC"), 0);
  EXPECT_GE(store.getInt("countMatch"), 0);
  EXPECT_GE(store.getInt("countLose"), 0);
  const std::int32_t hero = store.getInt("idHero");
  EXPECT_TRUE(hero >= 0 && hero <= 9) << hero;
  if (store.hasKey("idBossFP")) {
    const std::int32_t boss = store.getInt("idBossFP");
    EXPECT_TRUE(boss >= 1 && boss <= 10) << boss;
  }
  const std::set<std::string> modes{"storyPlay", "fightPlay", "multiplay"};
  EXPECT_TRUE(modes.count(store.getString(""))) << store.getString("");
}

}  // namespace
