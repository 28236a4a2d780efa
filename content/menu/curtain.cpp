// The entry curtain (two halves over the screen, active when the scene
// loads) and the fade cover with the progress of the fight's load.
#include "content/menu/menu_kit.h"
#include "content/menu/menu_parts.h"
#include "game/menu/hero_item.h"
#include "game/menu/hud_loading_screen.h"
#include "game/menu/menu_children.h"

namespace content::menu {

void buildCurtain(MenuParts& m) {
  using Veldrun::Menu::kCurtainLowerOpenY;
  using Veldrun::Menu::kCurtainUpperOpenY;
  Node curtain = fill(m.canvas, "loading");
  auto& screen = curtain.component<HudLoadingScreen>();
  screen.audioRotation = "whoosh";
  screen.audioCloseOpen = "block";
  screen.audioClick = "click";
  screen.music_menu = "menu_music";
  curtain.component<HeroItem>();

  // The halves start open, off the screen, and close over it.
  auto half = [&](const char* name, bool upper) {
    Node h = curtain.child(name);
    auto& r = h.component<veld::UIRect>();
    r.anchorMin = {0, upper ? 0.5f : 0.0f};
    r.anchorMax = {1, upper ? 1.0f : 0.5f};
    r.sizeDelta = {0, 0};
    r.anchoredPosition = {0, upper ? kCurtainUpperOpenY : kCurtainLowerOpenY};
    imageOn(h, "Sprites/Menu/curtain", {1, 1, 1, 1}, true);
    return h;
  };
  half("Upper", true);                                   // 0
  half("Lower", false);                                  // 1
  Node ring = box(curtain, "Ring", {640, 360}, {1, 1});  // 2
  (void)ring;
  Node logo = box(curtain, "Logo", {640, 360}, {1, 1});  // 3
  (void)logo;
  Node closed = hidden(box(curtain, "Closed", {640, 360}, {520, 160}));  // 4: shown while closed
  imageOn(closed, "Sprites/UI/panel", kPanel);
  caption(closed, "VELDRUN", 80, kGold);

  // The fade cover of the fight start; in front of every button, so that
  // it takes the presses while it fades in.
  Node cover = hidden(fill(m.canvas, "img_loadScene"));
  imageOn(cover, "", {0, 0, 0, 0}, true);
  Node art = hidden(fill(cover, "LoadingArt"));
  screenLabel(art, "txt_percentLoading", {640, 600}, {300, 50}, "0%", 36, kGold);
  Node bar = box(art, "img_loadingbar", {640, 650}, {600, 26});
  auto& fill = imageOn(bar, "Sprites/UI/bar_health");
  fill.fillMethod = veld::FillMethod::Horizontal;
  fill.setFillAmount(0);
  screenLabel(art, "Caption", {640, 540}, {600, 40}, "LOADING THE FIGHT", 30, kPaper);
}

}  // namespace content::menu
