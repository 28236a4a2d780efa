#pragma once
// The entry curtain of the menu: two halves close over the screen, hold and
// open again (3.3 s), then the menu music starts and the first panel shows:
// the main screen, or the screen a back-to key of the fight asked for.
#include <cstdint>
#include <string>

#include "engine/core/handle.h"
#include "engine/time/sequence.h"
#include "game/core/ui/dialog_handler.h"

class HUDMenu;
class HUDSelectHero;
class ShopManager;
class SetAspectRatio;
class HeroItem;

class HudLoadingScreen : public DialogHandler {
  VELD_TYPE("HudLoadingScreen")

 public:
  const veld::LinkTable* links() const override;

  // Clips played through the menu's click source.
  std::string audioRotation;
  std::string audioCloseOpen;
  std::string audioClick;
  std::string music_menu;

  veld::Handle<SetAspectRatio> setAspect;
  veld::Handle<HUDMenu> hud_Menu;
  veld::Handle<HUDSelectHero> hudselect;
  veld::Handle<ShopManager> shopmanager;
  veld::Handle<HeroItem> heroItem;  // on the curtain's own object: opens the hero profile

  // The back-to values read on the first frame.
  std::int32_t idback0 = 0;  // "backtoPowerHeroes"
  std::int32_t idback1 = 0;  // "backtoBuyTransform"
  std::int32_t idback2 = 0;  // "backtoBuyHeroes"
  float waitTime = 5;        // kept for the scene; nothing reads it

  void Open() override;
  void Close() override;
  void RunClose();
  void FinishLoading();

 protected:
  void onEnable() override;
  void onFirstFrame() override;

 private:
  veld::Sequence IEStartEff();
  void playClip(const std::string& clip);
};
