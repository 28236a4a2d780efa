// The hero screen's purchases: the centred locked hero bought with gold or
// gems, the transformation offer and the jump to the showcase, and the
// closing of the upgrade pop-ups.
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/number_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/character_services.h"
#include "game/core/data/item_services.h"
#include "game/core/data/shop_services.h"
#include "game/core/tables/texts.h"
#include "game/menu/hud_main.h"
#include "game/menu/hud_menu.h"
#include "game/menu/hud_select_hero.h"
#include "game/menu/menu_analytics.h"
#include "game/menu/menu_children.h"
#include "game/menu/shop_manager.h"

namespace {

using Veldrun::Menu::HeroScreenChild;
using Veldrun::Menu::MessageChild;
using Veldrun::Menu::PopupChild;
using Veldrun::Menu::RingIconChild;
using Veldrun::Menu::ShowcaseStageChild;

// Null is skipped, so callers can pass a child lookup or an unresolved handle without testing it
// first.
void show(veld::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

// Both component types are tried, so the same call works on an object drawn by an Image and on one
// drawn by a SpriteRenderer.
void setPicture(veld::SceneObject* o, const std::string& sprite) {
  if (!o) return;
  if (auto* image = o->getComponent<veld::Image>()) image->sprite = sprite;
  if (auto* s = o->getComponent<veld::SpriteRenderer>()) s->setSprite(sprite);
}

}  // namespace

// Sells the hero numbered sttHeroNotUnlock. A purchase needs a price of zero or more and a hero
// not yet owned; otherwise only the click and the refresh of the two balance labels happen.
void HUDSelectHero::BuyHeroes() {
  HUDMenu* menu = hudmenu.get();
  if (!menu) return;
  menu->PlaySoundClick();
  const int n = sttHeroNotUnlock;
  const std::int32_t p = ShopManager::HeroPrice(n);
  // A hero already owned is not sold again.
  if (p >= 0 && !CharacterServices().getCharacterByID(n).unlock) {
    // The currency is worked out from the price itself, and the same number is then charged in
    // gold or in gems.
    const bool inGold = ShopManager::PaidInGold(p);
    // The owned flag is written first and saved with the new balance.
    auto grant = [n] { CharacterServices().SaveUnlockChar(n, true); };
    // The grant is handed to the pay call instead of being run here, and the result picks the
    // branch: false leads to the shop's offer for the currency that ran short, true to the new
    // marks on the hero.
    const bool bought = inGold ? menu->PayGoldFor(p, grant) : menu->PayKCFor(p, grant);
    if (!bought) {
      if (ShopManager* shop = shopmanager.get()) {
        shop->checkShop = inGold ? 0 : 1;
        shop->ShowOffer(inGold ? GlobalData::InforTextShop::inforOK_notEnoughGold
                               : GlobalData::InforTextShop::inforOK_notEnoughKC);
      }
    } else {
      // A negative hero number becomes a huge value in the cast and fails this test, so one
      // comparison covers both ends of the list.
      if (static_cast<std::size_t>(n) < menu->listSprIdle.size())
        setPicture(iconHero.get(), menu->listSprIdle[static_cast<std::size_t>(n)]);
      if (veld::SceneObject* icon =
              static_cast<std::size_t>(n) < listIcon.size() ? listIcon[static_cast<std::size_t>(n)].get() : nullptr) {
        // The five marks change together, because the hero becomes owned and selected in one step;
        // leaving one out would show contradictory states on the same icon.
        show(icon->child(RingIconChild::kLock), false);
        show(icon->child(RingIconChild::kNotSelected), false);
        show(icon->child(RingIconChild::kNotBought), false);
        show(icon->child(RingIconChild::kSelected), true);
        show(icon->child(RingIconChild::kBought), true);
      }
      show(popup_Unlock.get(), false);
      show(object().child(HeroScreenChild::kPricePanel), false);
      // The grid beside the ring shows the hero as owned at once: a locked
      // grid item sends to the shop, which would sell the hero again.
      CheckUnlockHero();
      // Set before the transformation offer opens, because OnClickBuyTransform uses SttHero to
      // choose the figure it shows.
      SttHero = n;
      ShowTransform(n);
      MenuAnalytics::Send("Buy Hero " + veld::text::formatInt(n) + "Success");
    }
  }
  if (veld::Text* t = menu->txt_Kc.get()) t->setText(veld::text::formatInt(menu->KC));
  if (veld::Text* t = menu->txt_Gold.get()) t->setText(veld::text::formatInt(menu->gold));
}

// Reads the character anew, so straight after a purchase it sees the flag that the grant has just
// saved. A hero still locked or already transformed gets no offer.
void HUDSelectHero::ShowTransform(int i) {
  const Character c = CharacterServices().getCharacterByID(i);
  if (c.unlock && !c.unlockTranform) show(popup_buyTransform.get(), true);
}

void HUDSelectHero::OnClickBuyTransform() {
  HUDMenu* menu = hudmenu.get();
  if (menu) menu->PlaySoundClick();
  HUDMain* main = hudmain.get();
  veld::SceneObject* stage = main ? main->shop_Manager.get() : nullptr;
  show(stage, true);
  show(select_Manager.get(), false);
  object().setActive(false);
  if (stage)
    if (veld::SceneObject* figures = stage->child(ShowcaseStageChild::kFigures); figures && SttHero >= 0)
      show(figures->child(static_cast<std::size_t>(SttHero)), true);
  if (main && main->pn_Popup) show(main->pn_Popup->child(PopupChild::kShowcase), true);
  if (menu) menu->checkShowTransform = 0;
  invoke("ShowEffHero", 1);
}

void HUDSelectHero::ShowEffHero() {
  HUDMain* main = hudmain.get();
  veld::SceneObject* stage = main ? main->shop_Manager.get() : nullptr;
  if (!stage) return;
  show(stage->child(ShowcaseStageChild::kEffectA), true);
  show(stage->child(ShowcaseStageChild::kEffectB), true);
}

// A 1 declines the stat upgrade and a 0 the emblem upgrade; other values only play the click.
void HUDSelectHero::btnNo(int stt) {
  HUDMenu* menu = hudmenu.get();
  if (menu) menu->PlaySoundClick();
  if (stt == 1) {
    if (ShopManager* shop = shopmanager.get()) {
      // The count and its two labels are reset together so that they agree when the pop-up is next
      // shown.
      shop->countOnceUpgrade = 1;
      if (veld::Text* t = shop->txt_creaseUpgradeTT.get()) t->setText("1");
      if (veld::Text* t = shop->txt_goldUpgradeTT.get()) t->setText("3000");
    }
    if (menu) show(menu->Popup(PopupChild::kStatUpgrade), false);
  } else if (stt == 0) {
    show(popup_UpgradeEquip.get(), false);
    showEmblemLabels(countIconDefault, false, " ", " ", "%");
  }
}
