/*
 * Registers a small "Menu" scene: a canvas with a background, two texts and a button that loads
 * "GamePlay". Registration only hands the runtime a builder, and the objects are made when the
 * runtime calls it.
 */
#include "content/menu_stand_in.h"

#include "content/builder.h"
#include "content/gameplay/ui_kit.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"

namespace content {

namespace {

using namespace gameplay;

void build(veld::Runtime& rt) {
  Node canvas = root(rt, "Canvas").with<veld::Canvas>();
  Node bg = canvas.child("Background");
  stretch(bg);
  imageOn(bg, "Sprites/BGMenu/bg_0");
  Node title = canvas.child("Title");
  placeBox(title, {640, 220}, {900, 120});
  textOn(title, "VELDRUN", 96, {1, 0.85f, 0.3f, 1});
  Node note = canvas.child("Note");
  placeBox(note, {640, 330}, {900, 50});
  textOn(note, "The menu is on its way. Your progress is kept.", 30, {0.9f, 0.9f, 1, 1});
  Node fight = canvas.child("btnFight");
  placeBox(fight, {640, 470}, {320, 90});
  // Looks the runtime up at press time, so the handler keeps no reference to the builder's
  // argument.
  buttonOn(fight, "Sprites/UI/button", {0.5f, 0.9f, 0.5f, 1}, "FIGHT", 40).onClick([] {
    veld::runtime().loadScene("GamePlay");
  });
}

}  // namespace

void registerMenuStandIn(veld::Runtime& rt) {
  rt.registerScene("Menu", [](veld::Runtime& r, veld::Scene&) { build(r); });
}

}  // namespace content
