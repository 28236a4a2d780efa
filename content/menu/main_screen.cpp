// The main screen: the start button, the video unlock of hero 1, the
// hero-sale offer with its countdown, and the gift, wheel and video buttons.
#include "content/menu/menu_kit.h"
#include "content/menu/menu_parts.h"
#include "game/menu/hud_main.h"
#include "game/menu/hud_menu.h"
#include "game/menu/menu_children.h"

namespace content::menu {

void buildMainScreen(MenuParts& m) {
  using Veldrun::Menu::MainPanelChild;
  Node main = hidden(fill(m.canvas, "pn_Main"));
  auto& view = main.component<HUDMain>();
  view.img_btns = {"Sprites/Menu/gift_video_on", "Sprites/Menu/gift_video_off"};
  view.img_boxgifts = {"Sprites/Menu/gift_box_on", "Sprites/Menu/gift_box_off"};

  // Children in the order the tutorial counts them; child 9 is where its hand points.
  Node plate = box(main, "img_name", {640, 560}, {420, 70});  // 0
  imageOn(plate, "Sprites/Menu/name_full");
  caption(plate, "PLAYER ONE", 30, kInk);
  Node start = box(main, "btnStart", {640, 650}, {340, 100});  // 1
  bind(buttonOn(start, "Sprites/UI/button", kGold, "START", 44), view, &HUDMain::OnClickStart);
  Node unlock = hidden(box(main, "btnUnlockBrovak", {1150, 200}, {220, 80}));  // 2
  buttonOn(unlock, "Sprites/UI/button", kBlue, "FREE BROVAK", 22);
  Node sale = hidden(box(main, "btnSaleHeroes", {1150, 310}, {220, 100}));  // 3
  buttonOn(sale, "Sprites/UI/button", kRed);
  picture(sale, "SaleIcon", {-70, 0}, {70, 70}, "Sprites/Heroes/1/avatar");  // its child 0: the offered hero
  label(sale, "SaleCaption", {35, 0}, {130, 80}, "HERO\nSALE", 24, kInk);
  screenLabel(main, "txt_TimeSaleHeroes", {1150, 380}, {220, 40}, "01:00:00", 28, kGold);  // 4
  main->child(4)->setActive(false);
  Node gift = box(main, "btnGiftVideo", {1150, 470}, {200, 80});  // 5
  buttonOn(gift, "Sprites/UI/button", kGreen, "GIFT", 26);
  hidden(inBox(gift, "Available", {80, -30}, {30, 30}));  // its child 1 marks the box available
  imageOn(Node(*gift->child(1)), "Sprites/Icons/star");
  Node boxGift = box(main, "btnBoxGift", {1040, 470}, {70, 70});  // 6
  imageOn(boxGift, "Sprites/Menu/gift_box_on");
  Node wheel = box(main, "btnWheel", {130, 250}, {200, 80});  // 7
  buttonOn(wheel, "Sprites/UI/button", kBlue, "WHEEL", 26);
  Node ads = box(main, "btnWatchAds", {130, 350}, {200, 80});  // 8
  buttonOn(ads, "Sprites/UI/button", kBlue, "VIDEOS", 26);
  // 9: where the tutorial's hand points at the emblem: over the hero profile's emblem button.
  Node target = box(main, "EmblemTarget", {300, 600}, {10, 10});
  (void)target;
  static_assert(MainPanelChild::kEmblemTarget == 9);
}

}  // namespace content::menu
