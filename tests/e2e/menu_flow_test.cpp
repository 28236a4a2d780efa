// The real program from its first scene: a fresh store goes through the
// entry curtain into the tutorial fight; a later start goes from the menu
// through the story board into a story fight, wins it, takes "Next" to the
// next fight and comes home to a menu whose ladder has advanced.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/program_support.h"

namespace e2e {
namespace {

struct MenuFlow : Program {};

TEST_F(MenuFlow, AFreshStoreGoesThroughTheCurtainIntoTheTutorialFight) {
  const fs::path script = write("first.json", R"([{"wait": 1},
    {"expect": {"path": "loading", "active": true}},
    {"expect": {"path": "pn_Main", "active": false}},
    {"expect": {"store": "keygold", "equals": 5000}},
    {"expect": {"store": "keyKC", "equals": 20}},
    {"wait": 2.6},
    {"expect": {"path": "loading", "active": false}},
    {"expect": {"path": "pn_Main", "active": true}},
    {"expect": {"path": "txt_Gold", "text": "5000"}},
    {"tap": "Canvas/pn_Main/btnStart"}, {"wait": 0.2},
    {"expect": {"store": "idEnemy", "equals": 1}},
    {"wait": 1.5},
    {"expect": {"path": "GameManager", "active": true}},
    {"expect": {"store": "isTut", "equals": "true"}}])");
  const fs::path dump = dir_ / "first_store.json";
  const Outcome r = veldrun({"--headless", "--seed", "5", "--data-dir", (dir_ / "data").string(), "--script",
                             script.string(), "--dump-store", dump.string()},
                            "first.out");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output, "");
  const auto doc = readJson(dump);
  ASSERT_TRUE(doc && !doc->is_discarded());
  EXPECT_FALSE((*doc)["values"].contains("")) << "the tutorial path writes no mode";
  EXPECT_EQ(storedInt(dump, "idEnemy"), 1);
}

// The fighters cannot strike yet, so the story fight is won by the round's
// time-out, which the fight's own rules give the hero whose health is not
// below the opponent's (it is untouched here). Once hits land the script
// can attack instead of waiting out the round.
TEST_F(MenuFlow, ALaterStartWinsAStoryFightAndComesHomeWithTheLadderAdvanced) {
  const fs::path data = dataWith("data", R"("isTut":{"text":"false"},"keygold":{"int":1000},"keyKC":{"int":30},)"
                                         R"("idHero":{"int":0},"enemyUnlock1":{"text":"True"},"firstLose":{"int":1})");
  const fs::path script = write("story.json", R"([
    {"wait": 3.6},
    {"expect": {"path": "pn_Main", "active": true}},
    {"tap": "Canvas/pn_Main/btnStart"},
    {"wait": 0.3},
    {"expect": {"path": "pn_StoryPlay", "active": true}},
    {"expect": {"path": "pn_InforBoss/Number", "text": "1"}},
    {"tap": "Canvas/pn_StoryPlay/btnFightStory"},
    {"wait": 1.5},
    {"expect": {"store": "", "equals": "storyPlay"}},
    {"expect": {"store": "idEnemy", "equals": 1}},
    {"wait": 100},
    {"expect": {"path": "pn_POPUP/popup_Victory", "active": true}},
    {"try": {"tap": "Canvas/HUD/pn_POPUP/pn_GiftBox/btnClose"}},
    {"wait": 0.3},
    {"try": {"tap": "Canvas/HUD/pn_POPUP/popup_UnlockHeroes/btnClose"}},
    {"wait": 0.3},
    {"try": {"tap": "Canvas/HUD/pn_POPUP/pn_Rate/btnLater"}},
    {"wait": 0.3},
    {"tap": "Canvas/HUD/pn_POPUP/popup_Victory/btnNext"},
    {"wait": 2},
    {"expect": {"store": "idEnemy", "equals": 2}},
    {"wait": 5},
    {"tap": "Canvas/HUD/TopBar/btnPause"},
    {"wait": 0.3},
    {"tap": "Canvas/HUD/pn_POPUP/PopupPause/btnHome"},
    {"wait": 0.3},
    {"tap": "Canvas/HUD/pn_POPUP/PopupLeave/btnYes"},
    {"wait": 4.6},
    {"expect": {"path": "pn_Main", "active": true}},
    {"tap": "Canvas/pn_Main/btnStart"},
    {"wait": 0.3},
    {"expect": {"path": "pn_InforBoss/Number", "text": "2"}}])");
  const fs::path dump = dir_ / "story_store.json";
  const Outcome r = veldrun({"--headless", "--seed", "5", "--date", "2030-01-01T10:00:00", "--ad-interstitial", "skip",
                             "--data-dir", data.string(), "--script", script.string(), "--dump-store", dump.string()},
                            "story.out");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output, "");
  const auto doc = readJson(dump);
  ASSERT_TRUE(doc && !doc->is_discarded());
  const auto& v = (*doc)["values"];
  EXPECT_EQ(v[""].value("text", ""), "storyPlay");
  EXPECT_EQ(storedInt(dump, "idEnemy"), 2) << "the ladder moved on to opponent 2";
  EXPECT_EQ(v["enemyUnlock2"].value("text", ""), "True");
  EXPECT_EQ(v["enemyisFighted1"].value("text", ""), "True");
  EXPECT_EQ(storedInt(dump, "countMatch"), 2) << "the story fight and the next one";
  EXPECT_GT(storedInt(dump, "keygold").value_or(0), 1000) << "the win paid gold";
}

}  // namespace
}  // namespace e2e
