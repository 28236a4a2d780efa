#pragma once
// On the pressable child of each story board icon: chooses the icon.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class HUDMenu;

class BossSelect : public veld::Component {
  VELD_TYPE("BossSelect")

 public:
  const veld::LinkTable* links() const override;

  veld::Handle<HUDMenu> hudMenu;

  // `id`: the icon's grid index 0..19.
  void GetBossSelect(int id);
  // The animation an icon's figure plays when chosen; empty for the picture icons.
  static const char* ClipOf(int id);
};
