// A fight played through the real program, headless, by a script as a
// person would play it: walk with the stick, hold and release a skill,
// transform, dash and buy a refill; the store dump and the log tell what
// the fight did.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "program_support.h"

namespace {

using FightPlay = e2e::Program;

TEST_F(FightPlay, AScriptedStoryFightWalksCastsTransformsDashesAndBuysARefill) {
  // Hero 3 against opponent 5, after the tutorial, before any defeat.
  const e2e::fs::path data = dataWith(
      "data", R"("":{"text":"storyPlay"},"isTut":{"text":"false"},)"
              R"("idHero":{"int":3},"idEnemy":{"int":5},"firstNotEnoughMana":{"int":0},"keygold":{"int":5000})");
  const e2e::fs::path script = write("play.json", R"([{"wait": 5},
    {"joystick": [1, 0]}, {"wait": 0.4}, {"joystickRelease": true},
    {"hold": "btnSkill1"}, {"wait": 1.2}, {"release": "btnSkill1"}, {"wait": 1},
    {"tap": "btnMetaHuman"}, {"wait": 0.7},
    {"tap": "btnSkill4"}, {"wait": 1},
    {"tap": "btnRegenHealth"}, {"wait": 0.3}])");
  const e2e::Outcome run = veldrun({"--headless", "--data-dir", data.string(), "--scene", "GamePlay", "--script",
                                    script.string(), "--dump-store", (dir_ / "out.json").string()},
                                   "run.log");
  const std::string& output = run.output;
  ASSERT_EQ(run.exitCode, 0) << output;
  const nlohmann::json doc = nlohmann::json::parse(e2e::readText(dir_ / "out.json"), nullptr, false);
  ASSERT_FALSE(doc.is_discarded()) << output;
  const nlohmann::json& values = doc["values"];
  // The refill cost its 2000 gold and was saved at once.
  EXPECT_EQ(values["keygold"].value("int", -1), 3000) << output;
  // The first transformation before any defeat marks itself.
  ASSERT_TRUE(values.contains("firstTransform")) << output;
  EXPECT_EQ(values["firstTransform"].value("int", -1), 1);
  // The refill logs the hero's health, which it never lowers: a full hero stays at its full 500.
  const std::string log = e2e::readText(data / "veldrun.log");
  EXPECT_NE(log.find(" s] 500\n"), std::string::npos) << log;
  EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
}

}  // namespace
