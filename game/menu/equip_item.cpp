/*
 * Handles a click on an emblem slot by updating the hero screen that the slots share. The first
 * frame ties the button to OnClickItem, which highlights the slot and then branches on its lock
 * mark. A locked emblem brings up the buy controls and stores nothing; an owned one is equipped,
 * the other slots' marks are rebuilt from ownership, and the choice is saved. Slot indices start
 * at 0 and emblem ids at 1, so each crossing between them adds or takes one.
 */
#include "game/menu/equip_item.h"

#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/item_services.h"
#include "game/core/tables/keys.h"
#include "game/core/ui/event_listener.h"
#include "game/core/util/utils.h"
#include "game/menu/hud_menu.h"
#include "game/menu/hud_select_hero.h"
#include "game/menu/menu_children.h"
#include "game/menu/shop_manager.h"

namespace {

using Veldrun::Menu::EmblemSlotChild;

void show(veld::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

}  // namespace

const veld::LinkTable* EquipItem::links() const {
  static const veld::Links<EquipItem> table{VELD_LINK(btn_Icon, "."), VELD_LINK(hud_selectHeroes, "pn_selectHero")};
  return &table;
}

// Id 5 gives slot 4; an id outside 1 to kEmblemSlots gives slot 0, so the result is never negative
// or past the last slot.
int EquipItem::SlotOfName(const std::string& name) {
  const int id = HUDSelectHero::DigitOfName(name);
  return id >= 1 && id <= Veldrun::Menu::kEmblemSlots ? id - 1 : 0;
}

void EquipItem::onFirstFrame() {
  veld::Button* b = btn_Icon.get();
  if (!b) return;
  // The listener keeps a handle instead of a bare pointer, so a click arriving after the component
  // is gone does nothing.
  const veld::Handle<EquipItem> self(this);
  EventListener::AddEvent(EventListener::ButtonClick{*b}, [self] {
    if (EquipItem* e = self.get()) e->OnClickItem();
  });
}

// The three marks are set independently; OnClickItem passes exactly one of them as true each time.
// An id outside the list is ignored.
void EquipItem::SetStatusitem(int id, bool check1, bool check2, bool check3) {
  HUDSelectHero* select = hud_selectHeroes.get();
  if (!select || id < 0 || static_cast<std::size_t>(id) >= select->lstItem_Equip.size()) return;
  veld::SceneObject* slot = select->lstItem_Equip[static_cast<std::size_t>(id)].get();
  if (!slot) return;
  show(slot->child(EmblemSlotChild::kLock), check1);
  show(slot->child(EmblemSlotChild::kOwned), check2);
  show(slot->child(EmblemSlotChild::kEquipped), check3);
}

void EquipItem::OnClickItem() {
  HUDSelectHero* select = hud_selectHeroes.get();
  HUDMenu* menu = select ? select->hudmenu.get() : nullptr;
  if (!select || !menu) return;
  veld::PreferenceStore& store = veld::prefs();
  // The tutorial always works on the first emblem.
  const int s = Utils::IsBool(store.getString(GlobalData::KEYDATA::isTut)) ? 0 : SlotOfName(object().name());
  // Child 5 marks the first button for slot 0 and the second button for every other slot.
  for (std::size_t b = 0; b < select->lstbtnItems.size() && b < 2; ++b)
    if (veld::SceneObject* mark = select->lstbtnItems[b] ? select->lstbtnItems[b]->child(5) : nullptr)
      mark->setActive(b == 0 ? s == 0 : s != 0);
  menu->PlaySoundClick();
  select->idItemEquip = s + 1;
  select->ShowEmblemOnProfile(s);
  for (std::size_t i = 0; i < select->lstItem_Equip.size(); ++i)
    if (veld::SceneObject* slot = select->lstItem_Equip[i].get())
      show(slot->child(EmblemSlotChild::kHighlight), static_cast<int>(i) == s);

  // The lock mark on display decides here, not the stored ownership, so it has to be current
  // before the click.
  veld::SceneObject* lock = btn_Icon ? btn_Icon->object().child(EmblemSlotChild::kLock) : nullptr;
  if (lock && lock->activeSelf()) {
    show(select->btn_Buy.get(), true);
    if (select->txt_Money) select->txt_Money->object().setActive(true);
    if (select->img_goldBuy) select->img_goldBuy->object().setActive(true);
    // Slot 0 is free: it shows the buy button but writes no price.
    if (const std::int32_t price = ShopManager::EmblemPrice(s + 1); s >= 1 && price >= 0)
      if (veld::Text* money = select->txt_Money.get()) money->setText(veld::text::formatInt(price));
    show(select->btn_Upgrade.get(), false);
    // Leaves before idItem is written, so looking at a locked emblem keeps the stored choice.
    return;
  }
  SetStatusitem(s, false, false, true);
  ItemServices items;
  // The chosen slot is skipped because its equipped mark was just set; every other slot goes back
  // to locked or owned, which clears the previous equipped mark.
  for (std::size_t i = 0; i < select->lstItem_Equip.size(); ++i) {
    if (static_cast<int>(i) == s) continue;
    const bool owned = items.getItemEquipById(static_cast<std::int64_t>(i) + 1).unlock;
    SetStatusitem(static_cast<int>(i), !owned, owned, false);
  }
  show(select->btn_Buy.get(), false);
  if (select->txt_Money) select->txt_Money->object().setActive(false);
  if (select->img_goldBuy) select->img_goldBuy->object().setActive(false);
  show(select->btn_Upgrade.get(), true);
  select->countIconDefault = s;
  select->idEquipSelected = s;
  // The slot index is stored, not the emblem id: emblem 3 is kept as 2.
  store.setInt(GlobalData::KEYDATA::idItem, s);
  store.save();
}
