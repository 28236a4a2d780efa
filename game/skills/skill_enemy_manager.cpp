#include "game/skills/skill_enemy_manager.h"

#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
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

SkillEnemyManager::Cast SkillEnemyManager::BeginCast(const std::string& stt) {
  current_ = {Skills::NumberOfSlot(Skills::SlotOf(stt)), nextId_++};
  return current_;
}

veld::SceneObject* SkillEnemyManager::PlayerAnchor() const {
  PlayerView* p = player.get();
  return p ? p->object().child(Skills::HeroSkillChild::kHitAnchor) : nullptr;
}

veld::Vec2 SkillEnemyManager::HandLeft() const {
  EnemyView* e = enemy.get();
  if (!e) return {};
  veld::SceneObject* hand = e->boneHandLeft.get();
  return hand ? hand->position().xy() : e->object().position().xy();
}

// ---- dispatch and the hold contract ----

namespace {
using PowerFn = void (SkillEnemyManager::*)(const std::string&);
struct HeroOps {
  PowerFn power, skill, end;
};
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
bool InRange(int character) { return character >= 0 && character < 10; }
std::string_view Word(int character) {
  return Skills::kHeroOrders[static_cast<std::size_t>(Skills::HeroOfOpponentOrder(character))].skillWord;
}
}  // namespace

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

float SkillEnemyManager::HoldTime(int character, int slot) {
  if (!InRange(character) || slot < 1 || slot > 3) return 0;
  return kEnemyHold[static_cast<std::size_t>(character)].seconds[static_cast<std::size_t>(slot - 1)];
}

bool SkillEnemyManager::HasEndCall(int character, int slot) {
  if (!InRange(character) || slot < 1 || slot > 3) return false;
  return kEnemyHold[static_cast<std::size_t>(character)].endCall[static_cast<std::size_t>(slot - 1)];
}

// ---- the heroes whose routines come later ----

void SkillEnemyManager::PowerSkill_Kestrin(const std::string&) {}
void SkillEnemyManager::Power_Harvik(const std::string&) {}
void SkillEnemyManager::Power_Pellow(const std::string&) {}
void SkillEnemyManager::Power_Jinsai(const std::string&) {}
void SkillEnemyManager::Power_Threnn(const std::string&) {}
void SkillEnemyManager::Power_Raskel(const std::string&) {}
void SkillEnemyManager::Power_Ilvane(const std::string&) {}
void SkillEnemyManager::Power_Morcant(const std::string&) {}
void SkillEnemyManager::Skill_Kestrin(const std::string&) {}
void SkillEnemyManager::Skill_Harvik(const std::string&) {}
void SkillEnemyManager::Skill_Pellow(const std::string&) {}
void SkillEnemyManager::Skill_Jinsai(const std::string&) {}
void SkillEnemyManager::Skill_Threnn(const std::string&) {}
void SkillEnemyManager::Skill_Raskel(const std::string&) {}
void SkillEnemyManager::Skill_Ilvane(const std::string&) {}
void SkillEnemyManager::Skill_Morcant(const std::string&) {}
void SkillEnemyManager::EndSkill_Kestrin(const std::string&) {}
void SkillEnemyManager::EndSkill_Harvik(const std::string&) {}
void SkillEnemyManager::EndSkill_Pellow(const std::string&) {}
void SkillEnemyManager::EndSkill_Jinsai(const std::string&) {}
void SkillEnemyManager::EndSkill_Threnn(const std::string&) {}
void SkillEnemyManager::EndSkill_Raskel(const std::string&) {}
void SkillEnemyManager::EndSkill_Ilvane(const std::string&) {}
void SkillEnemyManager::EndSkill_Morcant(const std::string&) {}

}  // namespace Veldrun::Manager
