// Stand-ins for two steps of the hero's own controls that the hit rules call
// (the fighter's frame step and the skill buttons bring the real ones; this
// file goes when they arrive). They do only what the hit rules rely on.
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "game/fight/fight_children.h"
#include "game/fight/game_view.h"
#include "game/fight/hit_rules.h"
#include "game/fight/player_view.h"

namespace Veldrun::View::Game {

// Every skill, dash and melee effect of the hero put back.
void PlayerView::ResetEffect() {
  isPowerUp = false;
  isSKill = false;
  isDash = false;
  canScale = true;
  if (GameView* view = gameView.get()) {
    view->isPower = false;
    view->countSkill = 0;
    view->countDameSkill1 = 0;
  }
  if (veld::SceneObject* proxy = veld::runtime().find("SetCollider")) proxy->setPosition({-2.67f, 6.38f, 0});
  for (std::size_t child : {Fight::HeroChild::kTrailRight, Fight::HeroChild::kTrailLeft, Fight::HeroChild::kChargeAura})
    if (veld::SceneObject* c = object().child(child); c && c->activeSelf()) c->setActive(false);
  isMelee = false;
  isMeleeBT = false;
  Fight::ShowBoxes({objCollHandL.get(), objCollHandR.get(), objCollLegL.get(), objCollLegR.get()}, false);
}

// The cooldown of the skill button of number `stt` (the skill buttons start it).
void GameView::RetryLoadButton(float) {}

}  // namespace Veldrun::View::Game
