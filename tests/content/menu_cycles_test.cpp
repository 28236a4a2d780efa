// A thousand trips menu → fight → menu in one process: every scene's ad
// wrapper takes its network handlers with it, and neither the handlers nor
// the live objects nor the memory grow with the trips.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/services/ad_network.h"
#include "game/platform/qv_ad.h"
#include "game/platform/qv_interface.h"
#include "tests/content/menu_scene.h"

namespace {

using menu_test::MenuScene;

// Resident memory of this process in bytes (0 where it cannot be read, and
// under AddressSanitizer, whose quarantine holds freed memory for a while;
// its leak check covers that build).
std::size_t residentBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return 0;
#endif
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * 4096;
}

struct MenuCycles : MenuScene {
  std::size_t liveObjects() {
    std::size_t n = 0;
    rt.forEachObject(true, [&](veld::SceneObject&) {
      ++n;
      return true;
    });
    return n;
  }
  void trip() {
    ASSERT_TRUE(rt.loadScene("GamePlay"));
    frames(2);
    ASSERT_TRUE(rt.loadScene("Menu"));
    frames(2);
  }
};

// The real scenes: each trip builds and ends the menu and the fight with
// their own ad wrappers (a debug build takes some 90 ms a trip, so the
// thousand trips run on the wrappers' scenes below).
TEST_F(MenuCycles, TripsBetweenTheRealScenesKeepTheHandlerCountAndTheObjects) {
  pastTutorial();
  store.setString("", "storyPlay");
  store.setInt("idEnemy", 2);
  start();
  frames(1);
  veld::AdNetwork& net = veld::adNetwork();
  const std::size_t handlers = net.handlerCount();
  ASSERT_GT(handlers, 0u) << "the menu's ad wrapper has its handlers";
  trip();
  const std::size_t objects = liveObjects();
  for (int i = 0; i < 20; ++i) {
    trip();
    if (HasFatalFailure()) return;
    ASSERT_EQ(net.handlerCount(), handlers) << "after trip " << i;
  }
  EXPECT_EQ(liveObjects(), objects);
  EXPECT_EQ(errors(), std::vector<std::string>{});
}

// A thousand trips between two scenes that carry what every scene of the
// game carries for the platform (the facade and the ad wrapper on
// "Platform"): handler count and memory stay where they were.
TEST(MenuCyclesPlatform, AThousandTripsLeaveTheHandlerCountAndTheMemoryFlat) {
  veld::log::Capture lines;
  veld::log::setStderr(false);
  veld::Runtime rt;
  for (const char* name : {"TripMenu", "TripFight"})
    rt.registerScene(name, [](veld::Runtime& r, veld::Scene&) {
      r.createObject("HUD");
      veld::SceneObject& o = r.createObject("Platform");
      o.addComponent<QV_Interface>();
      o.addComponent<QV_Ad>();
    });
  auto trip = [&] {
    for (const char* name : {"TripFight", "TripMenu"}) {
      rt.loadScene(name);
      rt.frame(1.0f / 60.0f);
      rt.frame(1.0f / 60.0f);
    }
  };
  rt.loadScene("TripMenu");
  rt.frame(1.0f / 60.0f);
  veld::AdNetwork& net = veld::adNetwork();
  const std::size_t handlers = net.handlerCount();
  ASSERT_GT(handlers, 0u);
  for (int i = 0; i < 50; ++i) trip();
  const std::size_t memory = residentBytes();
  for (int i = 0; i < 950; ++i) {
    trip();
    ASSERT_EQ(net.handlerCount(), handlers) << "after trip " << 50 + i;
  }
  // Fifteen handlers kept per scene would be 30000 closures by now.
  if (memory > 0) {
    EXPECT_LT(residentBytes(), memory + 4u * 1024 * 1024) << "resident memory grew from " << memory;
  }
  veld::log::setStderr(true);
}

}  // namespace
