// The menu tutorial's pointer: the hand with its three bubbles, the overlay
// with four highlights, the covers and the two extra hands.
#include <string>

#include "content/menu/menu_kit.h"
#include "content/menu/menu_parts.h"
#include "game/menu/menu_children.h"

namespace content::menu {

void buildTutorial(MenuParts& m) {
  using Veldrun::Menu::HandChild;
  using Veldrun::Menu::TutorialChild;
  Node cover = hidden(fill(m.canvas, "tutorial_hide"));
  imageOn(cover, "", {0, 0, 0, 0.55f}, true);
  Node mainCover = hidden(fill(m.canvas, "hide_pnmain"));
  imageOn(mainCover, "", {0, 0, 0, 0.35f}, true);
  Node overlay = hidden(fill(m.canvas, "pn_Tutorial"));
  const veld::Vec2 spots[TutorialChild::kCount] = {{640, 650}, {420, 190}, {420, 240}, {350, 540}};
  for (std::size_t k = 0; k < TutorialChild::kCount; ++k) {
    Node h = hidden(box(overlay, "Highlight" + std::to_string(k), spots[k], {260, 110}));
    imageOn(h, "Sprites/Effects/glow", {1, 0.9f, 0.4f, 0.8f});
  }
  Node hand = hidden(box(m.canvas, "handTutorial", {640, 560}, {80, 80}));
  imageOn(hand, "Sprites/Menu/hand");
  const veld::Vec2 bubbles[HandChild::kBubbleCount] = {{0, -90}, {160, -60}, {0, 90}};
  for (std::size_t k = 0; k < HandChild::kBubbleCount; ++k) {
    Node b = hidden(inBox(hand, "Bubble" + std::to_string(k), bubbles[k], {300, 80}));
    imageOn(b, "Sprites/UI/panel", kPanel);
    label(b, "Text", {0, 0}, {280, 70}, "", 20, kPaper);
  }
  Node upgradeHand = hidden(box(m.canvas, "hand_btnUpgrade", {740, 560}, {70, 70}));
  imageOn(upgradeHand, "Sprites/Menu/hand");
  Node yesHand = hidden(box(m.canvas, "hand_btnYes", {700, 420}, {70, 70}));
  imageOn(yesHand, "Sprites/Menu/hand");
}

}  // namespace content::menu
