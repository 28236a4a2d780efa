// The pop-up container: its eleven children by index (the stat and emblem
// upgrades, the quit confirmation, the hero showcase overlay, the notices,
// the hero-sale offer, the shop, the message pop-up, the download offer),
// and the reward pop-up.
#include <string>

#include "content/menu/menu_kit.h"
#include "content/menu/menu_parts.h"
#include "content/menu/menu_texts.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/scroll_view.h"
#include "content/menu/ui_physics.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "game/menu/controll_global.h"
#include "game/menu/form_gift.h"
#include "game/menu/itemheroes_buy.h"
#include "game/menu/hud_menu.h"
#include "game/menu/hud_select_hero.h"
#include "game/menu/menu_children.h"
#include "game/menu/shop_manager.h"

namespace content::menu {

namespace {

using namespace Veldrun::Menu;

// Makes a hidden full-screen pop-up with a half-transparent black cover. The cover is an image on
// the pop-up object itself and not a child, so the caller's first child still gets index 0. The
// order of the calls decides the pop-up's own index in the container.
Node popupPanel(Node container, const std::string& name) {
  Node p = hidden(fill(container, name));
  imageOn(p, "", {0, 0, 0, 0.5f}, true);  // takes the presses around the panel
  return p;
}

// The frame uses up a child index of its parent: where it is made first, the contents count from
// 1.
Node framePanel(Node popup, veld::Vec2 size) {
  Node f = inBox(popup, "Frame", {0, 0}, size);
  imageOn(f, "Sprites/UI/panel", kPanel, true);
  return f;
}

// Adds a click action that hides the target. It holds a handle instead of a reference, so a click
// after the target is destroyed does nothing. It adds to the button's other actions, which is why
// the message's OK can both close and report to the shop.
void closeOn(veld::Button& b, Node target) {
  const veld::Handle<veld::SceneObject> h(&target.object());
  b.onClick([h] {
    if (veld::SceneObject* o = h.get()) o->setActive(false);
  });
}

// Builds the shop with its three tabs and their pages. The name, caption and page arrays and the
// method table run in parallel: index 0 is heroes, 1 gold, 2 gems. The pages start hidden, and
// each tab calls the shop's method for its own page. It must be called at its place in
// buildPopups, since that makes the shop child 7.
void shop(Node container, MenuParts& m) {
  Node shop = popupPanel(container, "pn_Shops");  // 7
  framePanel(shop, {1040, 580});
  label(shop, "Title", {0, -250}, {400, 50}, "SHOP", 42, kGold);
  const char* tabs[] = {"btnHeroes", "btnGold", "btnGem"};
  const char* tabText[] = {"HEROES", "GOLD", "GEMS"};
  const char* pages[] = {"pn_BuyHeroes", "pn_BuyGold", "pn_BuyGems"};
  void (ShopManager::*open[])() = {&ShopManager::OnClickOpenShopHeroes, &ShopManager::OnClickOpenShopGold,
                                   &ShopManager::OnClickOpenShopKC};
  // The tabs are centred at -300, 0 and 300, and with a width of 260 they leave gaps of 40.
  for (int t = 0; t < 3; ++t)
    bind(button(shop, tabs[t], {-300 + 300.0f * static_cast<float>(t), -40}, {260, 160}, tabText[t], kBlue, 34), m.shop,
         open[t]);
  // The hero page: a scrolling row of the ten heroes; child 2 of each holds its state marks.
  Node heroes = hidden(inBox(shop, pages[0], {0, 20}, {980, 420}));
  Node row = heroes.child("Row");
  // The row is 1700 wide, ten items of 170, in a page of 980. Its centre at 850 - 490 = 360 puts
  // its left edge at 360 - 850 = -490, which is the page's left edge, so the page opens on hero 0.
  placeIn(row, {850 - 490, 0}, {1700, 360});
  for (int id = 0; id < 10; ++id) {
    // The first centre lies half a step in from the row's left edge, -850 + 85 = -765, and hero 9
    // ends up at 765.
    Node item = inBox(row, "Hero" + std::to_string(id), {-765 + 170.0f * static_cast<float>(id), 0}, {110, 300});
    item.tag("ItemHeroBuy");
    imageOn(item, "Sprites/Menu/hero_frame");
    picture(item, "Picture", {0, -60}, {100, 100}, "Sprites/Heroes/" + std::to_string(id) + "/avatar");  // 0
    label(item, "Name", {0, 10}, {110, 28}, kHeroNames[static_cast<std::size_t>(id)], 18, kGold);        // 1
    Node state = inBox(item, "State", {0, 50}, {100, 40});                                               // 2
    // The three marks lie on top of each other, so only one should be active. Their order gives
    // them the child indices 0 to 2 within the state.
    for (const char* mark : {"Locked", "Owned", "Offer"}) {
      Node mk = inBox(state, mark, {0, 0}, {100, 40});
      // The starting state: hero 0 is owned, the others are locked, and "Offer" is off for
      // everyone.
      mk.active(std::string(mark) == (id == 0 ? "Owned" : "Locked"));
      textOn(mk,
             std::string(mark) == "Owned"    ? "OWNED"
             : std::string(mark) == "Locked" ? "LOCKED"
                                             : "SALE",
             18, std::string(mark) == "Owned" ? kGreen : kGrey);
    }
    label(item, "Price", {0, 95}, {110, 30}, "", 20, kPaper);  // 3
    bindArg(button(item, "Buy", {0, 130}, {100, 44}, "BUY", kGold, 20), m.shop, &ShopManager::OnClickBuyHeros,
            id);  // 4
    // Its trigger follows it as the row scrolls, through the centre detector.
    item.component<FollowUiRect>();
    // Kinematic, so that gravity and collisions leave the body alone and only the item's rectangle
    // moves it.
    item.with<veld::Body>([](veld::Body& b) { b.setType(veld::BodyType::Kinematic); });
    item.with<veld::BoxCollider>([](veld::BoxCollider& c) {
      // In world units, not pixels: at 72 pixels per unit it is about 86 by 252, a little inside
      // the item's 110 by 300.
      c.setSize({1.2f, 3.5f});
      c.setTrigger(true);
    });
  }
  // The centre detector: the middle of the page, some five items wide.
  Node detector = inBox(heroes, "Detector", {0, 0}, {860, 360});
  detector.component<FollowUiRect>();
  detector.with<veld::Body>([](veld::Body& b) { b.setType(veld::BodyType::Kinematic); });
  detector.with<veld::BoxCollider>([](veld::BoxCollider& c) {
    // About 828 pixels wide, or 4.9 steps of 170, which is where the five items come from.
    // Changing the item spacing changes how many items the detector touches at once.
    c.setSize({11.5f, 4});
    c.setTrigger(true);
  });
  detector.component<ItemheroesBuy>();
  auto& view = heroes.component<veld::ScrollView>();
  // The row is what scrolls inside the page; being 1700 wide against 980, it has 720 pixels of
  // travel, sideways only.
  view.content = &row.component<veld::UIRect>();
  view.vertical = false;
  const struct {
    const char* icon;
    const char* text;
  } packs[] = {{"Sprites/Icons/gold", "WATCH A VIDEO\n+3000 GOLD"}, {"Sprites/Icons/gem", "WATCH A VIDEO\n+4 GEMS"}};
  // Starts at 1 because page 0 is the hero page built above. The packs and the argument of
  // WatchVideo count from 0, so gold passes 0 and gems 1; the message pop-up passes 2 to the same
  // method. The amounts in the captions are plain text, so they have to be kept equal to what the
  // shop pays out.
  for (int p = 1; p <= 2; ++p) {
    Node page = hidden(inBox(shop, pages[p], {0, 20}, {980, 420}));
    picture(page, "Icon", {0, -80}, {120, 120}, packs[p - 1].icon);
    bindArg(button(page, "btnWatchVideo", {0, 80}, {320, 110}, packs[p - 1].text, kGreen, 24), m.shop,
            &ShopManager::WatchVideo, p - 1);
  }
  bind(button(shop, "btnBackShop", {420, 240}, {160, 60}, "BACK", kGrey), m.hud, &HUDMenu::OnClickBackShop);
}

}  // namespace

// Builds the pop-ups as children of one container, where the position is the contract: PopupChild
// indices pick them, so a new one may only go at the end. The select screen must already exist,
// with its HUDSelectHero, because pop-ups 0 and 1 bind to it without a check.
void buildPopups(MenuParts& m) {
  // The stat groups' pictures, by group 1..6.
  m.shop.lstSprTT = {"Sprites/Menu/stat_power", "Sprites/Icons/emblem2", "Sprites/Icons/emblem3",
                     "Sprites/Icons/emblem4",   "Sprites/Icons/emblem5", "Sprites/Icons/emblem6"};
  // The container itself stays active and its pop-ups start hidden, so showing one takes no more
  // than activating that child.
  Node container = fill(m.canvas, "pn_Popup");
  container.component<veld::SoundSource>().setClip("reward");

  HUDSelectHero* select = m.canvas->findChild("pn_selectHero")->getComponent<HUDSelectHero>();
  // Captured by the click actions below in place of a reference, so that they can tell when the
  // menu is gone.
  const veld::Handle<HUDMenu> hud(&m.hud);
  {  // 0: the stat-upgrade pop-up; its "no" (3) and upgrade (4) by index
    Node p = popupPanel(container, "popup_UpgradeTT");
    framePanel(p, {600, 360});                                                     // 0
    picture(p, "GroupImage", {-190, -50}, {120, 120}, "Sprites/Menu/stat_power");  // 1
    veld::Text& about = label(p, "Text", {80, -70}, {380, 130}, "", 22, kPaper);   // 2
    about.wrap = true;
    about.minFontSize = 14;
    // Both upgrade pop-ups share btnNo, and the argument tells them apart: 1 for the stats here, 0
    // for the emblem.
    bindArg(button(p, "btnNoTT", {260, -150}, {56, 50}, "X", kRed), *select, &HUDSelectHero::btnNo, 1);  // 3
    auto& upgrade = button(p, "btnUpgrade", {80, 110}, {240, 70}, "UPGRADE", kGold, 26);                 // 4
    // Bound before the tutorial's action, which looks for the message that this call brings up.
    bind(upgrade, m.shop, &ShopManager::IncreaseTTChar);
    upgrade.onClick([hud] {
      HUDMenu* menu = hud.get();
      // The tutorial goes on once the upgrade has been made (its message is up).
      if (!menu || !menu->Popup(PopupChild::kMessage)->activeSelf()) return;
      // The tutorial comes to this button at two different points, so both step pairs are tried;
      // neither begins where the other ends.
      menu->TutorialNext(11, 12);
      menu->TutorialNext(14, 15);
    });
    // These come after the indexed children, so that the "no" and upgrade buttons keep 3 and 4.
    label(p, "Times", {-190, 40}, {160, 26}, "TIMES", 18, kGrey);
    bind(button(p, "btnMinus", {-260, 80}, {50, 50}, "-", kBlue, 30), m.shop, &ShopManager::DecreaseUpgradeTT);
    label(p, "txt_creaseUpgradeTT", {-190, 80}, {60, 40}, "1", 30, kGold);
    bind(button(p, "btnPlus", {-120, 80}, {50, 50}, "+", kBlue, 30), m.shop, &ShopManager::IncreaseUpgradeTT);
    picture(p, "CostIcon", {-240, 130}, {30, 30}, "Sprites/Icons/gold");
    label(p, "txt_goldUpgradeTT", {-170, 130}, {120, 36}, "3000", 26, kGold);
  }
  {  // 1: the emblem-upgrade pop-up; its child 0 holds the content. The
     // confirm (9) sits where the tutorial's hand points (its anchored (-354, 102)).
    Node p = popupPanel(container, "popup_UpgradeEquip");
    Node content = box(p, "Content", {520, 430}, {680, 440});
    imageOn(content, "Sprites/UI/panel", kPanel, true);
    label(content, "Title", {0, -185}, {500, 40}, "UPGRADE THE EMBLEM", 30, kGold);                                 // 0
    picture(content, "Picture", {-220, -60}, {140, 140}, "Sprites/Icons/emblem1");                                  // 1
    label(content, "Stat1", {60, -110}, {300, 32}, "", 22, kPaper);                                                 // 2
    label(content, "PlusOne1", {250, -110}, {80, 32}, "+ 1%", 22, kGreen);                                          // 3
    label(content, "Stat2", {60, -60}, {300, 32}, "", 22, kPaper);                                                  // 4
    label(content, "PlusOne2", {250, -60}, {80, 32}, "+ 1%", 22, kGreen);                                           // 5
    label(content, "Stat3", {60, -10}, {300, 32}, "", 22, kPaper);                                                  // 6
    label(content, "PlusOne3", {250, -10}, {80, 32}, "", 22, kGreen);                                               // 7
    bindArg(button(content, "btnNoEquip", {200, 188}, {170, 60}, "NO", kGrey), *select, &HUDSelectHero::btnNo, 0);  // 8
    // The hand's point follows from two offsets: the content's centre (520, 430) plus (-234, 188)
    // is the pixel (286, 618), which seen from the bottom centre (640, 720) is 354 to the left and
    // 102 up. Moving the content or this button means moving the hand too.
    Node cost = inBox(content, "btnCost", {-234, 188}, {170, 60});                                                  // 9
    auto& confirm = buttonOn(cost, "Sprites/UI/button", kGold);
    picture(cost, "CostIcon", {-55, 0}, {30, 30}, "Sprites/Icons/gold");
    label(cost, "Cost", {15, 0}, {110, 40}, "FREE", 26, kInk);
    bind(confirm, *select, &HUDSelectHero::OnClickUpgradeEquipOK);
    // Unlike the stat pop-up, this asks for the next tutorial step without waiting for a message.
    confirm.onClick([hud] {
      if (HUDMenu* menu = hud.get()) menu->TutorialNext(19, 20);
    });
    label(content, "CostCaption", {-234, 140}, {200, 26}, "UPGRADE FOR", 18, kGrey);                // 10
    // Smaller and mostly transparent, centred on the first picture.
    picture(content, "Picture2", {-220, -60}, {90, 90}, "Sprites/Icons/emblem1", {1, 1, 1, 0.4f});  // 11
  }
  {  // 2: quit confirmation
    Node p = popupPanel(container, "PopupQuit");
    framePanel(p, {520, 280});
    label(p, "Text", {0, -50}, {460, 60}, "QUIT THE GAME?", 36, kGold);
    bind(button(p, "btnYesQuit", {-110, 60}, {180, 70}, "YES", kRed), m.hud, &HUDMenu::OnClickExitGame);
    closeOn(button(p, "btnNoQuit", {110, 60}, {180, 70}, "NO", kGreen), p);
  }
  {  // 3: the hero showcase overlay
    // Made without popupPanel, so no dark cover lies over the hero on the stage behind it.
    Node p = hidden(fill(container, "pn_ShowHang"));
    p.component<veld::SoundSource>().setClip("error");
    bind(screenButton(p, "btnBackShowcase", {120, 660}, {180, 64}, "BACK", kGrey), m.hud, &HUDMenu::OnClickBack);  // 0
    bind(screenButton(p, "btnTransformPreview", {640, 660}, {260, 70}, "TRANSFORM", kBlue, 28), m.hud,
         &HUDMenu::OnClickTranforms);                                                                      // 1
    screenLabel(p, "Title", {640, 110}, {600, 56}, "HERO SHOWCASE", 44, kGold);                            // 2
    screenLabel(p, "Caption", {640, 160}, {700, 30}, "See the hero in its transformed look", 22, kPaper);  // 3
    // An invisible filler that keeps the offer at index 5 and the flash at 6.
    hidden(box(p, "Spare4", {0, 0}, {1, 1}));                                                              // 4
    Node offer = hidden(box(p, "Offer", {1040, 400}, {340, 200}));                                         // 5
    imageOn(offer, "Sprites/UI/panel", kPanel, true);
    bind(button(offer, "btnBuyTransformOffer", {0, 50}, {220, 64}, "BUY", kGold), m.shop,
         &ShopManager::OnClickBuyTranform);                     // its child 0
    label(offer, "Text", {0, -40}, {320, 90}, "", 22, kPaper);  // its child 1
    // Added after the two indexed children, so that the button and the text stay 0 and 1.
    label(offer, "txt_prBuyTransform", {100, 50}, {100, 40}, "", 22, kInk);
    Node flash = hidden(fill(p, "Flash"));  // 6
    imageOn(flash, "", {1, 1, 1, 1});
  }
  {  // 4: not enough gold
    Node p = popupPanel(container, "PopupNotEnoughGold");
    framePanel(p, {520, 280});
    label(p, "Text", {0, -40}, {460, 60}, "Not Enough Gold !!!", 32, kGold);
    closeOn(button(p, "btnOkGold", {0, 70}, {180, 64}, "OK", kGreen), p);
  }
  // Holds the index, so that the hero-sale offer after it stays at 6.
  hidden(fill(container, "Popup5"));  // 5: not read by the menu
  {                                   // 6: the hero-sale offer; ControllGlobal fills its body and buys the hero
    Node p = popupPanel(container, "pn_SaleHeroes");
    auto& offer = p.component<ControllGlobal>();
    // Pushed in hero id order, so that the id is the index.
    for (int id = 0; id < 10; ++id) offer.lstIconHeroes.push_back("Sprites/Heroes/" + std::to_string(id) + "/avatar");
    offer.lstSprKCGold = {"Sprites/Icons/gold", "Sprites/Icons/gem"};
    // The frame and the texts go into this body, not straight into the pop-up, which makes the
    // body child 0 and lets it be filled or hidden as a whole.
    Node body = fill(p, "Body");
    framePanel(body, {600, 380});
    label(body, "Title", {0, -150}, {400, 40}, "HERO ON SALE!", 30, kRed);
    picture(body, "img_Hero1", {-170, -10}, {160, 160}, "Sprites/Heroes/1/avatar");
    picture(body, "img_Hero2", {170, -30}, {100, 100}, "Sprites/Heroes/1/avatar");
    label(body, "txt_NameHeroes", {0, -105}, {400, 44}, "", 32, kGold);
    label(body, "txt_SaleValue", {170, 40}, {120, 40}, "30%", 30, kRed);
    picture(body, "img_GoldKCinBtn", {-60, 90}, {40, 40}, "Sprites/Icons/gold");
    label(body, "txt_prGoldKC", {40, 90}, {160, 40}, "", 28, kInk);
    Node buy = inBox(body, "btnBuySale", {0, 145}, {240, 56});
    bindArg(buttonOn(buy, "Sprites/UI/button", kGold, "BUY", 28), offer, &ControllGlobal::OnClickBuyHeroes, 0);
    closeOn(button(body, "btnCloseSale", {260, -160}, {60, 50}, "X", kRed), p);
  }
  shop(container, m);  // 7
  {                    // 8: the message pop-up
    Node p = popupPanel(container, "PopupMessage");
    framePanel(p, {600, 340});                                         // 0
    auto& ok = button(p, "btnOK", {0, 110}, {180, 64}, "OK", kGreen);  // 1
    // Closing comes before OnClickOk, so a message that the shop raises from there is not hidden
    // again by the same click.
    closeOn(ok, p);
    bind(ok, m.shop, &ShopManager::OnClickOk);
    label(p, "txtMessage", {0, -40}, {540, 160}, "", 26, kPaper);                                         // 2
    // OK reaches from -90 to 90, this button from -260 to -60 and the video button from -40 to
    // 160. OK would overlap both, so whoever raises a message has to choose between OK and this
    // pair.
    bind(button(p, "btnGoShop", {-160, 110}, {200, 64}, "SHOP", kGold), m.shop, &ShopManager::GotoShop);  // 3
    bindArg(button(p, "btnWatchVideo", {60, 110}, {200, 64}, "VIDEO", kBlue), m.shop, &ShopManager::WatchVideo,
            2);                                                                  // 4
    closeOn(button(p, "btnCloseMessage", {250, -130}, {60, 50}, "X", kRed), p);  // 5
  }
  // Holds the index, so that the download offer stays at 10.
  hidden(fill(container, "Popup9"));  // 9: not read by the menu
  {                                   // 10: the cross-promotion download
    Node p = popupPanel(container, "PopupDownload");
    framePanel(p, {600, 340});
    label(p, "txt_inforPush", {0, -40}, {540, 120}, "", 26, kPaper);
    closeOn(button(p, "btnCloseDownload", {0, 110}, {180, 64}, "CLOSE", kGrey), p);
  }

  // The main screen's sale button opens the offer.
  if (veld::SceneObject* sale = m.canvas->findChild("pn_Main/btnSaleHeroes"))
    if (auto* b = sale->getComponent<veld::Button>()) {
      // The main screen makes this button without an action; it is bound here, where the offer it
      // opens is built. The pop-up is looked up at the time of the click, and nothing opens if it
      // is not found.
      b->onClick([hud] {
        if (HUDMenu* h = hud.get()) {
          h->PlaySoundClick();
          if (veld::SceneObject* offer = h->Popup(PopupChild::kSaleHeroes)) offer->setActive(true);
        }
      });
    }

  // The reward pop-up: a coin or a gem with the amount; it hides itself.
  Node gift = hidden(box(m.canvas, "formGift", {640, 300}, {300, 200}));
  gift.component<FormGift>();
  Node body = inBox(gift, "GiftPanel", {0, 0}, {300, 200});
  imageOn(body, "Sprites/UI/panel", kPanel);
  // The coin and the gem share one spot, so only the one that matches the reward should be active.
  picture(body, "GiftCoin", {-70, 0}, {90, 90}, "Sprites/Icons/gold");
  picture(body, "GiftGem", {-70, 0}, {90, 90}, "Sprites/Icons/gem");
  label(body, "txtGift", {50, 0}, {160, 60}, "", 40, kGold);
}

}  // namespace content::menu
