#pragma once
// The menu scene "Menu": every object the menu reaches by name, child index
// or tag, with its components; the first scene of the game.
namespace veld {
class Runtime;
}

namespace content {

void registerMenu(veld::Runtime& rt);

}  // namespace content
