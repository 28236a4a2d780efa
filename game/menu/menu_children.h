#pragma once
// The child indices the menu reads, named once; the menu scene is built to
// them (content/menu) and its contract test checks them.
#include <cstddef>

namespace Veldrun::Menu {

// Children of the pop-up container `pn_Popup`.
struct PopupChild {
  static constexpr std::size_t kStatUpgrade = 0;    // stat-upgrade pop-up
  static constexpr std::size_t kEmblemUpgrade = 1;  // emblem-upgrade pop-up
  static constexpr std::size_t kQuit = 2;           // quit confirmation
  static constexpr std::size_t kShowcase = 3;       // hero showcase overlay (`pn_ShowHang`)
  static constexpr std::size_t kNoGold = 4;         // not-enough-gold notice
  static constexpr std::size_t kSpare5 = 5;         // not read by the menu
  static constexpr std::size_t kSaleHeroes = 6;     // hero-sale offer
  static constexpr std::size_t kShop = 7;           // shop panel (`pn_Shops`)
  static constexpr std::size_t kMessage = 8;        // message pop-up
  static constexpr std::size_t kSpare9 = 9;         // not read by the menu
  static constexpr std::size_t kDownload = 10;      // cross-promotion download pop-up
  static constexpr std::size_t kCount = 11;
};

// Children of the message pop-up.
struct MessageChild {
  static constexpr std::size_t kFrame = 0;
  static constexpr std::size_t kOk = 1;
  static constexpr std::size_t kText = 2;
  static constexpr std::size_t kGoToShop = 3;
  static constexpr std::size_t kWatchVideo = 4;
  static constexpr std::size_t kClose = 5;
  static constexpr std::size_t kCount = 6;
};

// Children of the entry curtain.
struct CurtainChild {
  static constexpr std::size_t kUpper = 0;   // upper half; anchored y 0 is closed
  static constexpr std::size_t kLower = 1;   // lower half
  static constexpr std::size_t kRing = 2;    // decoration
  static constexpr std::size_t kLogo = 3;    // decoration
  static constexpr std::size_t kClosed = 4;  // shown only while closed
  static constexpr std::size_t kCount = 5;
};
// Where the halves rest when open (anchored y).
inline constexpr float kCurtainUpperOpenY = 440;
inline constexpr float kCurtainLowerOpenY = -454;

// Children of a world stage: the main stage and the fight-mode stage.
struct MainStageChild {
  static constexpr std::size_t kHero = 0;
  static constexpr std::size_t kOpponent = 1;
};
struct FightStageChild {
  static constexpr std::size_t kHero = 1;
  static constexpr std::size_t kOpponent = 2;
};
// The story stage: the picker's opponent preview.
struct StoryStageChild {
  static constexpr std::size_t kPreview = 2;
};
// The story board: the picker's stage label sits at child 0 of this child.
struct StoryBoardChild {
  static constexpr std::size_t kStageLabel = 6;
};

// The opponent info panel of the story board.
struct InfoBossChild {
  static constexpr std::size_t kIcon = 1;
  static constexpr std::size_t kTitle = 6;
  static constexpr std::size_t kNumber = 7;
  static constexpr std::size_t kReward = 8;
  static constexpr std::size_t kCount = 9;
};

// Each icon of the story grid.
struct BossIconChild {
  static constexpr std::size_t kBeaten = 0;   // unlocked and not the highest unlocked
  static constexpr std::size_t kPicture = 1;  // colour-shifted while locked
  static constexpr std::size_t kFigure = 2;   // skeletal figure (a picture at the two picture indices)
  static constexpr std::size_t kPress = 3;    // carries BossSelect and the button
  static constexpr std::size_t kLock = 4;
  static constexpr std::size_t kNumber = 5;
  static constexpr std::size_t kFrame = 6;  // selection frame
  static constexpr std::size_t kCount = 7;
  // Grid indices whose figure is a picture rather than a skeleton.
  static constexpr int kPictureA = 3;
  static constexpr int kPictureB = 10;
};
inline constexpr int kStoryOpponents = 20;

// Mode buttons: the fight and multiplayer buttons' lock overlay.
struct ModeButtonChild {
  static constexpr std::size_t kLock = 1;
};

// The main screen's frame `img_khung`: child 0 shows on the main screen only.
struct FrameChild {
  static constexpr std::size_t kMainOnly = 0;
};

// The hero showcase stage.
struct ShowcaseStageChild {
  static constexpr std::size_t kEffectA = 0;
  static constexpr std::size_t kEffectB = 1;
  static constexpr std::size_t kFigures = 3;  // child h: hero h's figure
  static constexpr std::size_t kCount = 4;
};
// The showcase overlay `pn_ShowHang`.
struct ShowHangChild {
  static constexpr std::size_t kOffer = 5;  // transformation offer
  static constexpr std::size_t kFlash = 6;
  static constexpr std::size_t kCount = 7;
};
struct OfferChild {
  static constexpr std::size_t kBuy = 0;
  static constexpr std::size_t kText = 1;
};

// The main screen's sale button: child 0 shows the offered hero's icon.
struct SaleButtonChild {
  static constexpr std::size_t kIcon = 0;
};

// The settings panel's parent: child 0 shows with the panel.
struct SettingParentChild {
  static constexpr std::size_t kBacking = 0;
};

// The fight-mode board and its cells.
struct FightBoardChild {
  static constexpr std::size_t kPick = 0;  // shown when a pick is made
};
struct FightCellChild {
  static constexpr std::size_t kLitA = 0;
  static constexpr std::size_t kUnlitA = 1;
  static constexpr std::size_t kLitB = 2;
  static constexpr std::size_t kUnlitB = 3;
  static constexpr std::size_t kLitC = 4;
  static constexpr std::size_t kCount = 5;
};
inline constexpr int kFightCells = 10;

// The hero screen's items.
struct HeroGridChild {
  static constexpr std::size_t kPortrait = 0;
  static constexpr std::size_t kOwned = 5;
  static constexpr std::size_t kChosen = 6;
  static constexpr std::size_t kCount = 7;
};
struct RingIconChild {
  static constexpr std::size_t kNotSelected = 0;
  static constexpr std::size_t kSelected = 1;
  static constexpr std::size_t kBought = 2;
  static constexpr std::size_t kFrameFlash = 3;
  static constexpr std::size_t kPortrait = 4;  // the hero picture (not read by the menu)
  static constexpr std::size_t kLock = 5;
  static constexpr std::size_t kCircleFlash = 6;
  static constexpr std::size_t kNotBought = 7;
  static constexpr std::size_t kHighlight = 8;
  static constexpr std::size_t kCount = 9;
};
// The hero screen's own children that the screen reads by index.
struct HeroScreenChild {
  static constexpr std::size_t kPricePanel = 5;  // `popup_Unlock`, hidden again by a purchase
};
// A hero preview of the hero screen: child 0 is its transformation aura.
struct HeroPreviewChild {
  static constexpr std::size_t kAura = 0;
};
struct EmblemSlotChild {
  static constexpr std::size_t kLevel = 0;  // its child 0 is the level label
  static constexpr std::size_t kLock = 1;
  static constexpr std::size_t kOwned = 2;
  static constexpr std::size_t kEquipped = 3;
  static constexpr std::size_t kHighlight = 4;
  static constexpr std::size_t kCount = 5;
};
inline constexpr int kEmblemSlots = 8;
struct StatUpgradeChild {
  static constexpr std::size_t kGroupImage = 1;
  static constexpr std::size_t kText = 2;
  static constexpr std::size_t kButton = 3;          // = kNo
  static constexpr std::size_t kNo = 3;              // the pop-up's "no": the tutorial disables it
  static constexpr std::size_t kTutorialTarget = 4;  // the upgrade button the tutorial points at
  static constexpr std::size_t kCount = 5;
};
// The emblem-upgrade pop-up: its child 0 holds the content below.
struct EmblemUpgradeChild {
  static constexpr std::size_t kContent = 0;
  static constexpr std::size_t kPicture = 1;
  static constexpr std::size_t kStat1 = 2;
  static constexpr std::size_t kStat2 = 4;
  static constexpr std::size_t kStat3 = 6;
  static constexpr std::size_t kPlusOne3 = 7;
  static constexpr std::size_t kConfirm = 8;  // = kNo
  static constexpr std::size_t kNo = 8;       // the pop-up's "no": the tutorial disables it
  static constexpr std::size_t kCost = 9;     // the confirm, with the cost: its child 1 is the cost label
  static constexpr std::size_t kPicture2 = 11;
  static constexpr std::size_t kCount = 12;
};

// The shop's hero items: child 2 holds the state marks (1 owned).
struct ShopHeroChild {
  static constexpr std::size_t kState = 2;
  static constexpr std::size_t kStateOwned = 1;
};

// The main screen panel: the tutorial's hand points at child 9.
struct MainPanelChild {
  static constexpr std::size_t kEmblemTarget = 9;
  // The platform services' parts, after the main screen's own.
  static constexpr std::size_t kMoreGame = 10;
  static constexpr std::size_t kMoreGameLabel = 11;
  static constexpr std::size_t kSocial = 12;
  static constexpr std::size_t kCount = 13;
};
// The tutorial hand's bubbles and the overlay's highlights.
struct HandChild {
  static constexpr std::size_t kBubbleCount = 3;
};
struct TutorialChild {
  static constexpr std::size_t kCount = 4;
};

// The prize wheel panel and the prize panel.
struct WheelPanelChild {
  static constexpr std::size_t kWheel = 3;
  static constexpr std::size_t kFlag6 = 6;
  static constexpr std::size_t kCount = 7;
};
inline constexpr int kWheelSlots = 10;

// The gift box's video button: child 1 marks it available.
struct VideoButtonChild {
  static constexpr std::size_t kAvailable = 1;
};

}  // namespace Veldrun::Menu
