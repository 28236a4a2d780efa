#pragma once
// The real fight scene "GamePlay", built from the registry on the scene
// harness, with a store the case prepares before loading it. Shared by the
// fight's tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/content.h"
#include "engine/assets/assets.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/services/ad_network.h"
#include "engine/store/preference_store.h"
#include "game/fight/banner_controller.h"
#include "game/fight/enemy_view.h"
#include "game/fight/game_view.h"
#include "game/fight/hud_controller.h"
#include "game/fight/player_view.h"
#include "tests/common/scene_harness.h"

namespace fight_test {

inline constexpr float kFrame = veld::test::SceneHarness::kStep;

struct FightScene : veld::test::SceneHarness {
  void SetUp() override {
    veld::assets().setRoot(std::string(VELDRUN_BINARY_DIR) + "/assets");
    content::registerAll(rt);
  }

  std::int32_t savedInt(const std::string& key, std::int32_t fallback = 0) const {
    return saved().getInt(key, fallback);
  }
  std::string savedString(const std::string& key) const { return saved().getString(key); }
  bool savedHas(const std::string& key) const { return saved().hasKey(key); }

  // A story fight of hero `hero` against opponent `enemy`, tutorial done.
  void storyFight(std::int32_t hero, std::int32_t enemy) {
    store.setString("isTut", "false");
    store.setString("", "storyPlay");
    store.setInt("idHero", hero);
    store.setInt("idEnemy", enemy);
  }

  void load() { ASSERT_TRUE(rt.loadScene("GamePlay")); }
  // Loads and runs the first frame (creation and first-frame steps done).
  void start() {
    load();
    frames(1);
  }
  // Seconds of frame time; at time scale s a second of game time takes 1/s of them.
  void seconds(float s) { runFor(s); }
  // Runs until the fight banner has released the battle (fade-in 2 s, banner 2.6 s).
  void untilBattle() {
    ASSERT_TRUE(runUntil([&] { return gv() && gv()->battleStarted; }, 10)) << "the battle never started";
  }

  Veldrun::View::Game::GameView* gv() const { return comp<Veldrun::View::Game::GameView>("GameManager"); }
  HUDController* hud() const { return comp<HUDController>("HUD"); }
  // The hero and opponent the set-up showed (empty before it ran).
  Veldrun::View::Game::PlayerView* hero() const {
    auto* v = gv();
    return v ? v->player.get() : nullptr;
  }
  EnemyView* enemy() const {
    auto* v = gv();
    return v ? v->enemyView.get() : nullptr;
  }
  // A child of the shared pop-up container.
  veld::SceneObject* popup(std::size_t index) const {
    auto* v = gv();
    veld::SceneObject* c = v ? v->pn_POPUP.get() : nullptr;
    return c ? c->child(index) : nullptr;
  }
  float timeScale() const { return rt.clock().timeScale(); }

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
  // The sprites and sounds are generated at build time by the assets target.
  static bool generated() { return std::filesystem::exists(std::string(VELDRUN_BINARY_DIR) + "/assets/Sprites"); }
};

}  // namespace fight_test
