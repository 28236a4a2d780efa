/*
 * Registers the "Selectors" scene and assembles it when it is opened. The build sets up systems,
 * camera and backdrop, then lets each screen builder add its hidden objects under a shared canvas
 * and return what its tab shows. The collected list drives the top bar: its order gives the tab
 * order and the index each tab's click passes to the demo component. That component takes over the
 * list at the end and does the switching.
 */
#include "content/selectors/selectors_scene.h"

#include <string>
#include <vector>

#include "content/selectors/demo_parts.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/systems.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace content {

namespace {

using namespace selectors;

void build(veld::Runtime& rt) {
  veld::installRuntimeSystems(rt);
  // The clip table outlives this function and another scene may have added the same name, so it is
  // checked first.
  if (!veld::audioClips().has("click")) veld::audioClips().add({"click", 0.035f, "Sounds/click.wav"});

  root(rt, "Main Camera").at({0, 0, -10}).with<veld::Camera>([](veld::Camera& c) {
    // Half the view's height: the view is 10 units high and 720 pixels make 72 to a unit. worldAt
    // counts on this value, so changing it alone would shift the world sprites against the
    // captions.
    c.setOrthographicSize(5);
    c.setBackground({0.06f, 0.07f, 0.1f, 1});
  });
  root(rt, "Backdrop").with<veld::SpriteRenderer>([](veld::SpriteRenderer& s) {
    s.setSprite("Sprites/BGMenu/bg_2");
    s.setSize({17.78f, 10});
    s.setColor({0.45f, 0.45f, 0.55f, 1});
    s.setSorting(-10, 0);
  });

  Node canvas = root(rt, "Canvas").with<veld::Canvas>();
  Node screens = canvas.child("Screens");
  auto& full = screens.component<veld::UIRect>();
  full.anchorMin = {0, 0};
  full.anchorMax = {1, 1};
  full.sizeDelta = {0, 0};

  DemoContext ctx{rt, canvas, screens};
  // A braced list is evaluated from left to right, so the screens are built in the order of their
  // tabs.
  std::vector<DemoScreen> all{buildRowScreen(ctx), buildRingScreen(ctx), buildLevelsScreen(ctx),
                              buildInventoryScreen(ctx), buildSkillsScreen(ctx)};
  for (DemoScreen& s : buildStoryScreens(ctx)) all.push_back(std::move(s));

  // The top bar, drawn over every screen: title, one tab per screen, the hint.
  Node bar = canvas.child("TopBar");
  auto& barRect = bar.component<veld::UIRect>();
  barRect.anchorMin = {0, 0};
  barRect.anchorMax = {1, 1};
  barRect.sizeDelta = {0, 0};
  Node strip = uiBox(bar, "Strip", {640, 66}, {1280, 132});
  strip.component<veld::Image>().color = {0.04f, 0.05f, 0.08f, 0.85f};
  strip.component<veld::Image>().raycastTarget = false;
  uiText(bar, "Title", {640, 22}, {900, 36}, "SELECTORS   -   Enter or a tab: next screen", 24, {1, 0.85f, 0.3f, 1});

  Node demoObject = root(rt, "Demo");
  auto& demo = demoObject.component<SelectorsDemo>();
  const veld::Handle<SelectorsDemo> demoHandle(&demo);
  const float tabWidth = 170;
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Centres the tabs around x 640 with 8 pixels between them. Seven tabs run from 640 - 3 * 178
    // = 106 to 1174; an eighth would push the first one's left edge to -68, off the screen.
    const float x = 640 + (static_cast<float>(i) - static_cast<float>(all.size() - 1) / 2) * (tabWidth + 8);
    Node tab = uiBox(bar, all[i].tab, {x, 66}, {tabWidth, 44});
    auto& image = tab.component<veld::Image>();
    image.sprite = "Sprites/UI/button";
    // Added in loop order, which keeps tab k paired with screen k.
    demo.tabs.emplace_back(&image);
    const int screen = static_cast<int>(i);
    // The click holds a handle and a copy of the index, not references to locals that are gone by
    // then; if the demo component no longer exists, the click does nothing.
    tab.component<veld::Button>().onClick([demoHandle, screen] {
      if (SelectorsDemo* d = demoHandle.get()) d->Show(screen);
    });
    Node caption = tab.child("Caption");
    centred(caption, {tabWidth, 44});
    auto& text = caption.component<veld::Text>();
    text.setText(all[i].tab);
    text.fontSize = 24;
    text.color = {0.08f, 0.06f, 0.04f, 1};
  }
  demo.hint = &uiText(bar, "Hint", {640, 112}, {1260, 30}, "", 21, {0.85f, 0.9f, 1, 1});
  // Moved last, because the loop above still reads the names from it.
  demo.screens = std::move(all);
}

}  // namespace

void registerSelectors(veld::Runtime& rt) {
  rt.registerScene("Selectors", [](veld::Runtime& r, veld::Scene&) { build(r); });
}

}  // namespace content
