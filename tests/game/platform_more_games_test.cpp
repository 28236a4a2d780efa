// The more-games catalogue: its format, its download from the loopback
// server, the icon rotation and the cross-promotion's icon.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/net/png_image.h"
#include "engine/platform/settings.h"
#include "engine/services/icon_cache.h"
#include "engine/store/preference_store.h"
#include "engine/ui/image.h"
#include "game/platform/fight_rewards.h"
#include "game/platform/more_games.h"
#include "game/platform/qv_interface.h"
#include "game/platform/qv_sale.h"
#include "tests/common/loopback_server.h"

namespace {

using Strings = std::vector<std::string>;

// The texts go in unescaped. A caller who wants a literal bracket must pass an entity, and the
// cases below use this to put entities into the XML.
std::string app(const std::string& link, const std::string& icon) {
  return "<app><link>" + link + "</link><icon>" + icon + "</icon></app>";
}
// The status is a string so that a case can pass something that is not a number.
std::string push(const std::string& status, const std::string& link, const std::string& name, const std::string& icon) {
  return "<pushgame><status>" + status + "</status><link>" + link + "</link><name>" + name + "</name><icon>" + icon +
         "</icon></pushgame>";
}
std::string catalogue(const std::string& inner) {
  return "<?xml version=\"1.0\"?><moregames>" + inner + "</moregames>";
}

// Feeds the reader directly, with no server and no runtime. Where reading stops, the entries
// accepted before that point are kept and those after it are not looked at.
TEST(MoreGamesCatalogue, ReadsItsEntriesByTheFormatsRules) {
  struct Case {
    const char* label;
    std::string xml;
    // False when reading stopped early. The other fields then still hold what was read up to that
    // point: in the case of the app without an icon, the first link stays while the third app and
    // the promoted game are missing.
    bool complete;
    Strings links;
    int pushEnable;
    std::string pushLink;
  };
  // The reader gets kAppId and has to recognise this link as the game's own by it.
  const std::string own = "https://store.example/com.veldrun.game";
  const Case cases[] = {
      {"two apps and a promoted game",
       catalogue(app("https://s/a", "https://i/a.png") + "<other/>" + app("https://s/b", "https://i/b.png") +
                 push("1", "https://s/p", "Sky", "https://i/p.png")),
       true,
       {"https://s/a", "https://s/b"},
       1,
       "https://s/p"},
      {"no app", catalogue(push("1", "https://s/p", "Sky", "i")), true, {}, 1, "https://s/p"},
      {"the own game is never promoted", catalogue(push("1", own, "Me", "i")), true, {}, 0, ""},
      {"status 0 is skipped", catalogue(push("0", "https://s/p", "Sky", "i")), true, {}, 0, ""},
      {"the later qualifying one wins",
       catalogue(push("1", "https://s/p1", "A", "i") + push("2", "https://s/p2", "B", "i") +
                 push("0", "https://s/p3", "C", "i")),
       true,
       {},
       1,
       "https://s/p2"},
      {"only direct children count", catalogue("<group>" + app("https://s/x", "i") + "</group>"), true, {}, 0, ""},
      {"an app without its icon ends the load there",
       catalogue(app("https://s/a", "i") + "<app><link>https://s/b</link></app>" + app("https://s/c", "i") +
                 push("1", "https://s/p", "Sky", "i")),
       false,
       {"https://s/a"},
       0,
       ""},
      {"a status that is not a whole number",
       catalogue(push("1", "https://s/p1", "A", "i") + push("yes", "https://s/p2", "B", "i")),
       false,
       {},
       1,
       "https://s/p1"},
      {"not well-formed", "<moregames>" + app("https://s/a", "i"), false, {}, 0, ""},
      {"another root", "<games>" + app("https://s/a", "i") + "</games>", false, {}, 0, ""},
      {"a document type is refused",
       "<!DOCTYPE moregames [<!ENTITY x \"https://evil/\">]><moregames>" + app("&x;", "i") + "</moregames>",
       false,
       {},
       0,
       ""},
      {"empty", "", false, {}, 0, ""},
  };
  for (const Case& c : cases) {
    // A new object for each case, so that an untouched field shows its default: no links,
    // PushEnable 0 and an empty promoted link.
    MoreGames g;
    const CatalogueRead r = readCatalogue(c.xml, QV_Sale::kAppId, g);
    EXPECT_EQ(r.complete, c.complete) << c.label << ": " << r.error;
    EXPECT_EQ(g.linkApp, c.links) << c.label;
    // The two lists run in parallel, one icon for each link. An app that lacks its icon must add
    // to neither, or later indices would pair the wrong entries.
    EXPECT_EQ(g.linkIcon.size(), g.linkApp.size()) << c.label;
    EXPECT_EQ(g.PushEnable, c.pushEnable) << c.label;
    EXPECT_EQ(g.linkAppPush, c.pushLink) << c.label;
  }
}

// ---------------------------------------------------------------- the program's side

class PushIcon : public veld::Component, public IFightRewards {
  VELD_TYPE("Test.MoreGames.PushIcon")

 public:
  void ShowGold(std::int32_t) override {}
  void StartTransformTrial(std::int32_t) override {}
  void RestartTestHeroes() override {}
  void UnlockBrovak(int) override {}
  void AddCoinDoubleResult() override {}
  void OnCallbackGiftBox() override {}
  // Keeps the last text, without a list, as the test opens the popup once.
  void ShowPushPopup(const std::string& info) override { shownInfo = info; }
  void HidePushPanel() override {}
  void ShowPushIcon(const std::string& sprite) override { icon = sprite; }
  std::string shownInfo;
  // Empty until an icon has been delivered; the test polls it for that.
  std::string icon;
};

// Builds a real PNG of one flat colour and returns its bytes as a string, ready to be a reply
// body. The cast comes first so that the whole product is computed as a size_t.
std::string png(int w, int h) {
  veld::RgbaImage img;
  img.width = w;
  img.height = h;
  img.pixels.assign(static_cast<std::size_t>(w) * h * 4, 200);
  return *veld::encodePng(img);
}

// Serves a catalogue and its icons from a local server and runs the game's menu and fight scenes
// against it. The kept catalogue, the time-out, the settings and the icon cache are global, so
// they are reset both before and after each test.
struct MoreGamesRun : ::testing::Test {
  MoreGamesRun() {
    veld::log::setStderr(false);
    veld::installPrefs(&store);
    QV_Sale::ForgetRunCatalogue();
    // Makes the slow case fail after half a second of real time.
    QV_Sale::TotalTimeoutMs = 500;
    veld::iconCache().clear();
    // Named after the test, so two tests running side by side do not share a folder. It is removed
    // first in case an earlier run stopped before its clean-up.
    folder = std::filesystem::temp_directory_path() /
             ("veldrun-icons-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    veld::iconCache().setFolder(folder);
    rt.registerScene("Menu", [](veld::Runtime& r, veld::Scene&) {
      // The menu's "HUD" stays empty, while "btn_MoreGame" starts with a known sprite against
      // which the tests detect a change.
      r.createObject("HUD");
      r.createObject("btn_MoreGame").addComponent<veld::Image>().sprite = "Sprites/UI/button";
      veld::SceneObject& p = r.createObject("Platform");
      p.addComponent<QV_Interface>();
      p.addComponent<QV_Sale>();
    });
    // There is no QV_Sale here, so the facade in the fight can get its catalogue only from what
    // the menu fetched earlier in the run.
    rt.registerScene("GamePlay", [](veld::Runtime& r, veld::Scene&) {
      r.createObject("HUD").addComponent<PushIcon>();
      r.createObject("Platform").addComponent<QV_Interface>();
    });
    server.route("/icons/a.png", {200, png(8, 8)});
    server.route("/icons/b.png", {200, png(4, 4)});
    // Cut after 60 bytes, past the PNG signature and the header chunk, so it begins like a valid
    // image and then ends early.
    server.route("/icons/corrupt.png", {200, png(8, 8).substr(0, 60)});
    // A well-formed image of few pixels; it is the width of 1100 that sets it apart from the good
    // icons.
    server.route("/icons/huge.png", {200, png(1100, 2)});
  }
  ~MoreGamesRun() override {
    veld::installPrefs(nullptr);
    // Drops the base address of a server that is about to be destroyed.
    veld::useSettings({});
    QV_Sale::ForgetRunCatalogue();
    QV_Sale::TotalTimeoutMs = 15000;
    veld::iconCache().clear();
    std::filesystem::remove_all(folder);
  }
  // Call it before the scene is loaded, since the first frame already starts the download. The
  // base ends in a slash on purpose, as the address builder has to cope with one.
  void serveCatalogue(veld::test::LoopbackReply reply) {
    server.route(QV_Sale::kCataloguePath, std::move(reply));
    veld::Settings s;
    s.catalogueBase = server.base() + "/";
    veld::useSettings(s);
  }
  // Frames of 1/60 s, with a little real time between them for the server.
  bool runUntil(const std::function<bool()>& done, float seconds) {
    // Game time runs ahead of real time: 2.5 s are 150 frames, with only about 75 ms of sleep
    // between them. That suits timers counted in game time but not real time-outs, for which
    // waitReal exists.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      rt.frame(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    // Asks once more, because the last frame may have met the condition.
    return done();
  }
  void runFor(float seconds) {
    runUntil([] { return false; }, seconds);
  }
  // Frames until `done`, for up to this much real time (a download's time-out is real time).
  bool waitReal(const std::function<bool()>& done, double seconds) {
    // The steady clock is not moved by changes of the system time.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
      rt.frame(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  QV_Interface& qv() { return *QV_Interface::Current; }
  std::string moreGameSprite() { return rt.find("btn_MoreGame")->getComponent<veld::Image>()->sprite; }

  veld::PreferenceStore store;
  veld::log::Capture lines;
  // Declared before the runtime, so the server still answers while the components are being
  // destroyed.
  veld::test::LoopbackServer server;
  std::filesystem::path folder;
  veld::Runtime rt;
};

TEST_F(MoreGamesRun, AGoodCatalogueFillsTheFacadeAndTheRotationShowsItsIcons) {
  const std::string icon = server.base() + "/icons/a.png";
  // The app and the promoted game share one icon address, so the hit count at the end also covers
  // a fetch for either of them.
  serveCatalogue({200, catalogue(app("https://s/a", icon) + push("1", "https://s/p", "Sky Raid", icon))});
  rt.loadScene("Menu");
  ASSERT_TRUE(runUntil([&] { return !qv().linkApp.empty(); }, 5));
  EXPECT_EQ(qv().linkApp, (Strings{"https://s/a"}));
  EXPECT_EQ(qv().PushEnable, 1);
  // The rotation is a repeating call looked up by name, so renaming the method means changing this
  // string too.
  EXPECT_TRUE(qv().isInvoking("RotateIconMoregame"));
  EXPECT_EQ(moreGameSprite(), "Sprites/UI/button");
  // Stops short of the 3 s at which the first turn is due.
  runFor(2.5f);
  EXPECT_EQ(moreGameSprite(), "Sprites/UI/button") << "the first turn comes 3 s after the load";
  // The turn comes at 3 s, and what is left of this span gives the icon time to download.
  ASSERT_TRUE(runUntil([&] { return moreGameSprite() != "Sprites/UI/button"; }, 3));
  const std::string sprite = moreGameSprite();
  // A prefix test: rfind limited to position 0 finds the text only at the very start. The prefix
  // tells a downloaded sprite from a built-in one.
  EXPECT_EQ(sprite.rfind("Remote/", 0), 0u);
  EXPECT_TRUE(veld::assets().hasSprite(sprite));
  // The link is picked together with the icon, so a click opens the game whose icon is shown.
  EXPECT_EQ(qv().UrlMoreGame, "https://s/a");

  // Opening the picked game goes through the link hook.
  Strings opened;
  QV_Interface::OpenLink = [&](const std::string& u) { opened.push_back(u); };
  qv().clickMoreGame();
  // Cleared at once, because the hook refers to a local list and the test goes on running frames.
  QV_Interface::OpenLink = nullptr;
  EXPECT_EQ(opened, (Strings{"https://s/a"}));

  // Each return to the main screen adds a rotation; the icon is fetched once.
  qv().RandomIconMoregame();
  qv().RandomIconMoregame();
  // Long enough for several turns of all the rotations started so far. Each turn must find the
  // icon in the cache, and with a single app the sprite cannot change.
  runFor(15);
  EXPECT_EQ(server.hits("/icons/a.png"), 1);
  EXPECT_EQ(veld::iconCache().downloads(), 1u);
  EXPECT_EQ(moreGameSprite(), sprite);
}

TEST_F(MoreGamesRun, FailedCataloguesChangeNothingAndStartNoRotation) {
  struct Case {
    const char* label;
    veld::test::LoopbackReply reply;
    const char* line;
  };
  // The expected line tells two kinds of failure apart: a reply that is refused as a download, and
  // one that arrives but cannot be read to its end. The slow reply takes 3000 ms against the 500
  // ms time-out. The oversized one is well-formed, 307200 spaces inside the right root, so its
  // size alone must get it refused.
  const Case cases[] = {
      {"404", {404, "Page not found"}, "don't load!"},
      {"empty body", {200, ""}, "don't load!"},
      {"page not found text", {200, "Page not found"}, "don't load!"},
      {"malformed", {200, "<moregames><app>"}, "catalogue read stopped"},
      {"slow", {200, catalogue(app("https://s/a", "i")), 3000}, "don't load!"},
      {"oversized", {200, catalogue(std::string(300 * 1024, ' '))}, "don't load!"},
  };
  for (const Case& c : cases) {
    QV_Sale::ForgetRunCatalogue();
    lines.clear();
    serveCatalogue(c.reply);
    rt.loadScene("Menu");
    // Before the load has started, "not loading" is already true, and the wait below would end at
    // once.
    runFor(0.05f);  // the first frame starts the load
    // Waits in real time, because the time-out is real and the fast frames of runUntil could be
    // over before it expires.
    ASSERT_TRUE(waitReal([&] { return QV_Sale::current && !QV_Sale::current->loading; }, 5)) << c.label;
    runFor(0.1f);
    EXPECT_TRUE(lines.contains(c.line)) << c.label;
    EXPECT_TRUE(qv().linkApp.empty()) << c.label;
    EXPECT_EQ(qv().PushEnable, 0) << c.label;
    // Without a name it asks about any scheduled call, which is stricter than asking for the
    // rotation alone.
    EXPECT_FALSE(qv().isInvoking()) << c.label;
  }
}

TEST_F(MoreGamesRun, NoHostSetIsAFailedDownload) {
  // Leaves the catalogue base unset, so the load fails without a request and a few frames are
  // enough.
  veld::useSettings({});
  rt.loadScene("Menu");
  runFor(0.2f);
  EXPECT_TRUE(lines.contains("don't load!"));
  EXPECT_FALSE(qv().isInvoking());
  // However many slashes end the base, one is left before the path.
  EXPECT_EQ(QV_Sale::CatalogueUrl("https://games.example//"), "https://games.example/more_game/files/catalogue.xml");
}

TEST_F(MoreGamesRun, BadIconsLeaveTheIconAsItWas) {
  for (const char* path : {"/icons/corrupt.png", "/icons/huge.png", "/icons/none.png"}) {
    // Starts each path with an empty cache, so that the single hit counted below belongs to this
    // round.
    veld::iconCache().clear();
    QV_Sale::ForgetRunCatalogue();
    serveCatalogue({200, catalogue(app("https://s/a", server.base() + path))});
    rt.loadScene("Menu");
    ASSERT_TRUE(runUntil([&] { return !qv().linkApp.empty(); }, 5)) << path;
    // Asks for an icon directly instead of waiting for the first turn. The 1 s that follows ends
    // before that turn is due, so just this request is counted.
    qv().GeneralIcon();
    runFor(1);
    EXPECT_EQ(moreGameSprite(), "Sprites/UI/button") << path;
    EXPECT_EQ(server.hits(path), 1) << path;
  }
}

TEST_F(MoreGamesRun, TheFightTakesTheRunsCatalogueAndShowsThePromotedIcon) {
  const std::string icon = server.base() + "/icons/b.png";
  // The entities decode to a colour tag in the game's name. The popup text is markup itself, so
  // the brackets are removed and "Sky <color=blue>Raid" is shown as "Sky color=blueRaid".
  serveCatalogue({200, catalogue(push("1", "https://s/p", "Sky &lt;color=blue&gt;Raid", icon))});
  rt.loadScene("Menu");
  // The catalogue must have arrived before the scene changes, as the fight does not fetch one.
  ASSERT_TRUE(runUntil([&] { return QV_Interface::Current && qv().PushEnable == 1; }, 5));
  rt.loadScene("GamePlay");
  runFor(0.05f);
  EXPECT_EQ(qv().PushEnable, 1);
  EXPECT_EQ(qv().linkAppPush, "https://s/p");
  qv().EnablePushPopup();
  PushIcon* hud = rt.find("HUD")->getComponent<PushIcon>();
  EXPECT_EQ(hud->shownInfo,
            "<size=40><color=red>Sky color=blueRaid</color></size>\nDOWNLOAD NEW GAME AND CLAIM 5000 GOLD");
  ASSERT_TRUE(runUntil([&] { return !hud->icon.empty(); }, 3));
  EXPECT_TRUE(veld::assets().hasSprite(hud->icon));
  // Finding the promoted icon took one request, although the popup and the icon are separate
  // steps.
  EXPECT_EQ(server.hits("/icons/b.png"), 1);

  // The next menu start takes the same catalogue without fetching it again.
  rt.loadScene("Menu");
  runFor(0.2f);
  EXPECT_EQ(server.hits(QV_Sale::kCataloguePath), 1);
  EXPECT_EQ(qv().PushEnable, 1);
  // The rotation is scheduled even though this catalogue lists no app, only a promoted game.
  EXPECT_TRUE(qv().isInvoking("RotateIconMoregame")) << lines.lines().back().text;
}

}  // namespace
