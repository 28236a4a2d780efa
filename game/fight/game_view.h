#pragma once
// The fight controller on "GameManager". Nearly every part of the fight
// reaches the scene through these fields. The controls never move the hero
// themselves: they post commands to `gameController`, whose answers arrive
// at the updaters below.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/time/sequence.h"
#include "game/core/bus/view_script.h"
#include "game/fight/fight_fwd.h"
#include "game/fight/fight_ids.h"
#include "game/platform/fight_rewards.h"

namespace veld {
class SceneObject;
class Button;
class Image;
class Text;
class Camera;
class Joystick;
class SoundSource;
}  // namespace veld

class ListSound;

namespace Veldrun::View::Game {

class GameView : public Core::View::ViewScript, public IFightGoldView {
  VELD_TYPE("Veldrun.View.Game.GameView")

 public:
  // Current instance; nothing assigns it, so it reads as empty.
  static veld::Handle<GameView> instance;
  static GameView* Instance();
  static void Instance(GameView* value);  // keeps the first value given

  // Who fights in which mode, read once at creation; every fight class reads it here.
  Fight::FightSetup setup;
  // The set-up of `view` once it is created, else the stored fight's (a fight part on its own).
  static Fight::FightSetup SetupOf(const GameView* view);

  // ---- links ----
  std::shared_ptr<Veldrun::Controller::Game::GameController> gameController;  // made on the first frame
  veld::Handle<HUDController> hudcontroller;                             // the pop-up layer; plays the button sounds
  veld::Handle<veld::SceneObject> musicController;                       // carries the arena music (MusicChange)
  veld::Handle<PlayerView> player;                                       // the active hero's fighter
  veld::Handle<veld::SceneObject> enemy;                                 // the active opponent object
  float manaEachSkil = 15;                                               // mana needed to select a skill
  veld::Handle<Veldrun::Controller::Game::PlayerHandler> playerHandler;  // aiming gauge of the hero skills
  veld::Handle<veld::SceneObject> cameraMain;  // CameraChild::kUltimateOverlay: shown during an ultimate
  veld::Handle<veld::Camera> cam;              // shaken by hits

  // ---- control buttons (ButtonChild::kLock: cooldown lock image) ----
  veld::Handle<veld::Button> btnSkill1, btnSkill2, btnSkill3;  // skills; 2 and 3 also have ButtonChild::kBuyTag
  veld::Handle<veld::Button> btnSkill4;                        // dash
  veld::Handle<veld::Button> btnMetaHuman;                     // transformation (20 s lock)
  veld::Handle<veld::Button> btnvanC;                          // charge mana
  veld::Handle<veld::Button> btnDame;                          // melee
  veld::Handle<veld::Button> btnFreeCoins;                     // not usable in the tutorial
  veld::Handle<veld::Button> btnRegenHealth;                   // health refill; not usable in the tutorial

  // ---- pop-ups ----
  veld::Handle<veld::SceneObject> pn_POPUP;            // children by index (PopupChild): result and notice pop-ups
  veld::Handle<veld::SceneObject> pn_TryTransform;     // one picture per hero (OfferChild)
  veld::Handle<veld::SceneObject> pn_BuyOrTestHeroes;  // hero offer after repeated defeats

  // ---- bars and labels (filled images run 0..1) ----
  veld::Handle<veld::Image> player_barHealth, player_barHealthGreen, player_barMana;
  veld::Handle<veld::Image> enemy_barHealth, enemy_barHeathGreen, enemy_barMana;
  veld::Handle<veld::Image> img_TimeRestoreMetaHuman;  // transformation timer fill
  veld::Handle<veld::Image> img_TimeMetaHuman;         // no reader
  veld::Handle<veld::Text> txt_roundTime;
  veld::Handle<veld::Text> txt_gold;  // rewritten wherever gold changes in the fight
  veld::Handle<veld::Text> txt_tut;
  veld::Handle<veld::Text> txt_healthPL, txt_healthEn;
  int roundTime = 0;  // seconds left; 90 at creation
  veld::Handle<veld::Image> img_AvtPlayer, img_AvtEnemy;
  std::vector<veld::Handle<veld::Image>> winPlayer, winEnemy;  // round marks of each side
  std::vector<std::string> WinOnOff;                           // round-mark sprites (index 1: won)
  std::vector<std::string> lstIconsChar;                       // avatar sprites by hero id
  std::vector<std::string> lstIconsEquip;                      // emblem sprites by emblem slot
  veld::Handle<BannerController> banners;
  veld::Handle<HUDController> hudController;         // second link to the pop-up layer, used by the results
  float lastTimeUpdate = 0, lastTimeManaUpdate = 0;  // game-clock seconds of the last tick / charge step
  veld::Handle<veld::Image> img_nen;                 // full-screen cover faded out at the start

  // ---- scene objects ----
  veld::Handle<veld::Joystick> joysticks;        // its activated flag gates walking
  veld::Handle<veld::SceneObject> soundManager;  // carries the fight's ListSound
  veld::Handle<veld::SceneObject> toaDoSkill;    // aiming marker; AimChild::kGauge: the 12 gauge segments
  veld::Handle<veld::SceneObject> img_HandTut;   // tutorial pointing hand
  veld::Handle<veld::SceneObject> img_posJoysticks, pre_Jinsai;  // no reader
  std::vector<std::string> lstbgs;                               // no reader
  std::vector<veld::Handle<veld::SceneObject>> bg;               // the three background layers
  veld::Handle<veld::SceneObject> effMap;                        // arena effects, one child per arena (EffMapChild)
  veld::Handle<veld::SceneObject> pn_tutorials;                  // tutorial highlight panel
  veld::Handle<veld::Image> imgChe;                              // tutorial dim cover
  veld::Handle<veld::SceneObject> listEnemy, listPlayer;         // parents of the fighter objects
  veld::Handle<veld::SceneObject> outofMana;                     // out-of-mana note (carries its own source)
  veld::Handle<veld::SoundSource> audio;                         // fight sound, started when music is on

  // ---- skill controls ----
  float timeRun = 0;                           // game time of the last charge tick of a held skill
  float timeGrowUp = 0.6f;                     // seconds per charge tick
  float STTSkill = 0;                          // selected skill number; 0.1 after the first frame
  int countDameSkill1 = 0;                     // gauge ticks of the held skill
  bool isPower = false;                        // a skill button is held
  int countSkill = 0;                          // charge ticks that scale skill damage
  int countCheckPower = 0;                     // 1 after a skill was selected; the skills reset it
  float angle_Skill = 0;                       // last aiming-arrow angle
  float timeRunMelee = 0, timeRunMovetut = 0;  // no reader
  float timeMovetut = 0.4f;                    // joystick timing in the tutorial

  // ---- what the fight writes about the joystick (no effect on the stick itself) ----
  bool joystickRotate = false;    // a move is being reported
  float joystickAngle = 0;        // degrees of the last move's direction
  bool joystickTutorial = false;  // the move lesson is on

  // ---- fight state ----
  bool battleStarted = false;                       // set by the banner
  bool pauseGame = false;                           // holds the round clock while the trial offer is open
  bool isTutorial = false;                          // set at creation
  bool isOpenSkill2 = false, isOpenSkill3 = false;  // bought for this fight
  bool onClickedTransform = false;                  // the 10 s transformation runs
  bool isUsedUltimate = false;                      // stops the camera following; nothing sets it
  bool isTryTransform = false;                      // set when the trial video is asked for; nothing reads it
  int checkTUTCOUNT = 0;                            // nothing reads it
  int countTut = 0;                                 // current tutorial step
  veld::Handle<EnemyView> enemyView;                // the active opponent's component
  float healthPLFirst = 0;                          // the hero's starting health (bar scale, refill cap)
  bool isUltimated = false;                         // set by the hero skills while an ultimate runs
  bool canPowerMetaHuman = true;                    // nothing reads it

  // ---- updaters, reached only through the relay ----
  void OnMoveUpdater(const Core::ParamDict& param);
  void OnSkillSelectUpdater(const Core::ParamDict& param);
  void OnMetaHumanUpdater(const Core::ParamDict& param);
  void OnSKillUpdater(const Core::ParamDict& param);
  void OnLocateSkillUpdater(const Core::ParamDict& param);
  void OnArrowSkillUpdater(const Core::ParamDict& param);
  void OnMeleeUpdater(const Core::ParamDict& param);

  // ---- set-up ----
  void CheckActiveHeroEnemy();
  void randomMap();
  void AddItemEquip();

  // ---- round ----
  veld::Sequence OnNextRound(float t);

  // ---- movement and skill controls ----
  void OnJoystickMove(veld::Vec2 move);
  void OnJoystickMoveEnd(veld::Vec2 move);
  void SttCheck(float stt);
  void checkLocate(bool check);
  void GoSkill1();
  void LocatePosSkill();
  void GetArrow();
  void setEnableButton(bool isSkill1, bool isSkill2, bool isSkill3, bool isSkill4, bool isVanC, bool isTranforms,
                       bool isDame);
  void RestartButton();
  void RetryLoadButton(float stt);
  void CheckPlayerIsNull();
  // What a skill button's trigger delivers: the press selects and starts the
  // hold; the release ends the hold and locks the button before it casts, in
  // that order whatever the binding.
  void OnSkillPress(float stt);
  void OnSkillRelease();
  // A fighter was knocked out: the fight is decided and nothing more is bought.
  bool KnockedOut() const;

  // ---- melee, dash, transformation, refill ----
  void OnClickBtnMelee();
  veld::Sequence IEEndMelee(float t);
  void SkillMelee();
  void EndMove();
  void OnclickSkill4();
  void OnMetaHumanClick();
  veld::Sequence IETimetoEndMetaHuman();
  void MetaHuman(bool isRestoreMana);
  void OnClickRegenHealth();
  void RestartTestHeroes();

  // ---- tutorial ----
  void SetTutorial(long id);

  // ---- platform ----
  void ShowAddedGold(std::int32_t gold) override;

  const veld::LinkTable* links() const override;

 protected:
  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onDestroy() override;
  // Seen by a camera again: a fight switched off by a pause comes back on.
  void onBecameVisible() override;

 private:
  // The seven updaters the relay answers, registered and removed together.
  std::vector<Core::View::UpdateHandler> Updaters();
  void RegisterAllUpdater();
  void UnRegisterAllUpdater();
  void ApplyHeroRecord();
  void OfferTransformTrial();
  void OnFadeInDone();
  void StartFightBanner();
  void RoundClock();
  void EaseBars();
  void ChargeMana();
  void SkillDistanceRule();

  void ShowOutOfMana();
  // The lock of a control button: who started it decides how it ends.
  enum class LockEnd { Release, TutorialRelease, Retry };
  void LockButton(veld::Button* b, float seconds, LockEnd end);
  // The hold ended without a cast: the gauge and the wind-up are undone.
  void DropHold();
  // Closes the charge or transformation lesson: the overlay off, all controls back.
  void CloseLesson();
  // Plays a clip of the fight's sound bank.
  void playClip(std::string ListSound::*clip);
  void post(const char* command, const Core::ParamDict& param);

  bool bannerHeld_ = false;   // the fade-in ended while the trial offer was open
  float heroFullHealth_ = 0;  // the hero's health once the emblem has raised it
};

}  // namespace Veldrun::View::Game
