#pragma once
// Registers every scene builder and template of the game with the runtime.
namespace veld {
class Runtime;
}

namespace content {

void registerAll(veld::Runtime& rt);
// The scene the program opens with when none is named.
const char* firstScene();

}  // namespace content
