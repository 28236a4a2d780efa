#pragma once
// The fight camera: keeps both fighters in view, clamped to the arena, and
// publishes the arena and view limits that the joystick, the hero's dash and
// the opponent's moves read. Two children of its object mark the lowest and
// highest walkable heights (CameraChild in fight_children.h).
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/fight/fight_fwd.h"

namespace veld {
class SceneObject;
}

class DualObjectCamera : public veld::Component {
  VELD_TYPE("DualObjectCamera")

 public:
  static float CAMERA_WIDTH;   // main camera's view width, world units, taken at creation
  static float CAMERA_HEIGHT;  // main camera's view height, world units, taken at creation

  veld::Handle<veld::SceneObject> cameraHolder;           // no reader
  veld::Handle<veld::SceneObject> player;                 // the hero, found on the first frame
  veld::Handle<veld::SceneObject> enemy;                  // the opponent, found on the first frame
  float minDistance = 0;                                  // scene; enters the depth rule
  float xMax = 0, xMin = 0;                               // scene: bounds of the camera's x
  float distanceBetweenTargets = 0;                       // working value of the follow step
  float centerPosition = 0;                               // the fighters' midpoint x of the last step
  veld::Handle<veld::SceneObject> listEnemy, listPlayer;  // scene
  veld::Handle<veld::SceneObject> bg;                     // BackgroundChild: the left and right arena limits
  veld::Handle<Veldrun::View::Game::GameView> gameView;   // scene
  bool isRightMove = true;                                // no reader

  // The fight's camera; a second one destroys its own object.
  static veld::Handle<DualObjectCamera> Instance;

  const veld::LinkTable* links() const override;

 protected:
  void onCreate() override;
  void onFirstFrame() override;
  void onFixedStep() override;
};
