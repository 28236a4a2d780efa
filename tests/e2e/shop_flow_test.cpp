// The real program through the menu's economy: a hero bought in the shop, a
// wheel spin, a gift box claim and a watched video on the watch-ad screen;
// then the program is killed, and a new start finds every balance and owned
// flag as the saved store held them at the kill.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "tests/e2e/program_support.h"

namespace e2e {
namespace {

struct ShopFlow : Program {};

TEST_F(ShopFlow, PurchasesPrizesAndVideosSurviveAKill) {
  const fs::path data = dataWith("data", R"("isTut":{"text":"false"},"keygold":{"int":1000},"keyKC":{"int":500},)"
                                         R"("idHero":{"int":0},"enemyUnlock1":{"text":"True"},"keydayprev":{"int":1})");
  const fs::path script = write("economy.json", R"([
    {"wait": 3.6},
    {"expect": {"path": "pn_Main", "active": true}},
    {"tap": "Canvas/btnCube"},
    {"wait": 0.3},
    {"tap": "Canvas/pn_Popup/pn_Shops/btnHeroes"},
    {"wait": 0.6},
    {"tap": "Canvas/pn_Popup/pn_Shops/pn_BuyHeroes/Row/Hero4/Buy"},
    {"wait": 0.3},
    {"expect": {"store": "characterUnlock4", "equals": "True"}},
    {"expect": {"store": "keyKC", "equals": 300}},
    {"tap": "Canvas/pn_Popup/PopupMessage/btnOK"},
    {"wait": 0.3},
    {"tap": "Canvas/pn_Popup/pn_Shops/btnBackShop"},
    {"wait": 0.3},
    {"tap": "Canvas/pn_Popup/pn_Shops/btnBackShop"},
    {"wait": 0.6},
    {"tap": "Canvas/pn_Main/btnWheel"},
    {"wait": 0.3},
    {"tap": "Canvas/objSpinWheel/btnSpin"},
    {"wait": 16},
    {"expect": {"path": "objSpinWheel/Eff", "active": true}},
    {"wait": 2.5},
    {"tap": "Canvas/objSpinWheel/btnCloseSpin"},
    {"wait": 0.3},
    {"tap": "Canvas/pn_Main/btnGiftVideo"},
    {"wait": 6.5},
    {"expect": {"path": "pn_Popup/PopupMessage", "active": true}},
    {"tap": "Canvas/pn_Popup/PopupMessage/btnOK"},
    {"wait": 0.3},
    {"tap": "Canvas/pn_Main/btnWatchAds"},
    {"wait": 0.3},
    {"tap": "Canvas/formWatchAds/btnWatch"},
    {"wait": 6.5},
    {"expect": {"store": "countWatchAdsAll", "equals": 1}},
    {"wait": 3000}])");
  const fs::path prefs = data / "prefs.json";
  {
    // Until the watched video is in the saved store, then a kill.
    std::string output;
    ASSERT_TRUE(killOnceStored({"--headless", "--seed", "5", "--date", "2030-01-01T10:00:00", "--ad-rewarded",
                                "watch,watch", "--data-dir", data.string(), "--script", script.string()},
                               prefs, "countWatchAdsAll", 1, "economy.out", output))
        << output;
    EXPECT_EQ(output.find("expect"), std::string::npos) << output;
  }
  const auto atKill = readJson(prefs);
  ASSERT_TRUE(atKill && !atKill->is_discarded());
  const auto& kill = (*atKill)["values"];
  const int gold = kill["keygold"].value("int", -1), gems = kill["keyKC"].value("int", -1);
  // The hero (200 gems), a prize, the gift box (3000 gold, 5 gems) and a video (2000..3499 gold).
  EXPECT_EQ(kill["characterUnlock4"].value("text", ""), "True");
  EXPECT_GE(gold, 1000 + 3000 + 2000);
  EXPECT_GE(gems, 300 + 5);
  EXPECT_NE(kill["start_timeSpin"].value("text", ""), "") << "the wheel's cooldown is saved";

  // A new start: the menu shows what was saved, and keeps it.
  const fs::path check = write("check.json", R"([
    {"wait": 3.6},
    {"expect": {"path": "txt_Gold", "text": ")" + std::to_string(gold) +
                                                 R"("}},
    {"expect": {"path": "txt_Kc", "text": ")" + std::to_string(gems) +
                                                 R"("}},
    {"tap": "Canvas/pn_Main/btnWheel"},
    {"wait": 0.3},
    {"expect": {"path": "objSpinWheel/txt_NextSpin", "active": true}}])");
  const fs::path dump = dir_ / "after.json";
  const Outcome r = veldrun({"--headless", "--seed", "6", "--date", "2030-01-01T10:05:00", "--data-dir", data.string(),
                             "--script", check.string(), "--dump-store", dump.string()},
                            "check.out");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const auto after = readJson(dump);
  ASSERT_TRUE(after && !after->is_discarded());
  const auto& v = (*after)["values"];
  EXPECT_EQ(v["keygold"].value("int", -1), gold);
  EXPECT_EQ(v["keyKC"].value("int", -1), gems);
  for (const auto& [key, value] : kill.items())
    if (key.rfind("characterUnlock", 0) == 0 || key.rfind("equipUnlock", 0) == 0) {
      EXPECT_EQ(v[key].value("text", ""), value.value("text", "")) << key;
    }
  EXPECT_EQ(v["countWatchAdsAll"].value("int", -1), 1);
}

}  // namespace
}  // namespace e2e
