// The gift box, the watch-ad screen with its cap, countdown, bar and
// milestone gifts, the rating prompt, and the menu's reward rows that reach
// the shop, the wheel and the watch-ad screen through the ad stand-in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/settings.h"
#include "engine/services/ad_network.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/menu/form_rate.h"
#include "game/menu/form_watch_ads.h"
#include "game/menu/item_rewards.h"
#include "game/menu/prize_wheel.h"
#include "game/platform/qv_interface.h"
#include "tests/content/menu_scene.h"

namespace {

using menu_test::MenuScene;

struct MenuGifts : MenuScene {
  void SetUp() override {
    MenuScene::SetUp();
    veld::adNetwork().settings.rewardedSeconds = 0.2f;
  }
  // Asks for reward `id` and lets the stand-in's viewer watch or skip it.
  void video(int id, veld::AdOutcome outcome = veld::AdOutcome::Watch) {
    // The outcome is scripted before the request, so it is already in place when the video starts.
    veld::adNetwork().scriptRewarded(outcome);
    QV_Interface::Current->ShowVideoAd(id);
    // A failed ASSERT in this helper ends only the helper; the calling test runs on.
    ASSERT_TRUE(veld::adNetwork().showing()) << "no video for reward " << id;
    ASSERT_TRUE(runUntil([] { return !veld::adNetwork().showing(); }, 3));
    // The reward can land a little after the video closes; these frames let it arrive before the
    // caller reads the balance.
    frames(3);
  }
  FormWatchAds* ads() const { return comp<FormWatchAds>("formWatchAds"); }
  ItemRewards* box() const { return comp<ItemRewards>("HUD"); }
  bool giftButtonFree() const { return comp<veld::Button>("pn_Main/btnGiftVideo")->interactableSelf(); }
};

TEST_F(MenuGifts, TheGiftBoxCountdownAndItsStamps) {
  struct Case {
    const char* what;
    veld::LocalTime now;
    std::string stamp;
    bool waiting;          // the countdown runs with the waiting look
    // Null in the rows that do not wait, because only the waiting branch reads it.
    const char* afterOne;  // the label after the first second
  };
  // A stamp is day:hour:minute:second and names the moment the box is free again. From day 1,
  // 0:00:00 to "5:15:6:40" is 4 days 15:06:40, so 4 * 24 + 15 = 111 hours, and one second later
  // the label reads 111:06:39: hours are not folded into days. The last two rows leave -1 and 0
  // seconds, and neither waits, so the time left must be above zero.
  const std::vector<Case> cases = {
      {"unbounded hours", {1, 0, 0, 0, 1, 1, 2026}, "5:15:6:40", true, "111:06:39"},
      {"ten hours", {1, 0, 0, 0, 1, 1, 2026}, "1:10:0:0", true, "09:59:59"},
      {"a stale stamp", {1, 12, 0, 0, 1, 1, 2026}, "1:11:59:59", false, nullptr},
      {"written this second", {1, 12, 0, 0, 1, 1, 2026}, "1:12:0:0", false, nullptr},
  };
  for (const Case& c : cases) {
    fresh();
    setDate(c.now);
    pastTutorial(1, 1000, 10);
    // Clock and stamp must both be in place before `start()`; a stamp written later would miss the
    // box's first reading.
    store.setString("start_time", c.stamp);
    start();  // the box is read on the menu's first frame
    const auto* image = comp<veld::Image>("pn_Main/btnGiftVideo");
    if (c.waiting) {
      EXPECT_FALSE(giftButtonFree()) << c.what;
      EXPECT_EQ(image->overrideSprite, "Sprites/Menu/gift_video_off") << c.what;
      EXPECT_EQ(comp<veld::Image>("pn_Main/btnBoxGift")->overrideSprite, "Sprites/Menu/gift_box_off") << c.what;
      EXPECT_FALSE(at("pn_Main/btnGiftVideo/Available")->activeSelf()) << c.what;
      const std::int32_t left = box()->timeRemaining;
      // Slightly more than one second, so that exactly one tick of the countdown has passed.
      runFor(1.02);
      EXPECT_EQ(box()->timeRemaining, left - 1) << c.what;
      EXPECT_EQ(text("pn_Main/btnGiftVideo/txt_TimeGift"), c.afterOne) << c.what;
      EXPECT_TRUE(at("pn_Main/btnGiftVideo/txt_TimeGift")->activeSelf()) << c.what;
      EXPECT_TRUE(store.hasKey("start_time")) << c.what;
    } else {
      EXPECT_TRUE(giftButtonFree()) << c.what;
      EXPECT_EQ(image->overrideSprite, "Sprites/Menu/gift_video_on") << c.what;
      EXPECT_TRUE(at("pn_Main/btnGiftVideo/Available")->activeSelf()) << c.what;
      // An expired stamp is deleted as the box is freed, while a running one stays in the store.
      EXPECT_FALSE(store.hasKey("start_time")) << c.what;
    }
  }
  // No stamp: the look the scene gives is left alone.
  fresh();
  pastTutorial(1, 1000, 10);
  untilOpen();
  // An empty override tells an untouched picture from a freed one, which would carry
  // gift_video_on.
  EXPECT_EQ(comp<veld::Image>("pn_Main/btnGiftVideo")->overrideSprite, "");
  EXPECT_EQ(box()->timeRemaining, 0);
}

TEST_F(MenuGifts, AGiftBoxClaimPaysSavesItsStampAndFreesTheBoxAgain) {
  pastTutorial(1, 1000, 10);
  untilOpen();
  ASSERT_TRUE(tap("Canvas/pn_Main/btnGiftVideo"));
  ASSERT_TRUE(veld::adNetwork().showing());
  ASSERT_TRUE(runUntil([] { return !veld::adNetwork().showing(); }, 3));
  frames(3);
  // 1000 + 3000 gold and 10 + 5 gems, the same sums reward 6 gives in the table of reward rows
  // below.
  EXPECT_EQ(menu()->gold, 4000);
  EXPECT_EQ(menu()->KC, 15);
  EXPECT_EQ(saved().getInt("keygold"), 4000);
  // The claim's stamp is read back in the same second: the box is free again at once.
  EXPECT_FALSE(store.hasKey("start_time"));
  EXPECT_TRUE(giftButtonFree());
  EXPECT_TRUE(at("pn_Main/btnGiftVideo/Available")->activeSelf());
  // A stamp still running (the clock was set back) keeps the video from being asked.
  store.setString("start_time", "9:0:0:0");
  // No frame has run since the button was found free, so the press itself has to read the stamp
  // and refuse.
  ASSERT_TRUE(tap("Canvas/pn_Main/btnGiftVideo"));
  EXPECT_FALSE(veld::adNetwork().showing());
}

TEST_F(MenuGifts, TheWatchAdScreenPaysCountsAndStopsAtTwentyADay) {
  pastTutorial(1, 1000, 10);
  // Two short of the daily cap of 20, and one short of the first milestone at 10: the next paid
  // video crosses the milestone and the one after it reaches the cap.
  store.setInt("CountWatchAdsDay", 18);
  store.setInt("countWatchAdsAll", 9);
  store.setInt("keydayprev", 1);  // today: the daily check keeps the count
  untilOpen();
  ASSERT_TRUE(tap("Canvas/pn_Main/btnWatchAds"));
  ASSERT_TRUE(shown("formWatchAds"));
  EXPECT_EQ(text("formWatchAds/txtProcessAll"), "9/100");
  EXPECT_FALSE(shown("formWatchAds/Gift0/btnClick"));
  // The 19th: random gold 2000..3499, the reward pop-up, both counts up, saved.
  ASSERT_TRUE(tap("Canvas/formWatchAds/btnWatch"));
  ASSERT_TRUE(runUntil([] { return !veld::adNetwork().showing(); }, 3));
  frames(3);
  // The amount is random, so it is taken from the balance and then compared with the pop-up's
  // text.
  const std::int32_t paid = menu()->gold - 1000;
  EXPECT_GE(paid, 2000);
  EXPECT_LE(paid, 3499);
  EXPECT_EQ(saved().getInt("keygold"), menu()->gold);
  EXPECT_EQ(text("formGift/GiftPanel/txtGift"), "+" + std::to_string(paid));
  EXPECT_EQ(saved().getInt("CountWatchAdsDay"), 19);
  EXPECT_EQ(saved().getInt("countWatchAdsAll"), 10);
  EXPECT_EQ(text("formWatchAds/txtProcessAll"), "10/100");
  // Ten of a hundred fills a quarter of the bar, not a tenth: the fill is not simply the count
  // over 100.
  EXPECT_NEAR(comp<veld::Image>("formWatchAds/imgProcess")->fillAmount(), 0.25f, 1e-4);
  EXPECT_TRUE(shown("formWatchAds/Gift0/btnClick")) << "the first milestone is reached";
  EXPECT_FALSE(shown("formWatchAds/Gift1/btnClick"));
  EXPECT_FALSE(ads()->isCountdown);
  // A skipped video pays and counts nothing.
  const std::int32_t gold = menu()->gold;
  veld::adNetwork().scriptRewarded(veld::AdOutcome::Skip);
  ASSERT_TRUE(tap("Canvas/formWatchAds/btnWatch"));
  ASSERT_TRUE(runUntil([] { return !veld::adNetwork().showing(); }, 3));
  // After the skip the next video has to become available again, or the following tap could find
  // none to show.
  ASSERT_TRUE(runUntil([] { return veld::adNetwork().isRewardedVideoAvailable(); }, 5));
  frames(3);
  EXPECT_EQ(menu()->gold, gold);
  EXPECT_EQ(saved().getInt("CountWatchAdsDay"), 19);
  // The 20th pays; from the next frame the countdown to midnight covers the button.
  ASSERT_TRUE(tap("Canvas/formWatchAds/btnWatch"));
  ASSERT_TRUE(veld::adNetwork().showing());
  ASSERT_TRUE(runUntil([] { return !veld::adNetwork().showing(); }, 3));
  // Stops as soon as the gold arrives instead of running a fixed number of frames, so the count
  // and the flag are read right at the payout, before the countdown is drawn.
  ASSERT_TRUE(runUntil([&] { return menu()->gold > gold; }, 0.2));
  EXPECT_EQ(saved().getInt("CountWatchAdsDay"), 20);
  EXPECT_TRUE(ads()->isCountdown);
  frames(2);
  EXPECT_TRUE(shown("formWatchAds/objTime"));
  // Only hours and minutes are compared, because the seconds depend on how long the test has run.
  EXPECT_EQ(text("formWatchAds/objTime/txtTime").substr(0, 5), "11:59") << "capped at noon: twelve hours to midnight";
  // The 21st press does nothing.
  const std::int32_t capped = menu()->gold;
  // Called directly because the countdown covers the button; the refusal has to come from the
  // method itself.
  ads()->_OnClickWatchAds();
  EXPECT_FALSE(veld::adNetwork().showing());
  frames(2);
  EXPECT_EQ(menu()->gold, capped);
  // The R key is for the developer mode only.
  ASSERT_TRUE(key(veld::Key::R));
  EXPECT_TRUE(ads()->isCountdown);
  EXPECT_EQ(store.getInt("CountWatchAdsDay"), 20);
  // The flag is static and so shared by the whole process; it is on for this one key press only.
  FormWatchAds::DeveloperKeys = true;
  ASSERT_TRUE(key(veld::Key::R));
  FormWatchAds::DeveloperKeys = false;
  EXPECT_FALSE(ads()->isCountdown);
  EXPECT_EQ(store.getInt("CountWatchAdsDay"), 0);
}

TEST_F(MenuGifts, MidnightWithTheScreenOpenLiftsTheCap) {
  setDate({1, 23, 59, 58, 1, 1, 2026});
  pastTutorial(1, 1000, 10);
  store.setInt("CountWatchAdsDay", 20);
  // The stored day matches the clock's day 1, so opening the menu keeps the count at 20 and the
  // screen starts out capped.
  store.setInt("keydayprev", 1);
  untilOpen();
  ads()->object().setActive(true);
  frames(1);
  ASSERT_TRUE(ads()->isCountdown);
  // The clock is moved past midnight by hand; the run after it gives the open screen time to
  // notice the new day.
  setDate({2, 0, 0, 1, 2, 1, 2026});
  runFor(2.5);
  EXPECT_FALSE(ads()->isCountdown) << "the new day's check reset the count";
  EXPECT_EQ(store.getInt("CountWatchAdsDay"), 0);
  EXPECT_FALSE(shown("formWatchAds/objTime"));
}

TEST_F(MenuGifts, MilestoneGiftsPayOnceInTheirCurrency) {
  pastTutorial(1, 1000, 10);
  store.setInt("countWatchAdsAll", 250);  // shown and drawn as 100
  // Gift 1 is already collected, which is why the table below leaves it out.
  store.setInt("giftedShowad_1", 1);
  untilOpen();
  ads()->object().setActive(true);
  frames(1);
  EXPECT_EQ(text("formWatchAds/txtProcessAll"), "100/100");
  EXPECT_TRUE(shown("formWatchAds/Gift1/objGifted")) << "collected before";
  EXPECT_FALSE(shown("formWatchAds/Gift1/btnClick"));
  struct Case {
    int gift;
    std::int32_t gold, gems;
    bool gemPicture;
  };
  // Balances add up from row to row, starting at 1000 gold and 10 gems: gift 0 pays 5000 gold
  // (6000), gift 2 pays 30000 (36000), and gift 3 pays 50 gems (60) and leaves the gold alone.
  for (const Case& c : {Case{0, 6000, 10, false}, Case{2, 36000, 10, false}, Case{3, 36000, 60, true}}) {
    const std::string path = "Canvas/formWatchAds/Gift" + std::to_string(c.gift) + "/btnClick";
    ASSERT_TRUE(tap(path)) << c.gift;
    EXPECT_EQ(menu()->gold, c.gold) << c.gift;
    EXPECT_EQ(menu()->KC, c.gems) << c.gift;
    EXPECT_EQ(saved().getInt("keygold"), c.gold) << c.gift;
    EXPECT_EQ(saved().getInt("keyKC"), c.gems) << c.gift;
    EXPECT_EQ(saved().getInt("giftedShowad_" + std::to_string(c.gift)), 1) << c.gift;
    EXPECT_EQ(shown("formGift/GiftPanel/GiftGem"), c.gemPicture) << c.gift;
    EXPECT_TRUE(shown("formWatchAds/Gift" + std::to_string(c.gift) + "/objGifted")) << c.gift;
  }
  // A collected gift pays nothing more, even if its button is reached again.
  comp<ItemGiftWatchAds>("formWatchAds/Gift3")->_GetGift();
  EXPECT_EQ(menu()->KC, 60);
  // The look holds at the next opening.
  ads()->object().setActive(false);
  // Switching the screen off and on makes it show its gifts anew; all four count as collected,
  // gift 1 from the start and the others from the loop above.
  ads()->object().setActive(true);
  for (int g = 0; g < 4; ++g) EXPECT_TRUE(shown("formWatchAds/Gift" + std::to_string(g) + "/objGifted")) << g;
}

// Each reward row the menu's screens reach, watched and skipped.
TEST_F(MenuGifts, TheMenusRewardRowsThroughTheAdStandIn) {
  struct Case {
    int id;
    // Must be false before the reward is given, since the skipped run expects exactly that.
    std::function<bool(MenuGifts&)> granted;
  };
  // Sums start from 1000 gold and 10 gems, so reward 1 adds 4 gems and reward 2 adds 2000 gold.
  // Reward 9 pays a random amount of at least 2000, hence the lower bound of 3000 together with
  // the count. Reward 5 unlocks hero 1 and also selects it.
  const std::vector<Case> cases = {
      {0, [](MenuGifts& t) { return t.menu()->gold == 4000 && t.saved().getInt("keygold") == 4000; }},
      {1, [](MenuGifts& t) { return t.menu()->KC == 14 && t.saved().getInt("keyKC") == 14; }},
      {2, [](MenuGifts& t) { return t.menu()->gold == 3000 && t.saved().getInt("keygold") == 3000; }},
      {5,
       [](MenuGifts& t) {
         return t.saved().getString("characterUnlock1") == "True" && t.saved().getInt("idHero") == 1;
       }},
      {6, [](MenuGifts& t) { return t.menu()->gold == 4000 && t.menu()->KC == 15 && t.saved().getInt("keyKC") == 15; }},
      {7, [](MenuGifts& t) { return t.comp<RotationObject>("objSpinWheel/Wheel")->isRound; }},
      {9, [](MenuGifts& t) { return t.menu()->gold >= 3000 && t.saved().getInt("countWatchAdsAll") == 1; }},
  };
  for (const Case& c : cases)
    for (veld::AdOutcome outcome : {veld::AdOutcome::Skip, veld::AdOutcome::Watch}) {
      // Each outcome gets its own fresh menu, so no payment or unlock carries over into the next
      // run.
      fresh();
      pastTutorial(1, 1000, 10);
      untilOpen();
      // Reward 7 spins the wheel, so the wheel's screen is opened first.
      if (c.id == 7) {
        ASSERT_TRUE(tap("Canvas/pn_Main/btnWheel"));
      }
      video(c.id, outcome);
      const bool watched = outcome == veld::AdOutcome::Watch;
      EXPECT_EQ(c.granted(*this), watched) << "reward " << c.id << (watched ? " watched" : " skipped");
      // A false `granted` alone would let a partial payment through, such as reward 6 giving the
      // gold without the gems; the exact balances rule that out.
      if (!watched) {
        EXPECT_EQ(menu()->gold, 1000) << c.id;
        EXPECT_EQ(menu()->KC, 10) << c.id;
      }
    }
}

TEST_F(MenuGifts, TheRatingPrompt) {
  pastTutorial(1, 1000, 10);
  untilOpen();
  std::vector<std::string> opened;
  // Links are collected in a local vector instead of being opened.
  QV_Interface::OpenLink = [&opened](const std::string& link) { opened.push_back(link); };
  veld::Settings s = veld::settings();
  s.storeLink = "store://veldrun";
  veld::useSettings(s);
  struct Case {
    int star;
    bool rates;
  };
  // Stars count from 0, so star 2 is the third one and only thanks the player, while 3 and 4 also
  // store the rating and open the store link.
  for (const Case& c : {Case{2, false}, Case{3, true}, Case{4, true}}) {
    // Removes the mark an earlier row left, so that star 4 has to write it anew after star 3.
    store.deleteKey("rated");
    at("formRate")->setActive(true);
    EXPECT_TRUE(shown("formRate/objbtnClose")) << c.star;
    EXPECT_FALSE(shown("formRate/objbtnRate")) << c.star;
    ASSERT_TRUE(tap("Canvas/formRate/Star" + std::to_string(c.star)));
    // The chosen star and all before it are lit: star 2 lights 0, 1 and 2 and leaves 3 and 4
    // empty.
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(comp<veld::Image>("formRate/Star" + std::to_string(k))->sprite,
                k <= c.star ? "Sprites/Icons/star" : "Sprites/Menu/star_empty")
          << c.star << " " << k;
    EXPECT_FALSE(shown("formRate/objbtnClose"));
    ASSERT_TRUE(tap("Canvas/formRate/objbtnRate"));
    EXPECT_TRUE(shown("pnThankRate")) << c.star;
    EXPECT_FALSE(shown("formRate")) << c.star;
    EXPECT_EQ(saved().getInt("rated"), c.rates ? 1 : 0) << c.star;
    EXPECT_EQ(logged("Rate Apps"), c.rates) << c.star;
    // Without this, the log line from star 3 would also satisfy the check for star 4.
    lines.clear();
    at("pnThankRate")->setActive(false);
  }
  // One link each from stars 3 and 4, none from star 2.
  EXPECT_EQ(opened, (std::vector<std::string>{"store://veldrun", "store://veldrun"}));
  // The hook refers to the local vector `opened`, so it is removed before that vector goes out of
  // scope.
  QV_Interface::OpenLink = nullptr;
  s.storeLink.clear();
  veld::useSettings(s);
}

}  // namespace
