#pragma once
// The child indices the fight reads, named once: the fight code reads
// children by these, and the fight scene builds its children in this order
// (its contract test checks each index against the child's name).
#include <cstddef>

namespace Veldrun::Fight {

// The pop-up container, one object for GameView.pn_POPUP and HUDController.pnPopUp.
struct PopupChild {
  static constexpr std::size_t kPause = 0, kLeave = 1, kVictory = 2, kDefeat = 3, kTutorialDone = 4, kNoGold = 5,
                               kTryTransform = 6, kBuyOrTry = 7, kRatePopup = 8, kPush = 9, kSaleHeroes = 10,
                               kRatePanel = 11, kGiftBox = 12, kUnlockHero = 13, kCount = 14;
};

// The victory pop-up's children switched by mode: story (next stage and its note) or the others (next fight).
struct VictoryChild {
  static constexpr std::size_t kNextStage = 12, kStageUnlocked = 13, kNextFight = 14;
};

// The defeat pop-up's children switched by mode: replay and its hint, or the lost streak.
struct DefeatChild {
  static constexpr std::size_t kReplay = 8, kTryAgain = 9, kRankLost = 10;
};

// Offers with one picture per hero id 1 to 9 (picture index id - 1); hero 0 has none.
struct OfferChild {
  static constexpr std::size_t kTryTransformPictures = 1;  // of pn_TryTransform
  static constexpr std::size_t kBuyOrTryPictures = 2;      // of pn_BuyOrTestHeroes
};

// The cross-promotion pop-up: its panel; a click outside it closes the pop-up.
struct PushChild {
  static constexpr std::size_t kPanel = 0;
};

// A control button: its cooldown lock, and the buy offer of skills 2 and 3;
// the melee button has no lock: its child 0 is the flash of a strike.
struct ButtonChild {
  static constexpr std::size_t kLock = 0, kBuyTag = 1, kFlash = 0;
};

// The hero's emblem display: the shine that wears the same picture.
struct EmblemChild {
  static constexpr std::size_t kShine = 0;
};

// The arena effects: one set per arena a (index a - 1); the tutorial adds arena 2's.
struct EffMapChild {
  static constexpr std::size_t kTutorial = 1, kCount = 4;
  static constexpr std::size_t OfArena(int arena) { return static_cast<std::size_t>(arena - 1); }
};

// The banner's art.
struct BannerChild {
  static constexpr std::size_t kRibbon = 0, kFlare = 1, kFightArt = 2, kWinArt = 3, kLoseArt = 4;
};

// The fight camera's markers and the overlay shown during an ultimate.
struct CameraChild {
  static constexpr std::size_t kBottomMarker = 4, kTopMarker = 5, kUltimateOverlay = 8, kCount = 9;
};

// The arena background's side limits.
struct BackgroundChild {
  static constexpr std::size_t kLimitLeft = 0, kLimitRight = 1;
};

// The aiming marker: the ring of gauge segments.
struct AimChild {
  static constexpr std::size_t kGauge = 0;
};

// A hero object under "ListPlayer".
struct HeroChild {
  static constexpr std::size_t kRig = 0, kHitAnchor = 1, kSkillOrigin = 2, kFlashA = 3, kFlashB = 4, kChargeAura = 5,
                               kTrailRight = 6, kTrailLeft = 7, kCount = 12;
};

// An opponent object under "ListEnemy".
struct EnemyChild {
  static constexpr std::size_t kRig = 0, kSkillOrigin = 1, kSkillEffect = 3, kTrailRight = 4, kTrailLeft = 5,
                               kHitAnchor = 6, kCount = 10;
};

}  // namespace Veldrun::Fight
