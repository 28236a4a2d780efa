#include "game/skills/player_handler.h"

#include "engine/anim/animator.h"
#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "game/fight/player_view.h"
#include "game/skills/cast_recorder.h"
#include "game/skills/skill_player_manager.h"

namespace Veldrun::Controller::Game {

using Veldrun::Manager::SkillPlayerManager;
using Veldrun::View::Game::PlayerView;

veld::Handle<PlayerHandler> PlayerHandler::Instance;

namespace {
constexpr int kSegments = 12;

void lightSegment(veld::SceneObject* gauge, int index, const std::string& sprite) {
  veld::SceneObject* seg = gauge ? gauge->child(static_cast<std::size_t>(index)) : nullptr;
  if (auto* r = seg ? seg->getComponent<veld::SpriteRenderer>() : nullptr) r->setSprite(sprite);
}
}  // namespace

const veld::LinkTable* PlayerHandler::links() const {
  static const veld::Links<PlayerHandler> table{
      VELD_LINK(playView, "."),
      VELD_LINK(anim, "."),
  };
  return &table;
}

void PlayerHandler::onFirstFrame() {
  if (!Instance) Instance = this;
  if (!playView) playView = PlayerView::Instance();
  if (!skillManager) skillManager = SkillPlayerManager::Instance;
}

void PlayerHandler::ChangeAnim(veld::Animator* animator, const std::string& nameAnimation, bool value) {
  if (animator) animator->setBool(nameAnimation, value);
}
void PlayerHandler::ChangeAnim(veld::Animator* animator, const std::string& nameAnimation, float value) {
  if (animator) animator->setFloat(nameAnimation, value);
}
void PlayerHandler::ChangeAnim(veld::Animator* animator, const std::string& nameAnimation, int value) {
  if (animator) animator->setInt(nameAnimation, value);
}

void PlayerHandler::UpdatePosSKill1(int count, float stt, veld::SceneObject* toadoSkill1, bool isPower,
                                    veld::SceneObject*, veld::SceneObject*, const std::string& sprOn,
                                    const std::string& sprOff) {
  sttSkillPlayer = stt;
  PlayerView* p = playView.get();
  if (p) p->isPowerUp = isPower;
  if (veld::Animator* a = anim.get()) {
    a->setBool("isPower", isPower);
    a->setFloat("countSTT", stt);
  }
  if (!skillManager) skillManager = SkillPlayerManager::Instance;
  veld::SceneObject* gauge = toadoSkill1 ? toadoSkill1->child(0) : nullptr;
  if (!isPower) {
    for (int i = 0; i < kSegments; ++i) lightSegment(gauge, i, sprOff);
    Skills::Record(Skills::CastEvent::Flag, "gauge", "clear");
    if (stt == 0.1f) startSequence(IEUnActivePower(0.6f));
    return;
  }
  if (SkillPlayerManager* m = skillManager.get(); m && p) m->Power(static_cast<int>(p->character), stt);
  if (count >= 1 && count <= kSegments) {
    lightSegment(gauge, count - 1, sprOn);
    if (SkillPlayerManager* m = skillManager.get()) m->countTimePower = count - 1;
    Skills::Record(Skills::CastEvent::Flag, "segment", std::to_string(count - 1));
  }
}

veld::Sequence PlayerHandler::IEUnActivePower(float t) {
  co_await veld::wait(t);
  PlayerView* p = playView.get();
  if (!p || p->character != PlayerView::Character::Kestrin) co_return;
  if (veld::SceneObject* hand = p->objHandLeft.get())
    if (veld::SceneObject* fx = hand->child(1); fx && fx->activeSelf()) fx->setActive(false);
}

}  // namespace Veldrun::Controller::Game
