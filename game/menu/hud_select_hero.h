#pragma once
// The hero screen: the collection grid, the ring of ten hero icons stepped
// by taps, the centred hero's name and quote, a hero's profile with its
// stats, transformation preview and emblem, hero purchases, the jump to the
// transformation offer, the stat-upgrade pop-up's opening and closing, and
// the emblems (hud_select_hero_buy.cpp, hud_select_hero_emblems.cpp).
//
// The ring turns one slot per step; each icon travels along the ring's arc
// (HeroItem) and the zones on that arc select as the icons pass. Positions
// are recorded once the ring is at rest, and a tap while it still turns is
// let go: a step begun from positions in between would leave the slots.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/time/sequence.h"
#include "game/core/ui/dialog_handler.h"
#include "game/menu/shop_manager.h"

namespace veld {
class Image;
class Text;
}  // namespace veld

class HUDMain;
class HUDMenu;
class ShopManager;

class HUDSelectHero : public DialogHandler, public IEmblemShelf {
  VELD_TYPE("HUDSelectHero")

 public:
  const veld::LinkTable* links() const override;

  // ---- the centred hero's texts ----
  veld::Handle<veld::Text> txt_Hero, txt_captionInfor, txt_InforHeros;

  // ---- panels and the menu ----
  veld::Handle<veld::SceneObject> select_Manager;  // the hero screen's stage
  veld::Handle<veld::SceneObject> loading;  // the entry curtain: while shown, Next is ignored and the icons are silent
  veld::Handle<veld::SceneObject> pn_Main;
  veld::Handle<HUDMenu> hudmenu;
  veld::Handle<HUDMain> hudmain;  // cached from `pn_Main` on the first frame
  veld::Handle<ShopManager> shopmanager;

  // ---- offers over the centred hero ----
  veld::Handle<veld::SceneObject> popup_Unlock;        // the price panel of a locked hero
  veld::Handle<veld::SceneObject> popup_buyTransform;  // the transformation offer of an owned hero
  veld::Handle<veld::Text> txt_PriceHeroes;
  veld::Handle<veld::Image> img_PriceCurrency;  // gold or gem beside the price
  std::vector<std::string> sprCurrency;         // 0 gold, 1 gems
  veld::Handle<veld::SceneObject> iconHero;     // the big picture: a bought hero's idle picture at once
  veld::Handle<veld::SceneObject> vongHuyHieu;  // the profile's emblem ring, moved on 16:10 screens
  veld::Handle<veld::SceneObject> tut_incPower, tut_buyTransform;  // the tips the curtain shows
  std::vector<std::string> sprSelectHero;                          // 0: the grid frame of an owned hero
  veld::Handle<veld::SceneObject> btnBuyTransform;

  // ---- panes, grid and previews ----
  veld::Handle<veld::SceneObject> pn_HeroCollection, pn_HeroProfile;
  veld::Handle<veld::SceneObject> gridHeroes;              // child i: hero i's grid item
  veld::Handle<veld::SceneObject> grid_ListAniHeroes;      // child i: hero i's preview (child 0 its aura)
  std::vector<veld::Handle<veld::Text>> lst_VariableChar;  // health, mana, armor, resist, melee, spell
  veld::Handle<veld::Text> txt_NameHeroes;
  std::vector<veld::Handle<veld::Text>> lst_LevelAllChar;  // one per hero, in id order
  std::vector<veld::Vec3> lstPos;                          // the ring icons' recorded positions

  // ---- emblems ----
  veld::Handle<veld::Image> img_Upgrade, img_Circle, img_eff, imt_UpgradeEff;
  std::vector<veld::Handle<veld::Text>> lstTextInforIcons;     // the equipped emblem's three stat labels
  veld::Handle<veld::SceneObject> pn_Equip2;                   // the open emblem panel
  veld::Handle<veld::SceneObject> pn_Equip;                    // the profile's emblem button
  std::vector<veld::Handle<veld::SceneObject>> lstItem_Equip;  // the eight slots
  veld::Handle<veld::SceneObject> btn_Close, btn_Buy, btn_Upgrade;
  veld::Handle<veld::Image> img_goldBuy;
  veld::Handle<veld::Text> txt_Money;
  std::vector<std::string> listSpriteIcon;  // emblem pictures by slot
  std::int32_t idItemEquip = 1;             // 1-based id of the emblem last clicked (the shop buys it)
  std::int32_t idEquipSelected = 1;         // the equipped slot; "iditem" from the first frame on
  std::int32_t countIconDefault = 0;        // the slot whose upgrade pop-up opens
  veld::Handle<veld::SceneObject> popup_UpgradeEquip;
  std::vector<veld::Handle<veld::SceneObject>> lstbtnItems;  // two buttons; child 5 marks which applies

  // ---- the ring ----
  std::vector<veld::Handle<veld::SceneObject>> listIcon;  // element i: hero i's ring icon
  veld::Handle<veld::SceneObject> ringStage;  // the ring, its zones and the big picture: shown with the collection
  std::int32_t sttHeroNotUnlock = 0;          // the locked hero last centred: the one Buy buys
  veld::Vec3 point1{-5.546f, 0.081f, 0};      // a tap above its y steps forward, else back
  std::int32_t STTPos = 0;                    // the ring icon last tapped
  std::int64_t SttHero = 0;                   // the owned hero last centred (or bought): the showcase's
  bool moveIcon = false;

  // ---- the screen ----
  void Next();
  void CheckUnlockHero();
  void SetHeroChoose();
  void MoveForwardItem();
  void MoveBackItem();
  void SetNameHero(int stt);
  void SetInforHero(int stt);
  void RunEffectName(int stt);
  void OnClickbtnTransform();
  void OnBack();
  // Every level label := "Lvl: " and that hero's level.
  void RefreshLevels();
  // True while ring icons still travel to the slots of the last step.
  bool RingTurning() const;

  // ---- purchases ----
  void BuyHeroes();
  void ShowTransform(int i);
  void OnClickBuyTransform();
  void ShowEffHero();
  void btnNo(int stt);

  // ---- emblems ----
  void OnButtonEquip();
  void OnButtonCloseEquip();
  void CheckItemUnlock() override;
  // IEmblemShelf: what the shop's emblem purchase reads and shows here.
  std::int32_t ChosenEmblem() const override { return idItemEquip; }
  void ShowEmblemBought() override;
  void DefaultItemnEquip(int value);
  void IconsUnlock(veld::SceneObject& iconUnlock);
  static std::string CapitalizeFirstLetter(const std::string& s);
  void OnClickUpgradeEquip();
  void OnClickUpgradeEquipOK();
  // The hero or emblem number at the fixed place of a ring icon's or slot's
  // name (the fifth character); 0 when it is missing or not a digit.
  static int DigitOfName(const std::string& name);
  // A stat label in one of the screen's formats: `capital` first letter up,
  // `separator` between label and value, `percent` after it ("%" or " %").
  // Empty when the label is.
  static std::string StatLabel(const std::string& tt, float value, bool capital, const char* separator,
                               const char* percent);
  // The profile's emblem picture and labels for a slot, in the slot-click form.
  void ShowEmblemOnProfile(int slot);

 protected:
  void onCreate() override;
  void onEnable() override;
  void onFirstFrame() override;
  void onFrame() override;

 private:
  void CheckPos();
  void UnLockHero(veld::SceneObject& iconUnlock);
  // The ring icons' lock looks from the stored owned flags.
  void markRingOwned();
  void ringTap();
  void step(int by);
  veld::Sequence IEruntext(int stt);
  veld::Sequence IEWaitForTransform(float t);
  veld::Sequence SetAgainPos();
  void RunEffIconsEquip(float scale);
  void showEmblemLabels(int slot, bool capital, const char* separator1, const char* separator2, const char* percent);
  bool ringTurning_ = false;
};
