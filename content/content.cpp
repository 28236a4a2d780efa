#include "content/content.h"

#include "content/gameplay/gameplay_scene.h"
#include "content/showcase.h"
#include "engine/core/runtime.h"

namespace content {

void registerAll(veld::Runtime& rt) {
  // Until the game's own scenes exist, the program opens an empty one.
  rt.registerScene("Empty", [](veld::Runtime&, veld::Scene&) {});
  registerShowcase(rt);
  registerGamePlay(rt);
}

const char* firstScene() { return "Empty"; }

}  // namespace content
