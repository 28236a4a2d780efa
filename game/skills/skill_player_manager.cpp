#include "game/skills/skill_player_manager.h"

#include "engine/anim/animator.h"
#include "engine/core/links.h"
#include "engine/core/object.h"
#include "game/fight/enemy_view.h"
#include "game/fight/game_view.h"
#include "game/fight/player_view.h"

namespace Veldrun::Manager {

using Veldrun::View::Game::GameView;
using Veldrun::View::Game::PlayerView;

veld::Handle<SkillPlayerManager> SkillPlayerManager::Instance;

namespace {
constexpr const char* kEndName = "IEEndSkill";
// How long a cast lasts until the heroes' own routines give each skill its time.
constexpr float kStandInCast = 0.5f;
}  // namespace

const veld::LinkTable* SkillPlayerManager::links() const {
  static const veld::Links<SkillPlayerManager> table{
      VELD_LINK(game, "GameManager"),
      VELD_LINK(listEnemy, "ListEnemy"),
      VELD_LINK(soundManager, "SoundManager"),
  };
  return &table;
}

void SkillPlayerManager::onFirstFrame() {
  if (!Instance) Instance = this;
  if (veld::SceneObject* list = listEnemy.get())
    for (std::size_t i = 0; i < list->childCount(); ++i)
      if (veld::SceneObject* c = list->child(i); c && c->activeInHierarchy())
        if (auto* v = c->getComponent<EnemyView>()) enemy = v;
  CheckPlayerIsNull();
}

void SkillPlayerManager::CheckPlayerIsNull() {
  if (!player) player = PlayerView::Instance();
  if (!game) game = GameView::Instance();
}

void SkillPlayerManager::PowerKestrin(float) {}
void SkillPlayerManager::PowerBrovak(float) {}
void SkillPlayerManager::PowerPellow(float) {}
void SkillPlayerManager::PowerHarvik(float) {}
void SkillPlayerManager::PowerAldrake(float) {}
void SkillPlayerManager::PowerMorcant(float) {}
void SkillPlayerManager::PowerJinsai(float) {}
void SkillPlayerManager::PowerIlvane(float) {}
void SkillPlayerManager::PowerThrenn(float) {}
void SkillPlayerManager::PowerRaskel(float) {}

void SkillPlayerManager::Power(int character, float skillStt) {
  using Fn = void (SkillPlayerManager::*)(float);
  static constexpr Fn kPower[] = {&SkillPlayerManager::PowerKestrin, &SkillPlayerManager::PowerBrovak,
                                  &SkillPlayerManager::PowerPellow,  &SkillPlayerManager::PowerHarvik,
                                  &SkillPlayerManager::PowerAldrake, &SkillPlayerManager::PowerMorcant,
                                  &SkillPlayerManager::PowerJinsai,  &SkillPlayerManager::PowerIlvane,
                                  &SkillPlayerManager::PowerThrenn,  &SkillPlayerManager::PowerRaskel};
  if (character >= 0 && character < 10) (this->*kPower[character])(skillStt);
}

void SkillPlayerManager::SkillKestrin(const std::string&) { startSequence(IEEndSkill(kStandInCast), kEndName); }
void SkillPlayerManager::SkillBrovak(const std::string&) { startSequence(IEEndSkill(kStandInCast), kEndName); }
void SkillPlayerManager::SkillPellow(const std::string&) { startSequence(IEEndSkill(kStandInCast), kEndName); }
void SkillPlayerManager::SkillHarvik(const std::string&) { startSequence(IEEndSkill(kStandInCast), kEndName); }
void SkillPlayerManager::SkillAldrake(const std::string&) { startSequence(IEEndSkill(kStandInCast), kEndName); }
void SkillPlayerManager::SkillMorcant(const std::string&) { startSequence(IEEndSkill(kStandInCast), kEndName); }
void SkillPlayerManager::SkillJinsai(const std::string&) { startSequence(IEEndSkill(kStandInCast), kEndName); }
void SkillPlayerManager::SkillIlvane(const std::string&) { startSequence(IEEndSkill(kStandInCast), kEndName); }
void SkillPlayerManager::SkillThrenn(const std::string&) { startSequence(IEEndSkill(kStandInCast), kEndName); }
void SkillPlayerManager::SkillRaskel(const std::string&) { startSequence(IEEndSkill(kStandInCast), kEndName); }

void SkillPlayerManager::Skill(int character, const std::string& stt) {
  using Fn = void (SkillPlayerManager::*)(const std::string&);
  static constexpr Fn kSkill[] = {&SkillPlayerManager::SkillKestrin, &SkillPlayerManager::SkillBrovak,
                                  &SkillPlayerManager::SkillPellow,  &SkillPlayerManager::SkillHarvik,
                                  &SkillPlayerManager::SkillAldrake, &SkillPlayerManager::SkillMorcant,
                                  &SkillPlayerManager::SkillJinsai,  &SkillPlayerManager::SkillIlvane,
                                  &SkillPlayerManager::SkillThrenn,  &SkillPlayerManager::SkillRaskel};
  if (character >= 0 && character < 10) (this->*kSkill[character])(stt);
}

void SkillPlayerManager::CancelCast() {
  stopSequence(kEndName);
  if (GameView* g = game.get()) g->isUltimated = false;
  CommonEnd();
}

veld::Sequence SkillPlayerManager::IEEndSkill(float t) {
  co_await veld::wait(t);
  CommonEnd();
}

void SkillPlayerManager::CommonEnd() {
  CheckPlayerIsNull();
  if (GameView* g = game.get()) {
    g->setEnableButton(true, true, true, true, true, true, true);
    g->countCheckPower = 0;
  }
  if (PlayerView* p = player.get()) {
    if (veld::Animator* a = p->anim.get()) a->setBool("isSkill", false);
    p->isSKill = false;
  }
}

}  // namespace Veldrun::Manager
