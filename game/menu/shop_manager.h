#pragma once
// The menu's shop on "HUD": hero, transformation and emblem purchases, the
// stat upgrade of the selected hero, the pages, the message pop-up's
// buttons and the shop's video, more-games, download and rate buttons.
// Every purchase and grant goes through the menu controller's wallet, which
// writes the store and saves at once; the owned flags it sets are saved with
// it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/time/sequence.h"
#include "game/platform/menu_rewards.h"

namespace veld {
class Text;
class SceneObject;
}  // namespace veld

class HUDMenu;
class HUDMain;

// What the emblem purchase needs of the hero screen: the emblem chosen on
// it (1..8), the look after a purchase, and its emblem marks refreshed.
// The hero screen's component on `pn_selectHero` implements it.
class IEmblemShelf {
 public:
  virtual ~IEmblemShelf() = default;
  virtual std::int32_t ChosenEmblem() const = 0;
  // The buy button hidden and the upgrade button shown.
  virtual void ShowEmblemBought() = 0;
  virtual void CheckItemUnlock() = 0;
};

// The menu tutorial's step setter on "HUD" (the message pop-up's OK button
// moves the tutorial on).
class IMenuTutorial {
 public:
  virtual ~IMenuTutorial() = default;
  virtual void SetTutorial(int step) = 0;
};

class ShopManager : public veld::Component, public IMenuShop {
  VELD_TYPE("ShopManager")

 public:
  const veld::LinkTable* links() const override;

  static constexpr std::int32_t kGemPriceMax = 5000;  // a hero price above it is paid in gold
  static constexpr int kMultiplierMax = 5;

  veld::Handle<HUDMenu> hudMenu;
  veld::Handle<HUDMain> hud_main;
  std::int32_t checkShop = 0;         // the page the message pop-up's go-to-shop opens: 0 gold, 1 gems, 2 heroes
  std::int32_t countOnceUpgrade = 1;  // stat-upgrade multiplier, 1..5
  std::int32_t iconSelectedTT = 0;    // stat group of the upgrade pop-up (1..6), set by the hero screen
  veld::Handle<veld::SceneObject> pn_BuyHeroes, pn_BuyGold, pn_BuyGems;
  veld::Handle<veld::SceneObject> btnHeroes, btnGold, btnGem;
  veld::Handle<veld::Text> txt_Infors;  // the message pop-up's text
  veld::Handle<veld::Text> txt_prBuyTransform;
  veld::Handle<veld::Text> txt_creaseUpgradeTT, txt_goldUpgradeTT;
  std::vector<veld::Handle<veld::Text>> lst_TxtprHeroes;       // hero prices, heroes 1..9
  std::vector<veld::Handle<veld::SceneObject>> lstItemHeroes;  // hero page items by hero id
  std::vector<std::string> lstSprTT;                           // stat-group pictures, read by the hero screen

  // ---- prices and rules ----
  // The hero's price (heroes 1..9), or -1 for any other id.
  static std::int32_t HeroPrice(int id);
  static bool PaidInGold(std::int32_t price) { return price > kGemPriceMax; }
  // The sale price: 30 % off, the discount cut toward zero in single precision.
  static std::int32_t SalePrice(std::int32_t price);
  // The transformation price in gems of hero 0..9, or -1.
  static std::int32_t TransformPrice(int id);
  // The emblem price in gold of emblem 1..8, or -1.
  static std::int32_t EmblemPrice(int id);
  // Level from the six stats: (sum - pointDefault) / 10 cut toward zero; below 1 reads as 1.
  static std::int32_t LevelOf(std::int64_t statSum, std::int32_t pointDefault);
  // Which of health, mana, armor, resist, melee, spell stat group `group` raises.
  static std::vector<bool> StatsRaised(int group);

  void SetPriceHeros();
  void CheckUnlockHero();
  void SetPriceTranforms();

  // ---- purchases and grants ----
  void OnClickBuyHeros(int stt);
  void OnClickBuyHeroGift(int stt);
  void BuyHeroes(int stt) override;
  void OnClickBuyTranform();
  void OnClickBuyEquip();
  void IncreaseUpgradeTT();
  void DecreaseUpgradeTT();
  void IncreaseTTChar();
  void AddCoin(int coin);
  void AddKC(int kc);

  // ---- pages and buttons ----
  void OnClickOpenShopHeroes();
  void OnClickOpenShopGold();
  void OnClickOpenShopKC();
  void GotoShop();
  // Rewarded videos: 0 gold, 1 gems; 2 the message pop-up's button, by `checkShop`.
  void WatchVideo(int i);
  void OnClickOk();
  void OnClickMoreGame();
  void OnClickDownload();
  void OnClickRate();

  // The message pop-up: the shop-offer layout (go-to-shop, video and close
  // buttons, no OK) or the OK layout, with its text.
  void ShowOffer(const std::string& text);
  void ShowOk(const std::string& text);

 protected:
  void onCreate() override;

 private:
  void buyHero(int stt, bool sale);
  void closeSaleOffer();
  void showMultiplier();
  veld::Sequence IEIncCoins(int coin, std::int32_t from);
  veld::Sequence IEIncKC(int kc, std::int32_t from);
};
