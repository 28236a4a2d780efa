// The real program, headless, plays a story fight against the last story
// opponent with a script in which the hero only walks and strikes: the
// opponent fights until a knockout, the result pop-up writes the store, and
// two runs with the same seed and script leave the same store.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "program_support.h"

namespace {

namespace fs = e2e::fs;

nlohmann::json values(const fs::path& dump) {
  std::ifstream in(dump);
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  return doc.is_object() && doc.contains("values") ? doc["values"] : nlohmann::json::object();
}

int valueOf(const nlohmann::json& v, const std::string& key) { return v.contains(key) ? v[key].value("int", -1) : 0; }

constexpr int kStartGold = 1000;

// A story fight of hero 0, weakened to 120 health, against opponent 20 (the
// quickest and hardest), so that a knockout comes well inside the round.
void writeStore(const fs::path& dataDir) {
  fs::create_directories(dataDir);
  std::ofstream(dataDir / "prefs.json")
      << R"({"format":"veldrun-store","version":1,"values":{"":{"text":"storyPlay"},"isTut":{"text":"false"},)"
         R"("idHero":{"int":0},"idEnemy":{"int":20},"charHealth0":{"float":120},"charhealthDefault0":{"float":120},)"
         R"("keygold":{"int":)"
      << kStartGold << "}}}";
}

// Waits out the fade-in and the banner, then walks toward the opponent and
// strikes, again and again, for 72 s of play: the whole script (79 s) ends
// before the round's time-out (4.6 s of fade-in and banner, then 90 s).
std::string walkAndStrikeScript() {
  std::string s = R"([{"wait": 5})";
  for (int i = 0; i < 45; ++i) {
    s += R"(, {"joystick": [1, 0]}, {"wait": 0.6}, {"joystickRelease": true})";
    s += R"(, {"tap": "Canvas/HUD/Controls/btnDame"}, {"wait": 0.8})";
    s += R"(, {"joystick": [-1, 0]}, {"wait": 0.2}, {"joystickRelease": true})";
  }
  s += R"(, {"wait": 2}])";
  return s;
}

class OpponentFightProgram : public e2e::Program {
 protected:
  void SetUp() override {
    e2e::Program::SetUp();
    write("fight.json", walkAndStrikeScript());
  }
  e2e::Outcome play(const std::string& name) {
    const fs::path data = dir_ / name;
    writeStore(data);
    // The program opens the menu first; the stored hand-over names the fight.
    return veldrun(
        {"--headless", "--scene", "GamePlay", "--data-dir", data.string(), "--script", (dir_ / "fight.json").string(),
         "--dump-store", (dir_ / (name + ".json")).string(), "--seed", "4242"},
        name + ".log");
  }
};

TEST_F(OpponentFightProgram, FightEndsInAKnockoutAndReplaysTheSame) {
  const e2e::Outcome first = play("first");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const nlohmann::json a = values(dir_ / "first.json");
  ASSERT_FALSE(a.empty()) << first.output;
  // The script ends before the round's clock runs out: only a knockout opens a result pop-up so soon.
  EXPECT_EQ(valueOf(a, "countCheckRate"), 1) << a.dump(1);
  const int gold = valueOf(a, "keygold") - kStartGold;
  if (valueOf(a, "countLose") == 1) {
    // The opponent knocked the hero out: the defeat pop-up's consolation gold.
    EXPECT_GE(gold, 300);
    EXPECT_LE(gold, 999);
    EXPECT_EQ(valueOf(a, "firstLose"), 1);
    EXPECT_EQ(valueOf(a, "rated"), 1);
  } else {
    // The hero won: opponent 20's first-victory gold, and the ladder stays at the last opponent.
    EXPECT_EQ(gold, 39500) << a.dump(1);
    EXPECT_EQ(valueOf(a, "idEnemy"), 20);
    EXPECT_EQ(valueOf(a, "mission2"), 1);
  }

  const e2e::Outcome second = play("second");
  ASSERT_EQ(second.exitCode, 0) << second.output;
  const nlohmann::json b = values(dir_ / "second.json");
  EXPECT_EQ(a, b) << "the same seed and script gave another store";
}

}  // namespace
