#pragma once
// What the platform facade needs of the fight scene, kept narrow so the
// facade does not depend on the fight's classes. The fight's components
// implement these next to their Component base; the facade finds them by
// object name at each use, so a missing object or component skips the step.
#include <cstdint>
#include <string>

// On the fight's scene object "HUD" (HUDController; it reaches GameView
// through its `gamemanager`).
class IFightRewards {
 public:
  virtual ~IFightRewards() = default;

  // Rewards 0 and 2: GameView's `txt_gold` shows the new stored balance.
  virtual void ShowGold(std::int32_t gold) = 0;
  // Reward 3, the transformation trial: the hero's `player` gets
  // `isUnlockTranform`, GameView's `OnMetaHumanClick` runs, the picture of
  // hero `idHero` (child idHero - 1 under child 1 of `pn_TryTransform`; none
  // for hero 0), `pn_TryTransform` and `pn_POPUP` are hidden, the joystick is
  // switched on and `pauseGame` is cleared. The facade writes the store.
  virtual void StartTransformTrial(std::int32_t idHero) = 0;
  // Reward 4: GameView's `RestartTestHeroes`.
  virtual void RestartTestHeroes() = 0;
  // Reward 5 (called with 1).
  virtual void UnlockBrovak(int id) = 0;
  // Reward 8.
  virtual void AddCoinDoubleResult() = 0;
  // Reward 10.
  virtual void OnCallbackGiftBox() = 0;
  // Cross-promotion: `pnPopUp` and `pn_Push` shown, `txt_inforPush` := info.
  virtual void ShowPushPopup(const std::string& info) = 0;
  // Cross-promotion download: `pn_Push` hidden.
  virtual void HidePushPanel() = 0;
  // The promoted game's downloaded icon: `img_Push` shows the sprite.
  virtual void ShowPushIcon(const std::string& /*sprite*/) {}
};

// On the fight's scene object "GameManager" (GameView).
class IFightGoldView {
 public:
  virtual ~IFightGoldView() = default;
  // Gold was added outside a video reward: `txt_gold` shows the new balance,
  // `btnFreeCoins` is hidden and the joystick is switched on.
  virtual void ShowAddedGold(std::int32_t gold) = 0;
};
