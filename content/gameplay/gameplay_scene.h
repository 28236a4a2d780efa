#pragma once
// The fight scene "GamePlay".
namespace veld {
class Runtime;
}

namespace content {

// Registers the scene builder and the fight's templates.
void registerGamePlay(veld::Runtime& rt);

}  // namespace content
