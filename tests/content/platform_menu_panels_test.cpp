// The menu's platform parts as a player meets them: the social panel, the
// more-games button, and the developer control behind the title.
#include <string>
#include <vector>

#include "engine/platform/settings.h"
#include "engine/services/ad_network.h"
#include "engine/ui/button.h"
#include "game/platform/ads_controller.h"
#include "game/platform/qv_dev_control.h"
#include "game/platform/qv_interface.h"
#include "tests/content/menu_scene.h"

namespace {

using Strings = std::vector<std::string>;
constexpr const char* kJoin = "Canvas/pn_Main/pn_Social/Buttons/btnJoin";

// Swaps the process-wide settings and link hook for test ones, so a tap on a link button lands in
// `opened` instead of leaving the game. The base SetUp runs first and the base TearDown last, so
// both swaps happen while the menu harness exists.
struct PlatformPanels : menu_test::MenuScene {
  void SetUp() override {
    MenuScene::SetUp();
    veld::Settings s;
    s.storeLink = "https://store.example/veldrun";
    s.communityAppLink = "https://group.example/app";
    s.communityWebLink = "https://group.example/web";
    veld::useSettings(s);
    QV_Interface::OpenLink = [this](const std::string& link) { opened.push_back(link); };
    // Keeps the rewarded ad short enough to finish well inside the 3 s that the free-video case
    // waits for its gold.
    veld::adNetwork().settings.rewardedSeconds = 0.3f;
  }
  void TearDown() override {
    // The hook captures this fixture, so it must be cleared before the fixture is destroyed; a
    // later call would write through a dangling pointer.
    QV_Interface::OpenLink = nullptr;
    veld::useSettings({});
    MenuScene::TearDown();
  }
  bool joinable() const { return comp<veld::Button>(kJoin)->interactableSelf(); }
  Strings opened;
};

TEST_F(PlatformPanels, TheJoinButtonShowsTheStoredStateAndJoinsOnce) {
  struct Case {
    const char* label;
    int liked;
    const char* text;
    bool joinable;
  };
  const Case cases[] = {{"never joined", 0, "JOIN", true}, {"joined before", 1, "Joined", false}};
  for (const Case& c : cases) {
    fresh();
    pastTutorial();
    // Stored before the menu opens, so the label and the button's state are checked as they come
    // from the store, with no tap involved.
    store.setInt("liked", c.liked);
    untilOpen();
    EXPECT_EQ(text(std::string(kJoin) + "/txt_likePage"), c.text) << c.label;
    EXPECT_EQ(joinable(), c.joinable) << c.label;
  }

  fresh();
  pastTutorial(1, 1000, 5);
  untilOpen();
  ASSERT_TRUE(tap(kJoin));
  EXPECT_EQ(text(std::string(kJoin) + "/txt_likePage"), "Joined");
  EXPECT_FALSE(joinable());
  EXPECT_EQ(store.getInt("liked"), 1);
  // One tap opens both links, the app's first and the web's second. The loop above taps nothing,
  // so the list holds this tap's links alone.
  EXPECT_EQ(opened, (Strings{"https://group.example/app", "https://group.example/web"}));
  EXPECT_TRUE(logged("Joined"));
  EXPECT_EQ(store.getInt("keygold"), 1000) << "joining pays nothing";
  EXPECT_EQ(store.getInt("keyKC"), 5);
}

TEST_F(PlatformPanels, RateShareInviteAndTheFreeVideo) {
  pastTutorial(1, 1000, 5);
  untilOpen();
  ASSERT_TRUE(tap("Canvas/pn_Main/pn_Social/Buttons/btnRate"));
  EXPECT_EQ(opened, (Strings{"https://store.example/veldrun"}));
  EXPECT_EQ(store.getInt("rated"), 1);
  EXPECT_TRUE(logged("Rate Apps"));

  ASSERT_TRUE(tap("Canvas/pn_Main/pn_Social/Buttons/btnShare"));
  ASSERT_TRUE(tap("Canvas/pn_Main/pn_Social/Buttons/btnInvite"));
  EXPECT_TRUE(logged("Invite Friend"));
  // Still the one link from rating: sharing and inviting open none.
  EXPECT_EQ(opened.size(), 1u);

  ASSERT_TRUE(tap("Canvas/pn_Main/pn_Social/Buttons/btnVideoSocial"));
  EXPECT_EQ(QV_Interface::Current->RewardId, 2);
  // The reward arrives only once the ad has run, so the gold is polled: 1000 at the start plus
  // 2000 makes 3000.
  ASSERT_TRUE(runUntil([&] { return store.getInt("keygold") == 3000; }, 3));
}

TEST_F(PlatformPanels, TheMoreGamesButtonOpensThePickedGameOnly) {
  pastTutorial();
  untilOpen();
  ASSERT_TRUE(tap("Canvas/pn_Main/btn_MoreGame"));
  EXPECT_TRUE(opened.empty()) << "nothing picked yet";
  // A single entry leaves the random pick one possible result.
  QV_Interface::Current->linkApp = {"https://store.example/other"};
  QV_Interface::Current->linkIcon = {""};
  QV_Interface::Current->RandomApp();
  ASSERT_TRUE(tap("Canvas/pn_Main/btn_MoreGame"));
  EXPECT_EQ(opened, (Strings{"https://store.example/other"}));
}

TEST_F(PlatformPanels, TheTitleHidesTheDeveloperControlOnlyInDeveloperMode) {
  struct Case {
    const char* label;
    bool developer;
    int taps;
    bool overlays;
  };
  // The overlays show at exactly seven taps: six are too few, and an eighth turns them off again.
  const Case cases[] = {
      {"a player's seven taps", false, 7, false},
      {"six taps", true, 6, false},
      {"seven taps", true, 7, true},
      {"eight taps", true, 8, false},
  };
  for (const Case& c : cases) {
    // Starts from the current settings so the links from SetUp stay, and is applied before the
    // scene is loaded afresh.
    veld::Settings s = veld::settings();
    s.developerMode = c.developer;
    veld::useSettings(s);
    fresh();
    pastTutorial();
    untilOpen();
    // The control keeps itself (and its count) across scene loads; each case counts from 0.
    ASSERT_NE(QV_DevControl::Current.get(), nullptr);
    QV_DevControl::Current->devCount = 0;
    for (int i = 0; i < c.taps; ++i) ASSERT_TRUE(tap("Canvas/DevTapTarget")) << c.label;
    QV_DevControl* dev = QV_DevControl::Current.get();
    ASSERT_NE(dev, nullptr);
    // Taps are counted outside developer mode too: the player's case reaches 7 with the overlays
    // still off.
    EXPECT_EQ(dev->devCount, c.taps) << c.label;
    EXPECT_EQ(dev->devMode, c.overlays) << c.label;
    EXPECT_EQ(dev->object().getComponent<QV_FPS>()->enabled(), c.overlays) << c.label;
    EXPECT_EQ(dev->logViewer->activeSelf(), c.overlays) << c.label;
    EXPECT_EQ(rt.clock().targetFrameRate(), 60);
  }
}

}  // namespace
