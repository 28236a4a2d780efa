#pragma once
// On each cell of the fight-mode roulette: the cell lights while the
// roulette's marker (the collider tagged "coll_random") stands on it.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class HUDMenu;

class FightItemSelect : public veld::Component {
  VELD_TYPE("FightItemSelect")

 public:
  const veld::LinkTable* links() const override;

  veld::Handle<HUDMenu> hudMenu;

 protected:
  void onFirstFrame() override;
  void onTriggerEnter(veld::Collider& other) override;
  void onTriggerExit(veld::Collider& other) override;

 private:
  void show(std::size_t child, bool on);
};
