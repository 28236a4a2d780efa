// The first-start tutorial fight played through the real program, headless,
// by a script that follows its prompts: tap skill 1, then the melee button,
// then hold skill 1; Jinsai's skill-1 ends move the tutorial on and close it,
// and the dumped store holds the finished tutorial and its gold.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "program_support.h"

namespace {

using namespace e2e;

TEST_F(Program, TheTutorialFightRunsFromAFreshStoreToItsCompletion) {
  fs::create_directories(dir_ / "data");  // nothing stored: the first start
  // Each prompt is checked before the script follows it; a failed check stops the script.
  const fs::path script = write("tutorial.json", R"([{"wait": 6},
    {"expect": {"path": "btnSkill1", "interactable": true}},
    {"expect": {"path": "btnDame", "interactable": false}},
    {"tap": "btnSkill1"}, {"wait": 1.5},
    {"expect": {"path": "btnDame", "interactable": true}},
    {"expect": {"path": "btnSkill1", "interactable": false}},
    {"expect": {"store": "isTut", "equals": "true"}},
    {"tap": "btnDame"}, {"wait": 2.5},
    {"expect": {"path": "btnSkill1", "interactable": true}},
    {"hold": "btnSkill1"}, {"wait": 1.5}, {"release": "btnSkill1"}, {"wait": 2},
    {"expect": {"path": "pn_POPUP/#4", "active": true}},
    {"wait": 0.5}])");
  const Outcome r = veldrun({"--headless", "--scene", "GamePlay", "--data-dir", (dir_ / "data").string(), "--script",
                             script.string(), "--dump-store", (dir_ / "out.json").string()},
                            "tutorial.log");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const auto dump = readJson(dir_ / "out.json");
  ASSERT_TRUE(dump && !dump->is_discarded()) << r.output;
  const nlohmann::json& values = (*dump)["values"];
  EXPECT_EQ(storedInt(dir_ / "out.json", "countTut"), 9) << r.output;
  ASSERT_TRUE(values.contains("isTut"));
  EXPECT_EQ(values["isTut"].value("text", ""), "false");
  EXPECT_EQ(storedInt(dir_ / "out.json", "keygold"), 23000);  // nothing else paid into a fresh store
  EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
}

}  // namespace
