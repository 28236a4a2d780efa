#pragma once
// Beside the menu controller on "HUD": the multiplayer mode's name entry
// and its match-making. The mode plays a computer opponent; the search
// only looks like one, and nothing is sent or received.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/time/sequence.h"

class HUDMenu;

class MenuController : public veld::Component {
  VELD_TYPE("MenuController")

 public:
  const veld::LinkTable* links() const override;

  veld::Handle<HUDMenu> hudmenu;
  bool isConnected = false;        // the last connection check
  std::int32_t idBossSelected = 0;  // the opponent found (1..10)

  // isConnected := whether the machine has a network connection.
  void CheckConnection();
  // The name entry's confirm button.
  void OnClickInputName();
  // The find button: a search of 3 to 5 s.
  void StartFind();
  // An achievement hook of the shop's hero grants; no game service is connected.
  void CheckSuccessArchivement() {}

  // The opponents a search can find, by the stored multiplayer wins (absent: none).
  static std::vector<int> MultiTier(bool stored, int countWin);

 private:
  veld::Sequence EndFind(int t);
};
