#pragma once
// The fight's screen (1280x720): bars, avatars, round marks and clock along
// the top, the control buttons bottom right, the joystick bottom left, the
// tutorial overlay, the pop-up container and the banner over the arena.
#include <array>
#include <vector>

#include "content/builder.h"

namespace content::gameplay {

// Indices of the pop-up container's children (one object serves both the
// fight controller's and the pop-up layer's container).
struct Popup {
  static constexpr int kPause = 0, kLeave = 1, kVictory = 2, kDefeat = 3, kTutorialDone = 4, kNoGold = 5,
                       kTryTransform = 6, kBuyOrTry = 7, kRatePopup = 8, kPush = 9, kSaleHeroes = 10,
                       kRatePanel = 11, kGiftBox = 12, kUnlockHero = 13;
};

// Objects the scene wires into the fight's components; valid while the scene is built.
using Obj = veld::SceneObject*;
struct FightHud {
  Obj canvas, hud;
  // control buttons; child 0 of the skill, dash and transform buttons is the lock
  Obj btnSkill1, btnSkill2, btnSkill3, btnSkill4, btnMetaHuman, btnvanC, btnDame, btnFreeCoins, btnRegenHealth,
      btnPause;
  Obj imgTimeRestoreMetaHuman, imgTimeMetaHuman;
  // bars and labels
  Obj playerHealth, playerHealthGreen, playerMana, enemyHealth, enemyHealthGreen, enemyMana;
  Obj txtRoundTime, txtGold, txtHealthPL, txtHealthEn, avatarPlayer, avatarEnemy;
  std::array<Obj, 2> winPlayer{}, winEnemy{};
  Obj joystick, outOfMana;
  // tutorial
  Obj imgChe, pnTutorials, imgHandTut, txtTut;
  // pop-ups
  Obj popups;
  Obj victory, defeat, tryTransform, buyOrTry, saleHeroes, push, pushPanel, txtInforPush, imgPush, rate,
      giftBox, unlockHero, makePower;
  Obj vlScore, vlRP, vlGold, txtGoldMore, txtKCMore, btnVideoDouble, vlLoseScore, vlLoseRP, vlLoseGold;
  Obj homeInWin, homeInLose, btnReplay;
  Obj txtBuyHeroCaption, txtBuyHeroInfor, btnBuyHeroVideo, btnBuyHeroOk;
  // buttons bound to the pop-up layer's operations, by what they ask for
  Obj btnResume, btnHome, btnQuit, btnYes, btnNo, btnNext, btnNewFight, btnTutorialDone, btnNoGoldClose,
      btnWatchVideo, btnTryTransform, btnCloseTryTransform, btnTryHero, btnBuyHero, btnCloseBuyOrTry,
      btnRateClose, btnRate, btnRateLater, btnDownload, btnCancelPush, btnSaleHome, btnGift, btnGiftClose,
      btnCloseUnlock;
  std::array<Obj, 3> btnMakePower{};
  Obj btnBuySkill2, btnBuySkill3;
  // banner and covers
  Obj banner, imgNen, imgLoadScene;
};

FightHud buildFightHud(veld::Runtime& rt);

}  // namespace content::gameplay
