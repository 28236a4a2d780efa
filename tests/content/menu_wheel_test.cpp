// The prize wheel on the real menu: a spin's timeline to the drawn segment
// and the stop after it, a stop outside a spin, the prizes and their saving
// order, the free-spin cooldown's edges and the ad spin.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/random/random.h"
#include "engine/services/ad_network.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menu/menu_controller.h"
#include "game/menu/prize_wheel.h"
#include "game/menu/set_aspect_ratio.h"
#include "game/platform/qv_interface.h"
#include "tests/content/menu_scene.h"

namespace {

using menu_test::MenuScene;

// The value 0..1 that draws wheel slot `slot` (the middle of its weight).
float drawFor(int slot) {
  const float weights[] = {0.3f, 2, 10, 0.9f, 5, 0.6f, 13, 12.4f, 30.4f, 25.7f};
  float below = 0;
  for (int k = 0; k < slot; ++k) below += weights[k];
  return (below + weights[slot] / 2) / 100.3f;
}

// The first draw gives `value`, every later one the middle.
std::function<float()> firstDraw(float value) {
  return [first = true, value]() mutable {
    if (!first) return 0.5f;
    first = false;
    return value;
  };
}

struct MenuWheel : MenuScene {
  void TearDown() override { veld::random().script(nullptr); }
  RotationObject* wheel() const { return comp<RotationObject>("objSpinWheel/Wheel"); }
  MenuController* controller() const { return comp<MenuController>("HUD"); }
  void openWheel() {
    ASSERT_TRUE(tap("Canvas/pn_Main/btnWheel"));
    frames(2);
  }
  // Spins with slot `slot` drawn (the first draw; later ones come from the seed).
  void spinFor(int slot) {
    veld::random().script(firstDraw(drawFor(slot)));
    ASSERT_TRUE(tap("Canvas/objSpinWheel/btnSpin"));
  }
  // Where the stamp of `secondsAgo` before the harness's date would read, by its parts.
  static std::string stampAgo(int secondsAgo) {
    const int now = 1 * 86400 + 12 * 3600;  // the 1st at 12:00:00
    const int t = now - secondsAgo;
    return std::to_string(t / 86400) + ":" + std::to_string(t % 86400 / 3600) + ":" + std::to_string(t % 3600 / 60) +
           ":" + std::to_string(t % 60);
  }
  std::string segmentAtPointer() const {
    veld::SceneObject* hit = at("objSpinWheel/Pointer/PointerHit");
    const veld::Vec3 p = hit->position();
    float best = 1e9f;
    std::string name;
    veld::SceneObject* w = at("objSpinWheel/Wheel");
    for (std::size_t i = 0; i < w->childCount(); ++i) {
      const veld::Vec3 q = w->child(i)->position();
      const float d = (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
      if (d < best) best = d, name = w->child(i)->name();
    }
    return name;
  }
};

TEST_F(MenuWheel, ASpinSlowsDownReachesTheDrawnSegmentAndStopsSoonAfterPayingItsPrize) {
  pastTutorial(1, 1000, 10);
  untilOpen();
  openWheel();
  EXPECT_TRUE(shown("objSpinWheel/txt_FreeSpin"));
  spinFor(8);  // +3000 gold, segment 9
  RotationObject& w = *wheel();
  ASSERT_TRUE(w.isRound);
  EXPECT_EQ(w.value_Random, 9);
  EXPECT_FALSE(shown("objSpinWheel/Ring"));
  // Record when the slow phase starts, when segment 9 first meets the
  // pointer in it, and when the wheel stops.
  double t = 0, slowAt = -1, reachedAt = -1, stoppedAt = -1;
  while (t < 30 && stoppedAt < 0) {
    frames(1);
    t += 1.0 / 60;
    if (w.isStop && slowAt < 0) slowAt = t;
    if (slowAt >= 0 && reachedAt < 0 && segmentAtPointer() == "9") {
      const veld::Vec3 a = at("objSpinWheel/Pointer/PointerHit")->position();
      const veld::Vec3 b = at("objSpinWheel/Wheel/9/Hit")->position();
      if ((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) < 0.25f) reachedAt = t;
    }
    if (!w.isRound) stoppedAt = t;
  }
  ASSERT_GE(stoppedAt, 0) << "the wheel never stopped";
  EXPECT_NEAR(slowAt, 45.0 / 8, 0.1) << "the fast phase lasts about 5.6 s";
  ASSERT_GE(reachedAt, slowAt);
  EXPECT_GE(stoppedAt - reachedAt, 0.2 - 0.04);
  EXPECT_LE(stoppedAt - reachedAt, 0.5 + 0.04);
  EXPECT_FLOAT_EQ(w.time, RotationObject::kStartTime);
  EXPECT_FALSE(w.isStop);
  EXPECT_TRUE(shown("objSpinWheel/Eff"));
  EXPECT_EQ(menu()->gold, 4000);
  EXPECT_EQ(saved().getInt("keygold"), 4000);
  EXPECT_TRUE(shown("pn_ShowGift/Prize8"));
  EXPECT_FALSE(shown("pn_ShowGift/Extra"));
  EXPECT_TRUE(saved().hasKey("start_timeSpin")) << "the free spin's cooldown began";
  EXPECT_TRUE(shown("objSpinWheel/txt_NextSpin"));
  EXPECT_TRUE(shown("objSpinWheel/btn_Video"));
  runFor(2.1);
  EXPECT_FALSE(shown("pn_ShowGift"));
  EXPECT_FALSE(at("pn_ShowGift/Prize8")->activeSelf());
  // During the cooldown the free spin button does nothing.
  ASSERT_TRUE(tap("Canvas/objSpinWheel/btnSpin"));
  EXPECT_FALSE(w.isRound);
}

// Segments light while they overlap the pointer, except 1 and 6.
TEST_F(MenuWheel, SegmentsLightAtThePointerButOneAndSix) {
  pastTutorial(1, 1000, 10);
  untilOpen();
  openWheel();
  spinFor(9);
  bool sevenLit = false, sixLit = false, oneLit = false;
  for (int f = 0; f < 60 * 5; ++f) {
    frames(1);
    const std::string at_ = segmentAtPointer();
    const auto lit = [&](const char* n) {
      return comp<veld::Image>(std::string("objSpinWheel/Wheel/") + n)->sprite == "Sprites/Menu/select_frame";
    };
    if (at_ == "7" && lit("7")) sevenLit = true;
    if (lit("6")) sixLit = true;
    if (lit("1")) oneLit = true;
  }
  EXPECT_TRUE(sevenLit);
  EXPECT_FALSE(sixLit);
  EXPECT_FALSE(oneLit);
}

TEST_F(MenuWheel, TheDrawnSegmentPassingInTheFastPhaseDoesNotStopIt) {
  pastTutorial(1, 1000, 10);
  untilOpen();
  openWheel();
  spinFor(9);
  runFor(5.4);  // segment 10 passes the pointer first, in the fast phase
  EXPECT_TRUE(wheel()->isRound);
  EXPECT_FALSE(wheel()->isStop);
  EXPECT_EQ(menu()->KC, 10);
}

// Opening the panel brings the second stop trigger onto the pointer's, and
// a stop outside a spin used to pay the last (or, before any spin, a
// nonexistent) prize.
TEST_F(MenuWheel, AStopOutsideASpinDoesNothing) {
  pastTutorial(1, 1000, 10);
  untilOpen();
  openWheel();
  frames(5);
  RotationObject& w = *wheel();
  EXPECT_FALSE(w.isRound);
  EXPECT_FALSE(shown("pn_ShowGift"));
  EXPECT_FALSE(saved().hasKey("start_timeSpin"));
  w.StopSpin();
  EXPECT_FALSE(shown("pn_ShowGift"));
  EXPECT_FALSE(shown("objSpinWheel/Eff"));
  // After a paid spin a second stop pays nothing again.
  spinFor(6);  // +20000
  ASSERT_TRUE(runUntil([&] { return !w.isRound; }, 20));
  EXPECT_EQ(menu()->gold, 21000);
  w.StopSpin();
  comp<CheckEndRound>("objSpinWheel/Pointer/EndRound")
      ->onTriggerEnter(*at("objSpinWheel/Pointer/PointerHit")->getComponent<veld::Collider>());
  EXPECT_EQ(menu()->gold, 21000);
  EXPECT_EQ(saved().getInt("keygold"), 21000);
}

TEST_F(MenuWheel, EveryPrizeIsPaidAndSavedBeforeTheCooldownStamp) {
  struct Case {
    int slot;
    std::int32_t gold, gems;
    const char* ownedKey;
  };
  const std::vector<Case> cases = {
      {0, 1000, 10, "characterUnlock9"},
      {1, 101000, 10, nullptr},
      {3, 1000, 10, "equipUnlock8"},
      {4, 1000, 110, nullptr},
      {5, 1000, 10, "characterUnlock7"},
      {6, 21000, 10, nullptr},
      {7, 1000, 60, nullptr},
      {8, 4000, 10, nullptr},
      {9, 1000, 20, nullptr},
  };
  for (const Case& c : cases) {
    fresh();
    pastTutorial(1, 1000, 10);
    untilOpen();
    openWheel();
    // What the store held when the cooldown's stamp was saved.
    std::int32_t goldAtStamp = -1;
    bool ownedAtStamp = false;
    bool stamped = false;
    spinFor(c.slot);
    ASSERT_TRUE(runUntil(
        [&] {
          if (!stamped && saved().hasKey("start_timeSpin")) {
            stamped = true;
            goldAtStamp = saved().getInt("keygold");
            ownedAtStamp = c.ownedKey && saved().getString(c.ownedKey) == "True";
          }
          return !wheel()->isRound;
        },
        20))
        << c.slot;
    EXPECT_EQ(menu()->gold, c.gold) << c.slot;
    EXPECT_EQ(menu()->KC, c.gems) << c.slot;
    EXPECT_EQ(saved().getInt("keygold"), c.gold) << c.slot;
    EXPECT_EQ(saved().getInt("keyKC"), c.gems) << c.slot;
    if (c.ownedKey) {
      EXPECT_EQ(saved().getString(c.ownedKey), "True") << c.slot;
    }
    EXPECT_TRUE(saved().hasKey("start_timeSpin")) << c.slot;
    // The stamp came in the same frame as the prize: nothing in between saw
    // a stamp without the prize.
    if (stamped) {
      EXPECT_EQ(goldAtStamp, c.gold) << c.slot;
      if (c.ownedKey) {
        EXPECT_TRUE(ownedAtStamp) << c.slot;
      }
    }
    EXPECT_TRUE(shown("pn_ShowGift/Prize" + std::to_string(c.slot))) << c.slot;
  }
}

TEST_F(MenuWheel, TheFreeSpinAgainPrizeEndsARunningCooldown) {
  pastTutorial(1, 1000, 10);
  store.setString("start_timeSpin", stampAgo(100));
  untilOpen();
  openWheel();
  ASSERT_EQ(wheel()->timeRemaining, 14300);
  EXPECT_TRUE(shown("objSpinWheel/txt_NextSpin"));
  // An ad spin during the cooldown, drawing slot 2.
  veld::random().script(firstDraw(drawFor(2)));
  wheel()->StartSpinVideo();
  ASSERT_TRUE(runUntil([&] { return !wheel()->isRound; }, 20));
  EXPECT_FALSE(store.hasKey("start_timeSpin"));
  EXPECT_FALSE(saved().hasKey("start_timeSpin"));
  EXPECT_FALSE(store.hasKey("start_timeSpinVideo"));
  EXPECT_EQ(wheel()->timeRemaining, 0);
  EXPECT_TRUE(shown("objSpinWheel/txt_FreeSpin"));
  EXPECT_FALSE(shown("objSpinWheel/txt_NextSpin"));
  runFor(2.5);
  EXPECT_TRUE(shown("objSpinWheel/txt_FreeSpin"));
  // The free spin can be taken at once.
  spinFor(9);
  EXPECT_TRUE(wheel()->isRound);
}

TEST_F(MenuWheel, TheCooldownsEdges) {
  struct Case {
    int ago;
    bool counting;  // a countdown runs
    bool stampKept;
    std::int32_t remaining;
  };
  for (const Case& c : {Case{14399, true, true, 1}, Case{14400, false, true, 0}, Case{14401, false, false, 0},
                        Case{0, true, true, 14400}, Case{-5, false, false, 0}}) {
    fresh();
    pastTutorial(1, 1000, 10);
    store.setString("start_timeSpin", stampAgo(c.ago));
    store.setString("start_timeSpinVideo", "");  // an empty stamp counts as none
    untilOpen();
    // The labels as the scene left them before the check.
    openWheel();
    EXPECT_EQ(wheel()->timeRemaining, c.remaining) << c.ago;
    EXPECT_EQ(store.hasKey("start_timeSpin"), c.stampKept) << c.ago;
    if (c.ago == 14400) {
      EXPECT_TRUE(shown("objSpinWheel/txt_FreeSpin")) << "exactly 14400 s leaves the labels as they were";
      EXPECT_FALSE(shown("objSpinWheel/txt_NextSpin"));
    }
    if (c.ago == 14401 || c.ago == -5) {
      EXPECT_TRUE(shown("objSpinWheel/txt_FreeSpin")) << c.ago;
      EXPECT_FALSE(shown("objSpinWheel/btn_Video")) << c.ago;
      EXPECT_EQ(store.getInt("start_timeSpinVideo", -1), 0) << c.ago;
    }
    if (c.counting) {
      EXPECT_TRUE(shown("objSpinWheel/txt_NextSpin")) << c.ago;
      EXPECT_TRUE(shown("objSpinWheel/btn_Video")) << c.ago;
    }
  }
  // 14399 s ago: the countdown frees the spin at its first tick.
  fresh();
  pastTutorial(1, 1000, 10);
  store.setString("start_timeSpin", stampAgo(14399));
  untilOpen();
  openWheel();
  runFor(1.05);
  EXPECT_EQ(wheel()->timeRemaining, 0);
  EXPECT_FALSE(store.hasKey("start_timeSpin"));
  EXPECT_FALSE(shown("objSpinWheel/btn_Video"));
  EXPECT_EQ(store.getInt("start_timeSpinVideo", -1), 0);
  // A countdown label: 14399 left after the first second of a fresh cooldown.
  fresh();
  pastTutorial(1, 1000, 10);
  store.setString("start_timeSpin", stampAgo(0));
  untilOpen();
  openWheel();
  runFor(1.05);
  EXPECT_EQ(text("objSpinWheel/txt_Time"), "03:59:59");
}

TEST_F(MenuWheel, TheAdSpinPaysOneSpinAndItsStampTurnsToZeroOnTheNextOpening) {
  veld::adNetwork().settings.rewardedSeconds = 0.2f;
  pastTutorial(1, 1000, 10);
  store.setString("start_timeSpin", stampAgo(60));
  untilOpen();
  openWheel();
  ASSERT_TRUE(shown("objSpinWheel/btn_Video"));
  // Skipped: nothing.
  veld::adNetwork().scriptRewarded(veld::AdOutcome::Skip);
  ASSERT_TRUE(tap("Canvas/objSpinWheel/btn_Video"));
  ASSERT_TRUE(runUntil([] { return !veld::adNetwork().showing(); }, 3));
  frames(3);
  EXPECT_FALSE(wheel()->isRound);
  // Watched: one spin, and the ad-spin stamp written and saved.
  veld::random().script(firstDraw(drawFor(9)));
  ASSERT_TRUE(tap("Canvas/objSpinWheel/btn_Video"));
  ASSERT_TRUE(runUntil([] { return !veld::adNetwork().showing(); }, 3));
  frames(3);
  EXPECT_TRUE(wheel()->isRound);
  EXPECT_FALSE(at("objSpinWheel/SpinFlag")->activeSelf());
  EXPECT_NE(saved().getString("start_timeSpinVideo"), "");
  ASSERT_TRUE(runUntil([&] { return !wheel()->isRound; }, 20));
  EXPECT_EQ(menu()->KC, 20);
  EXPECT_TRUE(store.hasKey("start_timeSpin")) << "the cooldown goes on";
  // During a spin the ad button asks nothing, and the close button does nothing.
  runFor(2.5);
  setDate({1, 12, 5, 0, 1, 1, 2026});
  ASSERT_TRUE(tap("Canvas/objSpinWheel/btnCloseSpin"));
  EXPECT_FALSE(shown("objSpinWheel"));
  openWheel();
  EXPECT_EQ(store.getInt("start_timeSpinVideo", -1), 0) << "the next opening clears the stamp to the integer 0";
}

TEST_F(MenuWheel, PrizePanelScaleFollowsTheScreenShape) {
  pastTutorial(1, 1000, 10);
  untilOpen();
  MenuController& c = *controller();
  c.ShowGiftWheel(9);
  const bool wide = c.setASpectratio->indexScreen == 4;
  const veld::Vec3 s = at("pn_ShowGift")->localScale();
  EXPECT_FLOAT_EQ(s.x, wide ? 8.9f : 10);
  EXPECT_FLOAT_EQ(s.y, wide ? 3.2f : 3.5f);
  EXPECT_TRUE(shown("pn_ShowGift/Prize9"));
  EXPECT_FALSE(shown("pn_ShowGift/Extra"));
  // A slot outside the table shows and pays nothing.
  const std::int32_t gold = menu()->gold, gems = menu()->KC;
  c.ShowGiftWheel(-1);
  c.ShowGiftWheel(10);
  EXPECT_EQ(menu()->gold, gold);
  EXPECT_EQ(menu()->KC, gems);
}

}  // namespace
