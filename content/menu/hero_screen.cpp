// The hero screen: the collection (the ring on the stage, the centred
// hero's name, quote and offers, the grid of ten heroes) and a hero's
// profile (stats, the two stat-group upgrades, the emblem and its panel of
// eight slots, the transformation preview, CHOOSE). The ring, the big
// picture and the previews are on its stage (stages.cpp).
#include <string>

#include "content/menu/menu_kit.h"
#include "content/menu/menu_parts.h"
#include "content/menu/menu_texts.h"
#include "game/menu/equip_item.h"
#include "game/menu/hero_item.h"
#include "game/menu/hud_menu.h"
#include "game/menu/hud_select_hero.h"
#include "game/menu/menu_children.h"
#include "game/menu/shop_manager.h"
#include "game/menu/tt_item_upgrade.h"

namespace content::menu {

namespace {

using namespace Veldrun::Menu;

// The collection: the grid on the right (item i is hero i), two columns of five.
void collection(Node screen, MenuParts& m) {
  Node pane = fill(screen, "pn_HeroCollection");  // 0
  screenLabel(pane, "Title", {1000, 112}, {480, 44}, "HEROES", 36, kGold);
  screenLabel(pane, "Hint", {1000, 148}, {480, 26}, "Tap a hero to open its profile", 18, kPaper);
  Node grid = box(pane, "gridHeroes", {1000, 400}, {490, 470});
  for (int id = 0; id < 10; ++id) {
    const float x = id % 2 == 0 ? -122.0f : 122.0f, y = -188 + 94.0f * static_cast<float>(id / 2);
    Node item = inBox(grid, "Hero" + std::to_string(id), {x, y}, {236, 86});
    imageOn(item, "Sprites/Menu/hero_frame", {}, true);
    bindArg(item.component<veld::Button>(), item.component<HeroItem>(), &HeroItem::OnSelectHeroes, id);
    picture(item, "Portrait", {-80, 0}, {66, 66}, "Sprites/Menu/hero_locked");                       // 0
    label(item, "txtLevel", {35, 17}, {140, 26}, "Lvl: 1", 18, kPaper);                              // 1
    label(item, "Name", {35, -15}, {140, 28}, kHeroNames[static_cast<std::size_t>(id)], 20, kGold);  // 2
    hidden(inBox(item, "Spare3", {0, 0}, {1, 1}));                                                   // 3
    hidden(inBox(item, "Spare4", {0, 0}, {1, 1}));                                                   // 4
    Node owned = hidden(inBox(item, "Owned", {100, -26}, {24, 24}));                                 // 5
    imageOn(owned, "Sprites/Icons/star");
    Node chosen = hidden(inBox(item, "Chosen", {0, 0}, {244, 94}));  // 6
    imageOn(chosen, "Sprites/Menu/select_frame", kGreen);
  }
  bind(screenButton(pane, "btnBackHeroes", {1150, 672}, {170, 56}, "BACK", kGrey), m.hud, &HUDMenu::OnClickBackMain);
}

// The equipped emblem's button with its pictures and labels, and the panel.
void emblems(Node profile, HUDSelectHero& select, MenuParts& m) {
  Node equip = box(profile, "pn_Equip", {300, 600}, {110, 110});
  imageOn(equip, "Sprites/UI/button_round", {0.3f, 0.3f, 0.4f, 1}, true);
  bind(equip.component<veld::Button>(), select, &HUDSelectHero::OnButtonEquip);
  picture(equip, "img_eff", {0, 0}, {130, 130}, "Sprites/Effects/glow", {1, 0.9f, 0.5f, 0.5f});
  picture(equip, "img_Circle", {0, 0}, {110, 110}, "Sprites/UI/button_round", {1, 1, 1, 0.25f});
  picture(equip, "img_Upgrade", {0, 0}, {86, 86}, "Sprites/Icons/emblem1");
  picture(equip, "imt_UpgradeEff", {0, 0}, {50, 50}, "Sprites/Icons/emblem1", {1, 1, 1, 0.35f});
  label(equip, "Caption", {0, 66}, {140, 24}, "EMBLEM", 18, kGold);
  for (int k = 0; k < 3; ++k)
    textOn(box(profile, "txtEmblemStat" + std::to_string(k + 1), {480, 570 + 30.0f * static_cast<float>(k)}, {240, 28}),
           "", 20, kPaper, veld::TextAlign::Left);
  box(profile, "vongHuyHieu", {300, 600}, {10, 10});

  // The panel: slot s (emblem s + 1) carries the emblem id at its name's fifth character.
  Node panel = hidden(box(profile, "pn_Equip2", {700, 425}, {840, 410}));
  backdrop(panel, "Backdrop", {0.12f, 0.13f, 0.2f, 0.97f});
  label(panel, "Title", {0, -170}, {400, 40}, "EMBLEMS", 32, kGold);
  for (int b = 0; b < 2; ++b) {
    Node choice = inBox(panel, "btnItems" + std::to_string(b), {b == 0 ? -180.0f : 180.0f, -115}, {230, 44});
    imageOn(choice, "Sprites/UI/button", kBlue, true);
    choice.component<veld::Button>();
    label(choice, "Caption", {0, 0}, {220, 40}, b == 0 ? "STARTER EMBLEM" : "EARNED EMBLEMS", 18, kInk);
    for (int c = 1; c < 5; ++c) hidden(inBox(choice, "Part" + std::to_string(c), {0, 0}, {1, 1}));
    Node mark = hidden(inBox(choice, "Mark", {100, -14}, {22, 22}));  // child 5: this one applies
    imageOn(mark, "Sprites/Icons/star");
  }
  for (int s = 0; s < kEmblemSlots; ++s) {
    // Slot 0 sits where the tutorial's hand points (its anchored (-250, 321)).
    Node slot = inBox(panel, "Item" + std::to_string(s + 1), {-310 + 95.0f * static_cast<float>(s), -26}, {80, 80});
    imageOn(slot, "Sprites/Icons/emblem" + std::to_string(s + 1), {}, true);
    slot.component<veld::Button>().onClick([h = veld::Handle<HUDMenu>(&m.hud)] {
      if (HUDMenu* menu = h.get()) menu->TutorialNext(17, 18);
    });
    slot.with<EquipItem>();
    Node level = hidden(inBox(slot, "Level", {0, 52}, {80, 24}));  // 0, its child 0 the label
    textOn(level.child("txtLevel"), "0", 18, kGold);
    stretch(Node(*level->child(0)));
    Node lockMark = inBox(slot, "Lock", {28, -28}, {30, 30});  // 1
    imageOn(lockMark, "Sprites/Icons/lock");
    lockMark.active(s != 0);
    Node owned = hidden(inBox(slot, "Owned", {-28, -28}, {24, 24}));  // 2
    imageOn(owned, "Sprites/Icons/star");
    Node equipped = hidden(inBox(slot, "Equipped", {0, 0}, {88, 88}));  // 3
    imageOn(equipped, "Sprites/Menu/select_frame", kGreen);
    Node highlight = hidden(inBox(slot, "Highlight", {0, 0}, {100, 100}));  // 4
    imageOn(highlight, "Sprites/Effects/glow", {1, 0.9f, 0.5f, 0.8f});
  }
  Node close = hidden(inBox(panel, "btn_Close", {380, -165}, {56, 50}));
  bind(buttonOn(close, "Sprites/UI/button", kRed, "X"), select, &HUDSelectHero::OnButtonCloseEquip);
  auto& upgrade =
      button(panel, "btn_Upgrade", {-119, 112}, {170, 60}, "UPGRADE", kGreen, 24);  // at the hand's (-59, 183)
  bind(upgrade, select, &HUDSelectHero::OnClickUpgradeEquip);
  upgrade.onClick([h = veld::Handle<HUDMenu>(&m.hud)] {
    if (HUDMenu* menu = h.get()) menu->TutorialNext(18, 19);
  });
  Node buy = hidden(inBox(panel, "btn_Buy", {130, 112}, {170, 60}));
  bind(buttonOn(buy, "Sprites/UI/button", kGold, "BUY", 26), m.shop, &ShopManager::OnClickBuyEquip);
  Node goldBuy = hidden(inBox(panel, "img_goldBuy", {45, 55}, {34, 34}));
  imageOn(goldBuy, "Sprites/Icons/gold");
  Node money = hidden(inBox(panel, "txt_Money", {140, 55}, {150, 34}));
  textOn(money, "", 26, kGold);
}

// A hero's profile: name and stats on the left, the stat-group upgrades and
// the emblem under them, the preview on the right (on the stage).
void profile(Node screen, HUDSelectHero& select, MenuParts& m) {
  Node pane = hidden(fill(screen, "pn_HeroProfile"));  // 1
  screenLabel(pane, "txt_NameHeroes", {310, 132}, {420, 50}, "", 40, kGold);
  const char* stats[] = {"txtHealth", "txtMana", "txtArmor", "txtResist", "txtMelee", "txtSpell"};
  const char* statNames[] = {"HEALTH", "MANA", "ARMOR", "RESIST", "MELEE", "SPELL"};
  for (int k = 0; k < 6; ++k) {
    const float y = 185 + 42.0f * static_cast<float>(k);
    screenLabel(pane, std::string("Caption") + statNames[k], {210, y}, {160, 36}, statNames[k], 22, kGrey);
    screenLabel(pane, stats[k], {370, y}, {140, 36}, "0", 26, kPaper);
  }
  // The two stat groups (health, melee, spell; mana, armor, resist).
  const struct {
    const char* name;
    const char* text;
    const char* raises;
    float x;
    int group;
  } groups[] = {{"btnUpgradePower", "POWER +", "health, melee, spell", 200, 1},
                {"btnUpgradeGuard", "GUARD +", "mana, armor, resist", 420, 2}};
  for (const auto& g : groups) {
    Node b = box(pane, g.name, {g.x, 475}, {190, 58});
    auto& upgrade = b.component<TTItemUpgrade>();
    bindArg(buttonOn(b, "Sprites/UI/button", kGold, g.text, 24), upgrade, &TTItemUpgrade::OnClickIcon, g.group);
    screenLabel(pane, std::string(g.name) + "Caption", {g.x, 518}, {200, 24}, g.raises, 16, kPaper);
  }
  emblems(pane, select, m);

  bind(screenButton(pane, "btnNext", {1150, 665}, {200, 70}, "CHOOSE", kGold, 30), select, &HUDSelectHero::Next);
  Node back = box(pane, "btnBackProfile", {110, 672}, {160, 56});
  {
    // The scene's pane switch: back to the collection, after the profile's own step.
    const veld::Handle<HUDSelectHero> h(&select);
    buttonOn(back, "Sprites/UI/button", kGrey, "BACK").onClick([h] {
      if (HUDSelectHero* s = h.get()) {
        s->OnBack();
        if (s->pn_HeroProfile) s->pn_HeroProfile->setActive(false);
        if (s->pn_HeroCollection) s->pn_HeroCollection->setActive(true);
      }
    });
  }
  bind(screenButton(pane, "btnTransform", {700, 665}, {200, 60}, "TRANSFORM", kBlue, 24), select,
       &HUDSelectHero::OnClickbtnTransform);
  Node buyTransform = hidden(box(pane, "btnBuyTransform", {925, 665}, {220, 60}));
  bind(buttonOn(buyTransform, "Sprites/UI/button", kGold, "BUY TRANSFORM", 20), select,
       &HUDSelectHero::OnClickBuyTransform);
}

}  // namespace

void buildHeroScreen(MenuParts& m) {
  Node screen = hidden(fill(m.canvas, "pn_selectHero"));
  auto& select = screen.component<HUDSelectHero>();
  select.sprSelectHero = {"Sprites/UI/panel"};
  select.sprCurrency = {"Sprites/Icons/gold", "Sprites/Icons/gem"};
  for (int s = 1; s <= kEmblemSlots; ++s) select.listSpriteIcon.push_back("Sprites/Icons/emblem" + std::to_string(s));

  collection(screen, m);
  profile(screen, select, m);
  // The centred hero: its name, the caption of its line, its line.
  screenLabel(screen, "txt_Hero", {480, 150}, {440, 50}, "", 38, kGold);                             // 2
  screenLabel(screen, "txt_captionInfor", {480, 520}, {440, 26}, "IN THEIR OWN WORDS", 18, kGrey);   // 3
  veld::Text& quote = screenLabel(screen, "txt_InforHeros", {480, 565}, {460, 60}, "", 20, kPaper);  // 4
  quote.wrap = true;
  quote.minFontSize = 14;
  // 5: the price panel of a locked centred hero.
  Node unlock = hidden(box(screen, "popup_Unlock", {480, 645}, {340, 66}));
  static_assert(HeroScreenChild::kPricePanel == 5);
  backdrop(unlock, "Backdrop", {0.12f, 0.13f, 0.2f, 0.95f});
  picture(unlock, "Currency", {-140, 0}, {34, 34}, "Sprites/Icons/gold");
  label(unlock, "txt_PriceHeroes", {-50, 0}, {140, 40}, "", 28, kGold);
  bind(button(unlock, "btnBuyHero", {100, 0}, {120, 50}, "BUY", kGold, 24), select, &HUDSelectHero::BuyHeroes);
  // 6: the transformation offer of an owned centred hero.
  Node offer = hidden(box(screen, "popup_buyTransform", {480, 645}, {340, 66}));
  bind(button(offer, "btnOfferTransform", {0, 0}, {320, 56}, "SEE ITS TRANSFORMATION", kBlue, 20), select,
       &HUDSelectHero::OnClickBuyTransform);
  // 7, 8: the tips the entry curtain shows.
  Node tipPower = hidden(box(screen, "tut_incPower", {310, 430}, {300, 40}));
  imageOn(tipPower, "Sprites/UI/button", kGold);
  caption(tipPower, "Upgrade your stats here!", 18, kInk);
  Node tipTransform = hidden(box(screen, "tut_buyTransform", {700, 610}, {300, 40}));
  imageOn(tipTransform, "Sprites/UI/button", kGold);
  caption(tipTransform, "See the transformation!", 18, kInk);
}

}  // namespace content::menu
