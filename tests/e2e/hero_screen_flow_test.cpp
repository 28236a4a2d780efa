// The real program through the fight-mode roulette into its fight, then
// through the hero screen: a hero bought on the ring, a stat upgrade, an
// emblem bought and equipped, the hero chosen (and a roulette opened for
// it, whose fee marks the end); the program is killed, and a
// new start finds every purchase as the saved store held it at the kill.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "tests/e2e/program_support.h"

namespace e2e {
namespace {

struct HeroScreenFlow : Program {};

TEST_F(HeroScreenFlow, RouletteToAFightThenAHeroBoughtUpgradedEquippedAndChosenSurviveAKill) {
  const fs::path data = dataWith("data", R"("isTut":{"text":"false"},"keygold":{"int":30000},"keyKC":{"int":5010},)"
                                         R"("idHero":{"int":0},"enemyUnlock1":{"text":"True"},)"
                                         R"("enemyUnlock2":{"text":"True"},"enemyUnlock3":{"text":"True"},)"
                                         R"("keydayprev":{"int":1})");
  // The roulette: the fee at once, a pick after its run, the fight handed over.
  const fs::path roulette = write("roulette.json", R"([
    {"wait": 3.6},
    {"tap": "Canvas/pn_Main/btnStart"}, {"wait": 0.5},
    {"tap": "Canvas/btnFightPlay"}, {"wait": 0.2},
    {"expect": {"store": "keyKC", "equals": 5007}},
    {"wait": 6},
    {"expect": {"path": "pn_FightPlay/PickPanel", "active": true}},
    {"tap": "Canvas/pn_FightPlay/PickPanel/btnStartFight"}, {"wait": 4},
    {"expect": {"path": "GameManager", "active": true}},
    {"expect": {"store": "", "equals": "fightPlay"}}])");
  const fs::path fightDump = dir_ / "fight.json";
  {
    const Outcome r = veldrun({"--headless", "--seed", "3", "--date", "2030-01-01T10:00:00", "--data-dir",
                               data.string(), "--script", roulette.string(), "--dump-store", fightDump.string()},
                              "roulette.out");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto d = readJson(fightDump);
    ASSERT_TRUE(d && !d->is_discarded());
    const int boss = (*d)["values"]["idBossFP"].value("int", -1);
    EXPECT_GE(boss, 1);
    EXPECT_LE(boss, 3) << "no fight-mode win yet: opponents 1 to 3";
  }

  // The hero screen: hero 9 for 5000 gems, a power upgrade for 3000 gold,
  // emblem 2 for 20000 gold and equipped, hero 9 chosen.
  const fs::path heroes = write("heroes.json", R"([
    {"wait": 3.6},
    {"tap": "Canvas/btnHero"}, {"wait": 1.5},
    {"tap": "Icon9"}, {"wait": 1.5},
    {"expect": {"path": "Canvas/pn_selectHero/popup_Unlock", "active": true}},
    {"tap": "Canvas/pn_selectHero/popup_Unlock/btnBuyHero"}, {"wait": 0.3},
    {"expect": {"store": "characterUnlock9", "equals": "True"}},
    {"expect": {"store": "keyKC", "equals": 7}},
    {"tap": "Canvas/pn_selectHero/pn_HeroCollection/gridHeroes/Hero9"}, {"wait": 0.5},
    {"tap": "Canvas/pn_selectHero/pn_HeroProfile/btnUpgradePower"}, {"wait": 0.3},
    {"tap": "Canvas/pn_Popup/popup_UpgradeTT/btnUpgrade"}, {"wait": 0.3},
    {"expect": {"store": "keygold", "equals": 27000}},
    {"tap": "Canvas/pn_Popup/PopupMessage/btnOK"}, {"wait": 0.3},
    {"tap": "Canvas/pn_selectHero/pn_HeroProfile/pn_Equip"}, {"wait": 0.8},
    {"tap": "Canvas/pn_selectHero/pn_HeroProfile/pn_Equip2/Item2"}, {"wait": 0.2},
    {"tap": "Canvas/pn_selectHero/pn_HeroProfile/pn_Equip2/btn_Buy"}, {"wait": 0.3},
    {"expect": {"store": "equipUnlock2", "equals": "True"}},
    {"expect": {"store": "keygold", "equals": 7000}},
    {"tap": "Canvas/pn_Popup/PopupMessage/btnOK"}, {"wait": 0.3},
    {"tap": "Canvas/pn_selectHero/pn_HeroProfile/pn_Equip2/Item2"}, {"wait": 0.2},
    {"expect": {"store": "iditem", "equals": 1}},
    {"tap": "Canvas/pn_selectHero/pn_HeroProfile/pn_Equip2/btn_Close"}, {"wait": 0.6},
    {"tap": "Canvas/pn_selectHero/pn_HeroProfile/btnNext"}, {"wait": 0.3},
    {"expect": {"store": "idHero", "equals": 9}},
    {"wait": 3.6},
    {"tap": "Canvas/pn_Main/btnStart"}, {"wait": 0.5},
    {"tap": "Canvas/btnFightPlay"}, {"wait": 0.2},
    {"expect": {"store": "keyKC", "equals": 4}},
    {"wait": 3000}])");
  const fs::path prefs = data / "prefs.json";
  {
    // Until the roulette's fee after the choice is in the saved store (the
    // last step's mark), then a kill.
    std::string output;
    ASSERT_TRUE(killOnceStored({"--headless", "--seed", "4", "--date", "2030-01-01T10:05:00", "--data-dir",
                                data.string(), "--script", heroes.string()},
                               prefs, "keyKC", 4, "heroes.out", output))
        << output;
    EXPECT_EQ(output.find("expect"), std::string::npos) << output;
  }
  const auto atKill = readJson(prefs);
  ASSERT_TRUE(atKill && !atKill->is_discarded());
  const auto& kill = (*atKill)["values"];
  EXPECT_EQ(kill["keygold"].value("int", -1), 7000);
  EXPECT_EQ(kill["keyKC"].value("int", -1), 4);
  EXPECT_EQ(kill["idHero"].value("int", -1), 9);
  EXPECT_EQ(kill["characterUnlock9"].value("text", ""), "True");
  EXPECT_EQ(kill["equipUnlock2"].value("text", ""), "True");
  EXPECT_EQ(kill["iditem"].value("int", -1), 1);
  ASSERT_TRUE(kill.contains("charHealth9")) << "the upgrade's stats are saved";
  const double health = kill["charHealth9"].value("float", -1.0);

  // A new start: the menu and the profile show what was saved, and keep it.
  const fs::path check = write("check.json", R"([
    {"wait": 3.6},
    {"expect": {"path": "txt_Gold", "text": "7000"}},
    {"expect": {"path": "txt_Kc", "text": "4"}},
    {"tap": "Canvas/btnHero"}, {"wait": 1.5},
    {"tap": "Canvas/pn_selectHero/pn_HeroCollection/gridHeroes/Hero9"}, {"wait": 0.5},
    {"expect": {"path": "Canvas/pn_selectHero/pn_HeroProfile", "active": true}},
    {"expect": {"path": "Canvas/pn_selectHero/pn_HeroProfile/txtHealth", "text": ")" +
                                                 std::to_string(static_cast<int>(health)) + R"("}},
    {"expect": {"path": "Canvas/pn_selectHero/pn_HeroProfile/txtEmblemStat1", "text": "health  5 %"}}])");
  const fs::path dump = dir_ / "after.json";
  const Outcome r = veldrun({"--headless", "--seed", "6", "--date", "2030-01-01T10:10:00", "--data-dir", data.string(),
                             "--script", check.string(), "--dump-store", dump.string()},
                            "check.out");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const auto after = readJson(dump);
  ASSERT_TRUE(after && !after->is_discarded());
  const auto& v = (*after)["values"];
  for (const char* key : {"keygold", "keyKC", "iditem", "idHero"}) EXPECT_EQ(v[key], kill[key]) << key;
  for (const char* key : {"characterUnlock9", "equipUnlock2", "charHealth9", "charMelee9", "charSpell9"})
    EXPECT_EQ(v[key], kill[key]) << key;
}

}  // namespace
}  // namespace e2e
