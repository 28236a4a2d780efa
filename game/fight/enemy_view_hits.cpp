// The hits the opponent takes: the hero's skill and melee colliders turn
// into damage and the opponent's reactions; its dash stops on the hero's
// body (and becomes its melee) or on an arena wall; the contacts that leave.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collider.h"
#include "engine/random/random.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/list_sound.h"
#include "game/core/tables/keys.h"
#include "game/core/util/balance.h"
#include "game/core/util/random_by_weight.h"
#include "game/core/util/utils.h"
#include "game/fight/enemy_view.h"
#include "game/fight/fight_children.h"
#include "game/fight/fight_ui.h"
#include "game/fight/game_view.h"
#include "game/fight/hit_rules.h"
#include "game/fight/list_effect.h"
#include "game/fight/player_view.h"
#include "game/skills/skill_enemy_manager.h"

using Veldrun::View::Game::GameView;
using Veldrun::View::Game::PlayerView;
using Anim = PlayerConstant::NameAnimation;
using Veldrun::Fight::EnemyChild;
using Veldrun::Fight::HeroStrike;

namespace {

// Where SkillHit puts the striker named "SetCollider" after it has hit.
constexpr veld::Vec3 kHeroProxyParked{-2.67f, 6.38f, 0};
constexpr float kMeleeContactGap = 0.8f;  // where the dash leaves the opponent beside the hero

// The tutorial reads the flag as stored now: its last step clears it during the fight.
bool TutorialRunning() { return Utils::IsBool(veld::prefs().getString(GlobalData::KEYDATA::isTut)); }

// Null when there is no holder or it has no sound component.
ListSound* BankOf(const veld::Handle<veld::SceneObject>& holder) {
  return holder ? holder->getComponent<ListSound>() : nullptr;
}

// Joins a collider tag to its damage rule and to the strength of the reaction.
struct SkillTag {
  const char* tag;
  HeroStrike strike;
  // Passed to the camera shake, so skill 3 shakes three times as often as skill 1.
  int oscillations;
  // Seconds until IEEndHit clears the animator's hit flag.
  float endHit;
};
// The transform's collider shares the rule of skill 3. onTriggerEnter and SkillHit both search
// this table, so a new tag needs just a row here.
constexpr SkillTag kSkillTags[] = {
    {"skillPlayer1", HeroStrike::Skill1, 1, 0.2f},
    {"skillPlayer2", HeroStrike::Skill2, 2, 0.1f},
    {"skillPlayer3", HeroStrike::Skill3, 3, 0.2f},
    {"player_transform", HeroStrike::Skill3, 3, 0.2f},
};

}  // namespace

// Sorts contacts by tag. Skills and melee hurt the opponent at once, while the hero's body and the
// walls matter only during a dash.
void EnemyView::onTriggerEnter(veld::Collider& other) {
  const std::string& tag = other.tag();
  for (const SkillTag& s : kSkillTags)
    if (tag == s.tag) {
      // A striker switched off by an earlier contact of this same step has struck already.
      if (other.enabled()) SkillHit(other, tag);
      return;
    }
  if (tag == "boxMelee") {
    MeleeHit();
  } else if (tag == "Player") {
    if (isDashing) DashReachedPlayer();
  } else if (tag == "Limited") {
    if (isDashing) DashReachedWall();
  }
}

void EnemyView::onTriggerExit(veld::Collider& other) {
  const std::string& tag = other.tag();
  if (tag == "Player") {
    isDame = false;
  } else if (tag == "boxMelee") {
    // The hero's melee box leaving cuts the stun short: if hitRate has not passed yet, the
    // cool-down takes over and HitState does not reach its follow-up move.
    aiState = AIState::ResetAI;
    isHit = false;
    if (veld::Animator* a = anim.get()) a->setBool(Anim::isHit, false);
  }
}

// Stops a running move where it is and copies that position to posEnemy. Without a running tween
// it returns early, so EndMove is not called for an opponent standing still.
void EnemyView::StopMove() {
  if (!veld::runtime().tweens().isTweening(kMoveTween)) return;
  veld::runtime().tweens().kill(kMoveTween);
  EndMove();
  posEnemy = object().position();
}

void EnemyView::ShowHealth() {
  GameView* view = gameView.get();
  if (!view) return;
  // The two factors of a hundred cancel out, leaving health divided by its maximum: 150 of 200 is
  // 1.5 / 2, a fill of 0.75. A maximum of zero gives an empty bar instead of a division by zero.
  if (veld::Image* bar = view->enemy_barHeathGreen.get())
    bar->setFillAmount(healthDefault != 0 ? Heath * 0.01f / (healthDefault / 100) : 0);
  // Health can fall below zero with the last hit, and the label then shows 0.
  if (veld::Text* label = view->txt_healthEn.get())
    label->setText(Heath >= 0 ? veld::text::formatInt(ClampToInt(Heath)) : "0");
}

// Applies one skill strike: damage, shake and cry, stopping the move, disarming the striker, then
// the reaction. The tag must be one from kSkillTags, because the row found is used without a null
// test.
void EnemyView::SkillHit(veld::Collider& other, const std::string& tag) {
  // Later strikes on a beaten opponent change nothing.
  if (Heath <= 0) return;
  const SkillTag* rule = nullptr;
  for (const SkillTag& s : kSkillTags)
    if (tag == s.tag) rule = &s;
  GameView* view = gameView.get();
  const PlayerView* hero = playerView.get();
  if (!hero && view) hero = view->player.get();

  // Used in the tutorial and when no hero is found, so the hero's values do not count there.
  float damage = 5;
  if (!TutorialRunning() && hero) {
    const float d = rule->strike == HeroStrike::Skill1   ? hero->dameSkill1
                    : rule->strike == HeroStrike::Skill2 ? hero->dameSkill2
                                                         : hero->dameSkill3;
    const float bonus =
        Veldrun::Fight::TransformBonus(rule->strike, view && view->onClickedTransform, hero->isBienhinh);
    // Without a game view the skill count is taken as 0.
    damage = Veldrun::Fight::SkillDamage(rule->strike, d, hero->Spell, view ? view->countSkill : 0, bonus);
  }
  Heath -= damage;

  Veldrun::Fight::ShakeCamera(view, 0.2f, 0.2f, rule->oscillations, true);
  if (Veldrun::Manager::SkillEnemyManager* player = skillEnemy_manager.get())
    Veldrun::Fight::PlayHitCry(BankOf(player->soundmanager), object().name());
  StopMove();
  veld::SceneObject& striker = other.object();
  if (tag == "skillPlayer1" && striker.name() == "SetCollider") striker.setPosition(kHeroProxyParked);
  // One object of the hero's skills strikes once ("Kunai3" included, through its circle collider).
  Veldrun::Fight::DisarmStriker(striker);
  ShowHealth();
  OnHit();
  CheckDie();
  startSequence(IEEndHit(rule->endHit));
}

// Reacts to a skill strike in one of two ways: an opponent in its melee loses the melee but is not
// stunned, another one goes into hitState. In both cases a charge is dropped and the hit boxes go
// off.
void EnemyView::OnHit() {
  // Has to come first, because it clears isHit, which the stun below sets.
  ResetEffect();
  veld::Animator* a = anim.get();
  if (isDaming) {
    isDaming = false;
    if (a) {
      a->setBool(Anim::isMelee, false);
      a->setBool(Anim::isPower, false);
      a->setBool(Anim::isSkill, false);
    }
    Veldrun::Fight::ShowBoxes({objColliderLegR.get(), objColliderLegL.get()}, false);
  } else {
    if (a) a->setBool(Anim::isHit, true);
    // Stun time in seconds, read by HitState. From a timer of zero at 60 frames a second it is
    // passed on the ninth frame.
    hitRate = 0.14f;
    isHit = true;
    aiState = AIState::hitState;
    const ListEffect* fx = listEffect.get();
    const PlayerView* hero = playerView.get();
    if (veld::SceneObject* anchor = object().child(EnemyChild::kHitAnchor); anchor && fx)
      Veldrun::Fight::CopyEffect(hero && hero->isBienhinh ? fx->eff_HitUltimate : fx->enemy_vacham1, anchor->position(),
                                 0.4f);
    if (veld::SceneObject* charge = objskill1.get()) veld::runtime().destroy(*charge);
  }
  if (isPower) {
    // IESkill finds this cleared after its wait and gives up the release. A skill already released
    // is not touched here and still ends through IEUnActive.
    isPower = false;
    if (a) {
      a->setBool(Anim::isPower, false);
      a->setBool(Anim::isSkill, false);
    }
    Veldrun::Fight::ShowBoxes({objColliderLegR.get(), objColliderLegL.get()}, false);
  }
  Veldrun::Fight::ShowBoxes(
      {objColliderHandL.get(), objColliderHandR.get(), objColliderLegL.get(), objColliderLegR.get()}, false);
}

// Unlike OnHit, this stuns the opponent even during its own melee, and it does not clear isPower,
// so a charge is not cancelled here.
void EnemyView::MeleeHit() {
  veld::Animator* a = anim.get();
  // A beaten opponent takes no more damage; the death check is repeated and the hit pose cleared.
  if (Heath <= 0) {
    CheckDie();
    if (a) a->setBool(Anim::isHit, false);
    return;
  }
  GameView* view = gameView.get();
  const PlayerView* hero = playerView.get();
  if (!hero && view) hero = view->player.get();
  ResetEffect();
  // Set after ResetEffect, which clears it. It keeps CheckDistance from replacing hitState during
  // the stun.
  isHit = true;
  if (view)
    if (ListSound* bank = BankOf(view->soundManager)) bank->playSound(bank->meleeDame);
  if (Veldrun::Manager::SkillEnemyManager* player = skillEnemy_manager.get())
    if (ListSound* bank = BankOf(player->soundmanager)) bank->playSound(bank->hit1);
  const veld::Vec3 o = object().position();
  const veld::Vec3 above{o.x, o.y + 1.5f, 0};
  const ListEffect* fx = listEffect.get();
  if (fx) Veldrun::Fight::CopyEffect(fx->eff_vachamMelee, above, 0.2f);
  Veldrun::Fight::ShakeCamera(view, 0.1f, 0.1f, 3, false);

  bool critical = false;
  // Stays 0 when there is neither a tutorial nor a hero, so the contact is shown but costs no
  // health.
  float damage = 0;
  if (TutorialRunning()) {
    critical = veld::random().range(0, 2) == 0;
    // The tutorial deals a fixed 2 for a critical strike and 1 otherwise, whatever the hero's
    // values are.
    damage = critical ? 2.0f : 1.0f;
  } else if (hero) {
    RandomByWeight* rd = view ? view->object().getComponent<RandomByWeight>() : nullptr;
    // A draw of 0 is the critical one; without a draw source no strike is critical.
    critical = rd && rd->RandomTwoElement(hero->critRate) == 0;
    const float bonus =
        Veldrun::Fight::TransformBonus(HeroStrike::Melee, view && view->onClickedTransform, hero->isBienhinh);
    damage = Veldrun::Fight::MeleeDamage(hero->dameMelee, hero->Melee, hero->critPower, critical, bonus);
  }
  Heath -= damage;
  if (critical && fx) Veldrun::Fight::CritMark(fx->crit, above, 0.2f);

  ShowHealth();
  Veldrun::Fight::ShowBoxes(
      {objColliderHandL.get(), objColliderHandR.get(), objColliderLegL.get(), objColliderLegR.get()}, false);
  // During the opponent's own melee the animator gets no hit flag, although the state still
  // changes to hitState.
  if (a) a->setBool(Anim::isHit, !isDaming);
  aiState = AIState::hitState;
  CheckDie();
}

// Turns the dash into the melee: the opponent is placed beside the hero, its four boxes go on and
// MeleeState times the rest.
void EnemyView::DashReachedPlayer() {
  veld::SceneObject* target = Target();
  if (target) {
    const veld::Vec3 h = target->position();
    const veld::Vec3 o = object().position();
    // Keeps the side it came from and takes the hero's height: with the hero at x 2, contact at
    // 2.5 places it at 2.8. At equal x it goes to the left.
    const veld::Vec3 beside{o.x > h.x ? h.x + kMeleeContactGap : h.x - kMeleeContactGap, h.y, 0};
    object().setPosition(beside);
    posEnemy = beside;
  }
  isDashRight = false;
  Veldrun::Fight::ShowBoxes(
      {objColliderHandL.get(), objColliderHandR.get(), objColliderLegL.get(), objColliderLegR.get()}, true);
  if (veld::Animator* a = anim.get()) {
    a->setBool(Anim::isSkill, true);
    a->setBool(Anim::isPower, false);
  }
  // Keeps CheckDistance from replacing meleeState; a skill strike reads the same flag to break the
  // melee off.
  isDaming = true;
  aiState = AIState::meleeState;
  Veldrun::Fight::Show(object().child(EnemyChild::kTrailRight), false);
  Veldrun::Fight::Show(object().child(EnemyChild::kTrailLeft), false);
  // Ends DashMotion without allowing turns, so the facing stays fixed until the cool-down sets
  // canScale.
  isDashing = false;
}

void EnemyView::DashReachedWall() {
  const veld::SceneObject* target = Target();
  const float hx = target ? target->position().x : 0;
  const float x = object().position().x;
  // Only the wall beyond the hero stops the dash; the one it started from does not.
  bool stop = false;
  if (isDashRight) {
    stop = x <= hx;
    isDashRight = false;
  } else {
    // With the hero at x 2, a run to the right stops at a wall touched at 13 but goes on past one
    // touched at -13.
    stop = x >= hx;
  }
  if (!stop) return;
  isDashing = false;
  Veldrun::Fight::Show(object().child(EnemyChild::kTrailRight), false);
  Veldrun::Fight::Show(object().child(EnemyChild::kTrailLeft), false);
  isPower = false;
  // No skill sequence runs for a dash, so the attack lock is opened here.
  randomizeAttack = false;
  canScale = true;
  aiState = AIState::ResetAI;
  if (veld::Animator* a = anim.get()) a->setBool(Anim::isPower, false);
}

// Clears just the animator's flag; the member isHit stays set until HitState, a reset or the
// leaving melee box clears it.
veld::Sequence EnemyView::IEEndHit(float t) {
  const veld::Handle<EnemyView> self(this);
  co_await veld::wait(t);
  if (!self) co_return;
  if (veld::Animator* a = anim.get()) a->setBool(Anim::isHit, false);
}

// Ends the melee pose after one second and clears isDaming, so the distance check is no longer
// held back by it.
veld::Sequence EnemyView::IEEndMeleeAttack() {
  const veld::Handle<EnemyView> self(this);
  co_await veld::wait(1);
  if (!self) co_return;
  if (veld::Animator* a = anim.get()) a->setBool(Anim::isMelee, false);
  isDaming = false;
}
