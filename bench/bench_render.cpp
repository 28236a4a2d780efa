// The desktop renderer against bare SDL, under a display (Xvfb in CI; run
// through bench/bench_render.sh):
//   bench_render frames [N]      N rendered frames of 300 sprites and 100 UI
//                                elements, and N bare clear+present frames,
//                                interleaved in the same run
//   bench_render scene NAME [N]  the same with a scene of the game: the fight
//                                ("GamePlay") from a store past the tutorial,
//                                measured once the battle runs; the last line
//                                is "ratio R under U" for the script
//   bench_render bare-window [N] the bare SDL window program: N cleared frames, then exit
//   bench_render first-present   milliseconds from main() to the first presented
//                                frame: the bare window, then the program's own
//                                start (store, content, the Showcase scene, the
//                                window with sound) up to its first frame
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/platform/systems.h"
#include "engine/random/random.h"
#include "game/fight/game_view.h"
#include "engine/assets/assets.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/platform/sdl/baseline.h"
#include "engine/platform/sdl/window.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* kSprites[] = {
    "Sprites/Heroes/0/head", "Sprites/Heroes/1/torso", "Sprites/Heroes/2/arm",  "Sprites/Heroes/3/leg",
    "Sprites/Heroes/4/head", "Sprites/Heroes/5/torso", "Sprites/Heroes/6/arm",  "Sprites/Heroes/7/leg",
    "Sprites/Effects/spark", "Sprites/Effects/glow",   "Sprites/Effects/slash", "Sprites/Icons/gold",
    "Sprites/Icons/gem",     "Sprites/Icons/star",     "Sprites/UI/button",     "Sprites/UI/panel"};
const char* kIcons[] = {"Sprites/Icons/gold",      "Sprites/Icons/gem",      "Sprites/Icons/lock",
                        "Sprites/Icons/star",      "Sprites/Icons/flag_en",  "Sprites/Heroes/0/avatar",
                        "Sprites/Heroes/5/avatar", "Sprites/UI/button_round"};

veld::UIRect& place(veld::SceneObject& o, float x, float y, float w, float h) {
  auto& r = o.addComponent<veld::UIRect>();
  r.anchorMin = r.anchorMax = {0, 1};
  r.anchoredPosition = {x, -y};
  r.sizeDelta = {w, h};
  return r;
}

// 300 world sprites over the whole view and 100 UI elements: 40 images, 30
// labels, 20 filled bars and 10 captioned buttons.
void buildCrowd(veld::Runtime& rt) {
  rt.createObject("Camera").addComponent<veld::Camera>().setOrthographicSize(5);
  for (int i = 0; i < 300; ++i) {
    auto& o = rt.createObject("Sprite" + std::to_string(i));
    o.setPosition({-8.5f + static_cast<float>(i % 20) * 0.9f, -4.6f + static_cast<float>(i / 20) * 0.65f, 0});
    o.setLocalEulerAngles({0, 0, static_cast<float>((i * 37) % 360)});
    auto& s = o.addComponent<veld::SpriteRenderer>();
    s.setSprite(kSprites[i % 16]);
    s.setSize({1.0f, 0.7f});
    s.setSorting(i % 4, i);
  }
  auto& canvas = rt.createObject("Canvas");
  canvas.addComponent<veld::Canvas>();
  for (int i = 0; i < 40; ++i) {
    auto& o = canvas.createChild("Icon" + std::to_string(i));
    place(o, 40.f + static_cast<float>(i % 20) * 62.f, 40.f + static_cast<float>(i / 20) * 62.f, 56, 56);
    o.addComponent<veld::Image>().sprite = kIcons[i % 8];
  }
  for (int i = 0; i < 30; ++i) {
    auto& o = canvas.createChild("Label" + std::to_string(i));
    place(o, 110.f + static_cast<float>(i % 6) * 210.f, 200.f + static_cast<float>(i / 6) * 44.f, 200, 40);
    auto& t = o.addComponent<veld::Text>();
    t.setText("Label " + std::to_string(i) + ": 12345");
    t.fontSize = 22;
  }
  for (int i = 0; i < 20; ++i) {
    auto& o = canvas.createChild("Bar" + std::to_string(i));
    place(o, 170.f + static_cast<float>(i % 4) * 320.f, 440.f + static_cast<float>(i / 4) * 30.f, 300, 22);
    auto& img = o.addComponent<veld::Image>();
    img.sprite = i % 2 ? "Sprites/UI/bar_health" : "Sprites/UI/bar_mana";
    img.fillMethod = veld::FillMethod::Horizontal;
    img.setFillAmount(0.1f + 0.04f * static_cast<float>(i));
  }
  for (int i = 0; i < 10; ++i) {
    auto& o = canvas.createChild("Button" + std::to_string(i));
    place(o, 70.f + static_cast<float>(i) * 125.f, 650, 118, 56);
    o.addComponent<veld::Image>().sprite = "Sprites/UI/button";
    o.addComponent<veld::Button>();
    auto& cap = o.createChild("Caption");
    auto& r = cap.addComponent<veld::UIRect>();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    auto& t = cap.addComponent<veld::Text>();
    t.setText("GO " + std::to_string(i));
    t.fontSize = 26;
    t.color = {0.1f, 0.1f, 0.1f, 1};
  }
}

struct Stats {
  double mean = 0, p50 = 0, p99 = 0, max = 0, under = 0;
};

Stats stats(std::vector<double> ms) {
  Stats s;
  if (ms.empty()) return s;
  std::sort(ms.begin(), ms.end());
  for (double v : ms) s.mean += v;
  s.mean /= static_cast<double>(ms.size());
  s.p50 = ms[ms.size() / 2];
  s.p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  s.max = ms.back();
  s.under = 100.0 * static_cast<double>(std::count_if(ms.begin(), ms.end(), [](double v) { return v < 1000.0 / 60; })) /
            static_cast<double>(ms.size());
  return s;
}

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// Frames shown as the program's uncapped loop shows them: a frame is
// presented after the next one's update, which ran while it was shaded.
struct Presenter {
  veld::Window& window;
  bool pending = false;
  void show(const veld::DrawList& list) {
    if (pending) window.present();
    window.render(list);
    pending = true;
  }
  void finish() {
    if (pending) window.present();
    pending = false;
  }
};

// Blocks of 60 bare clear+present frames and 60 full frames, in turn, until
// `n` of each: both kinds see the same machine state. A block's last full
// frame counts its own present.
template <class Frame>
void interleave(int n, Presenter& presenter, Frame&& fullFrame, std::vector<double>& bare, std::vector<double>& full) {
  for (int done = 0; done < n; done += 60) {
    for (int i = 0; i < 60; ++i) {
      const auto t = Clock::now();
      presenter.window.presentEmpty();
      bare.push_back(msSince(t));
    }
    for (int i = 0; i < 60; ++i) {
      const auto t = Clock::now();
      fullFrame();
      if (i == 59) presenter.finish();
      full.push_back(msSince(t));
    }
  }
}

int frames(int n) {
  veld::log::setStderr(false);
  veld::Runtime rt;
  rt.registerScene("Crowd", [](veld::Runtime& r, veld::Scene&) { buildCrowd(r); });
  rt.loadScene("Crowd");
  std::string error;
  veld::WindowSettings ws;
  ws.audio = false;
  ws.vsync = false;
  if (const char* r = std::getenv("VELDRUN_BENCH_RENDERER"); r && *r) ws.renderer = r;
  auto window = veld::Window::open(ws, error);
  if (!window) {
    std::fprintf(stderr, "bench_render: %s\n", error.c_str());
    return 1;
  }
  veld::Input& in = veld::input();
  veld::DrawList list;
  std::size_t items = 0;
  Presenter presenter{*window};
  const auto fullFrame = [&] {
    in.beginFrame();
    window->pollEvents(in, rt);
    rt.frame(1.0f / 60);
    list.clear();
    veld::collectDrawList(list);
    items = list.items().size();
    presenter.show(list);
  };
  // Warm up: textures and glyphs are loaded by the first frames.
  for (int i = 0; i < 30; ++i) fullFrame(), presenter.finish(), window->presentEmpty();
  std::vector<double> bare, full;
  interleave(n, presenter, fullFrame, bare, full);
  const Stats b = stats(bare), f = stats(full);
  std::printf("rendered frame (300 sprites + 100 UI elements, %zu draw items, 1280x720), %zu frames:\n", items,
              full.size());
  std::printf("  mean %.3f ms  p50 %.3f  p99 %.3f  max %.3f  under 16.7 ms: %.1f%%\n", f.mean, f.p50, f.p99, f.max,
              f.under);
  std::printf("bare SDL clear+present frame, %zu frames:\n", bare.size());
  std::printf("  mean %.3f ms  p50 %.3f  p99 %.3f  max %.3f\n", b.mean, b.p50, b.p99, b.max);
  std::printf("ratio of means: %.2fx   ratio of p99: %.2fx\n", f.mean / b.mean, f.p99 / b.p99);
  return 0;
}

// The render driver the run asks for ($VELDRUN_BENCH_RENDERER; empty: the program's choice).
veld::WindowSettings benchWindow() {
  veld::WindowSettings ws;
  ws.audio = false;
  ws.vsync = false;
  if (const char* r = std::getenv("VELDRUN_BENCH_RENDERER"); r && *r) ws.renderer = r;
  return ws;
}

// A fight-mode fight after the tutorial (as tools/examples/fight-mode.json
// sets it up): its banner releases the battle after about 4.6 s.
void prepareFightStore(veld::PreferenceStore& store) {
  store.setString("", "fightPlay");
  store.setInt("idBossFP", 2);
  store.setInt("idHero", 3);
  store.setString("isTut", "false");
}

int sceneFrames(const std::string& scene, int n) {
  veld::log::setStderr(false);
  char dir[] = "/tmp/veldrun_bench_XXXXXX";
  if (!mkdtemp(dir)) return 1;
  int rc = 0;
  {
    veld::PreferenceStore store(std::string(dir) + "/prefs.json");
    prepareFightStore(store);
    veld::installPrefs(&store);
    veld::random().seed(1);
    veld::Runtime rt;
    veld::installRuntimeSystems(rt);
    content::registerAll(rt);
    if (!rt.hasScene(scene)) {
      std::fprintf(stderr, "bench_render: no scene '%s'\n", scene.c_str());
      veld::installPrefs(nullptr);
      std::filesystem::remove_all(dir);
      return 2;
    }
    rt.loadScene(scene);
    std::string error;
    auto window = veld::Window::open(benchWindow(), error);
    if (!window) {
      std::fprintf(stderr, "bench_render: %s\n", error.c_str());
      rc = 1;
    } else {
      veld::Input& in = veld::input();
      veld::DrawList list;
      std::size_t items = 0;
      Veldrun::View::Game::GameView* view = nullptr;
      Presenter presenter{*window};
      const auto fullFrame = [&] {
        in.beginFrame();
        window->pollEvents(in, rt);
        // Keep the round from timing out during a long run.
        if (view) view->roundTime = 90;
        rt.frame(1.0f / 60);
        list.clear();
        list.camera = veld::CameraView{};
        veld::collectDrawList(list);
        items = list.items().size();
        presenter.show(list);
      };
      // The fight: up to the battle (at most 10 s), then a second more.
      const auto battle = [&] {
        auto* gm = rt.find("GameManager");
        view = gm ? gm->getComponent<Veldrun::View::Game::GameView>() : nullptr;
        return view && view->battleStarted;
      };
      int warm = 0;
      if (scene == "GamePlay") {
        while (warm < 600 && !battle()) fullFrame(), ++warm;
        presenter.finish();
        if (!battle()) {
          std::fprintf(stderr, "bench_render: the battle did not start\n");
          rc = 1;
        }
      }
      for (int i = 0; i < 60; ++i) fullFrame(), presenter.finish(), window->presentEmpty();
      std::vector<double> bare, full;
      if (rc == 0) interleave(n, presenter, fullFrame, bare, full);
      if (rc == 0) {
        const Stats b = stats(bare), f = stats(full);
        std::printf("%s on %s (%zu draw items, 1280x720, battle %s), %zu frames:\n", scene.c_str(),
                    window->rendererName().c_str(), items, view && view->battleStarted ? "running" : "not started",
                    full.size());
        std::printf("  mean %.3f ms  p50 %.3f  p99 %.3f  max %.3f  under 16.7 ms: %.1f%%\n", f.mean, f.p50, f.p99,
                    f.max, f.under);
        std::printf("bare SDL clear+present frame, %zu frames:\n", bare.size());
        std::printf("  mean %.3f ms  p50 %.3f  p99 %.3f  max %.3f\n", b.mean, b.p50, b.p99, b.max);
        std::printf("ratio %.3f under %.2f\n", f.mean / b.mean, f.under);
      }
    }
    veld::installPrefs(nullptr);
  }
  std::filesystem::remove_all(dir);
  return rc;
}

// The program's start, as app/main.cpp does it, up to its first presented frame.
double gameFirstPresent(Clock::time_point start) {
  veld::log::setStderr(false);
  char dir[] = "/tmp/veldrun_bench_XXXXXX";
  if (!mkdtemp(dir)) return -1;
  double ms = -1;
  {
    veld::PreferenceStore store(std::string(dir) + "/prefs.json");
    store.load();
    veld::installPrefs(&store);
    veld::Runtime rt;
    content::registerAll(rt);
    rt.loadScene("Showcase");
    std::string error;
    if (auto window = veld::Window::open({}, error)) {
      veld::Input& in = veld::input();
      veld::DrawList list;
      in.beginFrame();
      window->pollEvents(in, rt);
      rt.frame(1.0f / 60);
      veld::collectDrawList(list);
      window->render(list);
      window->present();
      ms = msSince(start);
    }
    veld::installPrefs(nullptr);
  }
  std::filesystem::remove_all(dir);
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point start = Clock::now();
  const std::string mode = argc > 1 ? argv[1] : "frames";
  const int n = argc > 2 ? std::max(1, std::atoi(argv[2])) : 0;
  if (mode == "frames") {
    if (const char* env = std::getenv("VELDRUN_ASSETS"); env && *env) veld::assets().setRoot(env);
    return frames(n ? n : 600);
  }
  if (mode == "scene") {
    if (const char* env = std::getenv("VELDRUN_ASSETS"); env && *env) veld::assets().setRoot(env);
    const std::string scene = argc > 2 ? argv[2] : "GamePlay";
    const int count = argc > 3 ? std::max(60, std::atoi(argv[3])) : 600;
    return sceneFrames(scene, count);
  }
  if (mode == "bare-window") {
    std::string error;
    if (!veld::runBareWindow(n ? n : 1, error)) {
      std::fprintf(stderr, "bench_render: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (mode == "first-present") {
    if (const char* env = std::getenv("VELDRUN_ASSETS"); env && *env) veld::assets().setRoot(env);
    const std::string which = argc > 2 ? argv[2] : "game";
    double ms = -1;
    std::string error;
    if (which == "bare")
      veld::runBareWindow(1, error, [&] { ms = msSince(start); });
    else
      ms = gameFirstPresent(start);
    if (ms < 0) return 1;
    std::printf("%.1f\n", ms);
    return 0;
  }
  std::fprintf(stderr,
               "Usage: bench_render [frames [N] | scene NAME [N] | bare-window [N] | first-present bare|game]\n");
  return 2;
}
