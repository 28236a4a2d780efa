#pragma once
// The fight's screen (1280x720): bars, avatars, round marks and clock along
// the top, the control buttons bottom right, the joystick bottom left, the
// tutorial overlay, the pop-up container and the banner over the arena.
// The pop-up container's children follow Veldrun::Fight::PopupChild.
#include "content/builder.h"

namespace content::gameplay {

// Builds the root "Canvas" with the pop-up layer (HUDController on "HUD") and
// the banner (its animator graph, art and BannerController); their links are
// declared with their classes.
void buildFightHud(veld::Runtime& rt);

}  // namespace content::gameplay
