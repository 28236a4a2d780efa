#pragma once
// One emblem slot of the hero screen's emblem panel: a click equips an
// owned emblem, or shows a locked one's price for the shop to sell.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace veld {
class Button;
}

class HUDSelectHero;

class EquipItem : public veld::Component {
  VELD_TYPE("EquipItem")

 public:
  const veld::LinkTable* links() const override;

  veld::Handle<veld::Button> btn_Icon;  // the slot's button; its child 1 shows while the emblem is locked
  veld::Handle<HUDSelectHero> hud_selectHeroes;

  void OnClickItem();
  // Slot `id`'s lock, owned and equipped marks.
  void SetStatusitem(int id, bool check1, bool check2, bool check3);
  // The slot a slot object's name stands for: its emblem id (the name's
  // fifth character, 1..8) less one; 0 for a name without one.
  static int SlotOfName(const std::string& name);

 protected:
  void onFirstFrame() override;
};
