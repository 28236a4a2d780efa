// The prize wheel with its ten segments and pointer, the prize panel, the
// watch-ad screen with its four milestone gifts, and the rating form.
#include <string>

#include "content/menu/menu_kit.h"
#include "content/menu/menu_parts.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "game/core/util/random_by_weight.h"
#include "game/menu/menu_children.h"

namespace content::menu {

namespace {

using namespace Veldrun::Menu;

void trigger(Node n, const char* tag, float radius) {
  n.tag(tag);
  n.with<veld::Body>([](veld::Body& b) { b.setType(veld::BodyType::Kinematic); });
  n.with<veld::CircleCollider>([radius](veld::CircleCollider& c) {
    c.setRadius(radius);
    c.setTrigger(true);
  });
}

void closeOn(veld::Button& b, Node target) {
  const veld::Handle<veld::SceneObject> h(&target.object());
  b.onClick([h] {
    if (veld::SceneObject* o = h.get()) o->setActive(false);
  });
}

const char* kPrizes[kWheelSlots] = {"THRENN", "100000", "FREE SPIN", "EMBLEM 8", "100 GEMS",
                                    "PELLOW", "20000",  "50 GEMS",   "3000",     "10 GEMS"};

}  // namespace

void buildExtras(MenuParts& m) {
  // The wheel panel: child 3 the wheel, child 6 the flag the ad spin sets.
  Node wheelPanel = hidden(fill(m.canvas, "objSpinWheel"));
  wheelPanel.component<veld::SoundSource>().setClip("tap");
  imageOn(wheelPanel, "", {0, 0, 0, 0.6f}, true);                                          // its own look
  picture(wheelPanel, "Backdrop", {0, 0}, {620, 620}, "Sprites/UI/panel", kPanel);         // 0
  label(wheelPanel, "Title", {0, -280}, {400, 50}, "PRIZE WHEEL", 40, kGold);              // 1
  closeOn(button(wheelPanel, "btnCloseSpin", {270, -280}, {60, 50}, "X", kRed), wheelPanel);  // 2
  Node wheel = inBox(wheelPanel, "Wheel", {0, 20}, {460, 460});                             // 3
  imageOn(wheel, "Sprites/Menu/wheel");
  wheel.component<RandomByWeight>();
  wheel.component<veld::SoundSource>().setClip("reward");
  for (int n = 1; n <= kWheelSlots; ++n) {
    const float a = 3.14159265f * 2 * static_cast<float>(n - 1) / kWheelSlots;
    Node seg = inBox(wheel, std::to_string(n), {170 * std::sin(a), -170 * std::cos(a)}, {120, 60});
    imageOn(seg, "Sprites/Menu/wheel_item");
    caption(seg, kPrizes[n - 1], 18, kInk);
    trigger(seg.child("Hit"), "itemWheel", 0.3f);
  }
  Node pointer = inBox(wheelPanel, "Pointer", {0, -230}, {50, 60});  // 4
  imageOn(pointer, "Sprites/Menu/pointer");
  trigger(pointer.child("PointerHit"), "coll_item", 0.2f);
  button(wheelPanel, "btnSpin", {0, 280}, {220, 70}, "SPIN", kGold, 30);  // 5
  hidden(inBox(wheelPanel, "SpinFlag", {0, 0}, {1, 1}));                   // 6
  label(wheelPanel, "txt_FreeSpin", {-220, 280}, {160, 30}, "FREE SPIN", 20, kGreen);
  label(wheelPanel, "txt_NextSpin", {-220, 250}, {160, 30}, "NEXT SPIN", 20, kPaper);
  label(wheelPanel, "txt_Time", {-220, 300}, {160, 30}, "", 22, kGold);
  button(wheelPanel, "btn_Video", {220, 280}, {160, 60}, "VIDEO SPIN", kBlue, 18);

  // The prize panel: child i shows prize slot i; its last child hides while one shows.
  Node prizes = hidden(box(m.canvas, "pn_ShowGift", {640, 360}, {400, 200}));
  for (int i = 0; i < kWheelSlots; ++i) {
    Node p = hidden(inBox(prizes, "Prize" + std::to_string(i), {0, 0}, {400, 200}));
    imageOn(p, "Sprites/UI/panel", kPanel);
    caption(p, kPrizes[i], 40, kGold);
  }
  inBox(prizes, "Extra", {0, 0}, {1, 1});
  Node light = hidden(box(m.canvas, "objUiLight", {640, 360}, {600, 600}));
  imageOn(light, "Sprites/Effects/glow", {1, 0.9f, 0.5f, 0.5f});

  // The watch-ad screen.
  Node ads = hidden(fill(m.canvas, "formWatchAds"));
  imageOn(ads, "", {0, 0, 0, 0.6f}, true);
  picture(ads, "Backdrop", {0, 0}, {900, 520}, "Sprites/UI/panel", kPanel);
  label(ads, "Title", {0, -220}, {600, 50}, "WATCH AND WIN", 40, kGold);
  const int milestones[] = {10, 20, 50, 100};
  for (int g = 0; g < 4; ++g) {
    Node gift = inBox(ads, "Gift" + std::to_string(g), {-300 + 200.0f * static_cast<float>(g), -60}, {170, 200});
    imageOn(gift, "Sprites/Menu/gift_box_off");
    hidden(inBox(gift, "Light", {0, 0}, {180, 180}));
    label(gift, "txtCoinAdd", {0, 60}, {160, 30}, "", 22, kGold);
    label(gift, "txtProcess", {0, 90}, {160, 30}, "0/" + std::to_string(milestones[g]), 20, kPaper);
    hidden(inBox(gift, "objNotify", {70, -80}, {30, 30}));
    hidden(inBox(gift, "objGifted", {0, 0}, {80, 80}));
    hidden(inBox(gift, "btnClick", {0, 0}, {170, 200}));
  }
  label(ads, "txtProcessAll", {0, 90}, {300, 36}, "0/100", 28, kPaper);
  Node bar = inBox(ads, "imgProcess", {0, 130}, {600, 30});
  imageOn(bar, "Sprites/UI/bar_mana").fillMethod = veld::FillMethod::Horizontal;
  Node time = hidden(inBox(ads, "objTime", {0, 190}, {300, 50}));
  label(time, "txtTime", {0, 0}, {300, 50}, "00:00:00", 30, kGold);
  button(ads, "btnWatch", {0, 190}, {260, 64}, "WATCH", kGreen, 28);
  closeOn(button(ads, "btnCloseAds", {410, -230}, {60, 50}, "X", kRed), ads);

  // The rating form and its thank-you panel.
  Node rate = hidden(box(m.canvas, "formRate", {640, 360}, {600, 320}));
  imageOn(rate, "Sprites/UI/panel", kPanel, true);
  label(rate, "Title", {0, -110}, {520, 44}, "RATE VELDRUN", 34, kGold);
  for (int s = 0; s < 5; ++s) picture(rate, "Star" + std::to_string(s), {-200 + 100.0f * static_cast<float>(s), -20}, {70, 70}, "Sprites/Menu/star_empty");
  hidden(inBox(rate, "objbtnRate", {0, 100}, {200, 60}));
  closeOn(button(rate, "objbtnClose", {0, 100}, {200, 60}, "LATER", kGrey), rate);
  Node thanks = hidden(box(m.canvas, "pnThankRate", {640, 360}, {500, 200}));
  imageOn(thanks, "Sprites/UI/panel", kPanel, true);
  caption(thanks, "THANK YOU!", 40, kGold);
}

}  // namespace content::menu
