/*
 * Runs a hero sale: enabling the panel fills it from the stored hero id, and a purchase is either
 * handed to the menu's shop or settled here against the stored balance. The amount shown and the
 * amount charged here both come from ShownPrice, so they follow one rounding rule. In OnClickBuy
 * the checks for price, ownership and balance come before any money moves, and endOffer then
 * closes the sale.
 */
#include "game/menu/controll_global.h"

#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_path.h"
#include "engine/log/log.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/character_services.h"
#include "game/core/tables/keys.h"
#include "game/core/tables/texts.h"
#include "game/menu/day_clock.h"
#include "game/menu/menu_analytics.h"
#include "game/menu/shop_manager.h"

namespace {

using Keys = GlobalData::KEYDATA;
using Missions = GlobalData::ArchivementInfor;
using Infor = GlobalData::InforTextShop;

constexpr const char* kSaleStamp = "start_timeSaleHeroes";
constexpr const char* kMenuScene = "Menu";
constexpr const char* kFightInfor = "pn_Infor";
constexpr const char* kFightGold = "txt_gold";

// The fight's message panel.
struct InforChild {
  static constexpr std::size_t kOk = 1, kText = 2, kFirstButton = 3, kLastButton = 5;
};

void show(veld::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

}  // namespace

const veld::LinkTable* ControllGlobal::links() const {
  static const veld::Links<ControllGlobal> table{
      VELD_LINK(pn_SaleHeroes, "./Body"),
      VELD_LINK(img_Hero1, "./Body/img_Hero1"),
      VELD_LINK(img_Hero2, "./Body/img_Hero2"),
      VELD_LINK(txt_NameHeroes, "./Body/txt_NameHeroes"),
      VELD_LINK(txt_prGoldKC, "./Body/txt_prGoldKC"),
      VELD_LINK(txt_SaleValue, "./Body/txt_SaleValue"),
      VELD_LINK(img_GoldKCinBtn, "./Body/img_GoldKCinBtn"),
      VELD_LINK(hud, "HUD"),
  };
  return &table;
}

// The discount is rounded down, not the result, so 999 at 30 percent gives 999 - 299 = 700. The
// product is taken in 64 bits because at 30 percent a price above about 71 million would overflow
// 32.
std::int32_t ControllGlobal::ShownPrice(std::int32_t price, std::int32_t percent) {
  return price - static_cast<std::int32_t>(static_cast<std::int64_t>(price) * percent / 100);
}

// Runs at each enabling, so a hero id stored since the last showing is picked up.
void ControllGlobal::onEnable() {
  OpenSaleHeores(veld::prefs().getInt(Keys::idHeroesGift));
  if (veld::Text* t = txt_SaleValue.get()) t->setText(veld::text::formatInt(value_Sales) + "%");
}

// An id outside lstIconHeroes leaves both pictures as they were, while the name is still looked
// up.
void ControllGlobal::OpenSaleHeores(int idHero) {
  show(pn_SaleHeroes.get(), true);
  if (idHero >= 0 && static_cast<std::size_t>(idHero) < lstIconHeroes.size())
    for (veld::Image* i : {img_Hero1.get(), img_Hero2.get()})
      if (i) i->sprite = lstIconHeroes[static_cast<std::size_t>(idHero)];
  if (veld::Text* t = txt_NameHeroes.get()) t->setText(CharacterServices().getCharacterByID(idHero).Name);
  const std::int32_t price = ShopManager::HeroPrice(idHero);
  if (price < 0) return;  // no hero on offer: the price and its picture stay as they were
  if (veld::Text* t = txt_prGoldKC.get()) t->setText(veld::text::formatInt(ShownPrice(price, value_Sales)));
  // The currency is chosen from the full price, here and in OnClickBuy; passing the reduced one
  // could pick another currency.
  const std::size_t currency = ShopManager::PaidInGold(price) ? 0 : 1;
  if (veld::Image* i = img_GoldKCinBtn.get(); i && currency < lstSprKCGold.size()) i->sprite = lstSprKCGold[currency];
}

// The argument is ignored: the hero bought is the one stored as the gift.
void ControllGlobal::OnClickBuyHeroes(int /*typeBuy*/) {
  const int stt = veld::prefs().getInt(Keys::idHeroesGift);
  veld::log::info("Buy sale Hero id: " + veld::text::formatInt(stt));
  // In the menu this click ends here even when no shop is found, so it never falls through to the
  // purchase from the stored balance.
  if (veld::runtime().sceneName() == kMenuScene) {
    if (ShopManager* shop = hud ? hud->getComponent<ShopManager>() : nullptr) shop->OnClickBuyHeroGift(stt);
    return;
  }
  OnClickBuy(stt);
}

// Changes the store without saving it; both callers save afterwards.
void ControllGlobal::endOffer() {
  veld::PreferenceStore& store = veld::prefs();
  store.setInt(Keys::isSaleHeres, 0);
  DayClock::Erase(store, kSaleStamp);
}

// The panel is looked up again whenever the handle is empty. With none found the message is
// dropped and the caller simply goes on. A purchase hides children 3 to 5; a refusal leaves them
// as they are.
void ControllGlobal::inform(const std::string& text, bool bought) {
  if (!pn_Infor) pn_Infor = veld::findPath(veld::runtime(), kFightInfor);
  veld::SceneObject* panel = pn_Infor.get();
  if (!panel) return;
  panel->setActive(true);
  show(panel->child(InforChild::kOk), true);
  if (bought)
    for (std::size_t c = InforChild::kFirstButton; c <= InforChild::kLastButton; ++c) show(panel->child(c), false);
  if (veld::SceneObject* t = panel->child(InforChild::kText))
    if (auto* label = t->getComponent<veld::Text>()) label->setText(text);
}

// The fight's purchase pays from the stored balance: the price the panel
// shows, in gold or in gems, and saves at once.
void ControllGlobal::OnClickBuy(int stt) {
  veld::PreferenceStore& store = veld::prefs();
  const std::int32_t price = ShopManager::HeroPrice(stt);
  if (price < 0) return;
  // Tested before the balance, so a hero already owned costs nothing and the offer is withdrawn
  // instead.
  if (CharacterServices().getCharacterByID(stt).unlock) {
    veld::log::info("ControllGlobal: hero " + veld::text::formatInt(stt) + " on sale is owned already; the offer ends");
    endOffer();
    store.save();
    object().setActive(false);
    return;
  }
  const std::int32_t due = ShownPrice(price, value_Sales);
  const bool gold = ShopManager::PaidInGold(price);
  const char* key = gold ? Keys::key_gold : Keys::key_KC;
  const std::int32_t balance = store.getInt(key);
  // A balance equal to the price is enough: with 700 due, 700 buys and leaves 0, while 699 is
  // refused. After a refusal the offer and its panel stay open.
  if (balance < due) {
    inform(gold ? Infor::inforOK_notEnoughGold : Infor::inforOK_notEnoughKC, false);
    return;
  }
  store.setInt(key, balance - due);
  if (gold) {
    if (!txt_Gold)
      if (veld::SceneObject* label = veld::findPath(veld::runtime(), kFightGold))
        txt_Gold = label->getComponent<veld::Text>();
    if (veld::Text* t = txt_Gold.get()) t->setText(veld::text::formatInt(balance - due));
  }
  CharacterServices().SaveUnlockChar(stt, true);
  // The mission is marked only if its key is absent; an existing value is kept, so a later
  // purchase cannot reset the gifted flag to 0.
  if (!store.hasKey(Missions::mission1)) {
    store.setInt(Missions::mission1, 1);
    store.setInt(Missions::mission1Gifted, 0);
  }
  inform(Infor::inforOK_BuyHero, true);
  endOffer();
  // Must follow endOffer, or this save would not cover the cleared sale flag and the erased stamp.
  store.save();
  MenuAnalytics::Send("Buy Hero " + veld::text::formatInt(stt - 1) + " Success");
  object().setActive(false);
}
