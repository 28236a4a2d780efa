/*
 * Routes each hero's wind-up and release to that hero's own routine and runs the steps the casts
 * share. Power and Skill pick the routine from a table by fighter order; the routines start their
 * timed steps through StartCast and StartEnd under one sequence name. A cast finishes either
 * through CommonEnd, called by an end step, or through CancelCast, which stops those sequences
 * first and then does the clean-up itself. Both paths finish in HandBack. The links to fighter,
 * fight controller and opponent are shared by all of this and may be empty, so they are fetched
 * and tested where they are used.
 */
#include "game/skills/skill_player_manager.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "game/core/audio/list_sound.h"
#include "game/core/tables/keys.h"
#include "game/fight/enemy_view.h"
#include "game/fight/game_view.h"
#include "game/fight/player_view.h"
#include "game/skills/cast_recorder.h"
#include "game/skills/skill_children.h"
#include "game/skills/skill_vocabulary.h"

namespace Veldrun::Manager {

using Veldrun::Skills::CastEvent;
using Veldrun::Skills::Record;
using Veldrun::View::Game::GameView;
using Veldrun::View::Game::PlayerView;
using Anim = PlayerConstant::NameAnimation;

veld::Handle<SkillPlayerManager> SkillPlayerManager::Instance;

namespace {
// Every timed step of a cast runs under this name, so a cancel stops them all.
constexpr const char* kCastName = "cast";
}  // namespace

SkillPlayerManager::SkillPlayerManager() : steps_(*this, "SkillPlayerManager") {}

const veld::LinkTable* SkillPlayerManager::links() const {
  // Built on the first call and shared from then on. The fighter and the opponent have no entry:
  // onFirstFrame, CheckPlayerIsNull and FindPlayer fill those two at run time.
  static const veld::Links<SkillPlayerManager> table{
      VELD_LINK(game, "GameManager"),
      VELD_LINK(listEnemy, "ListEnemy"),
      VELD_LINK(soundManager, "SoundManager"),
  };
  return &table;
}

void SkillPlayerManager::onFirstFrame() {
  if (!Instance) Instance = this;
  // The last shown opponent wins.
  if (veld::SceneObject* list = listEnemy.get())
    for (std::size_t i = 0; i < list->childCount(); ++i)
      if (veld::SceneObject* c = list->child(i); c && c->activeInHierarchy())
        if (auto* v = c->getComponent<EnemyView>()) enemy = v;
  // Must follow the scan: it fills only empty links, so a shown opponent found above is kept and
  // EnemyView::Instance() is just the fallback.
  CheckPlayerIsNull();
}

void SkillPlayerManager::CheckPlayerIsNull() {
  if (!player) player = PlayerView::Instance();
  if (!game) game = GameView::Instance();
  if (!enemy) enemy = EnemyView::Instance();
}

void SkillPlayerManager::FindPlayer(const char* objectName, int fighterOrder) {
  // PowerKestrin comes through here on every frame of a hold, so the search below runs only while
  // the link is empty.
  if (player) return;
  if (veld::SceneObject* o = veld::runtime().find(objectName))
    if (auto* v = o->getComponent<PlayerView>()) {
      player = v;
      return;
    }
  // The scene names its hero objects by the hero's own name.
  if (GameView* g = game.get())
    if (veld::SceneObject* list = g->listPlayer.get())
      for (std::size_t i = 0; i < list->childCount(); ++i)
        if (veld::SceneObject* c = list->child(i); c && c->activeInHierarchy())
          if (auto* v = c->getComponent<PlayerView>(); v && static_cast<int>(v->character) == fighterOrder) {
            player = v;
            return;
          }
  steps_.Missing(std::string("fighter ") + objectName);
}

ListSound* SkillPlayerManager::GameBank() {
  GameView* g = game.get();
  return steps_.Bank(g ? g->soundManager.get() : nullptr, "of the fight controller");
}

ListSound* SkillPlayerManager::OwnBank() { return steps_.Bank(soundManager.get(), "of the skill player"); }

veld::SceneObject* SkillPlayerManager::EnemyAnchor() const {
  EnemyView* e = enemy.get();
  return e ? e->object().child(Skills::EnemySkillChild::kHitAnchor) : nullptr;
}

// Without an opponent the result is 0, and KestrinVolley then measures its flight time to x = 0.
// With a distance of 8 units, an untransformed shot flies 8 * 0.05 = 0.4 s.
float SkillPlayerManager::EnemyX() const {
  EnemyView* e = enemy.get();
  return e ? e->object().position().x : 0.0f;
}

// ---- dispatch ----

void SkillPlayerManager::Power(int character, float skillStt) {
  using Fn = void (SkillPlayerManager::*)(float);
  // The position in the table is the fighter order, so kPower, kSkill and CancelCast's kCleanUp
  // must list the heroes in the same sequence.
  static constexpr std::array<Fn, 10> kPower{&SkillPlayerManager::PowerKestrin, &SkillPlayerManager::PowerBrovak,
                                             &SkillPlayerManager::PowerPellow,  &SkillPlayerManager::PowerHarvik,
                                             &SkillPlayerManager::PowerAldrake, &SkillPlayerManager::PowerMorcant,
                                             &SkillPlayerManager::PowerJinsai,  &SkillPlayerManager::PowerIlvane,
                                             &SkillPlayerManager::PowerThrenn,  &SkillPlayerManager::PowerRaskel};
  // Tested before the number is used as an index, here and in the hero table below.
  if (character < 0 || character >= 10) return;
  // The hero's routine runs on every call, but the wind-up is recorded once per hold: 30 held
  // frames give 30 calls and one record. Skill and CancelCast clear the flag for the next hold.
  if (!holding_) {
    holding_ = true;
    Record(CastEvent::WindUp,
           Skills::kHeroOrders[static_cast<std::size_t>(Skills::HeroOfFighterOrder(character))].skillWord,
           Skills::SkillText(skillStt));
  }
  (this->*kPower[static_cast<std::size_t>(character)])(skillStt);
}

void SkillPlayerManager::Skill(int character, const std::string& stt) {
  using Fn = void (SkillPlayerManager::*)(const std::string&);
  static constexpr std::array<Fn, 10> kSkill{&SkillPlayerManager::SkillKestrin, &SkillPlayerManager::SkillBrovak,
                                             &SkillPlayerManager::SkillPellow,  &SkillPlayerManager::SkillHarvik,
                                             &SkillPlayerManager::SkillAldrake, &SkillPlayerManager::SkillMorcant,
                                             &SkillPlayerManager::SkillJinsai,  &SkillPlayerManager::SkillIlvane,
                                             &SkillPlayerManager::SkillThrenn,  &SkillPlayerManager::SkillRaskel};
  if (character < 0 || character >= 10) return;
  holding_ = false;
  Record(CastEvent::Release,
         Skills::kHeroOrders[static_cast<std::size_t>(Skills::HeroOfFighterOrder(character))].skillWord, stt);
  (this->*kSkill[static_cast<std::size_t>(character)])(stt);
}

// Several steps can wait under the one name together: Kestrin's beam starts its 0.2 s proxy step
// and its 1.1 s end step in the same release.
void SkillPlayerManager::StartCast(veld::Sequence seq) { startSequence(std::move(seq), kCastName); }
void SkillPlayerManager::StartEnd(veld::Sequence seq) { startSequence(std::move(seq), kCastName); }

SkillPlayerManager::Cast SkillPlayerManager::BeginCast(const std::string& stt) {
  // Ids start at 1 and a cancel resets current_ to a default Cast with id 0, so a step holding its
  // own copy can tell that its cast is gone.
  current_ = Cast{Skills::NumberOfSlot(Skills::SlotOf(stt)), nextCast_++, {}};
  return current_;
}

veld::SceneObject* SkillPlayerManager::EnemyTargetPoint() const {
  EnemyView* e = enemy.get();
  if (!e) return nullptr;
  const std::string& name = e->object().name();
  // find matches anywhere in the object's name, so extra text before or after the hero's name does
  // no harm.
  const bool alt = name.find("Jinsai") != std::string::npos || name.find("Raskel") != std::string::npos;
  return e->object().child(alt ? Skills::EnemySkillChild::kTargetAlt : Skills::EnemySkillChild::kOrb);
}

veld::Vec2 SkillPlayerManager::At(veld::SceneObject* o) const {
  if (o) return o->position().xy();
  PlayerView* p = player.get();
  return p ? p->object().position().xy() : veld::Vec2{};
}

void SkillPlayerManager::RestPose(PlayerView* p) {
  if (veld::Skeleton* sk = p ? p->skeletonAni.get() : nullptr) sk->setToRestPose();
}

// ---- the common end ----

void SkillPlayerManager::CommonEnd(CleanUp cleanUp) {
  CheckPlayerIsNull();
  PlayerView* p = player.get();
  // The number is read when the end step runs, not at the release, so skillStt must still hold the
  // cast's value by then. Steps that carry a Cast use the other overload.
  CommonEnd(cleanUp, p ? p->skillStt : 0.0f);
}

void SkillPlayerManager::CommonEnd(CleanUp cleanUp, float stt, bool controls) {
  CheckPlayerIsNull();
  if (GameView* g = game.get()) {
    if (controls) {
      g->setEnableButton(true, true, true, true, true, true, true);
      Record(CastEvent::Flag, "controls", "on");
    }
    // Reset even when `controls` is false; that argument holds back the buttons only.
    g->countCheckPower = 0;
    Record(CastEvent::Flag, "countCheckPower", "0");
  } else {
    steps_.Missing("fight controller");
  }
  Record(CastEvent::End, "", Skills::SkillText(stt));
  (this->*cleanUp)(stt);
  // Comes after the clean-up, which therefore still runs with isSKill set.
  HandBack();
}

void SkillPlayerManager::HandBack() {
  if (PlayerView* p = player.get()) {
    if (veld::Animator* a = p->anim.get()) a->setBool(Anim::isSkill, false);
    Record(CastEvent::Flag, "anim isSkill", "false");
    p->isSKill = false;
    Record(CastEvent::Flag, "isSKill", "false");
  }
}

void SkillPlayerManager::UltimateStart(bool ownCollidersOff) {
  GameView* g = game.get();
  if (!g) {
    steps_.Missing("fight controller");
    return;
  }
  g->isUltimated = true;
  Record(CastEvent::Flag, "isUltimated", "true");
  if (EnemyView* e = g->enemyView.get()) {
    e->setEnabled(false);
    Record(CastEvent::Flag, "opponent", "off");
  }
  steps_.Show(steps_.Child(g->cameraMain.get(), Skills::CameraSkillChild::kBackdrop, "fight camera"), true);
  if (ownCollidersOff)
    if (PlayerView* p = player.get()) steps_.CircleColliders(&p->object(), false);
}

void SkillPlayerManager::UltimateEnd(bool resetTimeScale) {
  if (resetTimeScale) {
    veld::runtime().clock().setTimeScale(1);
    Record(CastEvent::TimeScale, "", "1");
  }
  GameView* g = game.get();
  EnemyView* e = g ? g->enemyView.get() : enemy.get();
  // A dead opponent stays off, and one that is already on is left alone. This lets Kestrin's
  // untransformed skill 3 end here although no UltimateStart ran.
  if (e && !e->isDie && !e->enabled()) {
    e->setEnabled(true);
    Record(CastEvent::Flag, "opponent", "on");
  }
  if (g) steps_.Show(steps_.Child(g->cameraMain.get(), Skills::CameraSkillChild::kBackdrop, "fight camera"), false);
  // Switched on whatever ownCollidersOff was at the start.
  if (PlayerView* p = player.get()) steps_.CircleColliders(&p->object(), true);
  if (g && g->isUltimated) {
    g->isUltimated = false;
    Record(CastEvent::Flag, "isUltimated", "false");
  }
}

void SkillPlayerManager::CancelCast() {
  // Has to come first: an end step left waiting would run CommonEnd later, perhaps in the middle
  // of the next cast.
  stopSequence(kCastName);
  holding_ = false;
  current_ = Cast{};  // a completion still due (Jinsai's orb) finds its cast gone
  CheckPlayerIsNull();
  PlayerView* p = player.get();
  const float stt = p ? p->skillStt : 0.0f;
  Record(CastEvent::Cancel, "", Skills::SkillText(stt));
  if (p && p->character == PlayerView::Character::Kestrin) {
    // The glows its wind-up may have switched on.
    steps_.GlowOff(p->objHandLeft.get(), Skills::GlowChild::kEffect1);
    // A finished drop turns this glow off in its timed step, which the cancel may have stopped
    // before it got there.
    steps_.GlowOff(p->boneThan.get(), Skills::GlowChild::kEffect3);
    // Not EndKestrin, which for skill 3 would also set the time scale back to 1.
    CleanUpKestrin(stt);
  } else if (p) {
    // What the hero's wind-up or release switched on goes as its end would take it.
    static constexpr std::array<CleanUp, 10> kCleanUp{
        &SkillPlayerManager::CleanUpKestrin, &SkillPlayerManager::CleanUpBrovak,  &SkillPlayerManager::CleanUpPellow,
        &SkillPlayerManager::CleanUpHarvik,  &SkillPlayerManager::CleanUpAldrake, &SkillPlayerManager::CleanUpMorcant,
        &SkillPlayerManager::CleanUpJinsai,  &SkillPlayerManager::CleanUpIlvane,  &SkillPlayerManager::CleanUpThrenn,
        &SkillPlayerManager::CleanUpRaskel};
    const int c = static_cast<int>(p->character);
    if (c >= 0 && c < 10) (this->*kCleanUp[static_cast<std::size_t>(c)])(stt);
    // A charge effect made by a wind-up that never released.
    if (veld::SceneObject* charge = eff.get()) veld::runtime().destroy(*charge);
    eff = nullptr;
  }
  // Whatever raised it, the ultimate state goes; the time scale is the fight's.
  GameView* g = game.get();
  // Asked for only when the state is up, since UltimateEnd also hides the backdrop and switches
  // the fighter's colliders on.
  if (g && g->isUltimated) UltimateEnd(false);
  if (g) {
    // The stopped end step can no longer give the buttons back, so it is done here for every cast.
    g->setEnableButton(true, true, true, true, true, true, true);
    Record(CastEvent::Flag, "controls", "on");
    g->countCheckPower = 0;
    Record(CastEvent::Flag, "countCheckPower", "0");
  }
  HandBack();
}

}  // namespace Veldrun::Manager
