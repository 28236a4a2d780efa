#include "game/fight/dual_object_camera.h"

#include "engine/core/links.h"
#include "game/fight/game_view.h"

float DualObjectCamera::CAMERA_WIDTH = 0;
float DualObjectCamera::CAMERA_HEIGHT = 0;
veld::Handle<DualObjectCamera> DualObjectCamera::Instance;

const veld::LinkTable* DualObjectCamera::links() const {
  static const veld::Links<DualObjectCamera> table{
      VELD_LINK(listEnemy, "ListEnemy"),
      VELD_LINK(listPlayer, "ListPlayer"),
      VELD_LINK(bg, "Background"),
      VELD_LINK(gameView, "GameManager"),
  };
  return &table;
}
