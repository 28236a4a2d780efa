#pragma once
// What the fight's buttons deliver, and to whom: each button by its path in
// the scene being built.
namespace veld {
class Runtime;
}

namespace content::gameplay {

// After the screen is built; a button missing from it is an error line.
void bindControls(veld::Runtime& rt);

}  // namespace content::gameplay
