// The hero screen: the collection grid of ten heroes, the profile with its
// stats, emblem ring and slots, the price and transformation offers and the
// tips the entry curtain shows. The ring and previews are on its stage.
#include <string>

#include "content/menu/menu_kit.h"
#include "content/menu/menu_parts.h"
#include "content/menu/menu_texts.h"
#include "game/menu/hud_menu.h"
#include "game/menu/hud_select_hero.h"
#include "game/menu/menu_children.h"

namespace content::menu {

namespace {
using namespace Veldrun::Menu;
}  // namespace

void buildHeroScreen(MenuParts& m) {
  Node screen = hidden(fill(m.canvas, "pn_selectHero"));
  auto& select = screen.component<HUDSelectHero>();

  // The collection: item i is hero i.
  Node collection = fill(screen, "pn_HeroCollection");
  screenLabel(collection, "Title", {640, 110}, {700, 56}, "HEROES", 46, kGold);
  Node grid = box(collection, "gridHeroes", {640, 380}, {1000, 400});
  for (int id = 0; id < 10; ++id) {
    const float x = -400 + 200.0f * static_cast<float>(id % 5), y = id < 5 ? -100.0f : 100.0f;
    Node item = inBox(grid, "Hero" + std::to_string(id), {x, y}, {170, 180});
    imageOn(item, "Sprites/Menu/hero_frame", {}, true);
    item.component<veld::Button>();
    picture(item, "Portrait", {0, -15}, {120, 120}, "Sprites/Menu/hero_locked");  // 0
    label(item, "txtLevel", {0, 70}, {160, 30}, "Lvl: 1", 22, kPaper);            // 1
    label(item, "Name", {0, -80}, {160, 26}, kHeroNames[static_cast<std::size_t>(id)], 20, kGold);  // 2
    hidden(inBox(item, "Spare3", {0, 0}, {1, 1}));                                 // 3
    hidden(inBox(item, "Spare4", {0, 0}, {1, 1}));                                 // 4
    Node owned = hidden(inBox(item, "Owned", {60, -70}, {30, 30}));                // 5
    imageOn(owned, "Sprites/Icons/star");
    Node chosen = hidden(inBox(item, "Chosen", {0, 0}, {176, 186}));               // 6
    imageOn(chosen, "Sprites/Menu/select_frame");
  }
  bind(screenButton(collection, "btnBackHeroes", {120, 660}, {180, 64}, "BACK", kGrey), m.hud, &HUDMenu::OnClickBackMain);

  // The profile of one hero.
  Node profile = hidden(fill(screen, "pn_HeroProfile"));
  screenLabel(profile, "txt_NameHeroes", {350, 120}, {400, 50}, "", 40, kGold);
  const char* stats[] = {"txtHealth", "txtMana", "txtArmor", "txtResist", "txtMelee", "txtSpell"};
  const char* statNames[] = {"HEALTH", "MANA", "ARMOR", "RESIST", "MELEE", "SPELL"};
  for (int k = 0; k < 6; ++k) {
    const float y = 190 + 50.0f * static_cast<float>(k);
    screenLabel(profile, std::string("Caption") + statNames[k], {260, y}, {160, 40}, statNames[k], 24, kGrey);
    screenLabel(profile, stats[k], {420, y}, {140, 40}, "0", 28, kPaper);
  }
  Node equip = box(profile, "pn_Equip", {350, 540}, {120, 120});
  imageOn(equip, "Sprites/Icons/emblem1", {}, true);
  equip.component<veld::Button>();
  picture(equip, "img_Upgrade", {0, 0}, {100, 100}, "Sprites/Icons/emblem1");
  picture(equip, "img_Circle", {0, 0}, {120, 120}, "Sprites/UI/button_round", {1, 1, 1, 0.3f});
  picture(equip, "img_eff", {0, 0}, {130, 130}, "Sprites/Effects/glow", {1, 1, 1, 0.4f});
  picture(equip, "imt_UpgradeEff", {0, 0}, {60, 60}, "Sprites/Icons/emblem1", {1, 1, 1, 0.5f});
  for (int k = 0; k < 3; ++k)
    screenLabel(profile, "txtEmblemStat" + std::to_string(k + 1), {540, 500 + 30.0f * static_cast<float>(k)}, {240, 28},
                "", 20, kPaper);
  Node ring = box(profile, "vongHuyHieu", {350, 540}, {10, 10});
  (void)ring;
  bind(screenButton(profile, "btnNext", {1130, 650}, {220, 80}, "CHOOSE", kGold, 32), select, &HUDSelectHero::Next);
  Node back = box(profile, "btnBackProfile", {120, 660}, {180, 64});
  {
    // The scene's pane switch: back to the collection.
    const veld::Handle<HUDSelectHero> h(&select);
    buttonOn(back, "Sprites/UI/button", kGrey, "BACK").onClick([h] {
      if (HUDSelectHero* s = h.get()) {
        if (s->pn_HeroProfile) s->pn_HeroProfile->setActive(false);
        if (s->pn_HeroCollection) s->pn_HeroCollection->setActive(true);
      }
    });
  }
  screenButton(profile, "btnTransform", {880, 650}, {220, 70}, "TRANSFORM", kBlue, 24);
  Node buyTransform = hidden(box(profile, "btnBuyTransform", {880, 570}, {220, 64}));
  buttonOn(buyTransform, "Sprites/UI/button", kGold, "BUY TRANSFORM", 20);

  // The emblem panel: eight slots (the emblem id at the name's fifth character).
  Node slots = hidden(box(profile, "pn_Equip2", {640, 380}, {700, 420}));
  backdrop(slots);
  for (int s = 0; s < kEmblemSlots; ++s) {
    Node slot = inBox(slots, "Item" + std::to_string(s + 1), {-240 + 160.0f * static_cast<float>(s % 4), s < 4 ? -90.0f : 70.0f},
                      {120, 120});
    imageOn(slot, "Sprites/Icons/emblem" + std::to_string(s + 1), {}, true);
    slot.component<veld::Button>();
    Node level = hidden(inBox(slot, "Level", {0, 50}, {100, 26}));  // 0, its child 0 the label
    textOn(level.child("txtLevel"), "0", 20, kGold);
    stretch(Node(*level->child(0)));
    Node lockMark = inBox(slot, "Lock", {40, -40}, {36, 36});  // 1
    imageOn(lockMark, "Sprites/Icons/lock");
    lockMark.active(s != 0);
    Node owned = hidden(inBox(slot, "Owned", {-40, -40}, {30, 30}));  // 2
    imageOn(owned, "Sprites/Icons/star");
    Node equipped = hidden(inBox(slot, "Equipped", {0, 0}, {126, 126}));  // 3
    imageOn(equipped, "Sprites/Menu/select_frame", kGreen);
    Node highlight = hidden(inBox(slot, "Highlight", {0, 0}, {130, 130}));  // 4
    imageOn(highlight, "Sprites/Effects/glow");
  }
  Node close = hidden(inBox(slots, "btn_Close", {300, -180}, {80, 60}));
  buttonOn(close, "Sprites/UI/button", kRed, "X");
  screenButton(slots, "btn_Buy", {540, 560}, {180, 64}, "BUY", kGold);
  slots->findChild("btn_Buy")->setActive(false);
  screenButton(slots, "btn_Upgrade", {740, 560}, {180, 64}, "UPGRADE", kGreen);
  Node goldBuy = hidden(box(slots, "img_goldBuy", {450, 500}, {36, 36}));
  imageOn(goldBuy, "Sprites/Icons/gold");
  screenLabel(slots, "txt_Money", {560, 500}, {180, 36}, "", 26, kGold);
  slots->findChild("txt_Money")->setActive(false);
  for (int b = 0; b < 2; ++b) {
    Node choice = box(slots, "btnItems" + std::to_string(b), {400 + 480.0f * static_cast<float>(b), 250}, {90, 40});
    imageOn(choice, "Sprites/UI/button", {}, true);
    choice.component<veld::Button>();
    for (int c = 0; c < 5; ++c) hidden(inBox(choice, "Part" + std::to_string(c), {0, 0}, {1, 1}));
    Node mark = hidden(inBox(choice, "Mark", {0, 0}, {20, 20}));  // child 5
    imageOn(mark, "Sprites/Icons/star");
  }

  // The offers over a centred hero, and the two tips.
  Node unlock = hidden(box(screen, "popup_Unlock", {880, 520}, {300, 110}));
  backdrop(unlock);
  screenLabel(unlock, "txt_PriceHeroes", {820, 520}, {160, 40}, "", 30, kGold);
  screenButton(unlock, "btnBuyHero", {960, 520}, {120, 60}, "BUY", kGold);
  Node offer = hidden(box(screen, "popup_buyTransform", {880, 520}, {300, 110}));
  backdrop(offer);
  label(offer, "Text", {0, 0}, {280, 40}, "TRANSFORM", 26, kGold);
  Node tipPower = hidden(box(screen, "tut_incPower", {420, 180}, {260, 60}));
  imageOn(tipPower, "Sprites/UI/button", kGold);
  caption(tipPower, "Upgrade your stats here!", 20, kInk);
  Node tipTransform = hidden(box(screen, "tut_buyTransform", {880, 600}, {300, 60}));
  imageOn(tipTransform, "Sprites/UI/button", kGold);
  caption(tipTransform, "Buy the transformation!", 20, kInk);
  screenLabel(screen, "txt_Hero", {880, 140}, {400, 50}, "", 40, kGold);
  screenLabel(screen, "txt_captionInfor", {880, 190}, {400, 30}, "", 22, kGrey);
  screenLabel(screen, "txt_InforHeros", {880, 230}, {500, 60}, "", 22, kPaper);
  Node iconHero = box(screen, "iconHero", {880, 400}, {160, 160});
  imageOn(iconHero, "Sprites/Heroes/0/idle");
  iconHero.active(false);
}

}  // namespace content::menu
