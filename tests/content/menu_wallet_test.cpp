// The menu's wallet is written through: every purchase and every grant is
// in the saved store at once, and a grant adds to the live wallet, so a
// later write of an older value can neither refund a purchase nor lose a
// grant. The reward rows of the menu, driven through the real ad flow.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/services/ad_network.h"
#include "engine/ui/image.h"
#include "game/menu/form_gift.h"
#include "game/platform/qv_interface.h"
#include "tests/content/menu_scene.h"

namespace {

using namespace Veldrun::Menu;
using menu_test::MenuScene;

struct MenuWallet : MenuScene {
  void SetUp() override {
    MenuScene::SetUp();
    veld::adNetwork().settings.rewardedSeconds = 0.2f;
  }
  // A rewarded video for `id`, watched to the end; runs until it has paid.
  void watch(int id) {
    QV_Interface::Current->ShowVideoAd(id);
    ASSERT_TRUE(veld::adNetwork().showing()) << "no video for reward " << id;
    ASSERT_TRUE(runUntil([] { return !veld::adNetwork().showing(); }, 2));
    frames(3);
  }
  // What a start after the program was killed now reads: the saved file.
  void killAndRestart() {
    const veld::PreferenceStore atKill = saved();
    ASSERT_TRUE(rt.loadScene("Empty"));
    store.deleteAll();
    store.fromJson(atKill.toJson());
    untilOpen();
  }
  std::int32_t savedGold() const { return saved().getInt("keygold"); }
  std::int32_t savedGems() const { return saved().getInt("keyKC"); }
};

// The reported loss: 100000 stored, a purchase of all of it, one video.
TEST_F(MenuWallet, APurchaseThenAGrantNeitherRefundsNorLoses) {
  pastTutorial(1, 100000, 10);
  untilOpen();
  ASSERT_TRUE(menu()->PayGold(100000));
  EXPECT_EQ(savedGold(), 0) << "the purchase is saved at once";
  watch(0);
  EXPECT_EQ(menu()->gold, 3000);
  EXPECT_EQ(savedGold(), 3000);
  EXPECT_EQ(text("txt_Gold"), "3000");
  killAndRestart();
  EXPECT_EQ(menu()->gold, 3000);
  EXPECT_EQ(menu()->KC, 10);
}

struct Step {
  const char* what;
  std::function<void(MenuWallet&)> run;
  std::int32_t gold, gems;  // live and saved after the step
};

TEST_F(MenuWallet, EveryPurchaseAndGrantIsSavedAsItHappens) {
  const std::vector<Step> steps = {
      {"gem video", [](MenuWallet& t) { t.watch(1); }, 1000, 14},
      {"gem purchase", [](MenuWallet& t) { EXPECT_TRUE(t.menu()->PayKC(14)); }, 1000, 0},
      {"refused purchase", [](MenuWallet& t) { EXPECT_FALSE(t.menu()->PayGold(1001)); }, 1000, 0},
      {"gold video", [](MenuWallet& t) { t.watch(2); }, 3000, 0},
      {"gift box video", [](MenuWallet& t) { t.watch(6); }, 6000, 5},
      {"download reward", [](MenuWallet&) { EXPECT_TRUE(QV_Interface::Current->AddCoins(500)); }, 6500, 5},
      {"gems added", [](MenuWallet&) { QV_Interface::Current->AddDiamond(2); }, 6500, 7},
      {"gold purchase", [](MenuWallet& t) { EXPECT_TRUE(t.menu()->PayGold(6500)); }, 0, 7},
  };
  pastTutorial(1, 1000, 10);
  untilOpen();
  for (const Step& s : steps) {
    s.run(*this);
    EXPECT_EQ(menu()->gold, s.gold) << s.what;
    EXPECT_EQ(menu()->KC, s.gems) << s.what;
    EXPECT_EQ(savedGold(), s.gold) << s.what;
    EXPECT_EQ(savedGems(), s.gems) << s.what;
    EXPECT_EQ(text("txt_Gold"), std::to_string(s.gold)) << s.what;
    EXPECT_EQ(text("txt_Kc"), std::to_string(s.gems)) << s.what;
  }
  killAndRestart();
  EXPECT_EQ(menu()->gold, 0);
  EXPECT_EQ(menu()->KC, 7);
}

// A grant adds to the live wallet even when the stored balance differs
// (another writer wrote the store): nothing the menu holds is lost.
TEST_F(MenuWallet, AGrantAddsToTheLiveWalletNotToAStaleStoredOne) {
  pastTutorial(1, 500, 10);
  untilOpen();
  store.setInt("keygold", 90000);  // an older value written behind the menu's back
  watch(0);
  EXPECT_EQ(menu()->gold, 3500);
  EXPECT_EQ(savedGold(), 3500);
}

TEST_F(MenuWallet, TheGoldVideoShowsTheRewardPopUpForTwoSeconds) {
  pastTutorial(1, 1000, 10);
  untilOpen();
  watch(0);
  ASSERT_TRUE(shown("formGift"));
  EXPECT_EQ(text("formGift/GiftPanel/txtGift"), "+3000");
  EXPECT_TRUE(shown("formGift/GiftPanel/GiftCoin"));
  EXPECT_FALSE(shown("formGift/GiftPanel/GiftGem"));
  EXPECT_EQ(comp<FormGift>("formGift")->IdGift, 0);
  runFor(2.1);
  EXPECT_FALSE(shown("formGift"));
  watch(1);
  EXPECT_TRUE(shown("formGift/GiftPanel/GiftGem"));
  EXPECT_EQ(text("formGift/GiftPanel/txtGift"), "+4");
  EXPECT_EQ(menu()->gold, 4000) << "the gem video leaves the gold";
}

TEST_F(MenuWallet, TheGiftBoxVideoPaysBothAndShowsTheMessageWithItsOkButtonOnly) {
  pastTutorial(1, 1000, 10);
  untilOpen();
  watch(6);
  EXPECT_EQ(menu()->gold, 4000);
  EXPECT_EQ(menu()->KC, 15);
  veld::SceneObject* message = popup(PopupChild::kMessage);
  ASSERT_TRUE(message->activeSelf());
  EXPECT_TRUE(message->child(MessageChild::kOk)->activeSelf());
  for (std::size_t c : {MessageChild::kGoToShop, MessageChild::kWatchVideo, MessageChild::kClose})
    EXPECT_FALSE(message->child(c)->activeSelf()) << c;
  EXPECT_EQ(text("PopupMessage/txtMessage"), "Congratulations!\n You're rewarded 3000 Golds and 5 Gems");
}

// The rows of the fight pay nothing here (rows 5, 7 and 9 are the shop's,
// the wheel's and the watch-ad screen's: tests/content/menu_rewards_test.cpp).
TEST_F(MenuWallet, RowsThatDoNotBelongToTheMenuPayNothing) {
  pastTutorial(1, 1000, 10);
  untilOpen();
  for (int id : {3, 4, 8, 10, 11, -1}) {
    QV_Interface::Current->RewardId = id;
    QV_Interface::Current->OnRewardAdcallback();
    EXPECT_EQ(menu()->gold, 1000) << id;
    EXPECT_EQ(menu()->KC, 10) << id;
    EXPECT_EQ(savedGold(), 1000) << id;
  }
}

}  // namespace
