#pragma once
// The main screen: the start button, the selected hero beside a previewed
// opponent on the main stage, the video unlock of hero 1 and the running
// hero-sale offer with its one-hour countdown.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/time/sequence.h"
#include "game/core/ui/dialog_handler.h"

namespace veld {
class Button;
class Image;
class Text;
}  // namespace veld

class HUDMenu;

class HUDMain : public DialogHandler {
  VELD_TYPE("HUDMain")

 public:
  const veld::LinkTable* links() const override;

  static constexpr std::int64_t kSaleSeconds = 3600;  // how long a hero-sale offer runs

  veld::Handle<HUDMenu> hudMenu;
  veld::Handle<veld::SceneObject> main_Manager;  // child 0 the hero, child 1 the opponent
  veld::Handle<veld::SceneObject> loading;       // the entry curtain
  veld::Handle<veld::Button> btnStart;
  veld::Handle<veld::SceneObject> btnUnlockBrovak;
  veld::Handle<veld::SceneObject> btnSaleHeroes;  // child 0 shows the offered hero's icon
  veld::Handle<veld::Text> txt_TimeSaleHeroes;
  veld::Handle<veld::Image> img_name;
  veld::Handle<veld::SceneObject> pn_Popup, shop_Manager;
  std::vector<std::string> img_btns, img_boxgifts;  // the gift box's looks: 0 available, 1 waiting

  std::int32_t timeRemaining = 0;
  std::string strhour, strminute, strsecond;
  std::int32_t idHero = 0;

  void OnClickStart();
  void LoadTimeSaleHeroes();
  void SelectHeroInShop(int i);
  // "HH:MM:SS", each part at least two digits.
  static std::string CountdownText(std::int32_t seconds);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  veld::Sequence IEStart();
  veld::Sequence CountDownTimer();
  void endOffer();
};
