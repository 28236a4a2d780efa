/*
 * Follows the midpoint of the two fighters along x within the scene's bounds, and publishes the
 * view size for other code. Creation records the size and claims Instance, the first frame fixes
 * the aspect and finds the fighters, and each fixed step then moves the camera.
 */
#include "game/fight/dual_object_camera.h"

#include <cmath>

#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "game/fight/fight_ui.h"
#include "game/fight/game_view.h"

float DualObjectCamera::CAMERA_WIDTH = 0;
float DualObjectCamera::CAMERA_HEIGHT = 0;
veld::Handle<DualObjectCamera> DualObjectCamera::Instance;

namespace {
// The aspect the fight is framed for, whatever the screen.
constexpr float kFightAspect = 1.6f;
}  // namespace

const veld::LinkTable* DualObjectCamera::links() const {
  static const veld::Links<DualObjectCamera> table{
      VELD_LINK(listEnemy, "ListEnemy"),
      VELD_LINK(listPlayer, "ListPlayer"),
      VELD_LINK(bg, "Background"),
      VELD_LINK(gameView, "GameManager"),
  };
  return &table;
}

void DualObjectCamera::onCreate() {
  // The sizes are the screen's as it is now, before the first frame fixes the aspect.
  if (const veld::Camera* main = veld::Camera::current()) {
    // An orthographic size is half the view height: size 5 with aspect 1.6 gives a height of 10
    // and a width of 16.
    CAMERA_HEIGHT = 2 * main->orthographicSize();
    CAMERA_WIDTH = CAMERA_HEIGHT * main->aspect();
  }
  if (Instance && Instance.get() != this) {
    veld::runtime().destroy(object());
    return;
  }
  Instance = this;
}

void DualObjectCamera::onFirstFrame() {
  if (veld::Camera* main = veld::Camera::current()) main->setAspect(kFightAspect);
  // The active child is looked up once, so a fighter switched in later is not followed unless
  // player or enemy is set again.
  if (veld::SceneObject* p = Veldrun::Fight::FirstActiveChild(listPlayer.get())) player = p;
  if (veld::SceneObject* e = Veldrun::Fight::FirstActiveChild(listEnemy.get())) enemy = e;
}

void DualObjectCamera::onFixedStep() {
  const veld::SceneObject* p = player.get();
  const veld::SceneObject* e = enemy.get();
  if (!p || !e) return;
  const float px = p->position().x, ex = e->position().x;
  distanceBetweenTargets = 2 * std::fabs(px - ex);
  centerPosition = (px + ex) * 0.5f;
  // Stored negated: fighters at x -2 and 4 with minDistance 10 give 12, kept as -12, and a
  // midpoint of 1.
  distanceBetweenTargets = -(distanceBetweenTargets > minDistance ? distanceBetweenTargets : minDistance);
  // During an ultimate the camera stays put, while the two working values above are still
  // refreshed.
  if (const Veldrun::View::Game::GameView* view = gameView.get(); view && view->isUsedUltimate) return;
  // With bounds -3 and 3, a midpoint of 5 gives 3 and a midpoint of 1 stays 1.
  const float x = centerPosition >= xMax ? xMax : centerPosition <= xMin ? xMin : centerPosition;
  // With a non-negative minDistance the depth stays at -minDistance.
  const float z = -(distanceBetweenTargets > minDistance ? distanceBetweenTargets : minDistance);
  const veld::Vec3 at = object().position();
  object().setPosition({x, at.y, z});
}
