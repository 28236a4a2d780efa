#pragma once
// The menu's controller on "HUD" beside HUDMenu: the prize wheel's panel,
// the prizes and the prize panel, the ad-spin stamp, and the menu's video
// buttons for hero 1 and the daily gift box; and the multiplayer mode's
// name entry and its match-making. The mode plays a computer opponent; the
// search only looks like one, and nothing is sent or received.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/time/sequence.h"
#include "game/platform/menu_rewards.h"

namespace veld {
class Button;
class Text;
}  // namespace veld

class HUDMenu;
class RotationObject;
class SetAspectRatio;

class MenuController : public veld::Component, public IMenuWheel {
  VELD_TYPE("MenuController")

 public:
  const veld::LinkTable* links() const override;

  // ---- the prize wheel ----
  static constexpr int kSlotFreeSpin = 2;  // the prize that frees the wheel again
  struct Prize {
    enum class Kind { Hero, Gold, FreeSpin, Emblem, Gems } kind;
    std::int32_t value;  // hero id, amount or emblem id
  };
  // The prize of wheel slot 0..9 (slot = drawn segment - 1).
  static const Prize& PrizeOf(int slot);

  veld::Handle<HUDMenu> hudmenu;
  veld::Handle<SetAspectRatio> setASpectratio;
  veld::Handle<veld::SceneObject> objSpinWheel;
  veld::Handle<RotationObject> obj_Rotation;
  veld::Handle<veld::SceneObject> pn_ShowGift;  // child i: prize slot i; its last child hides while one shows
  veld::Handle<veld::SceneObject> objUiLight;
  veld::Handle<veld::Button> btn_WatchVideo;
  veld::Handle<veld::Text> txt_TimeVideoSpin;
  std::vector<std::string> sttVideo;  // btn_WatchVideo's pictures; 0 its usable one

  void OpenSpinWheel();
  void ShowGiftWheel(int i);
  void ClosepnShowGift();
  void CloseGiftSpin();
  void SaveTimeVideoSpin();
  void LoadGift();
  void WatchVideoUnlockBrovak();
  void Gift_WatchVideoDay();

  // IMenuWheel: reward 7, a spin paid by a rewarded video.
  void SpinByVideo() override;

  // ---- multiplayer ----
  bool isConnected = false;         // the last connection check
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
  veld::Sequence IEDelayCloseGift(float seconds);
  veld::Sequence EndFind(int t);
};
