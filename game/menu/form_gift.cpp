/*
 * Shows a gift's picture and amount, then hides itself after a delay of 2. ShowGift does not
 * activate the object, so the caller has to; TurnOff deactivates it, and onDisable then hides the
 * panel.
 */
#include "game/menu/form_gift.h"

#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/text/number_text.h"
#include "engine/ui/text.h"

const veld::LinkTable* FormGift::links() const {
  static const veld::Links<FormGift> table{
      VELD_LINK(objGiftCoin, "./GiftPanel/GiftCoin"),
      VELD_LINK(objGiftGem, "./GiftPanel/GiftGem"),
      VELD_LINK(objPopup, "./GiftPanel"),
      VELD_LINK(txtGift, "./GiftPanel/txtGift"),
  };
  return &table;
}

// ShowGift refers to TurnOff by its name as text, so the registered name and that text must match.
void FormGift::onCreate() { registerAction(VELD_NAMED(TurnOff)); }

void FormGift::onEnable() {
  if (veld::SceneObject* p = objPopup.get()) p->setActive(true);
}

void FormGift::onDisable() {
  if (veld::SceneObject* p = objPopup.get()) p->setActive(false);
}

void FormGift::ShowGift(int id, std::int32_t value) {
  IdGift = id;
  // Id 0 shows the coin and 1 the gem; any other id hides both and leaves the amount alone.
  if (veld::SceneObject* c = objGiftCoin.get()) c->setActive(id == 0);
  if (veld::SceneObject* g = objGiftGem.get()) g->setActive(id == 1);
  if (veld::Text* t = txtGift.get()) t->setText("+" + veld::text::formatInt(value));
  // Counted from the first showing: a second one does not put the hiding off.
  if (!isInvoking("TurnOff")) invoke("TurnOff", 2);
}

void FormGift::TurnOff() { object().setActive(false); }
