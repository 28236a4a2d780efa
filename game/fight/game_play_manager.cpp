/*
 * Turns a pointer press into a 1.3 second tween of one scene object. The press is polled each
 * frame and mapped to the world through the current camera; MoveCharacter then lets CheckDirection
 * place the object before the tween starts.
 */
#include "game/fight/game_play_manager.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/screen_space.h"

void GamePlayManager::onFrame() {
  const veld::Input& in = veld::input();
  if (!in.pointerPressed()) return;
  const veld::Camera* main = veld::Camera::current();
  if (!main) return;
  const veld::Vec2 screen = in.pointerPosition();
  const veld::Vec3 world = veld::screenToWorld(main->view(), screen);
  _direction = world;
  // The z of the tapped point is dropped so the object ends at depth 0.
  MoveCharacter({world.x, world.y, 0}, 1.3f, 1);
}

void GamePlayManager::MoveCharacter(veld::Vec3 position, float timeGo, int countAnim) {
  CheckDirection();
  if (veld::SceneObject* p = _thePlayer.get()) veld::runtime().tweens().move(*p, position, timeGo);
  // The count names an animation; none is played for any of them.
  (void)countAnim;
}

void GamePlayManager::CheckDirection() {
  veld::SceneObject* p = _thePlayer.get();
  if (!p || _dir == Direction::left) return;
  const veld::Vec3 at = p->position();
  // Right mirrors x about 0: 2 becomes -2.
  p->setLocalPosition(_dir == Direction::right ? veld::Vec3{-at.x, at.y, 0} : veld::Vec3{at.x, at.y, 0});
}
