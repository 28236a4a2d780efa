// The hero screen's emblems: the panel of eight slots, their marks, the
// equipped emblem on the profile with its labels, and the upgrade (the
// first free, every later one 10000 gold: +1 to all three values).
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/data/item_services.h"
#include "game/core/tables/texts.h"
#include "game/core/util/utils.h"
#include "game/menu/hud_menu.h"
#include "game/menu/hud_select_hero.h"
#include "game/menu/menu_children.h"

namespace {

using Veldrun::Menu::EmblemSlotChild;
using Veldrun::Menu::EmblemUpgradeChild;
using Veldrun::Menu::MessageChild;
using Veldrun::Menu::PopupChild;

// The pop-up's cost label and the charge both use this constant, so the price shown is the price
// taken.
constexpr std::int32_t kUpgradePrice = GlobalData::Price::prItemDefault;

void show(veld::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

void setText(veld::SceneObject* o, const std::string& text) {
  if (!o) return;
  if (auto* t = o->getComponent<veld::Text>()) t->setText(text);
}

// The label sits two levels below the slot. A gap at either level gives null, which setText
// ignores.
veld::SceneObject* levelLabel(veld::SceneObject* slot) {
  veld::SceneObject* level = slot ? slot->child(EmblemSlotChild::kLevel) : nullptr;
  return level ? level->child(0) : nullptr;
}

}  // namespace

std::string HUDSelectHero::CapitalizeFirstLetter(const std::string& s) { return Utils::CapitalizeFirstLetter(s); }

std::string HUDSelectHero::StatLabel(const std::string& tt, float value, bool capital, const char* separator,
                                     const char* percent) {
  // An emblem may have fewer than three values: an empty name gives an empty label instead of a
  // stray number. With the name "speed", a value that formats as 5, capital set, two spaces and
  // "%", the result is "Speed  5%".
  if (tt.empty()) return "";
  return (capital ? CapitalizeFirstLetter(tt) : tt) + separator + veld::text::formatFloat(value) + percent;
}

// Puts a slot's picture and values on the profile without capitals. A slot outside the picture
// list keeps the previous pictures, but the labels are still rebuilt.
void HUDSelectHero::ShowEmblemOnProfile(int slot) {
  if (slot >= 0 && static_cast<std::size_t>(slot) < listSpriteIcon.size()) {
    const std::string& sprite = listSpriteIcon[static_cast<std::size_t>(slot)];
    if (veld::Image* img = img_Upgrade.get()) img->sprite = sprite;
    if (veld::Image* img = imt_UpgradeEff.get()) img->sprite = sprite;
  }
  showEmblemLabels(slot, false, "  ", " ", " %");
}

void HUDSelectHero::showEmblemLabels(int slot, bool capital, const char* separator1, const char* separator2,
                                     const char* percent) {
  // Slots count from 0 and emblem ids from 1, so slot 0 reads id 1 and slot 7 reads id 8.
  const ItemEquip e = ItemServices().getItemEquipById(static_cast<std::int64_t>(slot) + 1);
  // The second separator is used for the middle label alone; the first and third labels share
  // separator1.
  const std::string labels[] = {StatLabel(e.tt1, e.value1, capital, separator1, percent),
                                StatLabel(e.tt2, e.value2, capital, separator2, percent),
                                StatLabel(e.tt3, e.value3, capital, separator1, percent)};
  // Bounded by the list as well as by 3, so a scene with fewer labels fills those it has and extra
  // ones are left alone.
  for (std::size_t k = 0; k < lstTextInforIcons.size() && k < 3; ++k)
    if (veld::Text* t = lstTextInforIcons[k].get()) t->setText(labels[k]);
}

// Works like ShowEmblemOnProfile but with capitalised names and tighter spacing. It runs when the
// panel closes and after a paid upgrade, to put the emblem of countIconDefault back on the
// profile.
void HUDSelectHero::DefaultItemnEquip(int value) {
  if (value >= 0 && static_cast<std::size_t>(value) < listSpriteIcon.size()) {
    const std::string& sprite = listSpriteIcon[static_cast<std::size_t>(value)];
    if (veld::Image* img = img_Upgrade.get()) img->sprite = sprite;
    if (veld::Image* img = imt_UpgradeEff.get()) img->sprite = sprite;
  }
  showEmblemLabels(value, true, " ", " ", "%");
}

// Resizes the three profile pictures over half a second: 0.7 when the emblem panel opens, 1 when
// it closes. Pictures without a UIRect are skipped.
void HUDSelectHero::RunEffIconsEquip(float scale) {
  for (veld::Image* img : {img_Upgrade.get(), img_Circle.get(), img_eff.get()})
    if (auto* rect = img ? img->object().getComponent<veld::UIRect>() : nullptr)
      veld::tweenScale(*rect, {scale, scale, 1}, 0.5f);
}

void HUDSelectHero::OnButtonEquip() {
  // Must be read before CheckItemUnlock runs, because that method compares each owned id with
  // idEquipSelected to find the equipped slot.
  idEquipSelected = veld::prefs().getInt(GlobalData::KEYDATA::idItem);
  RunEffIconsEquip(0.7f);
  show(pn_Equip2.get(), true);
  // The opening button stays disabled while the panel is up; OnButtonCloseEquip enables it again.
  if (auto* b = pn_Equip ? pn_Equip->getComponent<veld::Button>() : nullptr) b->setInteractable(false);
  startSequence(SetAgainPos(), "SetAgainPos");
  CheckItemUnlock();
  if (HUDMenu* menu = hudmenu.get()) menu->PlaySoundClick();
}

// Fills the level labels one slot at a time, with a short wait before each, and shows the close
// button only after the last one. With eight slots the waits add up to about 0.08 seconds.
veld::Sequence HUDSelectHero::SetAgainPos() {
  std::int64_t id = 1;
  for (const auto& slot : lstItem_Equip) {
    if (!slot) continue;
    co_await veld::wait(0.01f);
    const ItemEquip e = ItemServices().getItemEquipById(id++);
    // The handle is resolved again because the slot may have gone during the wait. The id has
    // already moved on by then, so the slots after it still get their own emblem.
    veld::SceneObject* s = slot.get();
    if (!s) continue;
    if (e.unlock) show(s->child(EmblemSlotChild::kLevel), true);
    setText(levelLabel(s), veld::text::formatFloat(e.level));
  }
  show(btn_Close.get(), true);
}

// Marks a slot as owned but not equipped. Clearing the equipped mark and the highlight matters
// when another emblem has taken over since the last call.
void HUDSelectHero::IconsUnlock(veld::SceneObject& iconUnlock) {
  show(iconUnlock.child(EmblemSlotChild::kLock), false);
  show(iconUnlock.child(EmblemSlotChild::kOwned), true);
  show(iconUnlock.child(EmblemSlotChild::kEquipped), false);
  show(iconUnlock.child(EmblemSlotChild::kHighlight), false);
}

// Walks the owned ids only, so the slots of locked emblems keep the marks they had.
void HUDSelectHero::CheckItemUnlock() {
  if (img_goldBuy) img_goldBuy->object().setActive(false);
  if (txt_Money) txt_Money->object().setActive(false);
  for (const std::int64_t a : ItemServices().getIDItemByUnlock()) {
    // Ids index the slot list from 1, so 0, negative ids and ids beyond the list are dropped
    // before the subtraction below.
    if (a < 1 || static_cast<std::size_t>(a) > lstItem_Equip.size()) continue;
    veld::SceneObject* slot = lstItem_Equip[static_cast<std::size_t>(a - 1)].get();
    if (!slot) continue;
    // idEquipSelected counts from 0 while ids count from 1: a stored 2 matches id 3, which is the
    // slot at index 2.
    if (a == idEquipSelected + 1) {
      show(slot->child(EmblemSlotChild::kLock), false);
      show(slot->child(EmblemSlotChild::kOwned), false);
      show(slot->child(EmblemSlotChild::kEquipped), true);
      show(slot->child(EmblemSlotChild::kHighlight), true);
    } else {
      IconsUnlock(*slot);
    }
  }
}

void HUDSelectHero::ShowEmblemBought() {
  show(btn_Buy.get(), false);
  show(btn_Upgrade.get(), true);
}

void HUDSelectHero::OnButtonCloseEquip() {
  show(btn_Buy.get(), false);
  show(btn_Upgrade.get(), true);
  // Returns the profile to countIconDefault, replacing whatever another slot had put there while
  // the panel was open.
  DefaultItemnEquip(countIconDefault);
  RunEffIconsEquip(1);
  for (const auto& slot : lstItem_Equip)
    if (slot) show(slot->child(EmblemSlotChild::kHighlight), false);
  if (HUDMenu* menu = hudmenu.get()) menu->PlaySoundClick();
  if (auto* b = pn_Equip ? pn_Equip->getComponent<veld::Button>() : nullptr) b->setInteractable(true);
  show(pn_Equip2.get(), false);
}

// Only fills and opens the pop-up for the emblem of countIconDefault; nothing is charged or saved
// until OnClickUpgradeEquipOK.
void HUDSelectHero::OnClickUpgradeEquip() {
  veld::SceneObject* popup = popup_UpgradeEquip.get();
  if (!popup) return;
  popup->setActive(true);
  if (HUDMenu* menu = hudmenu.get()) menu->PlaySoundClick();
  veld::SceneObject* content = popup->child(EmblemUpgradeChild::kContent);
  if (!content) return;
  if (countIconDefault >= 0 && static_cast<std::size_t>(countIconDefault) < listSpriteIcon.size())
    for (std::size_t c : {EmblemUpgradeChild::kPicture, EmblemUpgradeChild::kPicture2})
      if (veld::SceneObject* pic = content->child(c))
        if (auto* image = pic->getComponent<veld::Image>())
          image->sprite = listSpriteIcon[static_cast<std::size_t>(countIconDefault)];
  const ItemEquip e = ItemServices().getItemEquipById(static_cast<std::int64_t>(countIconDefault) + 1);
  setText(content->child(EmblemUpgradeChild::kStat1), StatLabel(e.tt1, e.value1, true, "  ", "%"));
  setText(content->child(EmblemUpgradeChild::kStat2), StatLabel(e.tt2, e.value2, true, "  ", "%"));
  setText(content->child(EmblemUpgradeChild::kStat3), StatLabel(e.tt3, e.value3, true, "  ", "%"));
  // The third value can be missing, so its "+ 1%" is blanked along with its label.
  setText(content->child(EmblemUpgradeChild::kPlusOne3), e.tt3.empty() ? "" : "+ 1%");
  veld::SceneObject* cost = content->child(EmblemUpgradeChild::kCost);
  // Level 0 is the same test that OnClickUpgradeEquipOK uses for its free path, so the two must
  // change together.
  setText(cost ? cost->child(1) : nullptr, e.level == 0 ? "FREE" : veld::text::formatInt(kUpgradePrice));
}

void HUDSelectHero::OnClickUpgradeEquipOK() {
  HUDMenu* menu = hudmenu.get();
  if (!menu) return;
  menu->PlaySoundClick();
  const std::int64_t id = static_cast<std::int64_t>(countIconDefault) + 1;
  ItemServices items;
  // A copy taken before anything is written; both paths work out the new values and level from it.
  const ItemEquip e = items.getItemEquipById(id);
  veld::SceneObject* slot = countIconDefault >= 0 && static_cast<std::size_t>(countIconDefault) < lstItem_Equip.size()
                                ? lstItem_Equip[static_cast<std::size_t>(countIconDefault)].get()
                                : nullptr;
  // Shared by both paths. The message pop-up also has shop and video buttons, so they are switched
  // off here in case they were left on.
  auto success = [&] {
    veld::SceneObject* message = menu->Popup(PopupChild::kMessage);
    if (!message) return;
    message->setActive(true);
    show(message->child(MessageChild::kOk), true);
    show(message->child(MessageChild::kGoToShop), false);
    show(message->child(MessageChild::kWatchVideo), false);
    setText(message->child(MessageChild::kText), GlobalData::InforTextShop::inforOK_Upgrade);
  };
  // For example, values 5, 5, 5 at level 0 stay 5, 5, 5 and become level 1. The next upgrade costs
  // gold and gives 6, 6, 6 at level 2.
  if (e.level == 0) {
    // The free first upgrade: the level only, saved at once.
    show(menu->Popup(PopupChild::kEmblemUpgrade), false);
    success();
    setText(levelLabel(slot), "1");
    items.SaveVariablesIem(id, e.value1, e.value2, e.value3, 1);
    veld::prefs().save();
    return;
  }
  // The values and the level are written first and saved with the balance.
  const float level = e.level + 1;
  const bool paid = menu->PayGoldFor(
      kUpgradePrice, [&] { items.SaveVariablesIem(id, e.value1 + 1, e.value2 + 1, e.value3 + 1, level); });
  // Closed before the result is looked at, so neither the no-gold notice nor the success message
  // appears with the upgrade pop-up still open.
  show(popup_UpgradeEquip.get(), false);
  if (!paid) {
    show(menu->Popup(PopupChild::kNoGold), true);
    return;
  }
  setText(levelLabel(slot), veld::text::formatFloat(level));
  // Reads the emblem again from the store, so it has to follow the payment to show the raised
  // values.
  DefaultItemnEquip(countIconDefault);
  success();
}
