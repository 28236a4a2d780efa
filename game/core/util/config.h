#pragma once
// The build's version text and the camera's aspect for a screen size.
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace veld {
class Camera;
}

// Version of the build as shown to the player.
class Config : public veld::Component {
  VELD_TYPE("Config")

 public:
  static const std::string& Version();
  // The empty text stores "1.0".
  static void Version(std::string_view value);
  static void SetSolution(veld::Camera& camera, float width, float height);

 private:
  static std::string version;
};
