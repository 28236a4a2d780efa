#pragma once
// The menu controller on the menu scene's object "HUD": the menu's hub,
// holding its panels, labels and picture lists. Only the links the story
// stage pickers read are here so far; the menu grows the rest.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace veld {
class SceneObject;
}

class HUDMenu : public veld::Component {
  VELD_TYPE("HUDMenu")

 public:
  // ---- scene links ----
  veld::Handle<veld::SceneObject> pn_StoryPlay;       // the story board; child 6 holds the stage label at its child 0
  veld::Handle<veld::SceneObject> storyPlay_Manager;  // the story stage; child 2 is the opponent preview
  std::vector<std::string> lstSpriHeros;              // hero pictures by hero id (0..9)
  std::string sprLockChar_Small;                      // the small lock picture of a closed stage
};
