#pragma once
// The computer opponent, on each of the ten opponent objects under
// "ListEnemy"; only the one shown by the set-up runs. Its seven-state
// decision loop, its moves and attacks, the hits it takes and its knockout
// all work on these fields (the hit rules and the hero skills too).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/time/sequence.h"
#include "game/core/data/enemy.h"
#include "game/core/data/enemy_services.h"
#include "game/fight/fight_fwd.h"

namespace veld {
class SceneObject;
class Animator;
class Collider;
}  // namespace veld
class RandomByWeight;

class EnemyView : public veld::Component {
  VELD_TYPE("EnemyView")

 public:
  // The decision loop's state.
  enum class AIState : std::int32_t {
    closeState = 0,   // near the player, waiting for the next decision
    normalState = 1,  // far from the player, waiting
    ResetAI = 2,      // cool-down after a decision
    hitState = 3,     // hit stun
    meleeState = 4,   // its melee after its dash reached the player
    blockState = 5,   // block pose; nothing enters it
    hideState = 6,    // dodge while the player casts
  };
  // The opponent order: which skill set runs (not the menu's hero id).
  enum class Character : std::int32_t {
    Brovak = 0,
    Kestrin = 1,
    Gorrath = 2,  // plays the skill set named Harvik
    Pellow = 3,
    Jinsai = 4,
    Aldrake = 5,
    Threnn = 6,
    Raskel = 7,
    Ilvane = 8,
    Morcant = 9,
  };

  static constexpr float SPEED_MOVE = 0.13f;         // seconds of a move tween per unit of distance
  static constexpr const char* kMoveTween = "Move";  // id of the move tweens; a hit or a dodge kills them

  EnemyView();

  // Nothing stores into it, so it stays empty.
  static veld::Handle<EnemyView> instance;
  static EnemyView* Instance();

  // ---- links (scene unless stated) ----
  float angle = 0;   // player-to-opponent angle during a skill
  int countWin = 0;  // knockouts won by the opponent
  veld::Handle<veld::SceneObject> listPlayer;
  veld::Handle<Veldrun::View::Game::GameView> gameView;
  veld::Handle<RandomByWeight> rdscripts;
  veld::Handle<ListEffect> listEffect;
  veld::Handle<veld::SceneObject> thePlayer;    // found on the first frame
  veld::BoneRef headBone, rightHand, leftHand;  // "bone3", "bone7", "bone4"

  // ---- decision timers (length, timer) ----
  float changeState = 0;                // near distance, 6 from the first frame
  float changStateNear = 0;             // no reader
  float normalRate = 0, nrmTimer = 0;   // far wait
  float closeRate = 0, clsTimer = 0;    // near wait
  float blockRate = 0.8f, blTimer = 0;  // block pose
  float aiStateLife = 0, aiTimer = 0;   // cool-down
  float hideRate = 0.8f, hrTimer = 0;   // dodge
  float hitRate = 0, hitTimer = 0;      // hit stun; 0.14 after the first skill hit
  float meleeRate = 0, mlTimer = 0;     // its melee

  // ---- decision flags ----
  bool inititiateAI = false;                 // a decision is due
  bool closeCombat = false;                  // no reader
  bool gotRandom = false;                    // the decision reuses storeRandom
  float storeRandom = 0;                     // the last weighted draw of any kind (0..4)
  bool checkForBlocking = false;             // no reader
  bool blocking = false;                     // never set true
  float blockMultiplier = 0;                 // no reader
  bool randomizeAttack = false;              // an attack is under way
  int numberOfAttack = 0, curNumAttack = 0;  // no reader
  bool isMove = false;                       // a movement choice is in progress
  bool isDashing = false;
  bool isDaming = false;     // its melee runs
  bool isHit = true;         // hit stun runs; true until first cleared
  bool isPower = false;      // a skill is charging
  bool isDashRight = false;  // the dash started right of the player
  float speed = 0;           // dash speed, 23 units/s
  veld::Handle<veld::Skeleton> skeletonAni;

  // ---- health and damage ----
  float Heath = 0;
  std::string dameEnemys;  // "skill1-skill2-skill3-melee"
  int Mana = 0;            // 100, never lowered

  // ---- effects, anchors and hit boxes (templates are template names) ----
  std::string objTuSkill1;                                               // charge template of a sequence nothing starts
  veld::Handle<veld::SceneObject> objTu2, objSKill, objTu22, objSkill2;  // no reader
  veld::Handle<veld::SceneObject> objskill1;                             // live charge copy; nothing creates it
  veld::Handle<veld::SceneObject> objColliderHandL, objColliderHandR, objColliderLegL, objColliderLegR;
  veld::Handle<veld::SceneObject> objColliderTieu;
  veld::Handle<veld::SceneObject> handSkill1, handSKill2;  // no reader
  veld::Handle<veld::SceneObject> boneHong, boneEyes, boneBalls, boneDao, bonePhiTieu, boneLegL, boneLegR;
  veld::Handle<veld::SceneObject> posSkillEnemy, posHandRight;
  veld::Handle<veld::SceneObject> boneHandLeft, boneHandRight;  // children 0..2: glows and effects
  bool isSkill = false;                                         // a skill is being released
  bool isDame = false;                                          // asks for the return sequence; nothing sets it
  veld::Handle<Veldrun::Manager::SkillEnemyManager> skillEnemy_manager;
  Character character = Character::Brovak;
  bool isNearPlayer = false;
  bool isNear_Dir1 = false;  // selects the fixed movement table; scene
  AIState aiState = AIState::closeState;
  veld::Handle<veld::Skeleton> skeleton;  // no reader
  veld::Handle<veld::Animator> anim;
  int StateChange = 0;                      // no reader
  veld::Handle<veld::SceneObject> manager;  // no reader
  bool canScale = false;
  bool isDie = false;
  veld::Vec3 posEnemy;      // the last move target or position
  float healthDefault = 0;  // health-bar scale
  veld::Handle<Veldrun::View::Game::PlayerView> playerView;
  veld::Handle<HUDController> hudcontroller;
  EnemyServices enemySVGlobal;
  Enemy enemyGlobal;
  float sttSkill = 0.1f;  // current skill number (0.4: the dash)
  float distancePL = 0;   // last horizontal distance to the player
  bool isHide = false;    // the dodge draw for this cast is made
  veld::Vec3 dir;         // no reader
  int idBossNow = 0;      // opponent id used by the victory pop-up
  float time = 1;         // knockout slow motion
  bool isHited = false;   // no reader

  // ---- operations ----
  void OnDefaultSetAnim(bool _isMove, bool _isHit, bool _isMelee, bool _isPower, bool _isDash, bool _isSkill,
                        bool _isRestoreMana);
  void ResetEffect();
  void Movement();
  void MoveBack();
  void MoveUp();
  void MoveDown();
  void MoveForward();
  void EndMove();
  void Attack();
  void Power(std::string stt);
  void OnHit();
  void CheckDie();
  void ShowPopupWin();
  void CloseState();
  void HideSkill();
  float ReturnRandom();
  static float GetAngle(veld::Vec3 from, veld::Vec3 to);
  // A skill number as its text: one decimal, always with a point ("0.1".."0.4").
  static std::string SkillText(float stt);

  // Told of every call into the opponent skill player (operation name, skill
  // text), in call order: the fight's timelines watch the charge, release and end.
  std::function<void(std::string_view operation, const std::string& stt)> skillCalls;

  const veld::LinkTable* links() const override;

  // ---- contacts (also while switched off) ----
  void onTriggerEnter(veld::Collider& other) override;
  void onTriggerExit(veld::Collider& other) override;

  // ---- timed sequences ----
  veld::Sequence IESkill(float t);
  veld::Sequence IEUnActive(float t);
  veld::Sequence IEEndDame(float t);
  veld::Sequence IECreateObject();
  veld::Sequence IEEndHit(float t);
  veld::Sequence IEEndMeleeAttack();
  veld::Sequence IEdecreaseTimeScale();

 protected:
  void onCreate() override;  // the record choice, before the first frame
  void onFirstFrame() override;
  void onFrame() override;
  void onAfterFrame() override;  // the skeleton hook

 private:
  // One fallback per move pair: a move with no room either way ends with no move.
  void MoveBack(int fallbacks);
  void MoveForward(int fallbacks);
  void MoveUp(int fallbacks);
  void MoveDown(int fallbacks);
  // The move tween to `target`: posEnemy first, then the tween with EndMove as its completion.
  void TweenTo(veld::Vec3 target, float duration, bool linear, bool withId);
  void SetMoveAnim(float posX, float posY);
  // The hero's object and fighter, from the links or the fight controller.
  veld::SceneObject* Target() const;
  RandomByWeight* Draws() const;
  void DashMotion();
  void CoolDown();
  // The three per-hero calls of the skill player; `phase` 0 charge, 1 release, 2 end.
  void CallSkill(int phase, const std::string& stt);
  // Whether the hold of skill `stt` ends through the skill player's end operation.
  bool EndsThroughSkillPlayer(const std::string& stt) const;
  float HoldAfterRelease(const std::string& stt) const;
  // The hit rules' shared steps on this side.
  void StopMove();
  void ShowHealth();
  void SkillHit(veld::Collider& other, const std::string& tag);
  void MeleeHit();
  void DashReachedPlayer();
  void DashReachedWall();
  bool hookAttached_ = false;  // the skeleton hook runs while a skill is released

  void GetEnemy();
  void SetRate();
  void ScaleCheck();
  void States();
  void NormalState();
  void HitState();
  void MeleeState();
  void BlockStates();
  void HideSkillStates();
  void AiAgent();
  void CheckDistance();
  void UpdateLocal();  // the skeleton hook during a skill
};
