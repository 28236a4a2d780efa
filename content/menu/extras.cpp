// The prize wheel with its ten segments and pointer, the prize panel, the
// watch-ad screen with its four milestone gifts, and the rating form.
#include <cmath>
#include <string>

#include "content/menu/menu_kit.h"
#include "content/menu/menu_parts.h"
#include "content/menu/ui_physics.h"
#include "engine/audio/sound_source.h"
#include "engine/core/scene_path.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "game/core/util/random_by_weight.h"
#include "game/menu/form_rate.h"
#include "game/menu/form_watch_ads.h"
#include "game/menu/hud_menu.h"
#include "game/menu/menu_children.h"
#include "game/menu/menu_controller.h"
#include "game/menu/prize_wheel.h"

namespace content::menu {

namespace {

using namespace Veldrun::Menu;

// The segments' ring and the pointer, in world units of the trigger lane.
constexpr float kRingPixels = 170;
// The segments' hit circles and the pointer's two triggers all use this one radius, so a change to
// kRingPixels moves them together and they still meet.
constexpr float kRing = kRingPixels / kUiPixelsPerUnit;

// Gives a node what the wheel's contacts need: a tag, a kinematic body that gravity does not pull,
// and a circle that reports overlaps without pushing. The radius is in world units, like kRing,
// not in pixels.
void trigger(Node n, const char* tag, float radius) {
  n.tag(tag);
  n.with<veld::Body>([](veld::Body& b) { b.setType(veld::BodyType::Kinematic); });
  n.with<veld::CircleCollider>([radius](veld::CircleCollider& c) {
    c.setRadius(radius);
    c.setTrigger(true);
  });
}

// Hides the target on a press and does nothing else; a screen that needs its own closing step
// binds a method instead, as the wheel does with CloseSpin. The handle is looked up at each press,
// so a press after the target is gone does nothing.
void closeOn(veld::Button& b, Node target) {
  const veld::Handle<veld::SceneObject> h(&target.object());
  b.onClick([h] {
    if (veld::SceneObject* o = h.get()) o->setActive(false);
  });
}

// Labels only, indexed from 0 and shared by two panels: segment n shows entry n - 1 and prize
// panel i shows entry i, so segment "1" and "Prize0" both read THRENN. Changing a text here does
// not change what is paid.
const char* kPrizes[kWheelSlots] = {"THRENN", "100000\nGOLD", "FREE\nSPIN", "EMBLEM 8",   "100 GEMS",
                                    "PELLOW", "20000\nGOLD",  "50 GEMS",    "3000\nGOLD", "10 GEMS"};

void wheelPanel(MenuParts& m) {
  // The wheel panel: child 3 the wheel, child 6 the flag the ad spin sets.
  Node panel = hidden(fill(m.canvas, "objSpinWheel"));
  panel.component<veld::SoundSource>().setClip("tap");  // the tick
  imageOn(panel, "", {0, 0, 0, 0.6f}, true);
  picture(panel, "Backdrop", {0, 0}, {640, 680}, "Sprites/UI/panel", kPanel);             // 0
  label(panel, "Title", {0, -300}, {400, 50}, "PRIZE WHEEL", 40, kGold);                  // 1
  veld::Button& close = button(panel, "btnCloseSpin", {280, -300}, {60, 50}, "X", kRed);  // 2
  Node wheel = inBox(panel, "Wheel", {0, 10}, {460, 460});                                // 3
  // Moves the wheel's hit circles into the trigger lane. PointerHit carries the same lane offset
  // by itself, so the two must change together or the circles never meet.
  wheel.local({kTriggerLaneX, 0, 0});
  imageOn(wheel, "Sprites/Menu/wheel");
  wheel.component<RandomByWeight>();
  wheel.component<veld::SoundSource>().setClip("reward");  // the stop
  auto& rotation = wheel.component<RotationObject>();
  auto& face = wheel.component<WheelFace>();
  for (int n = 1; n <= kWheelSlots; ++n) {
    // Segment n sits (n - 1) tenths of a turn clockwise from the top.
    const float a = 3.14159265f * 2 * static_cast<float>(n - 1) / kWheelSlots;
    Node seg = inBox(wheel, std::to_string(n), {0, 0}, {112, 58});
    // Sine for x and cosine for y put angle 0 at the top and turn clockwise. Segment 1 gets (0,
    // kRing), which with the wheel's lane offset is just where PointerHit sits. Segment 4 has a =
    // 108 degrees and gets about (0.95, -0.31) times kRing, to the right and a little below the
    // centre.
    seg.local({kRing * std::sin(a), kRing * std::cos(a), 0});
    imageOn(seg, "Sprites/Menu/wheel_item");
    caption(seg, kPrizes[n - 1], 17, kInk);
    // The circle hangs under the segment, so it travels with it as the wheel turns.
    trigger(seg.child("Hit"), "itemWheel", 0.3f);
  }
  // The segments' boxes were all created at the wheel's centre; this runs after the loop, once all
  // ten exist.
  face.place();
  Node pointer = inBox(panel, "Pointer", {0, -232}, {50, 60});  // 4: above the top segment
  imageOn(pointer, "Sprites/Menu/pointer");
  Node hit = pointer.child("PointerHit").local({kTriggerLaneX, kRing, 0});
  trigger(hit, "coll_item", 0.2f);
  hit.component<SpinManager>().sprItemWheel = {"Sprites/Menu/wheel_item", "Sprites/Menu/select_frame"};
  // A second stop trigger at the pointer: it meets the pointer's own trigger
  // whenever the panel opens, which must not stop (or pay) anything.
  Node end = pointer.child("EndRound").local({kTriggerLaneX, kRing, 0});
  // The same set-up as trigger() but with no tag given, so this circle does not carry the
  // pointer's "coll_item".
  end.with<veld::Body>([](veld::Body& b) { b.setType(veld::BodyType::Kinematic); });
  end.with<veld::CircleCollider>([](veld::CircleCollider& c) {
    c.setRadius(0.2f);
    c.setTrigger(true);
  });
  end.component<CheckEndRound>();
  veld::Button& spinButton = button(panel, "btnSpin", {0, 290}, {220, 70}, "SPIN", kGold, 30);  // 5
  // Has to stay the seventh child: a node inserted above it would shift the numbers noted at the
  // line ends. Later children of the panel carry names and no number.
  hidden(inBox(panel, "SpinFlag", {0, 0}, {1, 1}));                                             // 6
  label(panel, "txt_FreeSpin", {-220, 270}, {170, 30}, "FREE SPIN", 22, kGreen);
  // Starts hidden on nearly the same spot as txt_FreeSpin, which starts visible; the two are not
  // meant to show together.
  hidden(inBox(panel, "txt_NextSpin", {-220, 262}, {170, 30}));
  // The node is fetched again by its name and used at once, so this string must match the one in
  // the line above.
  textOn(Node(*panel->findChild("txt_NextSpin")), "NEXT SPIN IN", 20, kInk);
  hidden(inBox(panel, "txt_Time", {-220, 296}, {170, 30}));
  textOn(Node(*panel->findChild("txt_Time")), "", 24, kInk);
  Node video = hidden(inBox(panel, "btn_Video", {220, 290}, {170, 64}));
  veld::Button& videoButton = buttonOn(video, "Sprites/UI/button", kBlue, "VIDEO SPIN", 20);
  hidden(inBox(panel, "txt_TimeVideoSpin", {220, 250}, {170, 30}));
  textOn(Node(*panel->findChild("txt_TimeVideoSpin")), "", 20, kInk);
  hidden(inBox(panel, "Ring", {0, 10}, {480, 480}));  // hidden when a spin starts
  Node eff = hidden(inBox(panel, "Eff", {0, 10}, {520, 520}));
  imageOn(eff, "Sprites/Effects/glow", {1, 0.9f, 0.5f, 0.35f});
  // All three buttons go to the RotationObject on the wheel, closing included, so it hears of the
  // panel being closed.
  bind(spinButton, rotation, &RotationObject::StartSpin);
  bind(videoButton, rotation, &RotationObject::WatchVideoToSpin);
  bind(close, rotation, &RotationObject::CloseSpin);
}

void prizePanel(MenuParts& m) {
  // The prize panel: child i shows prize slot i; its last child hides while
  // one shows. The panel is laid out small and scaled up by the screen's
  // shape; its children undo most of the stretch.
  Node prizes = hidden(box(m.canvas, "pn_ShowGift", {640, 360}, {40, 57}));
  for (int i = 0; i < kWheelSlots; ++i) {
    Node p = hidden(inBox(prizes, "Prize" + std::to_string(i), {0, 0}, {400, 200}));
    // Shrinks the 400 x 200 box to about 40 x 57, the size of the panel itself. With the panel
    // scaled by 10 and 3.5, the box would be back at 400 x 200.
    p.scale({0.1f, 1 / 3.5f, 1});
    imageOn(p, "Sprites/UI/panel", kPanel);
    caption(p, std::string("YOU WON\n") + kPrizes[i], 36, kGold);
  }
  // Added after the loop to be the last child, the one that hides while a prize shows. A child
  // added after it would take over that role.
  inBox(prizes, "Extra", {0, 0}, {1, 1});
  // A child of the canvas and not of the prize panel, so the panel's uneven scale does not stretch
  // it.
  Node light = hidden(box(m.canvas, "objUiLight", {640, 360}, {600, 600}));
  imageOn(light, "Sprites/Effects/glow", {1, 0.9f, 0.5f, 0.5f});
}

void watchAds(MenuParts& m) {
  Node ads = hidden(fill(m.canvas, "formWatchAds"));
  imageOn(ads, "", {0, 0, 0, 0.6f}, true);
  auto& form = ads.component<FormWatchAds>();
  picture(ads, "Backdrop", {0, 0}, {900, 540}, "Sprites/UI/panel", kPanel);
  label(ads, "Title", {0, -230}, {600, 50}, "WATCH AND WIN", 40, kGold);
  label(ads, "Caption", {0, -185}, {700, 30}, "Up to 20 videos a day, 2000 to 3499 gold each", 22, kInk);
  const int milestones[] = {10, 20, 50, 100};
  // Matched to milestones by index: gift 0 asks for 10 videos and pays 5000. The last amount, 50,
  // is in gems, which is why gift 3 alone gets the gem icon below.
  const int pays[] = {5000, 10000, 30000, 50};
  for (int g = 0; g < 4; ++g) {
    Node gift = inBox(ads, "Gift" + std::to_string(g), {-300 + 200.0f * static_cast<float>(g), -50}, {170, 200});
    auto& item = gift.component<ItemGiftWatchAds>();
    item.Id = g;
    item.coinAdd = pays[g];
    item.maxAds = milestones[g];
    item.arrSprStt = {"Sprites/Menu/gift_box_off", "Sprites/Menu/gift_box_on"};
    Node glow = hidden(inBox(gift, "Light", {0, -20}, {180, 180}));
    imageOn(glow, "Sprites/Effects/glow", {1, 0.9f, 0.4f, 0.6f});
    picture(gift, "imgGift", {0, -20}, {110, 110}, "Sprites/Menu/gift_box_off");
    Node badge = inBox(gift, "Badge", {0, 55}, {160, 32});
    label(badge, "txtCoinAdd", {0, 0}, {160, 32}, "", 22, kInk);
    label(gift, "txtProcess", {0, 88}, {160, 30}, "0/" + std::to_string(milestones[g]), 20, kInk);
    Node notify = hidden(inBox(gift, "objNotify", {70, -85}, {30, 30}));
    imageOn(notify, "Sprites/Icons/star");
    Node gifted = hidden(inBox(gift, "objGifted", {0, -20}, {150, 40}));
    textOn(gifted, "COLLECTED", 22, kGreen);
    Node click = hidden(inBox(gift, "btnClick", {0, -20}, {150, 110}));
    // Alpha 0 makes the button invisible, yet buttonOn still lets it catch the pointer, so the
    // gift picture under it seems to be what is pressed.
    bind(buttonOn(click, "", {1, 1, 1, 0}), item, &ItemGiftWatchAds::_GetGift);
    picture(gift, "Gem", {60, 55}, {26, 26}, g == 3 ? "Sprites/Icons/gem" : "Sprites/Icons/gold");
  }
  label(ads, "txtProcessAll", {0, 90}, {300, 36}, "0/100", 28, kInk);
  Node bar = inBox(ads, "imgProcess", {0, 130}, {600, 30});
  imageOn(bar, "Sprites/UI/bar_mana").fillMethod = veld::FillMethod::Horizontal;
  Node time = hidden(inBox(ads, "objTime", {0, 200}, {300, 60}));
  imageOn(time, "Sprites/UI/panel", kGrey, true);  // covers the watch button while the cap holds
  label(time, "txtTime", {0, 0}, {300, 50}, "00:00:00", 30, kInk);
  bind(button(ads, "btnWatch", {0, 200}, {260, 64}, "WATCH", kGreen, 28), form, &FormWatchAds::_OnClickWatchAds);
  closeOn(button(ads, "btnCloseAds", {410, -240}, {60, 50}, "X", kRed), ads);
  // The daily counter resets at the first start of a day (HUDMenu).
}

void rating(MenuParts& m) {
  Node rate = hidden(box(m.canvas, "formRate", {640, 360}, {600, 320}));
  imageOn(rate, "Sprites/UI/panel", kPanel, true);
  auto& form = rate.component<FormRate>();
  form.arrSttSpr = {"Sprites/Menu/star_empty", "Sprites/Icons/star"};
  rate.component<MenuVisibilityCtrl>();
  rate.component<Resolutions>();
  Node title = inBox(rate, "Title", {0, -110}, {520, 44});
  textOn(title, "RATE VELDRUN", 34, kGold);
  auto& tapCounter = title.component<cheat>();
  veld::Button& tapTitle = title.component<veld::Button>();
  const veld::Handle<cheat> counter(&tapCounter);
  // Each tap on the title runs both calls, Cheat1 first and AcceptCheat after it. The handle turns
  // the tap into nothing once the component is gone.
  tapTitle.onClick([counter] {
    if (cheat* c = counter.get()) {
      c->Cheat1();
      c->AcceptCheat();
    }
  });
  for (int s = 0; s < 5; ++s) {
    Node star = inBox(rate, "Star" + std::to_string(s), {-200 + 100.0f * static_cast<float>(s), -20}, {70, 70});
    // The argument counts from 0: the leftmost star, at x = -200, passes 0 and the rightmost, at x
    // = 200, passes 4.
    bindArg(buttonOn(star, "Sprites/Menu/star_empty", {1, 1, 1, 1}), form, &FormRate::_OnClickStar, s);
  }
  Node rateButton = hidden(inBox(rate, "objbtnRate", {0, 100}, {200, 60}));
  bind(buttonOn(rateButton, "Sprites/UI/button", kGold, "RATE", 26), form, &FormRate::_OnClickRateApps);
  // Shares its place and size with the RATE button, which starts hidden, so LATER is the one seen
  // when the form first opens.
  closeOn(button(rate, "objbtnClose", {0, 100}, {200, 60}, "LATER", kGrey), rate);
  // Hangs from the canvas and not from the form, so it can stay on screen after the form is
  // hidden.
  Node thanks = hidden(box(m.canvas, "pnThankRate", {640, 360}, {500, 200}));
  imageOn(thanks, "Sprites/UI/panel", kPanel, true);
  caption(thanks, "THANK YOU!", 40, kGold);
  closeOn(button(thanks, "btnCloseThanks", {200, -70}, {60, 50}, "X", kRed), thanks);
}

}  // namespace

void buildExtras(MenuParts& m) {
  // The MenuController must already be on the HUD's object when this is called, as the result is
  // used without a check.
  auto& controller = *m.hud.object().getComponent<MenuController>();
  wheelPanel(m);
  prizePanel(m);
  watchAds(m);
  rating(m);

  // The main screen's buttons that open these (the main screen is built before them).
  veld::SceneObject* main = veld::findPath(m.rt, "pn_Main");
  // Without the main screen the four panels are still built, but no button there is bound to open
  // them.
  if (!main) return;
  // Gives null when either the child or its Button is missing, so one absent button skips its own
  // binding and leaves the others working.
  auto on = [main](const char* name) -> veld::Button* {
    veld::SceneObject* o = main->findChild(name);
    return o ? o->getComponent<veld::Button>() : nullptr;
  };
  if (veld::Button* b = on("btnWheel")) bind(*b, controller, &MenuController::OpenSpinWheel);
  if (veld::Button* b = on("btnGiftVideo")) bind(*b, controller, &MenuController::Gift_WatchVideoDay);
  if (veld::Button* b = on("btnUnlockBrovak")) bind(*b, controller, &MenuController::WatchVideoUnlockBrovak);
  if (veld::Button* b = on("btnWatchAds")) {
    const veld::Handle<HUDMenu> hud(&m.hud);
    b->onClick([hud] {
      if (HUDMenu* h = hud.get()) {
        h->PlaySoundClick();
        // formWatchAds is read at the press and not while building, so the HUD may have it filled
        // in after this function returns.
        if (veld::SceneObject* ads = h->formWatchAds.get()) ads->setActive(true);
      }
    });
  }
  // The gift box's countdown, under its video button.
  if (veld::SceneObject* gift = main->findChild("btnGiftVideo")) {
    Node countdown = hidden(inBox(Node(*gift), "txt_TimeGift", {0, 56}, {200, 32}));
    textOn(countdown, "", 24, kGold);
  }
}

}  // namespace content::menu
