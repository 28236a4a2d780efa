/*
 * Sells heroes, transformations, emblems and stat points, and moves the player between the shop's
 * pages. A purchase looks up its price, where a negative one means nothing to sell, and hands the
 * menu's wallet a grant to run with the payment, so goods and balance are saved together. A
 * refused payment usually records the missing currency in checkShop, which the message pop-up's
 * follow-up actions read to pick a page or a video reward. Coin and gem grants change the wallet
 * at once and leave a timed sequence to animate the label.
 */
#include "game/menu/shop_manager.h"

#include <algorithm>

#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/platform/settings.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "engine/ui/text.h"
#include "game/core/data/character_services.h"
#include "game/core/data/item_services.h"
#include "game/core/data/shop_services.h"
#include "game/core/tables/keys.h"
#include "game/core/tables/texts.h"
#include "game/core/util/balance.h"
#include "game/core/util/utils.h"
#include "game/menu/day_clock.h"
#include "game/menu/hud_main.h"
#include "game/menu/hud_menu.h"
#include "game/menu/hud_select_hero.h"
#include "game/menu/menu_analytics.h"
#include "game/menu/menu_children.h"
#include "game/platform/qv_interface.h"

namespace {

using Keys = GlobalData::KEYDATA;
using Missions = GlobalData::ArchivementInfor;
using Infor = GlobalData::InforTextShop;
using Veldrun::Menu::MessageChild;
using Veldrun::Menu::PopupChild;

// Belongs with the isSaleHeres flag and the sale button; closeSaleOffer clears the three together.
constexpr const char* kSaleStamp = "start_timeSaleHeroes";
constexpr const char* kRated = "rated";  // int: 1 once the player went to the store page
// The message after an emblem purchase (the pop-up is set for each outcome).
constexpr const char* kEmblemBought = "Congratulations!\n Unlocked this emblem successfully.";

void show(veld::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

void setLabel(veld::Text* t, std::int32_t value) {
  if (t) t->setText(veld::text::formatInt(value));
}

// Gives -1 for an index outside the list, which callers treat as "no price". A real price of 0
// therefore still counts as a price.
template <class T>
std::int32_t entry(const std::vector<T>& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return -1;
  return static_cast<std::int32_t>(list[static_cast<std::size_t>(index)]);
}

}  // namespace

// The two hero lists start at different heroes: price label 0 belongs to hero 1, while item 0 is
// hero 0. CheckUnlockHero relies on this when it uses a hero id directly as an item index.
const veld::LinkTable* ShopManager::links() const {
  static const veld::Links<ShopManager> table{
      VELD_LINK(hudMenu, "."),
      VELD_LINK(hud_main, "pn_Main"),
      VELD_LINK(pn_BuyHeroes),
      VELD_LINK(pn_BuyGold),
      VELD_LINK(pn_BuyGems),
      VELD_LINK(btnHeroes),
      VELD_LINK(btnGold),
      VELD_LINK(btnGem),
      VELD_LINK(txt_Infors, "PopupMessage/txtMessage"),
      VELD_LINK(txt_prBuyTransform),
      VELD_LINK(txt_creaseUpgradeTT),
      VELD_LINK(txt_goldUpgradeTT),
      VELD_LINK(lst_TxtprHeroes, "pn_BuyHeroes/Row/Hero1/Price", "pn_BuyHeroes/Row/Hero2/Price",
                "pn_BuyHeroes/Row/Hero3/Price", "pn_BuyHeroes/Row/Hero4/Price", "pn_BuyHeroes/Row/Hero5/Price",
                "pn_BuyHeroes/Row/Hero6/Price", "pn_BuyHeroes/Row/Hero7/Price", "pn_BuyHeroes/Row/Hero8/Price",
                "pn_BuyHeroes/Row/Hero9/Price"),
      VELD_LINK(lstItemHeroes, "pn_BuyHeroes/Row/Hero0", "pn_BuyHeroes/Row/Hero1", "pn_BuyHeroes/Row/Hero2",
                "pn_BuyHeroes/Row/Hero3", "pn_BuyHeroes/Row/Hero4", "pn_BuyHeroes/Row/Hero5", "pn_BuyHeroes/Row/Hero6",
                "pn_BuyHeroes/Row/Hero7", "pn_BuyHeroes/Row/Hero8", "pn_BuyHeroes/Row/Hero9"),
  };
  return &table;
}

// A fresh menu starts with a single-step upgrade and with the gold page as the target of GotoShop.
void ShopManager::onCreate() {
  countOnceUpgrade = 1;
  checkShop = 0;
}

// ---------------- prices and rules ----------------

std::int32_t ShopManager::HeroPrice(int id) { return entry(ShopServices().SetprHeroes(), id - 1); }

// Takes 30 percent off, with the discount cut to a whole number, so rounding favours the higher
// price: 999 gives a discount of 299 and a price of 700.
std::int32_t ShopManager::SalePrice(std::int32_t price) {
  return price - static_cast<std::int32_t>(static_cast<float>(price) * 0.3f);
}

// This table is indexed by the hero id itself, unlike the hero and emblem prices, which start at
// id 1.
std::int32_t ShopManager::TransformPrice(int id) { return entry(ShopServices().SetPrTransforms(), id); }

// Id 0, no emblem chosen, becomes index -1 and so has no price; OnClickBuyEquip depends on that.
std::int32_t ShopManager::EmblemPrice(int id) { return entry(ItemServices().SetPriceItems(), id - 1); }

// Ten points above the starting sum make one level, rounded down: a sum of 135 with a default of
// 100 gives level 3, and 105 gives 0, raised to 1. The sum is 64-bit because six large stats can
// exceed 32 bits.
std::int32_t ShopManager::LevelOf(std::int64_t statSum, std::int32_t pointDefault) {
  const std::int64_t level = (statSum - pointDefault) / 10;
  // Stats below the hero's starting points (a damaged record) still make level 1.
  if (level < 1) return 1;
  return level > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(level);
}

// The order of the six flags must match the stats array in IncreaseTTChar, which pairs them by
// index.
std::vector<bool> ShopManager::StatsRaised(int group) {
  //                 health mana  armor  resist melee  spell
  switch (group) {
    case 1: return {true, false, false, false, true, true};
    case 2: return {false, true, true, true, false, false};
    case 3: return {false, false, true, false, false, false};
    case 4: return {false, false, false, true, false, false};
    case 5: return {false, false, false, false, true, false};
    case 6: return {false, false, false, false, false, true};
    default: return std::vector<bool>(6, false);
  }
}

// ---------------- labels ----------------

void ShopManager::SetPriceHeros() {
  if (HUDMenu* menu = hudMenu.get()) menu->PlaySoundClick();
  ShopServices().SetPriceHeroes(lst_TxtprHeroes);
}

void ShopManager::SetPriceTranforms() {
  // The price is that of the stored selected hero; if it has none, the label keeps its old text.
  const std::int32_t price = TransformPrice(veld::prefs().getInt(PlayerConstant::KEYGAME::idHero));
  if (price >= 0) setLabel(txt_prBuyTransform.get(), price);
}

void ShopManager::CheckUnlockHero() {
  using Veldrun::Menu::ShopHeroChild;
  for (const std::string& id : CharacterServices().getIDCharacterByUnlock()) {
    const int h = Utils::GetInt(id);
    // Ids that do not fit the row, or whose item is not linked, are passed over and do not stop
    // the rest.
    if (h < 0 || static_cast<std::size_t>(h) >= lstItemHeroes.size() || !lstItemHeroes[static_cast<std::size_t>(h)])
      continue;
    veld::SceneObject* marks = lstItemHeroes[static_cast<std::size_t>(h)]->child(ShopHeroChild::kState);
    if (!marks) continue;
    // Shows the owned mark and hides its siblings, so a price or lock mark cannot stay visible
    // beside it.
    for (std::size_t c = 0; c < marks->childCount(); ++c) marks->child(c)->setActive(c == ShopHeroChild::kStateOwned);
  }
}

// ---------------- the message pop-up ----------------

void ShopManager::ShowOffer(const std::string& text) {
  // The layout for a refusal with a way out: the three choices replace the Ok button. GotoShop and
  // WatchVideo read checkShop later, so a caller has to set it for the currency that ran short.
  HUDMenu* menu = hudMenu.get();
  veld::SceneObject* message = menu ? menu->Popup(PopupChild::kMessage) : nullptr;
  if (message) {
    message->setActive(true);
    show(message->child(MessageChild::kOk), false);
    for (std::size_t c : {MessageChild::kGoToShop, MessageChild::kWatchVideo, MessageChild::kClose})
      show(message->child(c), true);
  }
  // The text has its own link and is set even when the pop-up itself is not found.
  if (veld::Text* t = txt_Infors.get()) t->setText(text);
}

void ShopManager::ShowOk(const std::string& text) {
  // The reverse of ShowOffer: Ok alone, with the three choices hidden again in case an offer was
  // shown before.
  HUDMenu* menu = hudMenu.get();
  veld::SceneObject* message = menu ? menu->Popup(PopupChild::kMessage) : nullptr;
  if (message) {
    message->setActive(true);
    show(message->child(MessageChild::kOk), true);
    for (std::size_t c : {MessageChild::kGoToShop, MessageChild::kWatchVideo, MessageChild::kClose})
      show(message->child(c), false);
  }
  if (veld::Text* t = txt_Infors.get()) t->setText(text);
}

// ---------------- heroes ----------------

void ShopManager::OnClickBuyHeros(int stt) { buyHero(stt, false); }

void ShopManager::OnClickBuyHeroGift(int stt) { buyHero(stt, true); }

// Changes the store without saving it; the callers, buyHero and BuyHeroes, save afterwards.
void ShopManager::closeSaleOffer() {
  HUDMenu* menu = hudMenu.get();
  veld::PreferenceStore& store = veld::prefs();
  show(menu ? menu->Popup(PopupChild::kSaleHeroes) : nullptr, false);
  DayClock::Erase(store, kSaleStamp);
  store.setInt(Keys::isSaleHeres, 0);
  if (HUDMain* main = hud_main.get()) show(main->btnSaleHeroes.get(), false);
}

void ShopManager::buyHero(int stt, bool sale) {
  HUDMenu* menu = hudMenu.get();
  // Ids below 1 are not looked up; they also have no price, so they fall through to the click
  // sound alone.
  const bool owned = stt >= 1 && CharacterServices().getCharacterByID(stt).unlock;
  if (owned && !sale) return;  // already owned: no sound, no message
  if (owned) {
    // The offer was made before the hero was had some other way (a prize, a
    // video): nothing is charged and the offer ends.
    veld::log::info("ShopManager: hero " + veld::text::formatInt(stt) + " on sale is owned already; the offer ends");
    closeSaleOffer();
    veld::prefs().save();
    if (menu) menu->PlaySoundClick();
    return;
  }
  const std::int32_t price = HeroPrice(stt);
  if (price >= 0 && menu) {
    const std::int32_t due = sale ? SalePrice(price) : price;
    // The currency is decided by the full price, not the discounted one, so a sale cannot move a
    // hero from one currency to the other.
    const bool gold = PaidInGold(price);
    // The owned flag is written first, so that the balance's save takes both.
    const auto grant = [stt] { CharacterServices().SaveUnlockChar(stt, true); };
    if (gold ? menu->PayGoldFor(due, grant) : menu->PayKCFor(due, grant)) {
      // Runs after the payment has gone through; it deals with the mission, the selection and the
      // message, not with money.
      BuyHeroes(stt);
      // The report counts heroes from 0: buying hero 3 sends "Buy Hero 2 Success".
      MenuAnalytics::Send("Buy Hero " + veld::text::formatInt(stt - 1) + " Success");
      // BuyHeroes ends the offer when its pop-up is on screen; this clears the flag in the other
      // case too.
      if (sale) veld::prefs().setInt(Keys::isSaleHeres, 0);
      veld::prefs().save();
    } else {
      // 0 leads GotoShop to the gold page, 1 to the KC page.
      checkShop = gold ? 0 : 1;
      ShowOffer(gold ? Infor::inforOK_notEnoughGold : Infor::inforOK_notEnoughKC);
    }
  }
  if (menu) menu->PlaySoundClick();
}

// Takes no payment and sets the owned flag itself, so it does not depend on buyHero's grant having
// run. The store is saved once at the end, after the mission, the sale and the selection have been
// written.
void ShopManager::BuyHeroes(int stt) {
  HUDMenu* menu = hudMenu.get();
  veld::PreferenceStore& store = veld::prefs();
  CharacterServices().SaveUnlockChar(stt, true);
  // The mission is recorded for the first hero bought. Writing it again would set its gifted mark
  // back to 0.
  if (!store.hasKey(Missions::mission1)) {
    store.setInt(Missions::mission1, 1);
    store.setInt(Missions::mission1Gifted, 0);
  }
  HUDMain* main = menu && menu->pn_Main ? menu->pn_Main->getComponent<HUDMain>() : nullptr;
  if (stt == 1) {
    if (main) show(main->btnUnlockBrovak.get(), false);
    store.setInt(Keys::isUnlockBrovak, 0);
  }
  if (veld::SceneObject* offer = menu ? menu->Popup(PopupChild::kSaleHeroes) : nullptr;
      offer && offer->activeInHierarchy())
    closeSaleOffer();
  // The hero just bought becomes the selected one.
  store.setInt(PlayerConstant::KEYGAME::idHero, stt);
  ShowOk(Infor::inforOK_BuyHero);
  if (main) show(main->btnUnlockBrovak.get(), false);
  // Has to follow SaveUnlockChar, because it reads the owned heroes back to set the marks.
  CheckUnlockHero();
  store.save();
}

// ---------------- the transformation ----------------

void ShopManager::OnClickBuyTranform() {
  HUDMenu* menu = hudMenu.get();
  if (!menu) return;
  menu->PlaySoundClick();
  veld::PreferenceStore& store = veld::prefs();
  // The hero the showcase offers, at its own price: the shop's showcase, or
  // the hero centred on the hero screen.
  HUDSelectHero* select = menu->hudselect.get();
  // With neither showcase nor hero screen the id is -1, which has no price, so the click ends two
  // lines below.
  const std::int32_t hero = menu->checkShowTransform == 1 ? menu->sttHeroShop : (select ? select->SttHero : -1);
  const std::int32_t price = TransformPrice(hero);
  if (price < 0) return;
  veld::SceneObject* message = menu->Popup(PopupChild::kMessage);
  // The transformation and its mission are written first and saved with the balance.
  const auto grant = [&store, hero] {
    CharacterServices().SaveUnlockTranform(hero, true);
    if (!store.hasKey(Missions::mission5)) {
      store.setInt(Missions::mission5, 1);
      store.setInt(Missions::mission5Gifted, 0);
    }
  };
  if (!menu->PayKCFor(price, grant)) {
    // Set so that a later GotoShop opens the KC page, although this message offers Ok and Close,
    // not the shop button.
    checkShop = 1;
    if (message) {
      message->setActive(true);
      show(message->child(MessageChild::kOk), true);
      show(message->child(MessageChild::kGoToShop), false);
      show(message->child(MessageChild::kWatchVideo), false);
      show(message->child(MessageChild::kClose), true);
    }
    if (veld::Text* t = txt_Infors.get()) t->setText(Infor::inforOK_notEnoughKC);
    return;
  }
  if (message) {
    message->setActive(true);
    // Keeps the children up to the text and hides those after it, which clears buttons left by an
    // earlier message.
    for (std::size_t c = 0; c < message->childCount(); ++c) message->child(c)->setActive(c <= MessageChild::kText);
  }
  if (select) show(select->btnBuyTransform.get(), false);
  if (veld::Text* t = txt_Infors.get()) t->setText(Infor::inforOK_BuyTranform);
  // The offer is taken off the showcase as well as the hero screen, since the purchase can start
  // from either.
  if (veld::SceneObject* showcase = menu->Popup(PopupChild::kShowcase))
    show(showcase->child(Veldrun::Menu::ShowHangChild::kOffer), false);
  MenuAnalytics::Send("Buy Success Heroes " + veld::text::formatInt(hero) + " Transform");
}

// ---------------- emblems ----------------

void ShopManager::OnClickBuyEquip() {
  HUDMenu* menu = hudMenu.get();
  if (!menu) return;
  IEmblemShelf* shelf = menu->pn_selectHero ? menu->pn_selectHero->getComponent<IEmblemShelf>() : nullptr;
  // Without a shelf the emblem is 0, so it has no price and nothing is charged.
  const std::int32_t emblem = shelf ? shelf->ChosenEmblem() : 0;
  const std::int32_t price = EmblemPrice(emblem);
  // An emblem owned already is not sold again.
  if (price >= 0 && !ItemServices().getItemEquipById(emblem).unlock) {
    // The owned flag is written first and saved with the balance.
    if (menu->PayGoldFor(price, [emblem] { ItemServices().SaveUnlockItem(emblem, true); })) {
      ShowOk(kEmblemBought);
      // The shelf needs no null test: a price of 0 or more means an emblem was chosen, and that
      // came from the shelf.
      shelf->ShowEmblemBought();
    } else {
      checkShop = 0;
      ShowOk(Infor::inforOK_notEnoughGold);
    }
  }
  menu->PlaySoundClick();
  // Runs after a refusal as well as a sale, so the shelf's marks match the stored state.
  if (shelf) shelf->CheckItemUnlock();
}

// ---------------- the stat upgrade ----------------

void ShopManager::showMultiplier() {
  setLabel(txt_creaseUpgradeTT.get(), countOnceUpgrade);
  // The same product that IncreaseTTChar charges, so the label must be refreshed whenever the
  // multiplier changes.
  setLabel(txt_goldUpgradeTT.get(), countOnceUpgrade * GlobalData::Price::prTTChar);
}

void ShopManager::IncreaseUpgradeTT() {
  // While the tutorial runs neither multiplier button reacts; otherwise the value stays within 1
  // and kMultiplierMax.
  if (Utils::IsBool(veld::prefs().getString(Keys::isTut)) || countOnceUpgrade >= kMultiplierMax) return;
  if (HUDMenu* menu = hudMenu.get()) menu->PlaySoundClick();
  ++countOnceUpgrade;
  showMultiplier();
}

void ShopManager::DecreaseUpgradeTT() {
  if (Utils::IsBool(veld::prefs().getString(Keys::isTut)) || countOnceUpgrade <= 1) return;
  if (HUDMenu* menu = hudMenu.get()) menu->PlaySoundClick();
  --countOnceUpgrade;
  showMultiplier();
}

void ShopManager::IncreaseTTChar() {
  HUDMenu* menu = hudMenu.get();
  if (!menu) return;
  menu->PlaySoundClick();
  // No stat group chosen raises nothing: charging for it would report a
  // success that bought nothing.
  if (iconSelectedTT < 1 || iconSelectedTT > 6) {
    veld::log::warning("ShopManager: a stat upgrade with no stat group chosen is refused");
    return;
  }
  const std::int32_t m = std::clamp(countOnceUpgrade, 1, kMultiplierMax);
  const std::int32_t cost = SaturatingMul(m, GlobalData::Price::prTTChar);
  // Tested before a stat is touched, so a refusal has nothing to undo. The player gets the no-gold
  // pop-up instead of the message.
  if (menu->gold < cost) {
    show(menu->Popup(PopupChild::kStatUpgrade), false);
    show(menu->Popup(PopupChild::kNoGold), true);
    return;
  }
  const std::vector<bool> raised = StatsRaised(iconSelectedTT);
  // Pointers into the menu's live stats, so the loop below changes what the hero screen and the
  // save use.
  std::int32_t* stats[] = {&menu->health, &menu->mana, &menu->armor, &menu->resist, &menu->melee, &menu->spell};
  std::int64_t sum = 0;
  for (std::size_t k = 0; k < 6; ++k) {
    // Group 2 with a multiplier of 2 adds 2 to mana, armor and resist, so the sum grows by 6. The
    // sum takes in the unraised stats too, because the level depends on the six together.
    if (raised[k]) *stats[k] = SaturatingAdd(*stats[k], m);
    sum += *stats[k];
  }
  const std::int32_t level = LevelOf(sum, menu->pointDefault);
  // The stats first, then the balance, whose save takes both.
  menu->PayGoldFor(cost, [menu, level] {
    CharacterServices().SaveVariablesChar(veld::prefs().getInt(PlayerConstant::KEYGAME::idHero), menu->health,
                                          menu->mana, static_cast<float>(menu->armor), static_cast<float>(menu->resist),
                                          static_cast<float>(menu->melee), static_cast<float>(menu->spell), level);
  });
  if (HUDSelectHero* select = menu->hudselect.get())
    for (std::size_t k = 0; k < 6 && k < select->lst_VariableChar.size(); ++k)
      setLabel(select->lst_VariableChar[k].get(), *stats[k]);
  show(menu->Popup(PopupChild::kStatUpgrade), false);
  if (veld::SceneObject* message = menu->Popup(PopupChild::kMessage)) {
    message->setActive(true);
    show(message->child(MessageChild::kOk), true);
    show(message->child(MessageChild::kGoToShop), false);
    show(message->child(MessageChild::kWatchVideo), false);
  }
  if (veld::Text* t = txt_Infors.get()) t->setText(Infor::inforOK_Upgrade);
  using veld::text::formatInt;
  MenuAnalytics::Send("Upgrade", {{"idhero", formatInt(menu->idHero)},
                                  {"health", formatInt(menu->health)},
                                  {"mana", formatInt(menu->mana)},
                                  {"armor", formatInt(menu->armor)},
                                  {"resist", formatInt(menu->resist)},
                                  {"melee", formatInt(menu->melee)},
                                  {"spell", formatInt(menu->spell)}});
}

// ---------------- count-up grants ----------------

// The grant goes into the live wallet (written and saved at once); the label
// then counts up from the old balance to the new one.
void ShopManager::AddCoin(int coin) {
  HUDMenu* menu = hudMenu.get();
  if (!menu || coin <= 0) return;
  // Taken before the grant, as the count-up needs the old balance.
  const std::int32_t from = menu->gold;
  menu->AddGold(coin);
  // Puts the label back to the old balance, from where the sequence counts.
  setLabel(menu->txt_Gold.get(), from);
  // A second grant during a count-up replaces it, so two sequences do not write the same label.
  // The new one starts from a balance that already holds the first grant.
  stopSequence("IEIncCoins");
  startSequence(IEIncCoins(coin, from), "IEIncCoins");
}

// Works like AddCoin, with its own sequence name, so both labels can count at the same time.
void ShopManager::AddKC(int kc) {
  HUDMenu* menu = hudMenu.get();
  if (!menu || kc <= 0) return;
  const std::int32_t from = menu->KC;
  menu->AddKC(kc);
  setLabel(menu->txt_Kc.get(), from);
  stopSequence("IEIncKC");
  startSequence(IEIncKC(kc, from), "IEIncKC");
}

veld::Sequence ShopManager::IEIncCoins(int coin, std::int32_t from) {
  co_await veld::wait(0.5f);
  for (int k = 1; k <= coin; ++k) {
    if (HUDMenu* menu = hudMenu.get()) setLabel(menu->txt_Gold.get(), SaturatingAdd(from, k));
    co_await veld::wait(0.1f);
  }
}

veld::Sequence ShopManager::IEIncKC(int kc, std::int32_t from) {
  co_await veld::wait(0.5f);
  for (int k = 1; k <= kc; ++k) {
    // The menu is resolved again at each step, because it may go away during a wait.
    if (HUDMenu* menu = hudMenu.get()) setLabel(menu->txt_Kc.get(), SaturatingAdd(from, k));
    co_await veld::wait(0.1f);
  }
}

// ---------------- pages ----------------

void ShopManager::OnClickOpenShopGold() {
  HUDMenu* menu = hudMenu.get();
  if (!menu) return;
  // Does nothing while the hero screen is showing; OnClickOpenShopHeroes closes that screen
  // instead.
  if (menu->pn_selectHero && menu->pn_selectHero->activeInHierarchy()) return;
  using P = Veldrun::Menu::PopupChild;
  for (std::size_t c : {P::kNoGold, P::kMessage, P::kSaleHeroes})
    if (veld::SceneObject* o = menu->Popup(c); o && o->activeSelf()) o->setActive(false);
  // The main screen and its manager object are hidden as a pair before the shop appears.
  if (menu->pn_Main && menu->pn_Main->activeSelf()) {
    show(menu->main_Manager.get(), false);
    show(menu->pn_Main.get(), false);
  }
  show(menu->Popup(P::kShop), true);
  show(btnHeroes.get(), false);
  show(btnGold.get(), false);
  show(btnGem.get(), false);
  show(pn_BuyGold.get(), true);
  show(pn_BuyGems.get(), false);
  show(pn_BuyHeroes.get(), false);
}

void ShopManager::OnClickOpenShopKC() {
  // Reuses the gold page's opening steps and then swaps the two currency pages.
  OnClickOpenShopGold();
  HUDMenu* menu = hudMenu.get();
  // Repeats the hero screen test, since the call above may have returned without opening the shop,
  // and the pages must then stay as they are.
  if (!menu || (menu->pn_selectHero && menu->pn_selectHero->activeInHierarchy())) return;
  show(pn_BuyGold.get(), false);
  show(pn_BuyGems.get(), true);
}

void ShopManager::OnClickOpenShopHeroes() {
  HUDMenu* menu = hudMenu.get();
  if (!menu) return;
  using P = Veldrun::Menu::PopupChild;
  show(menu->Popup(P::kShop), true);
  show(menu->Popup(P::kMessage), false);
  // Leaves the hero screen: its collection panel, its own object and, below, its manager.
  if (HUDSelectHero* select = menu->hudselect.get()) {
    show(select->pn_HeroCollection.get(), false);
    select->object().setActive(false);
  }
  show(menu->selectHero_Manager.get(), false);
  show(btnHeroes.get(), false);
  show(btnGold.get(), false);
  show(btnGem.get(), false);
  show(pn_BuyHeroes.get(), true);
  show(pn_BuyGold.get(), false);
  show(pn_BuyGems.get(), false);
  // The page shows its prices and owned marks however it was reached.
  ShopServices().SetPriceHeroes(lst_TxtprHeroes);
  CheckUnlockHero();
}

void ShopManager::GotoShop() {
  HUDMenu* menu = hudMenu.get();
  // A checkShop of 0 opens gold, 1 KC and 2 heroes; other values do nothing. The pop-up id is set
  // for the two currency pages alone.
  if (checkShop == 0 || checkShop == 1) {
    if (menu) menu->idPopup = 5;
    if (checkShop == 0)
      OnClickOpenShopGold();
    else
      OnClickOpenShopKC();
  } else if (checkShop == 2) {
    OnClickOpenShopHeroes();
  }
}

// ---------------- buttons ----------------

void ShopManager::WatchVideo(int i) {
  // 2 stands for the currency that ran short: it becomes reward 0 for gold when checkShop is 0,
  // and reward 1 otherwise. Other numbers pass through unchanged.
  const int reward = i == 2 ? (checkShop == 0 ? 0 : 1) : i;
  if (QV_Interface* qv = QV_Interface::Current.get()) qv->ShowVideoAd(reward);
}

void ShopManager::OnClickOk() {
  HUDMenu* menu = hudMenu.get();
  if (menu) menu->PlaySoundClick();
  veld::PreferenceStore& store = veld::prefs();
  // Outside the tutorial the button just clicks. Within it, Ok moves step 20 to 21 and steps 12
  // and 15 to 16; other steps stay put.
  if (!Utils::IsBool(store.getString(Keys::isTut))) return;
  IMenuTutorial* tutorial = object().getComponent<IMenuTutorial>();
  if (!tutorial) return;
  const std::int32_t step = store.getInt(Keys::countTut);
  if (step == 20)
    tutorial->SetTutorial(21);
  else if (step == 15 || step == 12)
    tutorial->SetTutorial(16);
}

void ShopManager::OnClickMoreGame() {
  if (QV_Interface* qv = QV_Interface::Current.get()) qv->clickMoreGame();
}

void ShopManager::OnClickDownload() {
  if (QV_Interface* qv = QV_Interface::Current.get()) qv->ClickDownloadGame();
  // The pop-up closes even if no platform interface is there to take the click.
  if (HUDMenu* menu = hudMenu.get()) show(menu->Popup(PopupChild::kDownload), false);
}

void ShopManager::OnClickRate() {
  const std::string& link = veld::settings().storeLink;
  // OpenLink may be unset and the link may be empty; in either case no page is opened.
  if (QV_Interface::OpenLink && !link.empty()) QV_Interface::OpenLink(link);
  veld::prefs().setInt(kRated, 1);
  veld::prefs().save();
}
