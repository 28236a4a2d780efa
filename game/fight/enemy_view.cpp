/*
 * Sets up the computer opponent, settles its knockout and pays out the victory. onCreate chooses
 * the opponent's record, and onFirstFrame turns it into health, rates and links, so the choice has
 * to come first. CheckDie handles a knockout once, and the hero's countWin decides whether the
 * match ends there. It leaves the beaten opponent's id in idBossNow for ShowPopupWin, a delayed
 * call that works out the reward. Both write the preference store, and the ladder has already
 * advanced when the pop-up reads it.
 */
#include "game/fight/enemy_view.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/joystick.h"
#include "engine/log/log.h"
#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "engine/random/random.h"
#include "engine/store/preference_store.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/list_sound.h"
#include "game/core/data/character_services.h"
#include "game/core/tables/keys.h"
#include "game/core/util/utils.h"
#include "game/core/util/random_by_weight.h"
#include "game/fight/banner_controller.h"
#include "game/fight/fight_children.h"
#include "game/fight/fight_ids.h"
#include "game/fight/game_view.h"
#include "game/fight/hit_rules.h"
#include "game/fight/hud_controller.h"
#include "game/fight/knockout.h"
#include "game/fight/list_effect.h"
#include "game/fight/player_view.h"
#include "game/platform/qv_interface.h"
#include "game/skills/skill_enemy_manager.h"

using Veldrun::View::Game::GameView;
using Veldrun::View::Game::PlayerView;
using Anim = PlayerConstant::NameAnimation;
using Data = GlobalData::KEYDATA;
using GameKey = PlayerConstant::KEYGAME;
using Mission = GlobalData::ArchivementInfor;

namespace {

using namespace Veldrun::Fight;

constexpr std::int64_t kFirstEnemy = 1;
constexpr const char* kMultiplayRate = "0.3-0.2-0.2-0.2-1.417-2";

// Tests activeInHierarchy, so a panel under a hidden parent counts as not showing.
bool Showing(const veld::Handle<veld::SceneObject>& o) { return o && o->activeInHierarchy(); }

// A first-time mission: marked achieved and unpaid, then the layer pays it.
void MissionStep(const std::string& key, HUDController* hud) {
  auto& store = veld::prefs();
  // The presence of the key is what counts, not its value, so a mission is recorded once and later
  // wins return here.
  if (store.hasKey(key)) return;
  store.setInt(key, 1);
  // Both keys are written before the HUD is asked to check them; without a HUD they stay stored
  // with the gift still marked unpaid.
  store.setInt(key + "Gifted", 0);
  if (hud) hud->CheckSuccessArchivement();
}

}  // namespace

veld::Handle<EnemyView> EnemyView::instance;

EnemyView* EnemyView::Instance() { return instance.get(); }

EnemyView::EnemyView() {
  // The victory pop-up is a delayed call by its method name.
  registerAction(VELD_NAMED(ShowPopupWin));
}

const veld::LinkTable* EnemyView::links() const {
  static const veld::Links<EnemyView> table{
      VELD_LINK(listPlayer, "ListPlayer"),
      VELD_LINK(gameView, "GameManager"),
      VELD_LINK(skillEnemy_manager, "SkillEnemy_Manager"),
      VELD_LINK(rdscripts, "GameManager"),
      VELD_LINK(listEffect, "ListEffect"),
      VELD_LINK(skeletonAni, "."),
      VELD_LINK(objColliderHandL, "./Rig/BoxHandL"),
      VELD_LINK(objColliderHandR, "./Rig/BoxHandR"),
      VELD_LINK(objColliderLegL, "./Rig/BoxLegL"),
      VELD_LINK(objColliderLegR, "./Rig/BoxLegR"),
      VELD_LINK(objColliderTieu, "./Rig/BoxThrow"),
      VELD_LINK(boneHong, "./Rig/Chest"),
      VELD_LINK(boneEyes, "./Rig/Eyes"),
      VELD_LINK(boneBalls, "./Rig/Orbs"),
      VELD_LINK(boneDao, "./Rig/Weapon"),
      VELD_LINK(bonePhiTieu, "./Rig/ThrowPoint"),
      VELD_LINK(boneLegL, "./Rig/LegLeft"),
      VELD_LINK(boneLegR, "./Rig/LegRight"),
      VELD_LINK(posSkillEnemy, "./SkillOrigin1"),
      VELD_LINK(posHandRight, "./Rig/PosHand"),
      VELD_LINK(boneHandLeft, "./Rig/HandLeft"),
      VELD_LINK(boneHandRight, "./Rig/HandRight"),
      VELD_LINK(anim, "."),
      VELD_LINK(hudcontroller, "HUD"),
  };
  return &table;
}

// ---- set-up ----

void EnemyView::onCreate() {
  // Shown by the fight controller's set-up, which has read who fights.
  const FightSetup setup = GameView::SetupOf(gameView.get());
  if (setup.tutorial) {
    // The tutorial opponent has no record.
    Heath = 100;
    // Health bars are scaled by healthDefault, so it has to match the starting health.
    healthDefault = 100;
  } else {
    // The fight controller's set-up reports a stored id that names nobody.
    const std::int64_t id = setup.opponent;
    // An id without a record still yields an Enemy, so the lookup is judged by comparing the
    // returned id with the one asked for.
    enemyGlobal = enemySVGlobal.GetEnemyByID(id);
    if (enemyGlobal.getId() != id) {
      // An empty record would give a 0-health opponent that no hit can knock out.
      veld::log::warning("no record for opponent " + std::to_string(id) + "; the fight plays opponent " +
                         std::to_string(kFirstEnemy));
      enemyGlobal = enemySVGlobal.GetEnemyByID(kFirstEnemy);
    }
  }
  Mana = 100;
}

void EnemyView::onFirstFrame() {
  canScale = true;
  isDie = false;
  const FightSetup setup = GameView::SetupOf(gameView.get());
  GetEnemy();
  SetRate();
  const veld::Vec3 at = object().position();
  // Only x and y are taken from the scene; move targets start from depth 0.
  posEnemy = {at.x, at.y, 0};
  speed = 23;

  // The same hero the fight controller shows.
  if (veld::SceneObject* list = listPlayer.get()) thePlayer = list->child(static_cast<std::size_t>(setup.hero));

  if (auto* sk = object().getComponent<veld::Skeleton>()) {
    skeletonAni = sk;
    // The bones are looked up by their names in the skeleton data, so renaming them there means
    // changing these texts too.
    headBone = sk->findBone("bone3");
    rightHand = sk->findBone("bone7");
    leftHand = sk->findBone("bone4");
  }
  // A component found on the object replaces the scene link; if there is none, the link stays as
  // it was.
  if (auto* a = object().getComponent<veld::Animator>()) anim = a;
  // Depends on thePlayer, set above from the hero index; without it playerView keeps its earlier
  // value and CheckDie falls back to the fight controller's player.
  if (veld::SceneObject* p = thePlayer.get()) playerView = p->getComponent<PlayerView>();
  if (veld::SceneObject* holder = veld::runtime().find("HUD")) hudcontroller = holder->getComponent<HUDController>();
  changeState = 6;
}

// The tutorial keeps the health of 100 given in onCreate. Otherwise the record's health is text,
// and a text that does not parse becomes 0.
void EnemyView::GetEnemy() {
  if (!GameView::SetupOf(gameView.get()).tutorial) {
    Heath = static_cast<float>(Utils::GetInt(enemyGlobal.getHealth()));
    healthDefault = Heath;
  }
  Mana = 100;
  if (GameView* view = gameView.get())
    if (veld::Text* label = view->txt_healthEn.get()) label->setText(std::to_string(ClampToInt(Heath)));
  dameEnemys = enemyGlobal.getDame();
}

void EnemyView::SetRate() {
  const bool multi = GameView::SetupOf(gameView.get()).multiplayer();
  // In multiplayer the fixed text replaces the record's rates: normalRate 0.3, closeRate 0.2,
  // aiStateLife 0.2, hitRate 0.2 and meleeRate 1.417.
  const std::vector<std::string> f = SplitDash(multi ? std::string(kMultiplayRate) : enemyGlobal.getRate());
  // A short text (the tutorial opponent has none) leaves the missing rates at 0.
  normalRate = FieldFloat(f, 0);
  closeRate = FieldFloat(f, 1);
  aiStateLife = FieldFloat(f, 2);
  hitRate = FieldFloat(f, 3);
  meleeRate = FieldFloat(f, 4);
}

// Writes all seven animator booleans together, so no earlier pose stays on beside the new one.
// Only move, hit and power are mirrored in fields, and that happens even without an animator;
// isSkill, isDashing and isDaming keep their values, so a caller that needs them cleared must do
// it separately.
void EnemyView::OnDefaultSetAnim(bool _isMove, bool _isHit, bool _isMelee, bool _isPower, bool _isDash, bool _isSkill,
                                 bool _isRestoreMana) {
  if (veld::Animator* a = anim.get()) {
    a->setBool(Anim::isMove, _isMove);
    a->setBool(Anim::isHit, _isHit);
    a->setBool(Anim::isMelee, _isMelee);
    a->setBool(Anim::isPower, _isPower);
    a->setBool(Anim::isDash, _isDash);
    a->setBool(Anim::isSkill, _isSkill);
    a->setBool(Anim::isRestoreMana, _isRestoreMana);
  }
  isMove = _isMove;
  isHit = _isHit;
  isPower = _isPower;
}

// ---- knockout ----

void EnemyView::CheckDie() {
  // isDie lets the knockout through once; without it, a further hit on the fallen opponent would
  // raise countWin again.
  if (Heath > 0 || isDie) return;
  // The voice is chosen by the object's name: one containing "Ilvane" gets the female sound, any
  // other the male one. Renaming the object changes the voice.
  if (Veldrun::Manager::SkillEnemyManager* player = skillEnemy_manager.get())
    if (veld::SceneObject* holder = player->soundmanager.get())
      if (auto* bank = holder->getComponent<ListSound>())
        bank->playSound(object().name().find("Ilvane") != std::string::npos ? bank->sounddie_Female
                                                                            : bank->sounddie_Male);

  GameView* view = gameView.get();
  PlayerView* hero = playerView.get();
  if (!hero && view) hero = view->player.get();

  // A last hit can take health below zero, say from 5 to -15, so it is set to exactly 0.
  Heath = 0;
  // The other poses are cleared before isDie is raised, so the animator has no competing boolean
  // set when the fall begins.
  OnDefaultSetAnim(false, false, false, false, false, false, false);
  isDie = true;
  if (veld::Animator* a = anim.get()) a->setBool(Anim::isDie, true);
  if (hero) hero->OnDefaultSetAnim(false, false, false, false, false, false, false, false);
  Fall(object());

  // A fight the hero's knockout already decided: the opponent only falls.
  if (hero && hero->isEndround) return;

  // The count goes from 1 to 2 on the deciding knockout, and the test below looks for exactly 2.
  // The slow time scale is set before that test and lasts until ShowPopupWin, or the end of
  // IEdecreaseTimeScale, puts it back to 1.
  if (hero) hero->countWin += 1;
  veld::runtime().clock().setTimeScale(kKnockoutTimeScale);
  // Both counters start at 1, so the first knockout ends the match.
  if (!hero || hero->countWin != 2) return;

  // Index 1 is used in both lists, so each needs at least two entries; otherwise the win mark is
  // left as it is.
  if (view && view->winPlayer.size() > 1 && view->WinOnOff.size() > 1)
    if (veld::Image* mark = view->winPlayer[1].get()) mark->overrideSprite = view->WinOnOff[1];
  BannerController* banner = view ? view->banners.get() : nullptr;
  // The object is activated before StartWin, which only sets the animator boolean and holds the
  // battle.
  if (banner) banner->object().setActive(true);
  hero->setEnabled(false);
  if (banner) banner->StartWin();

  auto& store = veld::prefs();
  if (GameView::SetupOf(view).story()) {
    // The ladder's own step, read where it is advanced (the set-up's id may have fallen back).
    const std::int32_t v = store.getInt(GameKey::idEnemy);
    // Kept before the ladder moves. If opponent 4 is beaten, the stored id becomes 5, but the
    // reward is still looked up for 4.
    idBossNow = v;
    // Saturates, so the largest id stays where it is instead of wrapping to a negative one.
    const std::int32_t up = SaturatingAdd(v, 1);
    const Enemy next = enemySVGlobal.GetEnemyByID(up);
    // A win during a hero trial leaves the ladder untouched.
    if (store.getInt(Data::isTestedHeroes) != 1) {
      // Only a record that answers with the id asked for counts as a next opponent, the same test
      // as in onCreate.
      if (next.getId() == up) {
        if (!next.getUnlock()) enemySVGlobal.SaveUnlockEnemy(up, true);
        store.setInt(GameKey::idEnemy, up);
      } else {
        // Past the last opponent the ladder stays where it is.
        store.setInt(GameKey::idEnemy, v);
      }
      store.save();
    }
  }

  setEnabled(false);
  if (view)
    if (veld::Joystick* stick = view->joysticks.get()) stick->setActivated(false);

  // The trial key is read here, where the knockout clears it, not from the set-up.
  if (store.getInt(Data::isTestedHeroes) == 1) {
    // A hero trial ends with the sale panel, not the victory pop-up.
    if (view) Show(view->pn_POPUP.get(), true);
    HUDController* hud = ResultsLayer(view, hudcontroller.get());
    if (hud) Show(hud->pn_SaleHeroes.get(), true);
    // Cleared after the ladder step has tested the key; clearing it earlier would let a trial win
    // advance the ladder.
    store.setInt(Data::isTestedHeroes, 0);
    store.save();
    if (banner) banner->object().setActive(false);
    veld::log::info("vao test = 1");
  } else {
    // The text has to match the name registered in the constructor, since the delayed call finds
    // the method by it.
    invoke("ShowPopupWin", kPopupDelay);
    veld::log::info("vao test = 0");
  }
}

void EnemyView::ShowPopupWin() {
  GameView* view = gameView.get();
  HUDController* hud = ResultsLayer(view, hudcontroller.get());
  auto& store = veld::prefs();
  QV_Interface* platform = QV_Interface::Current.get();

  if (hud)
    if (veld::CanvasGroup* g = hud->canvasGroup.get()) g->alpha = 1;
  if (platform) platform->ShowInterstitialAd();
  // Ends the slow motion that CheckDie began, before the results are shown.
  veld::runtime().clock().setTimeScale(1);

  // The rate prompt below opens when this count is 1, 4, 8, 12 and so on, as long as the player is
  // not marked as having rated.
  const std::int32_t c = CountUp(Data::countCheckRate);
  store.setInt(Data::countLose, 0);
  // A victory opens the prompt but leaves "rated" to the defeat and the rate button.
  if ((c == 1 || c % 4 == 0) && store.getInt(kRated) != 1)
    if (hud) Show(hud->pn_Rate.get(), true);

  if (view) {
    if (BannerController* banner = view->banners.get()) banner->object().setActive(false);
    if (view->soundManager)
      if (auto* bank = view->soundManager->getComponent<ListSound>()) bank->playSound(bank->soundWin);
  }
  veld::SceneObject* panel = nullptr;
  if (view)
    if (veld::SceneObject* pops = view->pn_POPUP.get()) {
      // The pop-up parent is activated along with its victory child, because a child under a
      // hidden parent would not be seen. Without a view or a parent, panel stays null.
      pops->setActive(true);
      panel = pops->child(PopupChild::kVictory);
      Show(panel, true);
    }

  // Taken after the rate prompt may have opened, so that the push prompt does not appear on top of
  // it.
  const bool rateShowing = hud && Showing(hud->pn_Rate);
  if (!platform || platform->PushEnable != 1) {
    store.setInt(kPush, 0);
  } else if (store.getInt(kPush) == 0 && !rateShowing) {
    platform->EnablePushPopup();
  }

  // These stay 0 unless one of the three modes below sets them, so a set-up matching none of them
  // pays nothing.
  int gold = 0, gems = 0, score = 0;
  const FightSetup setup = GameView::SetupOf(view);
  if (setup.fightMode()) {
    gold = veld::random().range(3000, 5000);
    gems = 5;
    score = veld::random().range(1500, 3000);
    MissionStep(Mission::mission3, hud);
    CountUp(Data::countWinFightMode);
    ShowChild(panel, VictoryChild::kNextStage, false);
    ShowChild(panel, VictoryChild::kStageUnlocked, false);
    ShowChild(panel, VictoryChild::kNextFight, true);
    // The gift box waits for a win on which neither the rate nor the push prompt is showing.
    const bool pushShowing = hud && Showing(hud->pn_Push);
    if (hud && !Showing(hud->pn_Rate) && !pushShowing) hud->OnShowGiftBox(1, true);
  } else if (setup.story()) {
    // Looked up through idBossNow, because the stored id may already name the next opponent.
    const Enemy beaten = enemySVGlobal.GetEnemyByID(idBossNow);
    // The first win over an opponent pays goldFirst and marks it as fought; each later win over it
    // pays goldDefault.
    if (!beaten.getIsFighted()) {
      gold = beaten.getgoldFirst();
      enemySVGlobal.SaveIsFighted(idBossNow, true);
    } else {
      gold = beaten.getgoldDefault();
    }
    score = veld::random().range(1000, 2000);
    MissionStep(Mission::mission2, hud);
    // Read again: the knockout has just advanced it.
    if (store.getInt(GameKey::idEnemy) == 3) {
      CharacterServices heroes;
      // Beating opponent 2 moves the stored id to 3, and hero 1 is offered then if it is still
      // locked.
      if (!heroes.getCharacterByID(1).getUnlock()) {
        store.setInt(Data::isUnlockBrovak, 1);
        if (hud) Show(hud->popup_UnlockHeroes.get(), true);
      }
    }
    ShowChild(panel, VictoryChild::kNextStage, true);
    ShowChild(panel, VictoryChild::kStageUnlocked, true);
    ShowChild(panel, VictoryChild::kNextFight, false);
    if (hud && !Showing(hud->popup_UnlockHeroes)) hud->OnShowGiftBox(1, true);
  } else if (setup.multiplayer()) {
    gold = veld::random().range(3000, 5000);
    score = veld::random().range(1500, 3000);
    const std::int32_t wins = CountUp(Data::countWinMultiMode);
    // Each win adds ten times the win count: from a score of 0, the first three wins add 10, 20
    // and 30, giving 60. Both steps saturate, so a very long run stops at the limit instead of
    // overflowing.
    store.setInt(Data::scorePlayer, SaturatingAdd(store.getInt(Data::scorePlayer), SaturatingMul(10, wins)));
    MissionStep(Mission::mission4, hud);
    ShowChild(panel, VictoryChild::kNextStage, false);
    ShowChild(panel, VictoryChild::kStageUnlocked, false);
    ShowChild(panel, VictoryChild::kNextFight, true);
    if (hud) hud->OnShowGiftBox(0.5f, true);
  }

  // Read after the missions, which pay into the balance themselves.
  store.setInt(Data::key_KC, AddToBalance(store.getInt(Data::key_KC), gems));
  store.setInt(Data::key_gold, AddToBalance(store.getInt(Data::key_gold), gold));
  // The amounts of this win are kept apart from the balances and overwritten each time, zeros
  // included, so gems from an earlier win do not linger here.
  store.setInt(Data::goldDoubleMore, gold);
  store.setInt(Data::kcDoubleMore, gems);
  store.save();

  if (hud) {
    SetLabel(hud->vl_Score, score);
    SetLabel(hud->vl_Gold, gold);
    SetLabel(hud->vl_RP, gems);
  }
}

// Lowers the time scale from 1 in steps of 0.05 until it is no longer above 0.5, about ten steps,
// then returns it to normal at once.
veld::Sequence EnemyView::IEdecreaseTimeScale() {
  const veld::Handle<EnemyView> self(this);
  // The handle is tested first because the opponent may be destroyed during the wait, and time is
  // one of its fields.
  while (self && time > 0.5f) {
    time -= 0.05f;
    std::ostringstream text;
    text << time;
    veld::log::info(text.str());
    veld::runtime().clock().setTimeScale(time);
    co_await veld::wait(0.05f);
  }
  if (!self) co_return;
  // Back to 1 so that another run starts from full speed; left near 0.5, the loop would end almost
  // at once.
  time = 1;
  veld::runtime().clock().setTimeScale(1);
}
