#pragma once
// The menu controller on the menu scene's object "HUD": the menu's hub. It
// holds the live wallet, the selected hero's stats, the sound and music
// switches, the panels, labels and picture lists of the menu and the pop-up
// container; it opens the story board and hands fights over to "GamePlay".
//
// The wallet is written through: every change of `gold` or `KC` made through
// its operations writes "keygold"/"keyKC" and saves at once, so a purchase
// or a grant is never lost or refunded by a later write of an older value.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/random/random.h"
#include "engine/time/sequence.h"
#include "game/menu/shop_manager.h"
#include "game/platform/menu_rewards.h"

namespace veld {
class InputField;
class SceneObject;
class SoundSource;
class Text;
class Image;
class Button;
class SpriteRenderer;
struct SceneLoad;
}  // namespace veld

class HUDMain;
class HUDSelectHero;
class ShopManager;
class SoundMenuList;
class FormGift;
class MenuController;

class HUDMenu : public veld::Component, public IMenuRewards, public IMenuTutorial {
  VELD_TYPE("HUDMenu")

 public:
  const veld::LinkTable* links() const override;

  // ---- the wallet (live in the menu; written through to the store) ----
  std::int32_t gold = 0;  // gold; the scene's starting value, normally 0
  std::int32_t KC = 0;    // gems

  // ---- the selected hero, as its record holds it ----
  std::int32_t idHero = 0;
  std::string name;
  std::int32_t health = 0, mana = 0, armor = 0, resist = 0, melee = 0, spell = 0;
  std::int32_t level = 0, pointDefault = 0;

  // ---- switches and screen state ----
  bool isSound = true;
  bool isMusic = true;
  std::int32_t sttHeroShop = 0;         // hero on the showcase when opened from the shop
  std::int32_t checkShowTransform = 0;  // showcase opened from: 1 the shop, 0 the hero screen
  std::int32_t idPopup = 0;             // set by the shop's currency pages; nothing reads it

  // ---- boards ----
  std::int32_t sttBossInFightPlay = 0;  // fight-mode opponent drawn (1..10)
  std::int32_t idBossCurrent = 0;       // opponent chosen on the story board (1..20)
  std::int32_t idBossMax = 0;           // highest unlocked opponent seen in this scene
  float vl_pos = 0;                     // last scroll position of the story board
  std::vector<int> listFloat;           // the roulette's cell order
  std::int32_t dem = 0;
  std::int32_t idBoss = 0;

  // ---- scene links ----
  veld::Handle<veld::Text> txt_Gold, txt_Kc;
  veld::Handle<veld::SoundSource> audio2;  // the click of every menu button
  veld::Handle<veld::SoundSource> music;   // the menu music
  veld::Handle<veld::Button> btnSound, btnMusic;
  veld::Handle<veld::SceneObject> pn_Main, main_Manager;
  veld::Handle<veld::SceneObject> pn_selectHero, selectHero_Manager;
  veld::Handle<veld::SceneObject> soundChar;
  veld::Handle<veld::SceneObject> pn_Popup;
  veld::Handle<veld::SoundSource> popupSound;  // the reward sound on `pn_Popup`
  veld::Handle<veld::Image> img_loadScene;     // the fade cover of the fight start
  veld::Handle<veld::Text> txt_percentLoading;
  veld::Handle<veld::Image> img_loadingbar;
  veld::Handle<veld::SpriteRenderer> bg;  // the menu background, behind the stages
  veld::Handle<veld::SceneObject> btnHero, btnCube;
  veld::Handle<veld::SceneObject> loading;  // the entry curtain
  veld::Handle<veld::SceneObject> img_khung;
  veld::Handle<veld::SceneObject> pn_StoryPlay;       // the story board; child 6 holds the stage label at its child 0
  veld::Handle<veld::SceneObject> storyPlay_Manager;  // the story stage; child 2 is the opponent preview
  veld::Handle<veld::SceneObject> pn_LoadingStory;
  veld::Handle<veld::SceneObject> gridBossInStory;  // child k: opponent k + 1
  veld::Handle<veld::SceneObject> pn_InforBoss;
  veld::Handle<veld::Button> btnStoryPlay, btnFightPlay, btnMultiPlay;
  veld::Handle<veld::SceneObject> pn_FightPlay, fighting_Manager, pn_Multiplayer;
  veld::Handle<veld::SceneObject> txt_Finding;  // the multiplayer search label
  veld::Handle<veld::SceneObject> pn_Shops;
  std::vector<veld::Handle<veld::SceneObject>> btnInShops;  // the shop's three tab buttons
  std::vector<veld::Handle<veld::SceneObject>> obj_Shops;   // and their pages, index by index
  veld::Handle<veld::SceneObject> pn_runSetting;            // the settings panel, with an animator
  veld::Handle<veld::Image> btnSetting;
  veld::Handle<veld::SceneObject> imgnen;
  veld::Handle<veld::SceneObject> shop_manager;  // the hero showcase stage
  veld::Handle<veld::SceneObject> pn_ShowHang;   // the showcase overlay
  veld::Handle<veld::SoundSource> warningSound;  // on `pn_ShowHang`
  veld::Handle<veld::SceneObject> formGift;      // the reward pop-up
  veld::Handle<veld::SceneObject> formWatchAds;  // the watch-ad screen
  veld::Handle<ShopManager> shopManager;

  // Cached on the first frame.
  veld::Handle<HUDSelectHero> hudselect;
  veld::Handle<HUDMain> hudMain;
  veld::Handle<SoundMenuList> scrSoundChar;

  // ---- pictures and texts the scene gives ----
  std::vector<std::string> lstSpriSound;   // 0 on, 1 off
  std::vector<std::string> lstSprMusic;    // 0 on, 1 off
  std::vector<std::string> lstSpriHeros;   // hero pictures by hero id (0..9)
  std::vector<std::string> lstIconHeros;   // hero icons by hero id
  std::vector<std::string> listSprIdle;    // hero idle pictures by hero id
  std::vector<std::string> lstImgBtnMode;  // mode buttons: 0 selected, 1 the others
  std::vector<std::string> lstTitleHeros;  // the story board's display title of each hero
  std::string sprLockChar_Small;           // the small lock picture of a closed stage
  std::string sprCharLock;                 // a locked hero's picture
  std::string img_nameFull, img_nameBlack;
  std::string clipMenuMusic;  // the menu music's clip (the curtain starts it)

  // ---- operations ----
  void CheckVariableHeroes();
  void CallPopupGlobal(bool btnOK, bool btnShop, bool btnVideo, bool btnBack, const std::string& strInfor);
  void SetMapMenu(int id);
  void OnSoundClick();
  void OnMusicClick();
  void ChangeSoundSprite(bool on);
  void ChangeMusicSprite(bool on);
  void CheckResetDay();
  bool CheckPopupActive() const;
  void PlaySoundClick();
  // The child of `pn_Popup` at `index` (null when missing).
  veld::SceneObject* Popup(std::size_t index) const;

  // The wallet, written through: each call writes the store and saves.
  void SetGold(std::int32_t value);
  void SetKC(std::int32_t value);
  // A grant: added to the live wallet (saturating), written and saved; the new balance.
  std::int32_t AddGold(std::int32_t amount) override;
  std::int32_t AddKC(std::int32_t amount) override;
  // A purchase: false, with nothing taken, when the balance is short.
  bool PayGold(std::int32_t price);
  bool PayKC(std::int32_t price);
  // A purchase whose goods `grant` writes to the store: the goods and the
  // new balance go into one save, so that a stop between them can neither
  // give the goods for nothing nor take the money for none. False, with
  // nothing written, when the balance is short.
  bool PayGoldFor(std::int32_t price, const std::function<void()>& grant);
  bool PayKCFor(std::int32_t price, const std::function<void()>& grant);

  // IMenuRewards: what the reward dispatcher does in the menu.
  void PlayRewardSound() override;
  void ShowRewardPopup(int kind, std::int32_t amount) override;
  void ShowGiftReceived() override;
  IMenuWatchAds* WatchAds() override;

  // ---- the fight hand-over ----
  void OnClickStartStoryPlay();
  void OnClickStartFightPlay();
  void OnClickStartMulti();
  // True from a start's press until the scene ends: later presses are ignored.
  bool handingOver() const { return handingOver_; }
  // The label text and bar fill of a load at engine progress `progress`.
  static std::string PercentText(float progress);
  static float PercentFill(float progress);

  // ---- the story board ----
  void OnclickStorePlay();
  void GetIDheroMax(const std::vector<std::string>& listUnlockedHero);
  void UnlockBoss(veld::SceneObject& icon);
  void CheckInforBoss(int id);
  // The scroll position of the board for the highest unlocked opponent 1..20.
  static float ScrollOf(int idBossMax);
  // The grid index an icon's name carries in its sixth and seventh characters; 0 when it carries none.
  static int IconIndexOfName(const std::string& name);
  // The hero who fights as opponent `id` (1..20), or -1.
  static int HeroOfBoss(int id);

  // ---- navigation ----
  void OnClickbtnHero();
  void OnClickBtnShop();
  void OnClickBackShop();
  void OnClickBackMain();
  void OnClickBackSelectGL();
  void OnClickButtonSetting();
  void ClosePnSetting();
  void OnClickTranforms();
  void OnClickBack();
  void OnClickExitGame();
  void ShowLeaderBroad();
  void ShowAchievementBoard();
  void ShowEffHeroShop();

  // ---- the menu tutorial ----
  veld::Handle<veld::Image> handTutorial;  // the hand; children 0..2 its bubbles
  veld::Handle<veld::SceneObject> pn_Tutorial, tutorial_hide, hide_pnmain, hand_btnUpgrade, hand_btnYes;
  // Shows tutorial step `i` (1, 2, 10..21; other values do nothing).
  void SetTutorial(int i) override;
  void ExitTutorial();
  // The scene's binding of a step's control: step `to` when the tutorial
  // runs ("isTut" true) and shows step `from`.
  void TutorialNext(int from, int to);
  // The first profile opened after the fight's tutorial starts the menu's part (step 10).
  void BeginMenuTutorial();
  // The step the pointer shows (0: none).
  int tutorialStep() const { return tutorialStep_; }

  // ---- the multiplayer panel (the match-making is MenuController's) ----
  veld::Handle<veld::SceneObject> pn_InputName;  // the name entry
  veld::Handle<veld::InputField> inp_name;
  veld::Handle<veld::Text> mul_txtNameHeroes, mul_txtNameBoss, txt_Score, txt_Rank;
  veld::Handle<veld::Button> mul_btnFind, mul_btnStart;
  veld::Handle<veld::Image> img_Heroes, img_Boss, img_NationalBoss;
  veld::Handle<MenuController> menu_Controller;
  std::vector<std::string> lstNational;  // the flags a search draws from
  std::string mul_sprNotBoss;            // the opponent's picture before one is found
  void OnClickMultiplayer();

  // ---- the fight-mode roulette (3 gems an opening) ----
  veld::Handle<veld::SceneObject> fightPlay_Grid;  // child c: cell c
  veld::Handle<veld::SceneObject> obj_MoveRandom;  // the marker, tagged "coll_random"
  veld::Handle<veld::Text> txtNameBoss;            // the drawn opponent's hero name
  void OnClickFightPlay();
  // Shows the opponent of cell `id` (0..9) and makes it the pick; other ids change nothing.
  void CheckBossFightMode(int id);
  // Hero `id`'s voice line (0..9; other ids play nothing).
  void PlaySound(int id);
  // Fisher-Yates on the game's random source; fewer than two elements stay.
  template <class T>
  static void ShuffleArray(std::vector<T>& arr) {
    for (std::size_t k = arr.size(); k-- > 1;) {
      const auto j = static_cast<std::size_t>(veld::random().range(0, static_cast<int>(k) + 1));
      std::swap(arr[k], arr[j]);
    }
  }
  // The opponent id a cell stands for, or -1.
  static int FightCellBoss(int cell);
  // The cells the pick draws from, by the stored fight-mode wins in a row (absent: none).
  static std::vector<int> FightTierCells(bool stored, int countWin);

 protected:
  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  veld::Sequence IELoadStoryPlay();
  veld::Sequence IELoadFightPlay();
  veld::Sequence IERunRandom();
  veld::Sequence IEBackMain();
  veld::Sequence loadAsync(std::string levelName);
  void startFade(float seconds, bool storyCover);
  void writeGold();
  void writeKC();
  void showGold();
  void showKC();
  void tint(veld::Image& image, float grey, float seconds);

  void TutorialWatch();

  bool handingOver_ = false;
  int tutorialStep_ = 0;
  bool tutorialAsked_ = false;
  std::shared_ptr<veld::SceneLoad> load_;
};
