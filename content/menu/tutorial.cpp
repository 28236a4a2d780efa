// The menu tutorial's pointer: the cover (a tap on it ends the tutorial
// after its last step), the dimmer of the main panel, the overlay whose
// highlights lie over the controls that steps 1, 10 and 13 point at (the
// cover is shut around them, so they take the press for their control),
// the hand with its three bubbles and the two extra hands.
#include <string>

#include "content/menu/menu_kit.h"
#include "content/menu/menu_parts.h"
#include "game/menu/hud_main.h"
#include "game/menu/hud_menu.h"
#include "game/menu/menu_children.h"
#include "game/menu/tt_item_upgrade.h"

namespace content::menu {

namespace {

// A hand whose fingertip is its pivot: "at" a point puts the fingertip there.
Node pointingHand(Node parent, const std::string& name, veld::Vec2 fingertip, veld::Vec2 size) {
  Node hand = hidden(parent.child(name));
  auto& r = hand.component<veld::UIRect>();
  // Anchored at the bottom centre of the screen: the tutorial's fixed hand
  // positions are read from there.
  r.anchorMin = r.anchorMax = {0.5f, 0};
  r.pivot = {0.45f, 0.96f};
  r.anchoredPosition = {fingertip.x - 640, 720 - fingertip.y};
  r.sizeDelta = size;
  imageOn(hand, "Sprites/Menu/hand");
  return hand;
}

}  // namespace

void buildTutorial(MenuParts& m) {
  using Veldrun::Menu::HandChild;
  using Veldrun::Menu::TutorialChild;
  const veld::Handle<HUDMenu> hud(&m.hud);
  Node cover = hidden(fill(m.canvas, "tutorial_hide"));
  imageOn(cover, "", {0, 0, 0, 0.55f}, true);
  bind(cover.component<veld::Button>(), m.hud, &HUDMenu::ExitTutorial);
  // Dims the main panel's part of the screen; presses go through.
  Node mainCover = hidden(fill(m.canvas, "hide_pnmain"));
  imageOn(mainCover, "", {0, 0, 0, 0.3f});

  // The highlights: over the start button, the two stat-group upgrades and the emblem.
  Node overlay = hidden(fill(m.canvas, "pn_Tutorial"));
  struct Spot {
    veld::Vec2 at, size;
  };
  const Spot spots[TutorialChild::kCount] = {
      {{640, 650}, {360, 116}}, {{200, 475}, {210, 76}}, {{420, 475}, {210, 76}}, {{300, 600}, {130, 130}}};
  veld::SceneObject* main = m.canvas->findChild("pn_Main");
  veld::SceneObject* power = m.canvas->findChild("pn_selectHero/pn_HeroProfile/btnUpgradePower");
  veld::SceneObject* guard = m.canvas->findChild("pn_selectHero/pn_HeroProfile/btnUpgradeGuard");
  for (std::size_t k = 0; k < TutorialChild::kCount; ++k) {
    Node h = hidden(box(overlay, "Highlight" + std::to_string(k), spots[k].at, spots[k].size));
    imageOn(h, "Sprites/Effects/glow", {1, 0.9f, 0.4f, 0.8f}, k < 3);
    if (k == 3) continue;  // the emblem's: a glow only
    auto& press = h.component<veld::Button>();
    if (k == 0 && main) bind(press, *main->getComponent<HUDMain>(), &HUDMain::OnClickStart);
    if (k == 1 && power) bindArg(press, *power->getComponent<TTItemUpgrade>(), &TTItemUpgrade::OnClickIcon, 1);
    if (k == 2 && guard) bindArg(press, *guard->getComponent<TTItemUpgrade>(), &TTItemUpgrade::OnClickIcon, 2);
    const int from = k == 0 ? 1 : k == 1 ? 10 : 13;
    press.onClick([hud, from] {
      if (HUDMenu* menu = hud.get()) menu->TutorialNext(from, from == 1 ? 2 : from + 1);
    });
  }

  // The hand starts at the start button, for step 1.
  Node hand = pointingHand(m.canvas, "handTutorial", {760, 650}, {80, 80});
  const veld::Vec2 bubbles[HandChild::kBubbleCount] = {{-40, -120}, {210, 0}, {0, 110}};
  for (std::size_t k = 0; k < HandChild::kBubbleCount; ++k) {
    Node b = hidden(inBox(hand, "Bubble" + std::to_string(k), bubbles[k], {330, 84}));
    imageOn(b, "Sprites/UI/panel", kPanel);
    veld::Text& t = label(b, "Text", {0, 0}, {310, 76}, "", 20, kPaper);
    t.wrap = true;
    t.minFontSize = 13;
  }
  // At the emblem panel's upgrade button and at the emblem pop-up's confirm.
  pointingHand(m.canvas, "hand_btnUpgrade", {600, 545}, {70, 70});
  pointingHand(m.canvas, "hand_btnYes", {300, 625}, {70, 70});
}

}  // namespace content::menu
