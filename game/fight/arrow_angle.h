#pragma once
// The aiming arrow's angle, shared by both relays: the direction from the
// opponent to the arrow, in degrees (-180 to 180), from the screen offset
// "endarrowx"/"endarrowy" (opponent minus arrow).
#include <cmath>

#include "game/core/bus/game_constant.h"
#include "game/core/bus/param_dict.h"

namespace Veldrun::Controller::Game {

inline Core::ParamDict ArrowAngleParams(const Core::ParamDict& param) {
  const float x = param.getFloat(GameConstant::Params::END_ARROW_X);
  const float y = param.getFloat(GameConstant::Params::END_ARROW_Y);
  // Single precision and this degree factor, as the arrow's rotation expects.
  const float angle = std::atan2(-y, -x) * 57.29578f;
  Core::ParamDict answer;
  answer.set(GameConstant::Params::angle, angle);
  return answer;
}

}  // namespace Veldrun::Controller::Game
