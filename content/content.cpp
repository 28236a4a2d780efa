#include "content/content.h"

#include "content/gameplay/gameplay_scene.h"
#include "content/menu/menu_scene.h"
#include "content/selectors/selectors_scene.h"
#include "content/showcase.h"
#include "engine/core/runtime.h"

namespace content {

void registerAll(veld::Runtime& rt) {
  // An empty scene for tools and tests that need no content.
  rt.registerScene("Empty", [](veld::Runtime&, veld::Scene&) {});
  registerShowcase(rt);
  registerGamePlay(rt);
  registerMenu(rt);
  registerSelectors(rt);
}

// The game opens in the menu.
const char* firstScene() { return "Menu"; }

}  // namespace content
