// The menu economy's tables and formulas, without a scene: hero, sale,
// transformation and emblem prices, the stat groups and the level rule, the
// wheel's prize table, spin model and weights, and the countdown labels.
#include <gtest/gtest.h>

#include <vector>

#include "engine/random/random.h"
#include "game/core/util/random_by_weight.h"
#include "game/menu/controll_global.h"
#include "game/menu/form_watch_ads.h"
#include "game/menu/hud_main.h"
#include "game/menu/menu_controller.h"
#include "game/menu/prize_wheel.h"
#include "game/menu/shop_manager.h"

namespace {

TEST(ShopPrices, HeroFullAndSalePricesAndTheirCurrency) {
  struct Row {
    int hero;
    std::int32_t full, sale;
    bool gold;
  };
  // A sale price is 70 % of the full one, so 100000 becomes 70000. The currency follows from the
  // amount alone: PaidInGold is given the full price, not the hero id.
  const std::vector<Row> rows = {
      {1, 100000, 70000, true}, {2, 180000, 126000, true}, {3, 300000, 210000, true},
      {4, 200, 140, false},     {5, 200, 140, false},      {6, 300, 210, false},
      {7, 500, 350, false},     {8, 1000, 700, false},     {9, 5000, 3500, false},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ShopManager::HeroPrice(r.hero), r.full) << r.hero;
    EXPECT_EQ(ShopManager::SalePrice(r.full), r.sale) << r.hero;
    EXPECT_EQ(ShopManager::PaidInGold(r.full), r.gold) << r.hero;
    // The offer panel shows 30 % off; both scenes charge what it shows.
    EXPECT_EQ(ControllGlobal::ShownPrice(r.full, 30), r.sale) << r.hero;
  }
  // Hero ids run from 1 to 9. Others give -1, which a caller has to tell apart from a price before
  // charging.
  for (int none : {0, 10, -1}) EXPECT_EQ(ShopManager::HeroPrice(none), -1) << none;
  // The limit is strict: 5000 is still paid in gems and 5001 in gold. A hero priced in gems above
  // 5000 would therefore be taken for a gold one.
  EXPECT_FALSE(ShopManager::PaidInGold(5000)) << "5000 is the dearest gem price";
  EXPECT_TRUE(ShopManager::PaidInGold(5001));
}

TEST(ShopPrices, TransformationAndEmblemPriceTables) {
  // Transformation ids start at 0 and index the table directly. Id 0 has the real price 0, which
  // is not the same as the -1 for an unknown id.
  const std::vector<std::int32_t> transforms = {0, 400, 450, 500, 550, 600, 650, 700, 750, 800};
  for (int id = 0; id < 10; ++id) EXPECT_EQ(ShopManager::TransformPrice(id), transforms[static_cast<std::size_t>(id)]);
  EXPECT_EQ(ShopManager::TransformPrice(10), -1);
  EXPECT_EQ(ShopManager::TransformPrice(-1), -1);
  // Emblem ids start at 1, so id 1 reads entry 0 and costs nothing, and id 8 reads the last entry.
  // Id 0 is unknown here, though it is valid for a transformation.
  const std::vector<std::int32_t> emblems = {0, 20000, 30000, 45000, 65000, 90000, 120000, 155000};
  for (int id = 1; id <= 8; ++id) EXPECT_EQ(ShopManager::EmblemPrice(id), emblems[static_cast<std::size_t>(id - 1)]);
  EXPECT_EQ(ShopManager::EmblemPrice(0), -1);
  EXPECT_EQ(ShopManager::EmblemPrice(9), -1);
}

TEST(StatUpgrade, LevelIsTheSumAbovePointDefaultInTensAtLeastOne) {
  struct Row {
    std::int64_t sum;
    std::int32_t pointDefault, level;
  };
  // The level is (sum - pointDefault) / 10 without the remainder, raised to 1 if lower. 119 gives
  // 19 / 10 = 1, 120 gives 2 and 1100 gives 100; 100 and 50 would give 0 and -5, so both end at 1.
  const std::vector<Row> rows = {
      {109, 100, 1}, {110, 100, 1}, {119, 100, 1},    {120, 100, 2},
      {125, 100, 2}, {100, 100, 1}, {1100, 100, 100}, {50, 100, 1} /* a damaged record below its start */,
  };
  for (const Row& r : rows) EXPECT_EQ(ShopManager::LevelOf(r.sum, r.pointDefault), r.level) << r.sum;
}

TEST(StatUpgrade, EachGroupRaisesItsStats) {
  using V = std::vector<bool>;
  //                     health mana armor resist melee spell
  EXPECT_EQ(ShopManager::StatsRaised(1), (V{true, false, false, false, true, true}));
  // Groups overlap: armor is raised by group 2 and by group 3, and melee by groups 1 and 5.
  EXPECT_EQ(ShopManager::StatsRaised(2), (V{false, true, true, true, false, false}));
  EXPECT_EQ(ShopManager::StatsRaised(3), (V{false, false, true, false, false, false}));
  EXPECT_EQ(ShopManager::StatsRaised(4), (V{false, false, false, true, false, false}));
  EXPECT_EQ(ShopManager::StatsRaised(5), (V{false, false, false, false, true, false}));
  EXPECT_EQ(ShopManager::StatsRaised(6), (V{false, false, false, false, false, true}));
  // An unknown group still yields six flags, all false, so indexing the result by stat stays
  // valid.
  for (int none : {0, 7, -3}) EXPECT_EQ(ShopManager::StatsRaised(none), V(6, false)) << none;
}

TEST(WheelPrizes, TheTableBySlot) {
  using K = MenuController::Prize::Kind;
  // The value is read according to the kind: an amount for gold and gems, the number of the hero
  // or emblem for those, and 0 for the free spin.
  const std::vector<MenuController::Prize> expected = {
      {K::Hero, 9}, {K::Gold, 100000}, {K::FreeSpin, 0}, {K::Emblem, 8},  {K::Gems, 100},
      {K::Hero, 7}, {K::Gold, 20000},  {K::Gems, 50},    {K::Gold, 3000}, {K::Gems, 10},
  };
  for (int slot = 0; slot < 10; ++slot) {
    const MenuController::Prize& p = MenuController::PrizeOf(slot);
    EXPECT_EQ(p.kind, expected[static_cast<std::size_t>(slot)].kind) << slot;
    EXPECT_EQ(p.value, expected[static_cast<std::size_t>(slot)].value) << slot;
  }
  // The constant has to name the FreeSpin row of the table above, so moving that row means
  // changing both.
  EXPECT_EQ(MenuController::kSlotFreeSpin, 2);
}

// The draw walks the cumulative weights 0.3, 2.3, 12.3, 13.2, 18.2, 18.8,
// 31.8, 44.2, 74.6, 100.3 (of 100.3): a draw just below a cut point is the
// slot before it, one on or above it the next.
TEST(WheelPrizes, TheWeightsBoundaries) {
  const std::vector<float> cuts = {0.3f, 2.3f, 12.3f, 13.2f, 18.2f, 18.8f, 31.8f, 44.2f, 74.6f};
  // The generator is shared by the whole program and script() replaces its draws. The copy is put
  // back at the end, or later tests would keep drawing the scripted value.
  veld::Random saved = veld::random();
  RandomByWeight weights;
  for (std::size_t j = 0; j < cuts.size(); ++j) {
    for (const auto& [offset, slot] :
         {std::pair{-0.01f, static_cast<int>(j)}, std::pair{0.01f, static_cast<int>(j) + 1}}) {
      // The draw is a fraction of the total, hence the division by 100.3. Around the cut at 2.3,
      // 2.29 becomes about 0.02283 and lands in slot 1, and 2.31 becomes about 0.02303 and lands
      // in slot 2. The offset keeps clear of float rounding at the cut itself.
      const float value = (cuts[j] + offset) / 100.3f;
      veld::random().script([value] { return value; });
      EXPECT_EQ(weights.RandomWheel(), slot) << "cut " << cuts[j] << " offset " << offset;
    }
  }
  veld::random() = saved;
}

TEST(WheelSpin, TheTimelineOfTheTwoPhases) {
  // 60 frames a second from `time` 60: fast down to 15 by 8 a second
  // (about 5.6 s), then slow by 1 a second; the turn per frame is
  // time x 5 x dt degrees.
  float t = RotationObject::kStartTime;
  double turned = 0;
  int frames = 0;
  bool slowSeen = false;
  int firstSlowFrame = -1;
  // The limit of 3600 frames ends the loop even if the time stopped falling; a normal spin needs
  // about 5.6 + 15 s, some 1240 frames.
  while (t > 0 && frames < 60 * 60) {
    const RotationObject::Step s = RotationObject::Advance(t, 5, 1.0f / 60);
    if (s.slow && !slowSeen) {
      slowSeen = true;
      firstSlowFrame = frames;
      // The count restarts here, so the final sum covers the slow phase only, this first slow step
      // included.
      turned = 0;
    }
    if (!slowSeen) {
      EXPECT_NEAR(s.degrees, s.time * 5 / 60, 1e-4);
    }
    turned += s.degrees;
    t = s.time;
    ++frames;
  }
  EXPECT_NEAR(firstSlowFrame / 60.0, 45.0 / 8, 0.05) << "the fast phase lasts about 5.6 s";
  // The slow phase falls from about 15 to 0 in 15 s at an average of 7.5, which makes 7.5 x 5 x 15
  // = 562.5 degrees. The tolerance covers the frame steps.
  EXPECT_NEAR(turned, 562.5, 8) << "the slow phase turns more than one full turn";
  EXPECT_GT(turned, 360);
  // The time is lowered before the turn is worked out: 60 - 8 x 0.5 = 56, then 56 x 5 x 0.5 = 140
  // degrees.
  const RotationObject::Step fast = RotationObject::Advance(60, 5, 0.5f);
  EXPECT_FLOAT_EQ(fast.time, 56);
  EXPECT_FALSE(fast.slow);
  EXPECT_FLOAT_EQ(fast.degrees, 56 * 5 * 0.5f);
  const RotationObject::Step slow = RotationObject::Advance(14.9f, 5, 0.5f);
  EXPECT_TRUE(slow.slow);
  EXPECT_FLOAT_EQ(slow.time, 14.4f);
  // The phase is chosen by the time passed in, not by the result, which is already below 15 after
  // this step.
  EXPECT_TRUE(RotationObject::Advance(15, 5, 0.1f).slow == false) << "15 is still the fast phase";
}

TEST(CountdownLabels, WheelGiftBoxAndWatchAdFormats) {
  struct Row {
    std::int32_t seconds;
    const char* text;
  };
  // Hours are not wrapped at 24 or held to two digits: 399999 = 111 x 3600 + 6 x 60 + 39.
  for (const Row& r : {Row{14399, "03:59:59"}, Row{3725, "01:02:05"}, Row{35999, "09:59:59"}, Row{399999, "111:06:39"},
                       Row{0, "00:00:00"}, Row{59, "00:00:59"}})
    EXPECT_EQ(RotationObject::TimeText(r.seconds), r.text) << r.seconds;
  EXPECT_EQ(HUDMain::CountdownText(399999), "111:06:39") << "the gift box's hours take what they need";
  // The watch-ad countdown to midnight: hours modulo 24, zero once past.
  EXPECT_EQ(FormWatchAds::TimeText(43200), "12:00:00");
  // The fraction is dropped, not rounded: 3725.9 shows 5 seconds, not 6.
  EXPECT_EQ(FormWatchAds::TimeText(3725.9f), "01:02:05");
  EXPECT_EQ(FormWatchAds::TimeText(-30), "00:00:00");
}

TEST(WatchAds, TheProgressBarSteps) {
  struct Row {
    std::int32_t all;
    float fill;
  };
  // The bar climbs ever more slowly: 0.025 for each ad up to 21, about 0.00833 up to 51, then
  // about 0.0005. For 50 that is 0.525 + 29 x 0.00833 = 0.7666, and for 100 it is 0.7749 + 49 x
  // 0.0005 = 0.7994.
  for (const Row& r :
       {Row{0, 0}, Row{1, 0.025f}, Row{10, 0.25f}, Row{20, 0.5f}, Row{21, 0.525f}, Row{22, 0.525f + 0.00833f},
        Row{50, 0.7666f}, Row{51, 0.7749f}, Row{52, 0.7754f}, Row{100, 0.7994f}})
    EXPECT_NEAR(FormWatchAds::ProgressFill(r.all), r.fill, 5e-4) << r.all;
}

}  // namespace
