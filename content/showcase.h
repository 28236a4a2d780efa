#pragma once
// "Showcase": a test screen of the desktop program (sprites, two skeleton
// fighters, text, bars, a joystick and a button that counts taps). It is
// opened only by name (--scene Showcase), never by default.
namespace veld {
class Runtime;
}

namespace content {

void registerShowcase(veld::Runtime& rt);

}  // namespace content
