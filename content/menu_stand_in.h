#pragma once
// "Menu" until the menu scene is built: the fight's home buttons lead here,
// and one button leads back into the next fight with the store as it is.
namespace veld {
class Runtime;
}

namespace content {

void registerMenuStandIn(veld::Runtime& rt);

}  // namespace content
