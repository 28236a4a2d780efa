#pragma once
// The banner's rig: an animator graph on the three banner booleans and the
// art that each of its states shows.
#include <string_view>

#include "content/builder.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"

namespace content::gameplay {

// Shows the banner child named in `art` for each state (the others hidden).
class BannerArt : public veld::Component, public veld::AnimatorStateHook {
  VELD_TYPE("content.BannerArt")

 public:
  void onStateEnter(veld::Animator& animator, std::string_view state) override;
};

// Children of the banner: 0 ribbon, 1 flare, 2 fight, 3 win and 4 lose art.
void rigBanner(Node banner);

}  // namespace content::gameplay
