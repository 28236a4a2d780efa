/*
 * Builds the banner's state graph, one state per flag plus a hidden one, and switches the art
 * children as states are entered. The art names, state names and flags are matched by index, so
 * the three lists must keep the same order.
 */
#include "content/gameplay/fight_banner.h"

#include <string>

#include "engine/core/object.h"
#include "game/fight/banner_controller.h"

namespace content::gameplay {

namespace {
constexpr const char* kArt[] = {"FightArt", "WinArt", "LoseArt"};
constexpr const char* kState[] = {"Fight", "Win", "Lose"};
}  // namespace

void BannerArt::onStateEnter(veld::Animator&, std::string_view state) {
  // Entering "Win" turns WinArt on and the other two off. "Hidden" equals no entry, so it clears
  // all three, which is why it needs the hook too.
  for (int i = 0; i < 3; ++i)
    if (veld::SceneObject* art = object().findChild(kArt[i])) art->setActive(state == kState[i]);
}

void rigBanner(Node banner) {
  auto& anim = banner.component<veld::Animator>();
  auto& art = banner.component<BannerArt>();
  anim.addState({"Hidden", "", true, 1});
  const char* flags[] = {BannerController::kShowFight, BannerController::kWin, BannerController::kLose};
  for (int i = 0; i < 3; ++i) {
    anim.addState({kState[i], "", false, 2.6f});
    anim.addTransition({"", kState[i], {veld::AnimatorCondition::isTrue(flags[i])}, -1});
    anim.addTransition({kState[i], "Hidden", {veld::AnimatorCondition::isFalse(flags[i])}, -1});
    anim.setBool(flags[i], false);
  }
  for (const char* s : {"Hidden", "Fight", "Win", "Lose"}) anim.addStateHook(s, art);
  // The voices come with the art; the fight banner lowers its own flag near its end.
  anim.addEvent("Fight", 0.05f, "ShowVoiceFight");
  anim.addEvent("Fight", 2.5f, "EndFightingBanner");
  anim.addEvent("Win", 0.05f, "ShowVoideWin");
  anim.addEvent("Lose", 0.05f, "ShowVoiceLose");
}

}  // namespace content::gameplay
