#pragma once
// A tap-to-move prototype that no fight code refers to: a tap moves
// `_thePlayer` to the tapped world point.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace veld {
class SceneObject;
}

class GamePlayManager : public veld::Component {
  VELD_TYPE("GamePlayManager")

 public:
  enum class Direction : std::int32_t { left = 0, right = 1 };

  veld::Vec3 _direction;                       // world point of the last tap
  Direction _dir = Direction::left;            // nothing writes it
  float pos_X = 0, pos_Y = 0;                  // no reader
  veld::Vec3 screenPoint;                      // no reader
  std::map<std::string, float> dict;           // no reader
  veld::Handle<veld::SceneObject> _thePlayer;  // the object moved; scene

  void MoveCharacter(veld::Vec3 position, float timeGo, int countAnim);
  void CheckDirection();

 protected:
  void onFrame() override;
};
