// Every reward id in both scenes, through the real ad wrapper and the local
// ad stand-in, for each thing a viewer can do with the video.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/services/ad_network.h"
#include "engine/store/preference_store.h"
#include "engine/ui/text.h"
#include "game/platform/fight_rewards.h"
#include "game/platform/menu_rewards.h"
#include "game/platform/qv_ad.h"
#include "game/platform/qv_interface.h"

namespace {

using Calls = std::vector<std::string>;
// At this step the 0.2 s video set in the fixture lasts about 12 frames, far under the 120 frames
// the tests are willing to wait.
constexpr float kStep = 1.0f / 60.0f;

// The fight's and the menu's sides of the dispatch, recording each call.
class FightSide : public veld::Component, public IFightRewards {
  VELD_TYPE("Test.RewardTable.FightSide")

 public:
  // The call list is borrowed from the fixture, which declares it before the runtime so that it
  // outlives the component.
  explicit FightSide(Calls& c) : calls(&c) {}
  // Records the argument without touching the store. In the fight the wallet is therefore written
  // by the dispatch, and the argument is the new total: from 1000, a grant of 3000 arrives as
  // 4000.
  void ShowGold(std::int32_t g) override { calls->push_back("ShowGold " + std::to_string(g)); }
  void StartTransformTrial(std::int32_t h) override { calls->push_back("StartTransformTrial " + std::to_string(h)); }
  void RestartTestHeroes() override { calls->push_back("RestartTestHeroes"); }
  void UnlockBrovak(int id) override { calls->push_back("UnlockBrovak " + std::to_string(id)); }
  void AddCoinDoubleResult() override { calls->push_back("AddCoinDoubleResult"); }
  void OnCallbackGiftBox() override { calls->push_back("OnCallbackGiftBox"); }
  void ShowPushPopup(const std::string&) override { calls->push_back("ShowPushPopup"); }
  void HidePushPanel() override { calls->push_back("HidePushPanel"); }
  Calls* calls;
};

// One component answers for all five menu interfaces, so calls made through different ones land in
// a single list and their order can be compared.
class MenuSide : public veld::Component,
                 public IMenuRewards,
                 public IMenuGiftBox,
                 public IMenuShop,
                 public IMenuWheel,
                 public IMenuWatchAds {
  VELD_TYPE("Test.RewardTable.MenuSide")

 public:
  explicit MenuSide(Calls& c) : calls(&c) {}
  // Unlike the fight's side, this one changes the wallet itself, so the argument is the increment
  // and the returned value is the new total.
  std::int32_t AddGold(std::int32_t a) override { return add("keygold", a, "AddGold "); }
  std::int32_t AddKC(std::int32_t a) override { return add("keyKC", a, "AddKC "); }
  void PlayRewardSound() override { calls->push_back("PlayRewardSound"); }
  void ShowRewardPopup(int kind, std::int32_t amount) override {
    calls->push_back("ShowRewardPopup " + std::to_string(kind) + " " + std::to_string(amount));
  }
  void ShowGiftReceived() override { calls->push_back("ShowGiftReceived"); }
  IMenuWatchAds* WatchAds() override { return this; }
  void SaveTimeGift() override { calls->push_back("SaveTimeGift"); }
  void BuyHeroes(int stt) override { calls->push_back("BuyHeroes " + std::to_string(stt)); }
  void SpinByVideo() override { calls->push_back("SpinByVideo"); }
  void OnCallbackWatchAds() override { calls->push_back("OnCallbackWatchAds"); }
  Calls* calls;

 private:
  // Reads, adds and writes back through the installed preferences, which the tests see through
  // `store`. With 1000 under keygold and a = 3000 it stores and returns 4000 and records "AddGold
  // 3000".
  std::int32_t add(const char* key, std::int32_t a, const char* what) {
    const std::int32_t v = veld::prefs().getInt(key) + a;
    veld::prefs().setInt(key, v);
    calls->push_back(what + std::to_string(a));
    return v;
  }
};

// Both scenes build the same platform object and differ in which side sits beside it, and that
// decides who receives a grant. The preferences are installed by pointer, so the destructor
// uninstalls them before `store` is destroyed.
struct RewardTable : ::testing::Test {
  RewardTable() {
    veld::log::setStderr(false);
    veld::installPrefs(&store);
    rt.registerScene("GamePlay", [this](veld::Runtime& r, veld::Scene&) {
      r.createObject("HUD").addComponent<FightSide>(calls);
      platform(r);
    });
    rt.registerScene("Menu", [this](veld::Runtime& r, veld::Scene&) {
      r.createObject("HUD").addComponent<MenuSide>(calls);
      platform(r);
    });
    veld::adNetwork().settings.rewardedSeconds = 0.2f;
  }
  ~RewardTable() override { veld::installPrefs(nullptr); }
  static void platform(veld::Runtime& r) {
    veld::SceneObject& o = r.createObject("Platform");
    o.addComponent<QV_Interface>();
    o.addComponent<QV_Ad>();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.frame(kStep);
  }

  veld::PreferenceStore store;
  veld::log::Capture lines;
  Calls calls;
  veld::Runtime rt;
};

enum class Viewer { Complete, Skipped, RewardAfterClose, Failure };

// Expected state after one round: the calls in order and the final balances, not the differences.
struct Grant {
  Calls calls;
  std::int32_t gold;  // from 1000
  std::int32_t gems;  // from 7
  bool tryHero;       // "isTryHero3" := 1
};

// What each id grants when its video pays out.
Grant expectedGrant(int id, bool menu) {
  if (menu) {
    switch (id) {
      case 0: return {{"AddGold 3000", "PlayRewardSound", "ShowRewardPopup 0 3000"}, 4000, 7, false};
      case 1: return {{"AddKC 4", "PlayRewardSound", "ShowRewardPopup 1 4"}, 1000, 11, false};
      case 2: return {{"AddGold 2000", "PlayRewardSound", "ShowRewardPopup 0 2000"}, 3000, 7, false};
      case 5: return {{"BuyHeroes 1"}, 1000, 7, false};
      // Both increments come before the notice and the save, and both balances move: 1000 + 3000
      // and 7 + 5.
      case 6: return {{"AddGold 3000", "AddKC 5", "ShowGiftReceived", "SaveTimeGift"}, 4000, 12, false};
      case 7: return {{"SpinByVideo"}, 1000, 7, false};
      case 9: return {{"OnCallbackWatchAds"}, 1000, 7, false};
      default: return {{}, 1000, 7, false};  // 3, 4, 8, 10 belong to the fight; others to nobody
    }
  }
  switch (id) {
    case 0: return {{"ShowGold 4000"}, 4000, 7, false};
    // The gems go straight to the store, 7 + 4 = 11, with no call to the fight's side.
    case 1: return {{}, 1000, 11, false};
    case 2: return {{"ShowGold 3000"}, 3000, 7, false};
    case 3: return {{"StartTransformTrial 3"}, 1000, 7, true};
    case 4: return {{"RestartTestHeroes"}, 1000, 7, false};
    case 5: return {{"UnlockBrovak 1"}, 1000, 7, false};
    case 8: return {{"AddCoinDoubleResult"}, 1000, 7, false};
    case 10: return {{"OnCallbackGiftBox"}, 1000, 7, false};
    default: return {{}, 1000, 7, false};  // 6, 7, 9 belong to the menu; others to nobody
  }
}

TEST_F(RewardTable, EveryIdInBothScenesForEveryViewer) {
  struct Outcome {
    const char* name;
    Viewer viewer;
    veld::AdOutcome scripted;
    bool pays;
  };
  // RewardAfterClose pays although the reward arrives once the video is gone, so a wrapper that
  // settled the matter at the close would fail that row.
  const Outcome outcomes[] = {
      {"complete", Viewer::Complete, veld::AdOutcome::Watch, true},
      {"skipped", Viewer::Skipped, veld::AdOutcome::Skip, false},
      {"reward after close", Viewer::RewardAfterClose, veld::AdOutcome::RewardAfterClose, true},
      {"failure", Viewer::Failure, veld::AdOutcome::FailToShow, false},
  };
  for (const char* scene : {"Menu", "GamePlay"}) {
    rt.loadScene(scene);
    frames(2);  // the network starts
    const bool menu = std::string(scene) == "Menu";
    // The ends -1 and 11 lie outside the ids that grant something and must change nothing. Two
    // scenes, 13 ids and 4 outcomes make 104 rounds on one fixture.
    for (int id = -1; id <= 11; ++id) {
      for (const Outcome& o : outcomes) {
        SCOPED_TRACE(std::string(scene) + ", id " + std::to_string(id) + ", " + o.name);
        // Wiping comes first because isTryHero3 from an earlier round would satisfy hasKey in a
        // later one. The balances are then seeded afresh.
        store.deleteAll();
        store.setInt("keygold", 1000);
        store.setInt("keyKC", 7);
        store.setInt("idHero", 3);
        calls.clear();
        veld::adNetwork().scriptRewarded(o.scripted);
        QV_Interface::Current->ShowVideoAd(id);
        // A video that fails to show leaves the loop as soon as showing() is false. The cap of 120
        // frames, two seconds, keeps a stuck one from hanging the test.
        for (int i = 0; i < 120 && veld::adNetwork().showing(); ++i) frames(1);
        frames(3);  // the close, a late reward and the wrapper's step
        const Grant g = o.pays ? expectedGrant(id, menu) : Grant{{}, 1000, 7, false};
        EXPECT_EQ(calls, g.calls);
        EXPECT_EQ(store.getInt("keygold"), g.gold);
        EXPECT_EQ(store.getInt("keyKC"), g.gems);
        EXPECT_EQ(store.hasKey("isTryHero3"), g.tryHero);
        // Nothing more arrives later: one grant per paid video.
        frames(30);
        // Thirty more frames are half a second, in which a second payment would show up as an
        // extra entry.
        EXPECT_EQ(calls, g.calls);
        EXPECT_FALSE(QV_Ad::Current->isWatchVideo);
      }
    }
  }
}

TEST_F(RewardTable, TheLaterOfTwoAsksDecidesTheGrantAndTheIdStaysAfterIt) {
  rt.loadScene("Menu");
  frames(2);
  store.setInt("keygold", 1000);
  QV_Interface::Current->RewardId = 2;  // an earlier ask whose video never showed
  QV_Interface::Current->ShowVideoAd(0);
  for (int i = 0; i < 120 && veld::adNetwork().showing(); ++i) frames(1);
  frames(2);
  // Paying the earlier id 2 would end at 3000 and paying id 0 ends at 4000, so the balance tells
  // which ask was honoured.
  EXPECT_EQ(store.getInt("keygold"), 4000);
  EXPECT_EQ(QV_Interface::Current->RewardId, 0);
}

TEST_F(RewardTable, RemainingOperationsChangeNothing) {
  rt.loadScene("Menu");
  frames(1);
  store.setInt("keygold", 1000);
  // The snapshot is taken after the first frame, so values written during start-up belong to it.
  // Comparing the dumps covers the whole store, not just the balances.
  const std::string before = store.toJson().dump();
  QV_Interface& qv = *QV_Interface::Current;
  qv.OnFailedAdVideo();
  qv.checkIDMission(3);
  qv.ShowLeaderboard();
  qv.ShowAchievement();
  qv.submitScore();
  veld::Text rank;
  qv.GetRank(rank);
  qv.UnlockAchie(2);
  EXPECT_EQ(store.toJson().dump(), before);
  EXPECT_TRUE(calls.empty());
}

TEST_F(RewardTable, AddDiamondReachesTheMenuWalletOnly) {
  rt.loadScene("Menu");
  frames(1);
  store.setInt("keyKC", 7);
  QV_Interface::Current->AddDiamond(5);
  EXPECT_EQ(calls, (Calls{"AddKC 5"}));
  EXPECT_EQ(store.getInt("keyKC"), 12);
  EXPECT_TRUE(lines.contains("Add"));

  rt.loadScene("GamePlay");
  frames(1);
  // The store lives across scene loads, so the 12 gems from the menu are the baseline here and the
  // call list alone is emptied.
  calls.clear();
  QV_Interface::Current->AddDiamond(5);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(store.getInt("keyKC"), 12);
}

}  // namespace
