#pragma once
// The real fight scene "GamePlay", built from the registry headless, with a
// store the case prepares before loading it. Shared by the fight's tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "content/content.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_path.h"
#include "engine/log/log.h"
#include "engine/platform/systems.h"
#include "engine/random/random.h"
#include "engine/services/ad_network.h"
#include "engine/store/preference_store.h"
#include "game/fight/banner_controller.h"
#include "game/fight/enemy_view.h"
#include "game/fight/game_view.h"
#include "game/fight/hud_controller.h"
#include "game/fight/player_view.h"

namespace fight_test {

inline constexpr float kFrame = 1.0f / 60;

// A folder of its own per fixture, so saves can be read back.
inline std::filesystem::path freshStoreDir() {
  static int serial = 0;
  auto dir = std::filesystem::temp_directory_path() /
             ("veldrun_fight_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

struct FightScene : ::testing::Test {
  std::filesystem::path storeDir = freshStoreDir();
  veld::PreferenceStore store{storeDir / "prefs.json"};
  veld::log::Capture lines;
  veld::Runtime rt;

  void SetUp() override {
    veld::installPrefs(&store);
    veld::log::setStderr(false);
    veld::setAudioBackend(std::make_unique<veld::RecordingAudioBackend>());
    veld::assets().setRoot(std::string(VELDRUN_BINARY_DIR) + "/assets");
    veld::random().seed(1234);
    veld::installRuntimeSystems(rt);
    content::registerAll(rt);
  }
  void TearDown() override {
    veld::log::setStderr(true);
    veld::installPrefs(nullptr);
    veld::setAudioBackend(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(storeDir, ignored);
  }

  // What a fresh read of the saved store file holds (nothing before a save).
  std::unique_ptr<veld::PreferenceStore> saved() const {
    auto s = std::make_unique<veld::PreferenceStore>(store.file());
    s->load();
    return s;
  }
  std::int32_t savedInt(const std::string& key, std::int32_t fallback = 0) const {
    return saved()->getInt(key, fallback);
  }
  std::string savedString(const std::string& key) const { return saved()->getString(key); }
  bool savedHas(const std::string& key) const { return saved()->hasKey(key); }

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
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.frame(kFrame);
  }
  // Frames of game time: at time scale s a second of game time takes 1/s seconds.
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
  // Runs until the fight banner has released the battle (fade-in 2 s, banner 2.6 s).
  void untilBattle() {
    for (int i = 0; i < 600 && !(gv() && gv()->battleStarted); ++i) rt.frame(kFrame);
    ASSERT_TRUE(gv() && gv()->battleStarted) << "the battle never started";
  }

  // "Name/Child/#3": any object of the scene by name (shown or hidden), then
  // children by name or by index.
  veld::SceneObject* at(std::string_view path) const { return veld::findPath(rt, path); }
  template <class T>
  T* comp(std::string_view path) const {
    veld::SceneObject* o = at(path);
    return o ? o->getComponent<T>() : nullptr;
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
