#include "content/gameplay/fight_hud.h"

#include <string>
#include <vector>

#include "content/gameplay/fight_banner.h"
#include "content/gameplay/ui_kit.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/joystick.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/hold_trigger.h"
#include "game/fight/banner_controller.h"
#include "game/fight/hud_controller.h"
#include "game/menu/controll_global.h"

namespace content::gameplay {

namespace {

using veld::Color;
using veld::Vec2;

const Color kWhite{1, 1, 1, 1};
const Color kInk{0.12f, 0.08f, 0.04f, 1};
const Color kGoldText{1, 0.86f, 0.3f, 1};
const Color kDim{0, 0, 0, 0.6f};

// How "Canvas" stacks (docs/runtime.md, U1 and U2): the screen and the banner
// in order 0; the result panels above them; every other pop-up above those,
// the one opened last on top, so an offer or prompt opened with a result
// panel (or before it, as the buy-or-try offer at the knockout) is never
// hidden under it; the full-screen covers over everything.
constexpr int kResultLayer = 1, kPopupLayer = 2, kCoverLayer = 3;
// Pop-up texts wrap, and shrink down to this share of their size, to stay in their rectangles.
constexpr float kPopupTextMinScale = 0.5f;

// A child placed by its centre in screen pixels.
Node box(Node parent, std::string name, Vec2 center, Vec2 size) {
  Node n = parent.child(std::move(name));
  placeBox(n, center, size);
  return n;
}
Node picture(Node parent, std::string name, Vec2 center, Vec2 size, std::string sprite, Color color = kWhite) {
  Node n = box(parent, std::move(name), center, size);
  imageOn(n, std::move(sprite), color);
  return n;
}
Node words(Node parent, std::string name, Vec2 center, Vec2 size, const std::string& text, float fontSize,
           Color color = kWhite, veld::TextAlign align = veld::TextAlign::Center) {
  Node n = box(parent, std::move(name), center, size);
  textOn(n, text, fontSize, color, align);
  return n;
}
Node button(Node parent, std::string name, Vec2 center, Vec2 size, const std::string& text, Color color,
            float fontSize = 26) {
  Node n = box(parent, std::move(name), center, size);
  buttonOn(n, "Sprites/UI/button", color, text, fontSize, kInk);
  return n;
}
// A filled image running 0..1, left to right.
Node bar(Node parent, std::string name, Vec2 center, Vec2 size, std::string sprite, Color color = kWhite) {
  Node n = picture(parent, std::move(name), center, size, std::move(sprite), color);
  n.component<veld::Image>().fillMethod = veld::FillMethod::Horizontal;
  return n;
}
// A full-screen, pointer-catching pop-up over a dimmed screen, on top of
// the pop-ups opened before it.
Node popup(Node parent, std::string name, int layer = kPopupLayer) {
  Node n = parent.child(std::move(name));
  stretch(n);
  imageOn(n, "", kDim, true);
  n.with<veld::UiLayer>([layer](veld::UiLayer& l) {
    l.order = layer;
    l.raiseOnShow = true;
  });
  n.active(false);
  return n;
}
// The hero-sale offer on its pop-up: ControllGlobal fills "Body" from the
// stored offer and buys the hero from the stored balance.
void saleOffer(Node p) {
  auto& offer = p.component<ControllGlobal>();
  for (int id = 0; id < 10; ++id) offer.lstIconHeroes.push_back("Sprites/Heroes/" + std::to_string(id) + "/avatar");
  offer.lstSprKCGold = {"Sprites/Icons/gold", "Sprites/Icons/gem"};
  Node body = p.child("Body");
  stretch(body);
  picture(body, "img_Hero1", {560, 380}, {120, 120}, "Sprites/Heroes/1/avatar");
  picture(body, "img_Hero2", {700, 370}, {80, 80}, "Sprites/Heroes/1/avatar");
  words(body, "txt_NameHeroes", {640, 290}, {400, 36}, "", 30, kGoldText);
  words(body, "txt_SaleValue", {830, 370}, {100, 40}, "30%", 30, {1, 0.5f, 0.45f, 1});
  picture(body, "img_GoldKCinBtn", {580, 465}, {32, 32}, "Sprites/Icons/gold");
  words(body, "txt_prGoldKC", {680, 465}, {150, 36}, "", 26, kGoldText);
  Node buy = button(body, "btnBuySale", {750, 525}, {200, 56}, "BUY", {1, 0.8f, 0.3f, 1});
  const veld::Handle<ControllGlobal> h(&offer);
  buy.component<veld::Button>().onClick([h] {
    if (ControllGlobal* c = h.get()) c->OnClickBuyHeroes(0);
  });
}

// The fight's message panel of the sale purchase: 1 OK, 2 the text, 3..5 spare buttons.
void saleMessage(Node hud) {
  Node p = popup(hud, "pn_Infor");
  picture(p, "Panel", {640, 360}, {560, 300}, "Sprites/UI/panel");                   // 0
  Node ok = button(p, "btnOk", {640, 450}, {180, 60}, "OK", {0.5f, 0.9f, 0.5f, 1});  // 1
  const veld::Handle<veld::SceneObject> self(&p.object());
  ok.component<veld::Button>().onClick([self] {
    if (veld::SceneObject* o = self.get()) o->setActive(false);
  });
  Node text = words(p, "txt_Infor", {640, 340}, {500, 140}, "", 28);  // 2
  text.component<veld::Text>().wrap = true;
  for (const char* spare : {"Spare3", "Spare4", "Spare5"}) box(p, spare, {640, 360}, {1, 1}).active(false);
}

// The title keeps `titleInset` pixels from each side of the panel.
Node panel(Node parent, Vec2 size, const std::string& title, Color titleColor = kGoldText, float titleInset = 40) {
  Node p = picture(parent, "Panel", {640, 360}, size, "Sprites/UI/panel");
  words(parent, "Title", {640, 360 - size.y / 2 + 48}, {size.x - 2 * titleInset, 60}, title, 44, titleColor);
  return p;
}

// A round control placed relative to the screen centre, so that its anchored
// and local positions agree (the tutorial's highlight reads the latter).
Node control(Node parent, std::string name, Vec2 offsetUp, float diameter, Color color) {
  Node n = parent.child(std::move(name));
  auto& r = n.component<veld::UIRect>();
  r.anchorMin = r.anchorMax = {0.5f, 0.5f};
  r.anchoredPosition = offsetUp;
  r.sizeDelta = {diameter, diameter};
  n.local({offsetUp.x, offsetUp.y, 0});
  imageOn(n, "Sprites/UI/button_round", color, true);
  n.component<veld::Button>();
  return n;
}
// Child 0 of a control: the radial lock that covers it while it cools down.
Node lockCover(Node control) {
  Node n = control.child("Lock");
  stretch(n);
  auto& i = imageOn(n, "Sprites/UI/button_round", {0.05f, 0.05f, 0.1f, 0.72f});
  i.fillMethod = veld::FillMethod::Radial;
  n.active(false);
  return n;
}
void controlCaption(Node control, const std::string& text, float fontSize) {
  Node c = control.child("Caption");
  stretch(c);
  textOn(c, text, fontSize, kInk);
}

}  // namespace

void buildFightHud(veld::Runtime& rt) {
  Node canvas = root(rt, "Canvas").with<veld::Canvas>();
  Node hud = canvas.child("HUD");
  stretch(hud);
  hud.with<veld::CanvasGroup>();
  hud.with<veld::SoundSource>([](veld::SoundSource& s) { s.setClip("coin"); });

  // ---- top bar: both fighters' bars, avatars and round marks, the clock, gold ----
  Node top = hud.child("TopBar");
  stretch(top);
  for (int side = 0; side < 2; ++side) {
    const bool left = side == 0;
    auto x = [&](float px) { return left ? px : 1280 - px; };
    const std::string s = left ? "PL" : "En";
    picture(top, "AvatarFrame" + s, {x(70), 62}, {108, 108}, "Sprites/UI/panel");
    picture(top, "Avatar" + s, {x(70), 62}, {92, 92}, left ? "Sprites/Heroes/0/avatar" : "Sprites/Heroes/3/avatar");
    picture(top, "HealthBg" + s, {x(335), 42}, {410, 32}, "Sprites/UI/bar_bg");
    bar(top, left ? "player_barHealth" : "enemy_barHealth", {x(335), 42}, {400, 22}, "Sprites/UI/bar_health");
    bar(top, left ? "player_barHealthGreen" : "enemy_barHeathGreen", {x(335), 42}, {400, 22}, "",
        {0.35f, 0.85f, 0.35f, 1});
    words(top, left ? "txt_healthPL" : "txt_healthEn", {x(335), 42}, {400, 26}, "100", 22);
    picture(top, "ManaBg" + s, {x(310), 76}, {360, 22}, "Sprites/UI/bar_bg");
    bar(top, left ? "player_barMana" : "enemy_barMana", {x(310), 76}, {350, 14}, "Sprites/UI/bar_mana");
    for (int i = 0; i < 2; ++i)
      picture(top, "Win" + s + std::to_string(i + 1), {x(150.f + 34.f * static_cast<float>(i)), 108}, {28, 28},
              "Sprites/UI/bar_bg");
  }
  picture(top, "ClockBg", {640, 50}, {124, 84}, "Sprites/UI/panel");
  words(top, "txt_roundTime", {640, 50}, {120, 70}, "90", 50, kGoldText);
  picture(top, "GoldIcon", {594, 118}, {30, 30}, "Sprites/Icons/gold");
  words(top, "txt_gold", {660, 118}, {100, 30}, "0", 24, kGoldText, veld::TextAlign::Left);
  Node freeCoins = box(top, "btnFreeCoins", {748, 118}, {36, 36});
  buttonOn(freeCoins, "Sprites/UI/button_round", {1, 0.8f, 0.25f, 1}, "+", 28);
  Node regen = box(top, "btnRegenHealth", {246, 110}, {68, 34});
  buttonOn(regen, "Sprites/UI/button", {0.45f, 0.9f, 0.45f, 1}, "+HP", 20);
  Node pause = box(top, "btnPause", {720, 50}, {46, 46});
  buttonOn(pause, "Sprites/UI/button_round", {0.85f, 0.85f, 0.9f, 1}, "II", 22);

  // ---- controls, bottom right (positions from the screen centre, y up) ----
  Node controls = hud.child("Controls");
  stretch(controls);
  Node melee = control(controls, "btnDame", {540, -270}, 130, {1, 0.55f, 0.25f, 1});
  Node flash = melee.child("Flash");
  stretch(flash);
  imageOn(flash, "Sprites/Effects/glow", {1, 1, 0.8f, 1});
  flash.active(false);
  controlCaption(melee, "ATTACK", 26);

  const char* skillNames[] = {"SKILL 1", "SKILL 2", "SKILL 3"};
  const Vec2 skillAt[] = {{400, -300}, {420, -185}, {540, -145}};
  const Color skillColor[] = {{0.45f, 0.75f, 1, 1}, {0.7f, 0.5f, 1, 1}, {1, 0.45f, 0.6f, 1}};
  for (int i = 0; i < 3; ++i) {
    Node b = control(controls, "btnSkill" + std::to_string(i + 1), skillAt[i], 92, skillColor[i]);
    b.with<veld::HoldTrigger>();
    lockCover(b);
    if (i > 0) {
      // Child 1: the offer to buy the skill for this fight.
      Node buy = b.child("BuyTag");
      placeIn(buy, {30, 38}, {70, 26});
      buttonOn(buy, "Sprites/UI/button", {1, 0.8f, 0.25f, 1}, "1000", 18);
    }
    controlCaption(b, skillNames[i], 20);
  }
  Node dash = control(controls, "btnSkill4", {275, -310}, 80, {0.5f, 0.95f, 0.85f, 1});
  lockCover(dash);
  controlCaption(dash, "DASH", 20);
  Node transform = control(controls, "btnMetaHuman", {598, -40}, 76, {1, 0.85f, 0.3f, 1});
  lockCover(transform);
  controlCaption(transform, "POWER", 16);
  Node timer = transform.child("img_TimeRestoreMetaHuman");
  stretch(timer);
  auto& ring = imageOn(timer, "Sprites/UI/button_round", {1, 1, 0.6f, 0.35f});
  ring.fillMethod = veld::FillMethod::Radial;
  Node timeMeta = transform.child("img_TimeMetaHuman");
  stretch(timeMeta);
  imageOn(timeMeta, "", {1, 1, 1, 0});
  Node charge = control(controls, "btnvanC", {300, -210}, 80, {0.4f, 0.6f, 1, 1});
  charge.with<veld::HoldTrigger>();
  controlCaption(charge, "CHARGE", 18);

  // ---- joystick, bottom left ----
  Node stick = box(hud, "Joystick", {165, 565}, {240, 240});
  stick.with<veld::Joystick>([](veld::Joystick& j) {
    j.zoneSprite = "Sprites/UI/joystick_zone";
    j.zoneHighlightSprite = "Sprites/UI/joystick_zone_on";
    j.knobSprite = "Sprites/UI/joystick_knob";
  });

  // ---- the out-of-mana note, with its own sound ----
  Node note = words(hud, "OutOfMana", {640, 520}, {600, 60}, "NOT ENOUGH MANA", 40, {0.5f, 0.75f, 1, 1});
  note.with<veld::SoundSource>([](veld::SoundSource& s) { s.setClip("error"); });
  note.active(false);

  // ---- tutorial overlay ----
  Node tut = hud.child("Tutorial");
  stretch(tut);
  Node che = tut.child("imgChe");
  stretch(che);
  imageOn(che, "", {0, 0, 0, 0.5f});
  che.active(false);
  Node highlight = tut.child("pn_tutorials");
  highlight.component<veld::UIRect>().sizeDelta = {120, 120};
  imageOn(highlight, "Sprites/UI/button_round", {1, 0.95f, 0.4f, 0.4f});
  highlight.active(false);
  Node hand = tut.child("img_HandTut");
  hand.component<veld::UIRect>().sizeDelta = {70, 70};
  imageOn(hand, "Sprites/UI/joystick_knob", {1, 0.9f, 0.3f, 1});
  caption(hand, "TAP", 20, kInk);
  hand.active(false);
  Node tutText = words(tut, "txt_tut", {640, 300}, {900, 80}, "", 34, kWhite);
  tutText.active(false);

  // ---- pop-ups: one container for the fight controller and the pop-up layer ----
  Node pops = hud.child("pn_POPUP");
  stretch(pops);
  pops.active(false);
  {
    Node p = popup(pops, "PopupPause");
    panel(p, {520, 420}, "PAUSED");
    button(p, "btnResume", {640, 340}, {300, 70}, "RESUME", {0.5f, 0.9f, 0.5f, 1});
    button(p, "btnHome", {640, 420}, {300, 70}, "MENU", {1, 0.8f, 0.3f, 1});
    button(p, "btnQuit", {640, 500}, {300, 70}, "QUIT", {1, 0.5f, 0.45f, 1});
  }
  {
    Node p = popup(pops, "PopupLeave");
    panel(p, {560, 320}, "LEAVE THE FIGHT?");
    button(p, "btnYes", {540, 410}, {180, 70}, "YES", {1, 0.5f, 0.45f, 1});
    button(p, "btnNo", {740, 410}, {180, 70}, "NO", {0.5f, 0.9f, 0.5f, 1});
  }
  {
    // Children 12 to 14 are switched by mode: story (12, 13) or the other modes (14).
    Node p = popup(pops, "popup_Victory", kResultLayer);
    p.with<veld::SoundSource>([](veld::SoundSource& s) { s.setClip("reward"); });
    picture(p, "Panel", {640, 360}, {640, 520}, "Sprites/UI/panel");                          // 0
    words(p, "Title", {640, 150}, {600, 70}, "VICTORY!", 56, kGoldText);                      // 1
    words(p, "lblScore", {520, 240}, {200, 40}, "SCORE", 28);                                 // 2
    words(p, "vl_Score", {720, 240}, {200, 40}, "0", 30, kGoldText);                          // 3
    picture(p, "lblGold", {520, 295}, {36, 36}, "Sprites/Icons/gold");                        // 4
    words(p, "vl_Gold", {720, 295}, {200, 40}, "0", 30, kGoldText);                           // 5
    picture(p, "lblGems", {520, 350}, {36, 36}, "Sprites/Icons/gem");                         // 6
    words(p, "vl_RP", {720, 350}, {200, 40}, "0", 30, kGoldText);                             // 7
    Node more = words(p, "txt_GoldMore", {860, 295}, {160, 40}, "", 26, {0.5f, 1, 0.5f, 1});  // 8
    more.active(false);
    Node kc = words(p, "txt_KCMore", {860, 350}, {160, 40}, "", 26, {0.5f, 1, 0.5f, 1});  // 9
    kc.active(false);
    button(p, "btnHome", {460, 540}, {170, 64}, "MENU", {1, 0.8f, 0.3f, 1});                                // 10
    button(p, "btn_VideoDoubleResult", {640, 430}, {320, 60}, "x2 REWARD (AD)", {0.6f, 0.85f, 1, 1}, 24);   // 11
    button(p, "btnNext", {820, 540}, {200, 64}, "NEXT STAGE", {0.5f, 0.9f, 0.5f, 1}, 24);                   // 12
    words(p, "txtStageUnlocked", {640, 480}, {500, 36}, "NEXT OPPONENT UNLOCKED", 24, {0.7f, 1, 0.7f, 1});  // 13
    Node again = button(p, "btnNewFight", {820, 540}, {200, 64}, "NEXT FIGHT", {0.5f, 0.9f, 0.5f, 1}, 24);  // 14
    again.active(false);
  }
  {
    // Children 8 to 10 are switched by mode: replay (8, 9) or the lost rank (10).
    Node p = popup(pops, "popup_Lose", kResultLayer);
    picture(p, "Panel", {640, 360}, {640, 560}, "Sprites/UI/panel");                                        // 0
    words(p, "Title", {640, 130}, {600, 70}, "DEFEAT", 56, {1, 0.45f, 0.4f, 1});                            // 1
    words(p, "lblScore", {520, 210}, {200, 40}, "SCORE", 28);                                               // 2
    words(p, "vlLose_score", {720, 210}, {200, 40}, "0", 30, kGoldText);                                    // 3
    picture(p, "lblGold", {520, 260}, {36, 36}, "Sprites/Icons/gold");                                      // 4
    words(p, "vlLose_Gold", {720, 260}, {200, 40}, "0", 30, kGoldText);                                     // 5
    picture(p, "lblGems", {520, 310}, {36, 36}, "Sprites/Icons/gem");                                       // 6
    words(p, "vlLose_RP", {720, 310}, {200, 40}, "0", 30, kGoldText);                                       // 7
    button(p, "btnReplay", {820, 580}, {190, 64}, "REPLAY", {0.5f, 0.9f, 0.5f, 1});                         // 8
    words(p, "txtTryAgain", {640, 360}, {520, 36}, "TRAIN AND TRY AGAIN", 24, {0.85f, 0.85f, 1, 1});        // 9
    Node rank = words(p, "txtRankLost", {640, 360}, {520, 36}, "WIN STREAK LOST", 24, {1, 0.6f, 0.5f, 1});  // 10
    rank.active(false);
    button(p, "btnHome", {460, 580}, {170, 64}, "MENU", {1, 0.8f, 0.3f, 1});  // 11
    Node offers = p.child("pn_MakePower");                                    // 12
    stretch(offers);
    const char* offerText[] = {"UPGRADE", "TRANSFORM", "NEW HERO"};
    for (int i = 0; i < 3; ++i)
      button(offers, std::string("btnMakePower") + std::to_string(i), {470.f + 170.f * static_cast<float>(i), 450},
             {160, 60}, offerText[i], {0.95f, 0.7f, 1, 1}, 20);
    offers.active(false);
  }
  {
    Node p = popup(pops, "PopupTutorialDone");
    panel(p, {640, 360}, "TRAINING COMPLETE");
    words(p, "Reward", {640, 350}, {560, 50}, "+23000 GOLD", 40, kGoldText);
    button(p, "btnOk", {640, 450}, {220, 70}, "OK", {0.5f, 0.9f, 0.5f, 1});
  }
  {
    Node p = popup(pops, "PopupNotEnoughGold");
    panel(p, {600, 360}, "NOT ENOUGH GOLD");
    button(p, "btnWatchVideo", {640, 360}, {340, 64}, "+3000 GOLD (AD)", {0.6f, 0.85f, 1, 1}, 24);
    button(p, "btnClose", {640, 450}, {220, 64}, "CLOSE", {1, 0.8f, 0.3f, 1});
  }
  {
    // Child 1 holds one picture per hero id 1 to 9 (index id - 1).
    Node p = popup(pops, "pn_TryTransform");
    Node frame = picture(p, "Panel", {640, 360}, {640, 460}, "Sprites/UI/panel");
    (void)frame;
    Node pics = p.child("HeroPictures");
    stretch(pics);
    for (int id = 1; id <= 9; ++id)
      picture(pics, "Hero" + std::to_string(id), {640, 330}, {150, 150},
              "Sprites/Heroes/" + std::to_string(id) + "/avatar")
          .active(false);
    words(p, "Title", {640, 190}, {560, 60}, "TRY THE TRANSFORMATION!", 36, kGoldText);
    button(p, "btnTry", {540, 500}, {200, 64}, "TRY (AD)", {0.6f, 0.85f, 1, 1});
    button(p, "btnClose", {760, 500}, {180, 64}, "NO", {1, 0.8f, 0.3f, 1});
  }
  {
    // Child 2 holds one picture per hero id 1 to 9 (index id - 1).
    Node p = popup(pops, "pn_BuyOrTestHeroes");
    picture(p, "Panel", {640, 360}, {640, 460}, "Sprites/UI/panel");
    words(p, "Title", {640, 190}, {560, 60}, "TRY A NEW HERO", 40, kGoldText);
    Node pics = p.child("HeroPictures");
    stretch(pics);
    for (int id = 1; id <= 9; ++id)
      picture(pics, "Hero" + std::to_string(id), {640, 330}, {150, 150},
              "Sprites/Heroes/" + std::to_string(id) + "/avatar")
          .active(false);
    button(p, "btnTry", {500, 500}, {190, 64}, "TRY (AD)", {0.6f, 0.85f, 1, 1});
    button(p, "btnBuy", {700, 500}, {150, 64}, "BUY", {0.5f, 0.9f, 0.5f, 1});
    button(p, "btnClose", {860, 500}, {110, 64}, "X", {1, 0.8f, 0.3f, 1});
  }
  {
    Node p = popup(pops, "PopupRate");
    panel(p, {560, 320}, "ENJOYING VELDRUN?");
    button(p, "btnClose", {640, 420}, {220, 64}, "CLOSE", {1, 0.8f, 0.3f, 1});
  }
  {
    // Child 0 is the panel; a click outside it closes the pop-up.
    Node p = popup(pops, "pn_Push");
    Node panelObj = picture(p, "pn_FreeCoin", {640, 360}, {620, 420}, "Sprites/UI/panel");
    panelObj.component<veld::Image>().raycastTarget = true;
    // Placed inside the panel (its top-left corner is at 330, 150), so that
    // a click on them is not a click outside it.
    picture(panelObj, "img_Push", {310, 120}, {120, 120}, "Sprites/Icons/star");
    words(panelObj, "txt_inforPush", {310, 245}, {540, 120}, "", 26);
    button(panelObj, "btnDownload", {210, 350}, {200, 64}, "GET", {0.5f, 0.9f, 0.5f, 1});
    button(panelObj, "btnCancel", {430, 350}, {180, 64}, "CLOSE", {1, 0.8f, 0.3f, 1});
  }
  {
    Node p = popup(pops, "pn_SaleHeroes");
    panel(p, {600, 420}, "HERO ON SALE!");
    words(p, "Info", {640, 248}, {540, 28}, "Get the hero you just tried", 24);
    button(p, "btnShop", {530, 525}, {200, 56}, "TO THE SHOP", {0.5f, 0.9f, 0.5f, 1}, 22);
    // The offer itself: the hero on sale, its price and the buy button (ControllGlobal).
    saleOffer(p);
  }
  {
    Node p = popup(pops, "pn_Rate");
    panel(p, {560, 320}, "RATE VELDRUN");
    button(p, "btnRate", {540, 420}, {180, 64}, "RATE", {0.5f, 0.9f, 0.5f, 1});
    button(p, "btnLater", {740, 420}, {180, 64}, "LATER", {1, 0.8f, 0.3f, 1});
  }
  {
    Node p = popup(pops, "pn_GiftBox");
    panel(p, {520, 340}, "GIFT BOX");
    button(p, "btnOpen", {640, 380}, {300, 64}, "OPEN (AD)", {0.6f, 0.85f, 1, 1});
    button(p, "btnClose", {640, 460}, {180, 60}, "CLOSE", {1, 0.8f, 0.3f, 1});
  }
  {
    // The panel spans 340..940 x 160..560; the close button sits in its top
    // right corner, beside the title; the note below the caption has room
    // for the three lines of the unlocked note.
    Node p = popup(pops, "popup_UnlockHeroes");
    panel(p, {600, 400}, "UNLOCK BROVAK", kGoldText, 90);
    words(p, "txt_buyHeroCaption", {640, 270}, {520, 40}, "A new hero wants to join you", 26);
    words(p, "txt_buyHeroInfor", {640, 360}, {520, 124}, "Watch a video to unlock him", 26);
    button(p, "btn_buyHeroVideo", {640, 482}, {260, 64}, "UNLOCK (AD)", {0.6f, 0.85f, 1, 1});
    Node ok = button(p, "btn_BuyHeroOk", {640, 482}, {200, 64}, "OK", {0.5f, 0.9f, 0.5f, 1});
    ok.active(false);
    button(p, "btnClose", {898, 202}, {52, 52}, "X", {1, 0.8f, 0.3f, 1});
  }

  // Every pop-up's text stays in its rectangle, whatever the fight writes there.
  {
    std::vector<veld::Text*> texts;
    pops->getComponentsInChildren<veld::Text>(texts, true);
    for (veld::Text* t : texts) {
      t->wrap = true;
      t->minFontSize = t->fontSize * kPopupTextMinScale;
    }
  }

  // ---- the banner over the arena (outside the layer, which may be hidden) ----
  Node banner = canvas.child("Banner");
  stretch(banner);
  picture(banner, "Ribbon", {640, 300}, {1280, 170}, "", {0.1f, 0.05f, 0.1f, 0.6f});
  picture(banner, "Flare", {640, 300}, {760, 300}, "Sprites/Effects/glow", {1, 0.8f, 0.4f, 0.55f});
  words(banner, "FightArt", {640, 300}, {900, 160}, "FIGHT!", 120, kGoldText);
  words(banner, "WinArt", {640, 300}, {900, 160}, "YOU WIN!", 110, {0.55f, 1, 0.5f, 1});
  words(banner, "LoseArt", {640, 300}, {900, 160}, "YOU LOSE", 110, {1, 0.45f, 0.4f, 1});
  banner.active(false);

  saleMessage(hud);

  // ---- full-screen covers: the fade-in and the fade before a scene change ----
  Node nen = canvas.child("img_nen");
  stretch(nen);
  nen.with<veld::UiLayer>([](veld::UiLayer& l) { l.order = kCoverLayer; });
  imageOn(nen, "", {0, 0, 0, 1});
  nen.active(false);  // the set-up shows it and fades it out
  Node load = canvas.child("img_LoadScene");
  stretch(load);
  load.with<veld::UiLayer>([](veld::UiLayer& l) { l.order = kCoverLayer; });
  imageOn(load, "", {0, 0, 0, 0}, true);
  load.active(false);

  // The layer and the banner come last on their objects, after what the builder put there.
  hud.with<HUDController>();
  rigBanner(banner);
  banner.with<BannerController>();
}

}  // namespace content::gameplay
