#include "content/content.h"

#include "content/gameplay/gameplay_scene.h"
#include "content/menu_stand_in.h"
#include "content/selectors/selectors_scene.h"
#include "content/showcase.h"
#include "engine/core/runtime.h"

namespace content {

void registerAll(veld::Runtime& rt) {
  // An empty scene for tools and tests that need no content.
  rt.registerScene("Empty", [](veld::Runtime&, veld::Scene&) {});
  registerShowcase(rt);
  registerGamePlay(rt);
  registerMenuStandIn(rt);
  registerSelectors(rt);
}

// The fight opens first until the menu scene exists.
const char* firstScene() { return "GamePlay"; }

}  // namespace content
