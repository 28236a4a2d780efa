// The hits the hero takes: the opponent's skill and melee colliders turn
// into damage, reduced by the hero's resist and armor, and the hero's
// reactions; the hero's dash stops on the opponent's body (and becomes its
// melee) or on an arena wall; the contacts that leave.
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collider.h"
#include "engine/random/random.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/list_sound.h"
#include "game/core/tables/keys.h"
#include "game/core/util/balance.h"
#include "game/fight/enemy_view.h"
#include "game/fight/fight_children.h"
#include "game/fight/fight_ui.h"
#include "game/fight/game_view.h"
#include "game/fight/hit_rules.h"
#include "game/fight/list_effect.h"
#include "game/fight/player_view.h"

namespace Veldrun::View::Game {

using Anim = PlayerConstant::NameAnimation;
using Fight::HeroChild;

namespace {

// Where SkillHitTaken puts a striker named "SetColliderEnemy" once its skill 1 or 2 has landed.
constexpr veld::Vec3 kEnemyProxyParked{1.38f, 6.12f, 0};
constexpr float kSkillRange = 5;  // nearer than this, skills 1 to 3 stay off

// Gives null when the view, its sound holder or the ListSound component is missing, so callers
// test the result before playing anything.
ListSound* FightBank(const GameView* view) {
  veld::SceneObject* holder = view ? view->soundManager.get() : nullptr;
  return holder ? holder->getComponent<ListSound>() : nullptr;
}

void HideIfShown(veld::SceneObject* o) {
  if (o && o->activeSelf()) o->setActive(false);
}

// The collider class is a template argument because heroes carry either box or circle colliders; a
// missing object or component is passed over.
template <class C>
void EnableCollider(veld::SceneObject* box) {
  if (!box) return;
  if (C* c = box->getComponent<C>(); c && !c->enabled()) c->setEnabled(true);
}

}  // namespace

// The opponent's attacks count at any time, but its body and the arena walls matter only while
// isDash is set. Contacts with other tags are ignored.
void PlayerView::onTriggerEnter(veld::Collider& other) {
  const std::string& tag = other.tag();
  if (tag == "skillBoss1")
    SkillHitTaken(other, 1);
  else if (tag == "skillBoss2")
    SkillHitTaken(other, 2);
  else if (tag == "skillBoss3")
    SkillHitTaken(other, 3);
  else if (tag == "boxEnemyMelee")
    MeleeHitTaken();
  else if (tag == "Enemy" && isDash)
    DashReachedEnemy();
  else if (tag == "Limited" && isDash)
    DashReachedWall();
}

// MeleeHitTaken starts no IEEndHit, so the end of the contact clears the stun here. isHit is
// shared with skill hits, so leaving the melee box also ends a skill's stun early.
void PlayerView::onTriggerExit(veld::Collider& other) {
  if (other.tag() != "boxEnemyMelee") return;
  if (veld::Animator* a = anim.get()) a->setBool(Anim::isHit, false);
  isHit = false;
  OnDefaultSetAnim(false, false, false, false, false, false, false, false);
}

// The solid-contact counterpart of DashReachedWall: it leaves the skill buttons as they are, and
// it also breaks off a melee in progress.
void PlayerView::onCollisionEnter(veld::Collider& other) {
  if (other.tag() != "Limited") return;
  // isDash is left for StopDashOnHit to clear, since that method returns at once when the flag is
  // already false.
  if (isDash) {
    dashDirRight = false;
    StopDashOnHit();
    canScale = true;
  }
  if (isMelee) {
    isMelee = false;
    isDash = false;
    Fight::ShowBoxes({objCollHandL.get(), objCollHandR.get(), objCollLegL.get(), objCollLegR.get()}, false);
    OnDefaultSetAnim(false, false, false, false, false, false, false, false);
  }
}

// Callers may call this without testing for a dash, but must not clear isDash first, or the trails
// and the animator flag stay on.
void PlayerView::StopDashOnHit() {
  if (!isDash) return;
  isDash = false;
  if (veld::Animator* a = anim.get()) a->setBool(Anim::isDash, false);
  HideIfShown(object().child(HeroChild::kTrailRight));
  HideIfShown(object().child(HeroChild::kTrailLeft));
}

void PlayerView::ShowHealthBar() {
  GameView* view = gameView.get();
  if (!view) return;
  // The fill is current health over starting health: with 150 left of 600, 1.5 / 6 gives 0.25. A
  // starting health of zero empties the bar instead of dividing by zero.
  if (veld::Image* bar = view->player_barHealthGreen.get())
    bar->setFillAmount(view->healthPLFirst != 0 ? Health * 0.01f / (view->healthPLFirst / 100) : 0);
}

// Reactions come first, then the damage, then the bar and text, so that both display the reduced
// Health and CheckDie judges it. The skill number, 1 to 3, also selects the damage field.
void PlayerView::SkillHitTaken(veld::Collider& other, int skill) {
  GameView* view = gameView.get();
  EnemyView* foe = enemyView.get();
  // The hero's own link may be empty; the scene view's link is then used to find the damage text.
  if (!foe && view) foe = view->enemyView.get();

  isHit = true;
  StopDashOnHit();
  InterruptHeldSkill();
  if (ListSound* bank = FightBank(view)) {
    Fight::PlayHitCry(bank, object().name());
    if (skill == 1) bank->playSound(bank->hit2);
  }
  Fight::ShakeCamera(view, 0.2f, 0.2f, 3, true);
  if (veld::Animator* a = anim.get()) a->setBool(Anim::isHit, true);
  if (const ListEffect* fx = listEffect.get())
    if (veld::SceneObject* anchor = object().child(HeroChild::kHitAnchor))
      Fight::CopyEffect(fx->player_vacham1, anchor->position(), 0.3f);

  // A damage text without this part deals nothing; the reactions still run.
  const std::vector<std::string> values = Fight::SplitDash(foe ? foe->dameEnemys : std::string());
  // Fields count from zero, so skill 2 reads field 1; field 3 belongs to the melee blow. Skills
  // are reduced by Resist, melee by Armor.
  Health -= Fight::ReducedDamage(Fight::FieldFloat(values, static_cast<std::size_t>(skill - 1)), Resist);

  veld::SceneObject& striker = other.object();
  if (skill != 3 && striker.name() == "SetColliderEnemy") striker.setPosition(kEnemyProxyParked);
  // With its circle off, this striker cannot trigger another hit until something enables it again.
  if (skill == 1 && striker.name() == "Kunai3")
    if (auto* c = striker.getComponent<veld::CircleCollider>()) c->setEnabled(false);

  ShowHealthBar();
  // Only the text stops at zero: 20 health less 35 damage displays "0" while Health stays at -15
  // for CheckDie.
  if (view)
    if (veld::Text* label = view->txt_healthPL.get())
      label->setText(Health >= 0 ? veld::text::formatInt(ClampToInt(Health)) : "0");
  CheckDie();
  startSequence(IEEndHit(skill == 3 ? 0.3f : 0.2f));
}

// Takes the fourth damage field, reduced by Armor, and cancels whatever the hero was doing apart
// from isSKill. No timer is started; isHit stays set when this returns.
void PlayerView::MeleeHitTaken() {
  GameView* view = gameView.get();
  EnemyView* foe = enemyView.get();
  if (!foe && view) foe = view->enemyView.get();

  isHit = true;
  const std::vector<std::string> values = Fight::SplitDash(foe ? foe->dameEnemys : std::string());
  Health -= Fight::ReducedDamage(Fight::FieldFloat(values, 3), Armor);
  if (ListSound* bank = FightBank(view)) bank->playSound(bank->meleeDame);
  Fight::ShakeCamera(view, 0.1f, 0.1f, 3, true);
  ShowHealthBar();

  const veld::Vec3 h = object().position();
  const veld::Vec3 above{h.x, h.y + 1.5f, 0};
  Fight::CopyEffect(eff_vacham, above, 0.2f);
  // One blow in four also shows the critical mark; the damage stays the same.
  if (veld::random().range(0, 4) == 3)
    if (const ListEffect* fx = listEffect.get()) Fight::CritMark(fx->crit, above, 0.5f);
  InterruptHeldSkill();

  veld::Animator* a = anim.get();
  if (a) {
    // When both fighters are casting, the blow still costs health but the animator does not go
    // into its hit state, so the hero's cast keeps its animation.
    if (isSKill && foe && foe->isSkill) {
      a->setBool(Anim::isHit, false);
    } else {
      a->setBool(Anim::isHit, true);
      a->setBool(Anim::isMelee, false);
    }
    if (a->getBool(Anim::isDash)) a->setBool(Anim::isDash, false);
  }
  // The hero's own hit boxes go off, so a strike he had begun stops landing once he is hit.
  Fight::ShowBoxes({objCollHandL.get(), objCollHandR.get(), objCollLegL.get(), objCollLegR.get()}, false);
  if (view)
    if (veld::Text* label = view->txt_healthPL.get())
      label->setText(Health >= 0 ? veld::text::formatFloat(Health) : "0");
  CheckDie();
  canScale = true;
  isDash = false;
  isMelee = false;
  isMove = false;
  isPowerUp = false;
}

// Turns the dash into a melee: skill buttons 1 to 3 go off, the hit boxes come on, and the
// animator switches from dash to melee.
void PlayerView::DashReachedEnemy() {
  GameView* view = gameView.get();
  if (view) view->setEnableButton(false, false, false, true, true, true, true);
  isMelee = true;
  isDash = false;
  dashDirRight = false;
  if (ListSound* bank = FightBank(view)) bank->playSound(bank->meleeMan);
  // The hands are tagged again as well as shown; the legs below are only shown and keep their tag.
  for (veld::SceneObject* hand : {objCollHandL.get(), objCollHandR.get()})
    if (hand) {
      hand->setActive(true);
      hand->setTag("boxMelee");
    }
  Fight::ShowBoxes({objCollLegL.get(), objCollLegR.get()}, true);
  // Matching on part of the name lets an object name with extra text around the hero's still
  // count. Aldrake and Pellow strike with the hands, Threnn with the legs; for other heroes the
  // collider components are left as they are.
  const std::string& name = object().name();
  if (name.find("Aldrake") != std::string::npos) {
    EnableCollider<veld::BoxCollider>(objCollHandL.get());
    EnableCollider<veld::BoxCollider>(objCollHandR.get());
  } else if (name.find("Pellow") != std::string::npos) {
    EnableCollider<veld::CircleCollider>(objCollHandL.get());
    EnableCollider<veld::CircleCollider>(objCollHandR.get());
  } else if (name.find("Threnn") != std::string::npos) {
    EnableCollider<veld::BoxCollider>(objCollLegL.get());
    EnableCollider<veld::BoxCollider>(objCollLegR.get());
  }
  // The trails are hidden directly because isDash is already false here, and StopDashOnHit would
  // do nothing.
  HideIfShown(object().child(HeroChild::kTrailRight));
  HideIfShown(object().child(HeroChild::kTrailLeft));
  if (veld::Animator* a = anim.get()) {
    a->setBool(Anim::isMelee, true);
    a->setBool(Anim::isDash, false);
  }
}

void PlayerView::DashReachedWall() {
  GameView* view = gameView.get();
  dashDirRight = false;
  StopDashOnHit();
  if (view) {
    veld::SceneObject* foe = enemy.get();
    // Only the horizontal gap counts: heroes at x 2 and 6 are 4 apart, which is near, while
    // exactly 5 is far. A missing opponent also counts as far, so all the buttons come on.
    const bool near = foe && std::abs(object().position().x - foe->position().x) < kSkillRange;
    if (near)
      view->setEnableButton(false, false, false, true, true, true, true);
    else
      view->setEnableButton(true, true, true, true, true, true, true);
  }
  canScale = true;
}

// Ends the stun of a skill hit after t seconds. The hero may be destroyed during the wait, so the
// handle is checked before any member is touched.
veld::Sequence PlayerView::IEEndHit(float t) {
  const veld::Handle<PlayerView> self(this);
  co_await veld::wait(t);
  if (!self) co_return;
  isHit = false;
  OnDefaultSetAnim(false, false, false, false, false, false, false, false);
  if (veld::Animator* a = anim.get()) a->setBool(Anim::isHit, false);
  ResetEffect();
}

}  // namespace Veldrun::View::Game
