#pragma once
// The player's fighter, on each of the ten hero objects under "ListPlayer";
// only the hero shown by the set-up runs. It holds the hero's combat stats
// and the links the hit rules and the hero skills read and write.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/skeleton.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/time/sequence.h"
#include "game/core/bus/view_script.h"
#include "game/fight/fight_fwd.h"

namespace veld {
class SceneObject;
class Animator;
class Collider;
}  // namespace veld

namespace Veldrun::View::Game {

class PlayerView : public Core::View::ViewScript {
  VELD_TYPE("Veldrun.View.Game.PlayerView")

 public:
  PlayerView();

  // The fighter order: which hero a hero object is (not the menu's hero id).
  enum class Character : std::int32_t {
    Kestrin = 0,
    Brovak = 1,
    Pellow = 2,
    Gorrath = 3,  // plays the skill set named Harvik
    Aldrake = 4,
    Morcant = 5,
    Jinsai = 6,
    Ilvane = 7,
    Threnn = 8,
    Raskel = 9,
  };

  // The first fighter to register; a destroyed one counts as empty.
  static veld::Handle<PlayerView> instance;
  static PlayerView* Instance();

  // ---- links ----
  std::shared_ptr<Veldrun::Controller::Game::PlayController> playController;  // made on the first frame
  veld::Handle<Veldrun::Controller::Game::PlayerHandler> playerHandler;       // no reader
  veld::Handle<Veldrun::Manager::SkillPlayerManager> skillManager;            // runs the released skills
  veld::Handle<veld::SceneObject> enemy;                                      // the opponent's object
  veld::Handle<EnemyView> enemyView;                                          // read by the hit rules
  veld::Handle<GameView> gameView;                                            // scene
  veld::Handle<ListEffect> listEffect;                                        // hit-effect templates; scene

  // ---- stats (filled by the set-up from the hero record and the emblem) ----
  float Health = 0, Mana = 0, Armor = 0, Resist = 0, Melee = 0, Spell = 0;
  float dameSkill1 = 0, dameSkill2 = 0, dameSkill3 = 0, dameMelee = 0;  // base damages
  float HPRegen = 0, MPRegen = 0;                                       // no reader
  float critPower = 5;                                                  // percent
  float critRate = 5;                                                   // percent chance
  float heatlhDefault = 0;                                              // no reader
  float manaDefault = 0;                                                // scale of the mana bar and of charging

  // ---- effects and anchors (templates are template names) ----
  veld::Handle<veld::SceneObject> powerUp;                                   // handed to the gauge handler
  std::string effRestoreMana;                                                // charge-aura template
  veld::Handle<veld::SceneObject> effMetaHuman, directionSkill, toaDoSkill;  // no reader
  veld::Handle<veld::SceneObject> effArrowSkill;                             // the aiming arrow
  veld::Handle<veld::SceneObject> theArrow;                                  // no reader
  veld::Handle<veld::SceneObject> posHand;                                   // handed to the gauge handler
  veld::Handle<veld::SceneObject> posSKill, eff_handSkill;                   // no reader
  std::string eff_vacham;                                                    // hit-spark template
  veld::Handle<veld::SceneObject> obj_ItemEquip;                             // emblem display
  veld::Handle<veld::SceneObject> pos_LimitSkillL, pos_LimitSkillR;          // aim markers beyond 40 degrees
  std::string sprOn, sprOff;                                                 // lit and unlit gauge segment sprites
  veld::Handle<veld::SceneObject> objPower, objArrow;                        // no reader
  veld::Handle<veld::SceneObject> objRestore;                                // live copy of the charge aura
  veld::Handle<veld::SceneObject> objMetaHuman;                              // no reader
  veld::Handle<veld::SceneObject> objHandLeft, objHandRight;  // children: the hand glow, then two skill effects
  veld::Handle<veld::SceneObject> boneEyes;                   // beam anchor
  veld::Handle<veld::SceneObject> boneThan;                   // body anchor; child 3 hidden by the reset
  veld::BoneRef boneHand, bonehandRun;                        // "bone11", "bone12" of Pellow
  veld::Handle<veld::SceneObject> boneBall;                   // orb anchor
  veld::Handle<veld::SceneObject> boneLegL, boneLegR, bonePhiTieu, boneDao;
  veld::Handle<veld::Skeleton> skeletonAni;                                              // mirroring, skins, rest pose
  veld::Handle<veld::SceneObject> objCollider;                                           // no reader
  veld::Handle<veld::SceneObject> objCollHandL, objCollHandR, objCollLegL, objCollLegR;  // melee hit boxes
  veld::Handle<veld::SceneObject> objCollTieu;                                           // thrown-weapon hit box

  // ---- activity flags ----
  bool isMove = false;            // the joystick is held
  bool isPowerUp = false;         // a skill button is held and charging
  bool isSKill = false;           // a skill is being cast
  bool isRestoreMana = false;     // mana charging is on
  bool isMetaHuman = false;       // the transformation flash runs
  bool isHit = false;             // hit stun runs
  bool isMelee = false;           // melee approach and strike run
  bool isDash = false;            // the dash runs
  bool isBienhinh = false;        // the transformed skin is on
  bool isMeleeBT = false;         // the melee-button strike runs
  bool isUnlockTranform = false;  // the hero owns its transformed skin
  bool validInput = true;         // no reader

  // ---- working values ----
  float dx = 0, dy = 0;                                         // the last joystick axes
  float angleSkill = 0;                                         // no reader
  int countWin = 0;                                             // knockouts won by the player
  float posSkillX = 0, posSkillY = 0;                           // aimed point of the current skill
  float speed = 0;                                              // walking speed, 12 units/s from the first frame
  float skillStt = 0;                                           // selected skill number; 0.1 on the first frame
  float timeRun = 0;                                            // no reader
  int countDameSkill1 = 0;                                      // no reader
  int count = 0;                                                // seconds counted by the skin timer
  float meleeRate = 0;                                          // melee window, 1.417 s from the first frame
  float mlTimer = 0;                                            // time in the current melee
  int idHeroTest = 0;                                           // locked hero offered for a trial
  float hitRate = 1;                                            // hit-stun length
  float htTimer = 0;                                            // time in the current hit stun
  float timeGrowUp = 0.8f, lasttimeSkill = 0, timeRate = 1.5f;  // no reader
  bool dashDirRight = false;
  veld::Handle<veld::SceneObject> listEnemy;  // "ListEnemy"; scene
  bool moveToFaceBoss = false;                // the melee approach has started
  Character character = Character::Kestrin;   // scene
  veld::Handle<veld::Animator> anim;
  std::shared_ptr<Veldrun::Controller::Game::GameController> gameController;  // no reader
  bool canScale = false;                                                      // may turn to face the opponent
  veld::Vec3 pos;                                                             // no reader
  veld::Vec3 dirLR;         // toward the opponent at the last release; no reader
  bool isEndround = false;  // the knockout was handled

  // ---- operations ----
  void UpdateState(float dx, float dy, bool ismove);
  void ChangeAnim(float x, float y);
  void UpdateSkillSTT(float stt);
  void UpdateSKill(float posX, float posY);
  void DashSkill(bool isDash, bool dashRight);
  void UpdateMetaHuman(bool isMetaHuman);
  void RestoreMana(bool isRestoreMana);
  void ResetEffect();
  void OnDefaultSetAnim(bool isMove, bool isHit, bool isMelee, bool isPower, bool isDash, bool isSkill,
                        bool isRestoreMana, bool isMetaHuman);
  void CheckDie();
  void ShowPopupLose();
  // A hit while a skill button is held: the hold ends, its button locks for
  // a while, and what the wind-up raised is cancelled (the hit rules call it).
  void InterruptHeldSkill();

  const veld::LinkTable* links() const override;

  // ---- bus ----
  void OnRestoreManaUpdater(const Core::ParamDict& param);
  void OnHitCharacterUpdater(const Core::ParamDict& param);  // never registered

  // ---- timed sequences ----
  veld::Sequence IESkill(std::string stt);
  veld::Sequence IETimeToEndMetaHuman();
  veld::Sequence IEEndAnimation(float t);
  veld::Sequence IEEndHit(float t);

  // ---- hits taken (player_view_hits.cpp) ----
  // The opponent's tagged colliders turn into damage here; the hero's dash
  // stops on the opponent's body (and becomes its melee) or on a wall.
  void onTriggerEnter(veld::Collider& other) override;
  void onTriggerExit(veld::Collider& other) override;
  void onCollisionEnter(veld::Collider& other) override;

 private:
  void SkillHitTaken(veld::Collider& other, int skill);
  void MeleeHitTaken();
  void DashReachedEnemy();
  void DashReachedWall();
  void StopDashOnHit();  // the dash and its trails off, nothing else
  void ShowHealthBar();
  // ---- end of hits taken ----

 protected:
  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onDestroy() override;
  // Seen by a camera again: a fighter switched off by a pause comes back on.
  void onBecameVisible() override;

 private:
  void RestoreMana();  // would post "OnRestoreManaCharacterHandler"; nothing calls it
  void PowerUp();
  void DestroyEffMetaHuman();
  void ScaleCheck();
  void CheckPlayerIsNull();
  // The frame step's parts, in the order it runs them.
  void Walk(float dt);
  void Dash(float dt);
  void MeleeStep(float dt);
  void HitStun(float dt);
  void StopDash();
  void EndMelee();
  void SetTrails(bool right, bool left);
};

}  // namespace Veldrun::View::Game
