/*
 * Runs the opponent's skills: an opponent order and a slot text go through a ten-row table to that
 * hero's wind-up, release or end step. A release step takes a Cast from BeginCast and hands it by
 * value to its sequences, which ask Live or Stopped after their waits whether the opponent still
 * stands. Live runs Finish for a fallen opponent, so a cast cut short still gets its clean-up. The
 * end steps read only the opponent that FindEnemy stored, so they do nothing until a wind-up or
 * release has found one.
 */
#include "game/skills/skill_enemy_manager.h"

#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/anim/skeleton.h"
#include "engine/core/runtime.h"
#include "engine/random/random.h"
#include "game/core/audio/list_sound.h"
#include "game/fight/enemy_view.h"
#include "game/fight/player_view.h"
#include "game/skills/cast_recorder.h"
#include "game/skills/skill_children.h"
#include "game/skills/skill_vocabulary.h"

namespace Veldrun::Manager {

using Veldrun::Skills::CastEvent;
using Veldrun::Skills::Record;
using Veldrun::View::Game::PlayerView;

SkillEnemyManager::SkillEnemyManager() : steps_(*this, "SkillEnemyManager") {}

// The table is a function static, built on the first call and shared by all instances, so the
// returned pointer stays valid.
const veld::LinkTable* SkillEnemyManager::links() const {
  static const veld::Links<SkillEnemyManager> table{
      // The opponent's own bank: one channel, so on the fight's bank its cries
      // and casts would cut the hero's melee and skill sounds.
      VELD_LINK(soundmanager, "Sound_Enemy2"),
      VELD_LINK(listPlayer, "ListPlayer"),
      VELD_LINK(listEnemy, "ListEnemy"),
  };
  return &table;
}

// With no active hero in the list, player is not set here; while it is empty, PlayerAnchor gives
// null and HeroPoint gives the zero point.
void SkillEnemyManager::onFirstFrame() {
  // The first shown hero.
  if (veld::SceneObject* list = listPlayer.get())
    for (std::size_t i = 0; i < list->childCount(); ++i)
      if (veld::SceneObject* c = list->child(i); c && c->activeInHierarchy()) {
        player = c->getComponent<PlayerView>();
        break;
      }
}

ListSound* SkillEnemyManager::Bank() { return steps_.Bank(soundmanager.get(), "of the opponent's skill player"); }

// Tries the stored opponent, then the object name, then the shown list entry whose character
// equals the order. A stored opponent is returned without comparing name or order, so the
// arguments matter only while none is held.
EnemyView* SkillEnemyManager::FindEnemy(const char* objectName, int opponentOrder) {
  if (EnemyView* e = enemy.get()) return e;
  if (veld::SceneObject* o = veld::runtime().find(objectName))
    if (auto* v = o->getComponent<EnemyView>()) return (enemy = v).get();
  // The scene names its opponent objects "New " + the hero's name.
  if (veld::SceneObject* list = listEnemy.get())
    for (std::size_t i = 0; i < list->childCount(); ++i)
      if (veld::SceneObject* c = list->child(i); c && c->activeInHierarchy())
        if (auto* v = c->getComponent<EnemyView>(); v && static_cast<int>(v->character) == opponentOrder)
          return (enemy = v).get();
  steps_.Missing(std::string("opponent ") + objectName);
  return nullptr;
}

// The id grows with each release, so two casts of the same slot still differ. current_ keeps only
// the latest one, while sequences go on with their own copy.
SkillEnemyManager::Cast SkillEnemyManager::BeginCast(const std::string& stt, int hero) {
  current_ = {Skills::NumberOfSlot(Skills::SlotOf(stt)), nextId_++, hero};
  return current_;
}

veld::SceneObject* SkillEnemyManager::PlayerAnchor() const {
  PlayerView* p = player.get();
  return p ? p->object().child(Skills::HeroSkillChild::kHitAnchor) : nullptr;
}

// Null means the opponent itself, and without an opponent the zero point. A strike aimed at a
// missing hero anchor therefore starts at the opponent.
veld::Vec2 SkillEnemyManager::PointOf(veld::SceneObject* obj) const {
  if (obj) return obj->position().xy();
  EnemyView* e = enemy.get();
  return e ? e->object().position().xy() : veld::Vec2{};
}

veld::Vec2 SkillEnemyManager::HandLeft() const {
  EnemyView* e = enemy.get();
  return PointOf(e ? e->boneHandLeft.get() : nullptr);
}

veld::Vec2 SkillEnemyManager::HandRight() const {
  EnemyView* e = enemy.get();
  return PointOf(e ? e->boneHandRight.get() : nullptr);
}

veld::Vec2 SkillEnemyManager::ChildPoint(std::size_t index) const {
  EnemyView* e = enemy.get();
  return PointOf(e ? e->object().child(index) : nullptr);
}

veld::Vec2 SkillEnemyManager::HeroPoint() const {
  PlayerView* p = player.get();
  return p ? p->object().position().xy() : veld::Vec2{};
}

// The saved position and its flag change only when the placement succeeds; a failed one leaves the
// earlier values as they were.
void SkillEnemyManager::PlaceProxy(const char* tag) {
  veld::Vec2 saved;
  if (steps_.PlaceProxy(Skills::HitProxy::kEnemy, tag, PlayerAnchor(), saved, /*enableCollider=*/false)) {
    posColliderDefault = saved;
    proxySaved_ = true;
  }
}

// End steps and Finish can get here before a cast's proxy delay has run out.
void SkillEnemyManager::ReturnProxy() {
  // Only a placed proxy has a place to go back to.
  if (proxySaved_) steps_.ReturnProxy(Skills::HitProxy::kEnemy, posColliderDefault);
}

void SkillEnemyManager::RestPose(EnemyView* e) {
  if (!e) return;
  veld::Skeleton* sk = e->skeletonAni.get();
  if (!sk) sk = e->object().getComponent<veld::Skeleton>();
  if (!sk) {
    steps_.Missing("opponent skeleton");
    return;
  }
  sk->setToRestPose();
  Record(CastEvent::Flag, "opponent pose", "rest");
}

// Volleys draw this once before their loop, so the number of shots is fixed from the first one.
int SkillEnemyManager::VolleyShots() { return veld::random().range(kVolleyMinShots, kVolleyMaxShotsExcluded); }

// ---- a cast's later steps and the knockout ----

bool SkillEnemyManager::Stopped() const {
  EnemyView* e = enemy.get();
  // A newer cast does not count as a stop, so an older cast's sequence runs on beside it.
  return !e || e->isDie || !e->object().activeInHierarchy();
}

// Not a plain query: on a fallen opponent it cleans up. Aldrake's skill 1 has sequences waiting
// 0.3 and 0.6, so a knockout at 0.1 runs Finish twice, and the clean-up must bear repeating.
EnemyView* SkillEnemyManager::Live(const Cast& cast) {
  if (!Stopped()) return enemy.get();
  // A freed opponent leaves nothing to switch off; a fallen one gets its
  // cast's glows, limbs and proxy put back, since its own end call may not come.
  if (enemy) Finish(cast);
  return nullptr;
}

// The origin is fixed, but the hero's anchor is read again for each shot. The wait also follows
// the last shot: 4 shots at a gap of 0.3 return 1.2 after the first. The first shot goes out
// unchecked, so callers ask Live just before.
veld::Sequence SkillEnemyManager::HomingVolley(Cast cast, std::string templ, veld::Vec2 origin,
                                               std::string ListSound::*clip, float gap) {
  const int n = VolleyShots();
  for (int i = 0; i < n; ++i) {
    steps_.SpawnHoming(templ, origin, PlayerAnchor());
    if (ListSound* bank = Bank()) steps_.Play(bank, clip);
    co_await veld::wait(gap);
    if (!Live(cast)) co_return;
  }
}

// ---- dispatch and the hold contract ----

namespace {
using PowerFn = void (SkillEnemyManager::*)(const std::string&);
struct HeroOps {
  PowerFn power, skill, end;
};
// The row index is the opponent order, so rows must keep step with constants such as kKestrin = 1
// and kIlvane = 8.
constexpr std::array<HeroOps, 10> kOps{{
    {&SkillEnemyManager::Power_Brovak, &SkillEnemyManager::Skill_Brovak, &SkillEnemyManager::EndSkill_Brovak},
    {&SkillEnemyManager::PowerSkill_Kestrin, &SkillEnemyManager::Skill_Kestrin, &SkillEnemyManager::EndSkill_Kestrin},
    {&SkillEnemyManager::Power_Harvik, &SkillEnemyManager::Skill_Harvik, &SkillEnemyManager::EndSkill_Harvik},
    {&SkillEnemyManager::Power_Pellow, &SkillEnemyManager::Skill_Pellow, &SkillEnemyManager::EndSkill_Pellow},
    {&SkillEnemyManager::Power_Jinsai, &SkillEnemyManager::Skill_Jinsai, &SkillEnemyManager::EndSkill_Jinsai},
    {&SkillEnemyManager::Power_Aldrake, &SkillEnemyManager::Skill_Aldrake, &SkillEnemyManager::EndSkill_Aldrake},
    {&SkillEnemyManager::Power_Threnn, &SkillEnemyManager::Skill_Threnn, &SkillEnemyManager::EndSkill_Threnn},
    {&SkillEnemyManager::Power_Raskel, &SkillEnemyManager::Skill_Raskel, &SkillEnemyManager::EndSkill_Raskel},
    {&SkillEnemyManager::Power_Ilvane, &SkillEnemyManager::Skill_Ilvane, &SkillEnemyManager::EndSkill_Ilvane},
    {&SkillEnemyManager::Power_Morcant, &SkillEnemyManager::Skill_Morcant, &SkillEnemyManager::EndSkill_Morcant},
}};
// Must pass before a character is cast to std::size_t, where -1 would become a huge index.
bool InRange(int character) { return character >= 0 && character < 10; }
constexpr int kJinsai = 4, kAldrake = 5;  // opponent orders with a clean-up of their own
std::string_view Word(int character) {
  return Skills::kHeroOrders[static_cast<std::size_t>(Skills::HeroOfOpponentOrder(character))].skillWord;
}
}  // namespace

// Recorded before the step runs, so the call shows up even when the step finds no opponent.
void SkillEnemyManager::Power(int character, const std::string& stt) {
  if (!InRange(character)) return;
  Record(CastEvent::WindUp, Word(character), stt);
  (this->*kOps[static_cast<std::size_t>(character)].power)(stt);
}

void SkillEnemyManager::Skill(int character, const std::string& stt) {
  if (!InRange(character)) return;
  Record(CastEvent::Release, Word(character), stt);
  (this->*kOps[static_cast<std::size_t>(character)].skill)(stt);
}

void SkillEnemyManager::EndSkill(int character, const std::string& stt) {
  if (!InRange(character)) return;
  Record(CastEvent::End, Word(character), stt);
  (this->*kOps[static_cast<std::size_t>(character)].end)(stt);
}

// Calls the end step through the table, not through EndSkill, so a knockout is recorded as a
// cancel and not also as an end.
void SkillEnemyManager::Finish(const Cast& cast) {
  if (!InRange(cast.hero)) return;
  Record(CastEvent::Cancel, Word(cast.hero), "knocked out");
  if (cast.hero == kJinsai) {
    // Its end sequence is its clean-up; the knockout's slow motion stays.
    JinsaiCleanUp(cast.number, /*setTimeScale=*/false);
    return;
  }
  // End steps read their slot from text, so the cast's number is turned back into it.
  const std::string stt = Skills::SkillText(cast.number);
  (this->*kOps[static_cast<std::size_t>(cast.hero)].end)(stt);
  // The fan switches its hand glows off itself, not in the end step.
  if (cast.hero == kAldrake && cast.number == Skills::kSkill2)
    if (EnemyView* e = enemy.get()) {
      steps_.GlowOff(e->boneHandLeft.get(), Skills::GlowChild::kGlow);
      steps_.GlowOff(e->boneHandRight.get(), Skills::GlowChild::kGlow);
    }
}

// Slots count from 1 and the array from 0: slot 3 reads seconds[2]. An unknown character or slot
// gives 0.
float SkillEnemyManager::HoldTime(int character, int slot) {
  if (!InRange(character) || slot < 1 || slot > 3) return 0;
  return kEnemyHold[static_cast<std::size_t>(character)].seconds[static_cast<std::size_t>(slot - 1)];
}

bool SkillEnemyManager::HasEndCall(int character, int slot) {
  if (!InRange(character) || slot < 1 || slot > 3) return false;
  return kEnemyHold[static_cast<std::size_t>(character)].endCall[static_cast<std::size_t>(slot - 1)];
}

}  // namespace Veldrun::Manager
