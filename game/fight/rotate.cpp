/*
 * Turns the object steadily about y by adding each frame's share of the turn to angles read once
 * at the start.
 */
#include "game/fight/rotate.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace {
constexpr float kDegreesPerSecond = 100;
}

void Rotate::onFirstFrame() { angle = object().localEulerAngles(); }

void Rotate::onFrame() {
  angle.y += kDegreesPerSecond * veld::runtime().clock().deltaTime();
  object().setLocalEulerAngles(angle);
}
