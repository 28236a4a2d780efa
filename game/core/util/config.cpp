/*
 * Holds one shared version text, never empty when set through Version, and sets a camera's aspect
 * except for zero height.
 */
#include "game/core/util/config.h"

#include "engine/render/camera.h"

std::string Config::version = "1.0";

const std::string& Config::Version() { return version; }

void Config::Version(std::string_view value) { version = value.empty() ? std::string("1.0") : std::string(value); }

void Config::SetSolution(veld::Camera& camera, float width, float height) {
  if (height != 0) camera.setAspect(width / height);
}
