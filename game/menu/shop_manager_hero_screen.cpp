// BEGIN stand-in for the hero screen: the shop operations the hero screen,
// its emblems and the menu tutorial reach, until the shop's own land (keep
// the shop's at the same names). Each purchase writes its goods before the
// balance, so that both go into the balance's save.
#include <array>

#include "engine/core/object.h"
#include "engine/log/log.h"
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
#include "game/menu/hud_menu.h"
#include "game/menu/hud_select_hero.h"
#include "game/menu/menu_analytics.h"
#include "game/menu/menu_children.h"
#include "game/menu/menu_controller.h"
#include "game/menu/shop_manager.h"

namespace {

using Keys = GlobalData::KEYDATA;
using Veldrun::Menu::MessageChild;
using Veldrun::Menu::PopupChild;
using Veldrun::Menu::ShowHangChild;

constexpr std::int32_t kStepPrice = GlobalData::Price::prTTChar;  // gold per step of the multiplier
// Same bound as `ShopManager::kMultiplierMax`, held as a separate constant: change both together.
constexpr std::int32_t kMaxMultiplier = 5;

// A null object is skipped, so callers can pass the result of `Popup()` or `child()` straight in.
void show(veld::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

// The flag is stored as a string and read afresh on each call, so a tutorial that ends while the
// menu is open unlocks the multiplier at the next press.
bool tutorialRuns() { return Utils::IsBool(veld::prefs().getString(Keys::isTut)); }

void setText(veld::Text* t, const std::string& text) {
  if (t) t->setText(text);
}

// The message pop-up with its OK, its text, and the shop and video buttons hidden.
void okMessage(HUDMenu& menu, const std::string& text, bool hideClose) {
  // With `hideClose` false the close button is left as the last message set it, not shown again. A
  // caller that needs it visible has to show it itself.
  veld::SceneObject* message = menu.Popup(PopupChild::kMessage);
  if (!message) return;
  message->setActive(true);
  show(message->child(MessageChild::kOk), true);
  show(message->child(MessageChild::kGoToShop), false);
  show(message->child(MessageChild::kWatchVideo), false);
  if (hideClose) show(message->child(MessageChild::kClose), false);
  // The text goes in last and is optional: if the child or its Text component is missing, the
  // pop-up still opens with its buttons set.
  if (veld::SceneObject* t = message->child(MessageChild::kText))
    if (auto* label = t->getComponent<veld::Text>()) label->setText(text);
}

}  // namespace

void ShopManager::IncreaseUpgradeTT() {
  // The guard comes before the sound, so a refused press is silent. At 5 the multiplier stays put,
  // and during the tutorial it can't be changed in either direction.
  if (tutorialRuns() || countOnceUpgrade >= kMaxMultiplier) return;
  if (HUDMenu* menu = hudMenu.get()) menu->PlaySoundClick();
  ++countOnceUpgrade;
  setText(txt_creaseUpgradeTT.get(), veld::text::formatInt(countOnceUpgrade));
  // The label is display only: `IncreaseTTChar` works out the charge again from
  // `countOnceUpgrade`. Going from 2 to 3 shows 3 * `kStepPrice`, and the charge agrees because
  // both use the same product.
  setText(txt_goldUpgradeTT.get(), veld::text::formatInt(countOnceUpgrade * kStepPrice));
}

void ShopManager::DecreaseUpgradeTT() {
  // The floor of 1 keeps an upgrade from costing nothing: from 2 a press gives 1, and the next one
  // returns here.
  if (tutorialRuns() || countOnceUpgrade <= 1) return;
  if (HUDMenu* menu = hudMenu.get()) menu->PlaySoundClick();
  --countOnceUpgrade;
  setText(txt_creaseUpgradeTT.get(), veld::text::formatInt(countOnceUpgrade));
  setText(txt_goldUpgradeTT.get(), veld::text::formatInt(countOnceUpgrade * kStepPrice));
}

// Checks the group and the gold, raises the stats held by the menu, derives the level from them,
// then stores and pays. The labels, message and analytics come last because they read the raised
// values.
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
  // Saturates because a product that wrapped to a negative number would pass the gold check below.
  const std::int32_t cost = SaturatingMul(countOnceUpgrade, kStepPrice);
  // Tested before anything is raised: the menu's stats change ahead of the payment and nothing
  // further down puts them back.
  if (menu->gold < cost) {
    show(menu->Popup(PopupChild::kStatUpgrade), false);
    show(menu->Popup(PopupChild::kNoGold), true);
    return;
  }
  const std::int32_t m = countOnceUpgrade;
  // Unfilled slots stay null and the loop below skips them, so a group may name one to six stats.
  std::array<std::int32_t*, 6> raised{};
  switch (iconSelectedTT) {
    case 1: raised = {&menu->health, &menu->melee, &menu->spell}; break;
    case 2: raised = {&menu->mana, &menu->armor, &menu->resist}; break;
    case 3: raised = {&menu->armor}; break;
    case 4: raised = {&menu->resist}; break;
    case 5: raised = {&menu->melee}; break;
    default: raised = {&menu->spell}; break;
  }
  // Each stat of the group gets the full multiplier, not a share of it. Group 1 at multiplier 3
  // adds 3 to health, melee and spell, 9 points in all, for the same gold as 3 points in group 3.
  for (std::int32_t* stat : raised)
    if (stat) *stat = SaturatingAdd(*stat, m);
  // Widening the first term makes the whole sum 64-bit, so stats that have saturated near the
  // 32-bit limit can't overflow it.
  const std::int64_t sum = static_cast<std::int64_t>(menu->health) + menu->mana + menu->armor + menu->resist +
                           menu->melee + menu->spell - menu->pointDefault;
  // The division drops the remainder: 47 points above `pointDefault` give level 4, while 7 give 0,
  // which the next line turns into 1.
  std::int32_t level = static_cast<std::int32_t>(sum / 10);
  if (level == 0) level = 1;
  // The stats first, then the balance, whose save takes both.
  menu->PayGoldFor(cost, [&] {
    CharacterServices().SaveVariablesChar(veld::prefs().getInt(PlayerConstant::KEYGAME::idHero), menu->health,
                                          menu->mana, static_cast<float>(menu->armor), static_cast<float>(menu->resist),
                                          static_cast<float>(menu->melee), static_cast<float>(menu->spell), level);
  });
  if (HUDSelectHero* select = menu->hudselect.get()) {
    // The order must match the labels in `lst_VariableChar`, which are filled by position. A
    // shorter list just shows fewer stats.
    const std::int32_t stats[] = {menu->health, menu->mana, menu->armor, menu->resist, menu->melee, menu->spell};
    for (std::size_t k = 0; k < select->lst_VariableChar.size() && k < 6; ++k)
      setText(select->lst_VariableChar[k].get(), veld::text::formatInt(stats[k]));
  }
  show(menu->Popup(PopupChild::kStatUpgrade), false);
  okMessage(*menu, GlobalData::InforTextShop::inforOK_Upgrade, false);
  MenuAnalytics::Send("Upgrade", {{"idhero", veld::text::formatInt(menu->idHero)},
                                  {"health", veld::text::formatInt(menu->health)},
                                  {"mana", veld::text::formatInt(menu->mana)},
                                  {"armor", veld::text::formatInt(menu->armor)},
                                  {"resist", veld::text::formatInt(menu->resist)},
                                  {"melee", veld::text::formatInt(menu->melee)},
                                  {"spell", veld::text::formatInt(menu->spell)}});
}

void ShopManager::OnClickBuyTranform() {
  HUDMenu* menu = hudMenu.get();
  if (!menu) return;
  menu->PlaySoundClick();
  // The hero on the showcase, at its own price: the one the offer shows.
  const std::int64_t hero =
      menu->checkShowTransform == 1 ? menu->sttHeroShop : (menu->hudselect ? menu->hudselect->SttHero : -1);
  // This list is indexed by hero id from 0, unlike the emblem prices, which start at id 1.
  const std::vector<std::int32_t> prices = ShopServices().SetPrTransforms();
  // Also catches the -1 chosen above when there is no hero screen. Nothing is charged and no
  // message opens.
  if (hero < 0 || static_cast<std::size_t>(hero) >= prices.size()) return;
  const std::int32_t price = prices[static_cast<std::size_t>(hero)];
  veld::PreferenceStore& store = veld::prefs();
  const bool bought = menu->PayKCFor(price, [&] {
    CharacterServices().SaveUnlockTranform(hero, true);
    // Written for the first transformation only. Without the key test, a later purchase would set
    // `mission5Gifted` back to 0. Both keys are in place before the achievement check runs.
    if (!store.hasKey(GlobalData::ArchivementInfor::mission5)) {
      store.setInt(GlobalData::ArchivementInfor::mission5, 1);
      store.setInt(GlobalData::ArchivementInfor::mission5Gifted, 0);
      if (MenuController* mc = menu->menu_Controller.get()) mc->CheckSuccessArchivement();
    }
  });
  veld::SceneObject* message = menu->Popup(PopupChild::kMessage);
  if (!bought) {
    checkShop = 1;
    if (message) {
      message->setActive(true);
      show(message->child(MessageChild::kOk), true);
      show(message->child(MessageChild::kGoToShop), false);
      show(message->child(MessageChild::kWatchVideo), false);
      // Shown explicitly because a refused emblem purchase hides this button on the same pop-up.
      show(message->child(MessageChild::kClose), true);
      if (veld::SceneObject* t = message->child(MessageChild::kText))
        if (auto* label = t->getComponent<veld::Text>()) label->setText(GlobalData::InforTextShop::inforOK_notEnoughKC);
    }
    return;
  }
  if (message) {
    message->setActive(true);
    // Relies on child order: everything up to and including `kText` is shown and all later
    // children are hidden. A child inserted before `kText` would appear here too.
    for (std::size_t c = 0; c < message->childCount(); ++c) show(message->child(c), c <= MessageChild::kText);
    if (veld::SceneObject* t = message->child(MessageChild::kText))
      if (auto* label = t->getComponent<veld::Text>()) label->setText(GlobalData::InforTextShop::inforOK_BuyTranform);
  }
  // The buy button and the showcase offer are both hidden, since either could otherwise still
  // present a transformation already owned.
  if (HUDSelectHero* select = menu->hudselect.get()) show(select->btnBuyTransform.get(), false);
  if (veld::SceneObject* showcase = menu->Popup(PopupChild::kShowcase)) show(showcase->child(ShowHangChild::kOffer), false);
  MenuAnalytics::Send("Buy Success Heroes " + veld::text::formatInt(hero) + " Transform");
}

void ShopManager::OnClickBuyEquip() {
  HUDMenu* menu = hudMenu.get();
  HUDSelectHero* select = menu ? menu->hudselect.get() : nullptr;
  if (!menu || !select) return;
  const std::int32_t id = select->idItemEquip;
  const std::vector<std::int32_t> prices = ItemServices().SetPriceItems();
  // Emblem ids start at 1, so id 1 reads `prices[0]` and the last valid id equals the list's size.
  // Any other id buys nothing, yet the sound and the refresh below still happen.
  if (id >= 1 && static_cast<std::size_t>(id) <= prices.size()) {
    const bool bought =
        menu->PayGoldFor(prices[static_cast<std::size_t>(id - 1)], [&] { ItemServices().SaveUnlockItem(id, true); });
    if (bought) {
      show(select->btn_Buy.get(), false);
      show(select->btn_Upgrade.get(), true);
    } else {
      checkShop = 0;
      okMessage(*menu, GlobalData::InforTextShop::inforOK_notEnoughGold, true);
    }
  }
  menu->PlaySoundClick();
  // Runs after the payment so that the marks take in an emblem unlocked just now.
  select->CheckItemUnlock();
}

void ShopManager::OnClickOk() {
  HUDMenu* menu = hudMenu.get();
  if (!menu) return;
  menu->PlaySoundClick();
  // Outside the tutorial the button does no more than click here.
  if (!tutorialRuns()) return;
  const std::int32_t step = veld::prefs().getInt(Keys::countTut);
  // Step 20 moves to 21, while 12 and 15 both lead to 16, so a player at 12 skips the steps
  // between. At any other step the tutorial stays where it is.
  if (step == 20) menu->SetTutorial(21);
  else if (step == 15 || step == 12) menu->SetTutorial(16);
}
// END stand-in for the hero screen
