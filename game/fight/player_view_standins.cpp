// Stand-ins for three steps of the hero's own controls that the hit rules
// call (the fighter's frame step and the skill buttons bring the real ones;
// this file goes when they arrive). They do only what the hit rules rely on.
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "game/fight/fight_children.h"
#include "game/fight/fight_ui.h"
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

// A held skill button loses its charge: it locks, and the hold is over.
void PlayerView::InterruptHeldSkill() {
  GameView* view = gameView.get();
  if (!view || !view->isPower) return;
  const float numbers[] = {0.1f, 0.2f, 0.3f};
  veld::Button* buttons[] = {view->btnSkill1.get(), view->btnSkill2.get(), view->btnSkill3.get()};
  for (int i = 0; i < 3; ++i) {
    if (skillStt != numbers[i]) continue;
    view->setEnableButton(i != 0, i != 1, i != 2, true, true, true, true);
    if (veld::SceneObject* cover = Fight::LockOf(buttons[i])) cover->setActive(true);
    ResetEffect();
  }
  view->RetryLoadButton(skillStt);
}

// The cooldown of the skill button of number `stt` (the skill buttons start it).
void GameView::RetryLoadButton(float) {}

}  // namespace Veldrun::View::Game
