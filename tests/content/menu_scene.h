#pragma once
// The real menu scene "Menu", built from the registry on the scene harness,
// with a store the case prepares before loading it. Shared by the menu's tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/content.h"
#include "engine/assets/assets.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/store/preference_store.h"
#include "engine/ui/text.h"
#include "game/menu/hud_loading_screen.h"
#include "game/menu/hud_main.h"
#include "game/menu/hud_menu.h"
#include "game/menu/menu_children.h"
#include "tests/common/scene_harness.h"

namespace menu_test {

// The curtain's whole run: close 1 s, hold 1.5 s, open 0.8 s.
inline constexpr double kCurtainSeconds = 3.3;

struct MenuScene : veld::test::SceneHarness {
  void SetUp() override {
    veld::assets().setRoot(std::string(VELDRUN_BINARY_DIR) + "/assets");
    content::registerAll(rt);
  }

  // A store past the tutorial with opponents 1..`unlocked` open.
  void pastTutorial(int unlocked = 1, std::int32_t gold = 10000, std::int32_t gems = 50) {
    store.setString("isTut", "false");
    store.setInt("keygold", gold);
    store.setInt("keyKC", gems);
    store.setInt("idHero", 0);
    for (int id = 1; id <= unlocked; ++id) store.setString("enemyUnlock" + std::to_string(id), "True");
  }

  // Leaves the running menu (which writes its wallet back) and empties the store.
  void fresh() {
    ASSERT_TRUE(rt.loadScene("Empty"));
    store.deleteAll();
  }
  void load() { ASSERT_TRUE(rt.loadScene("Menu")); }
  void start() {
    load();
    frames(1);
  }
  // Loads and runs until the curtain has opened on the first panel.
  void untilOpen() {
    start();
    ASSERT_TRUE(runUntil([&] { return !at("loading")->activeSelf(); }, 5)) << "the curtain never opened";
  }
  // From the main screen to the story board.
  void openStoryBoard() {
    ASSERT_TRUE(tap("Canvas/pn_Main/btnStart"));
    ASSERT_TRUE(runUntil([&] { return at("pn_StoryPlay") && at("pn_StoryPlay")->activeSelf(); }, 1));
    frames(1);
  }

  HUDMenu* menu() const { return comp<HUDMenu>("HUD"); }
  HUDMain* main() const { return comp<HUDMain>("pn_Main"); }
  HudLoadingScreen* curtain() const { return comp<HudLoadingScreen>("loading"); }
  veld::SceneObject* popup(std::size_t i) const {
    veld::SceneObject* p = at("pn_Popup");
    return p ? p->child(i) : nullptr;
  }
  bool shown(std::string_view path) const {
    const veld::SceneObject* o = at(path);
    return o && o->activeInHierarchy();
  }
  std::string text(std::string_view path) const {
    const auto* t = comp<veld::Text>(path);
    return t ? t->text() : "<no text>";
  }

  std::vector<std::string> linesAt(veld::log::Level level) const {
    std::vector<std::string> out;
    for (const auto& l : lines.lines())
      if (l.level == level) out.push_back(l.text);
    return out;
  }
  std::vector<std::string> errors() const { return linesAt(veld::log::Level::Error); }
  bool logged(std::string_view text) const {
    for (const auto& l : lines.lines())
      if (l.text == text) return true;
    return false;
  }
  static bool generated() { return std::filesystem::exists(std::string(VELDRUN_BINARY_DIR) + "/assets/Sprites"); }
};

}  // namespace menu_test
