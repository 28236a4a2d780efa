#pragma once
// "Selectors": a demo screen of the selector widgets, one tab per selector
// family (a sliding row, a hero ring, three grids with their event scripts,
// and the two story stage pickers on a menu controller of their own). The
// mouse drags and the arrow keys step whatever the shown tab holds; Space
// acts on a grid's selected cell; Enter or the tabs change the screen.
// Opened only by name (--scene Selectors).
namespace veld {
class Runtime;
}

namespace content {

void registerSelectors(veld::Runtime& rt);

}  // namespace content
