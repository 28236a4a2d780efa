// The real program with its catalogue host on the loopback server: the menu
// reads the catalogue, and the fight's cross-promotion panel shows the
// promoted game with its downloaded icon.
#include <gtest/gtest.h>

#include <string>

#include "engine/net/png_image.h"
#include "tests/common/loopback_server.h"
#include "tests/e2e/program_support.h"

namespace e2e {
namespace {

// Runs the whole program headless against a local server and checks the promotion from download to
// reward. The server hands out a catalogue and two icons, a script taps through the menu into a
// fight and presses the download button, and the run ends by dumping its scene. The test then
// reads the dump, the server's hit counts and the program's log.
struct CrossPromotion : Program {};

// A flat 64 by 64 picture, encoded as a real PNG because the program has to decode it. At four
// bytes a pixel the buffer holds 16384 bytes.
std::string icon() {
  veld::RgbaImage img;
  img.width = 64;
  img.height = 64;
  img.pixels.assign(64 * 64 * 4, 180);
  return *veld::encodePng(img);
}

TEST_F(CrossPromotion, TheFightsPanelShowsTheCataloguesGameWithItsIcon) {
  // Started before the catalogue is written, since the icon addresses in it are built from base().
  veld::test::LoopbackServer server;
  server.route("/more_game/files/catalogue.xml",
               {200, "<moregames><app><link>https://store.example/a</link><icon>" + server.base() +
                         "/a.png</icon></app><pushgame><status>1</status><link>https://store.example/sky</link>"
                         "<name>Sky Raid</name><icon>" +
                         server.base() + "/sky.png</icon></pushgame></moregames>"});
  server.route("/a.png", {200, icon()});
  server.route("/sky.png", {200, icon()});
  // The purse starts at 1000, so the 5000 claimed in the script makes the 6000 it expects.
  const fs::path data = dataWith("data", R"("isTut":{"text":"false"},"keygold":{"int":1000},"idHero":{"int":0})");
  // The waits add up to 11.1 seconds, which must stay below the 12 given to --seconds.
  const fs::path script = write("promo.json", R"([
    {"wait": 3.6},
    {"tap": "Canvas/pn_Main/btnStart"},
    {"wait": 0.3},
    {"tap": "Canvas/pn_StoryPlay/btnFightStory"},
    {"wait": 6},
    {"tap": "btnFreeCoins"},
    {"wait": 1},
    {"expect": {"path": "pn_Push", "active": true}},
    {"tap": "Canvas/HUD/pn_POPUP/pn_Push/pn_FreeCoin/btnDownload"},
    {"wait": 0.2},
    {"expect": {"store": "keygold", "equals": 6000}},
    {"expect": {"store": "push", "equals": 1}}])");
  const fs::path scene = dir_ / "scene.json";
  const Outcome r = veldrun({"--headless", "--seed", "3", "--data-dir", data.string(), "--catalogue", server.base(),
                             "--script", script.string(), "--seconds", "12", "--dump-scene", scene.string()},
                            "promo.out");
  ASSERT_EQ(r.exitCode, 0) << r.output << readText(data / "veldrun.log");
  const auto doc = readJson(scene);
  ASSERT_TRUE(doc && !doc->is_discarded());
  const auto* img = sceneObject(*doc, "Canvas/HUD/pn_POPUP/pn_Push/pn_FreeCoin/img_Push");
  ASSERT_TRUE(img);
  // rfind from position 0 matches only at the start, so this is a prefix test: the sprite is a
  // downloaded one.
  EXPECT_EQ((*img)["image"]["sprite"].get<std::string>().rfind("Remote/", 0), 0u) << (*img)["image"];
  const auto* info = sceneObject(*doc, "Canvas/HUD/pn_POPUP/pn_Push/pn_FreeCoin/txt_inforPush");
  ASSERT_TRUE(info);
  EXPECT_EQ((*info)["text"], "<size=40><color=red>Sky Raid</color></size>\nDOWNLOAD NEW GAME AND CLAIM 5000 GOLD");
  // One hit each for the whole run, menu and fight together: nothing is fetched twice.
  EXPECT_EQ(server.hits("/more_game/files/catalogue.xml"), 1);
  EXPECT_EQ(server.hits("/sky.png"), 1);
  // The headless run opens no link: it says what it would have opened.
  EXPECT_NE(readText(data / "veldrun.log").find("Link not opened (no opener in this run): https://store.example/sky"),
            std::string::npos);
}

}  // namespace
}  // namespace e2e
