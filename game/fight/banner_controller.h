#pragma once
// The animated banner over the arena: the fight banner before play, the win
// and lose banners at a knockout. While a banner shows, the battle is held.
// The banner's animator graph shows the art; its animation events call the
// voice operations and EndFightingBanner by name.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/time/sequence.h"
#include "game/fight/fight_fwd.h"

namespace veld {
class Animator;
class SceneObject;
}  // namespace veld
class ListSound;

class BannerController : public veld::Component {
  VELD_TYPE("BannerController")

 public:
  // Animator booleans of the three banners.
  static constexpr const char* kShowFight = "isShowFight";
  static constexpr const char* kWin = "isWin";
  static constexpr const char* kLose = "isLose";

  BannerController();

  // ---- scene links ----
  veld::Handle<veld::Animator> anim;
  veld::Handle<Veldrun::View::Game::GameView> gameview;  // battleStarted, isTutorial, joysticks
  veld::Handle<ListSound> listSound;                     // no operation reads it
  veld::Handle<veld::SceneObject> soundManager2;         // its ListSound plays the voices
  const veld::LinkTable* links() const override;

  // Show a banner and hold the battle (the caller shows the object first).
  void StartFight();
  void StartWin();
  void StartLose();
  void EndFightingBanner();

  // Voices, asked for by the banner's animations.
  void ShowVoiceFight();
  void ShowVoideWin();
  void ShowVoiceLose();

  // Sequences to be started by the caller on a component of its choice.
  // Fight banner off after 2.6 s; the battle starts.
  veld::Sequence DisableObj();
  // Win banner back to the fight banner after 2.5 s (then DisableObj on the banner).
  veld::Sequence DisableWin();
  // Clears `nameAnimation` after t s, then the fight banner (DisableObj on the banner).
  veld::Sequence DisableLose(float t, std::string nameAnimation);
  // Lose banner off after 2 s, the battle still held.
  veld::Sequence EnableLose();
  // Win banner off after 2 s, the battle still held.
  veld::Sequence EnableWin();

 private:
  void SetAnim(const char* parameter, bool value);
  void HoldBattle();
  ListSound* Voices() const;
};
