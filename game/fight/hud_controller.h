#pragma once
// The fight's pop-up layer on the object "HUD": pause and resume, leaving
// and replaying, skills bought in the fight, missions, reward doubling, the
// gift box, the trial and unlock videos, and the result panels' texts. The
// platform services find it here by object name.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/time/sequence.h"
#include "game/fight/fight_fwd.h"
#include "game/platform/fight_rewards.h"

namespace veld {
class SceneObject;
class Text;
class Image;
class Button;
class CanvasGroup;
}  // namespace veld

class HUDController : public veld::Component, public IFightRewards {
  VELD_TYPE("HUDController")

 public:
  // The layer created last; never cleared, so it may read a destroyed layer's
  // slot as empty until the next fight scene creates one.
  static veld::Handle<HUDController> instance;
  static HUDController* Instance();
  static void Instance(HUDController* value);  // would keep the first; nothing calls it

  // ---- links ----
  veld::Handle<veld::SceneObject> gamemanager;           // "GameManager", holder of GameView
  veld::Handle<veld::SceneObject> theCamera;             // camera of the outside-click test
  veld::Handle<veld::SceneObject> soundClick;            // no reader
  veld::Handle<Veldrun::View::Game::GameView> gameView;  // taken from gamemanager on the first frame

  // ---- result panels ----
  veld::Handle<veld::SceneObject> popup_Victory;  // its source plays when the reward is doubled
  veld::Handle<veld::SceneObject> popup_Lose;
  veld::Handle<veld::Text> vl_Score, vl_RP, vl_Gold;
  veld::Handle<veld::Text> txt_GoldMore, txt_KCMore;  // shown by the doubling
  veld::Handle<veld::Button> btn_VideoDoubleResult;   // no reader
  veld::Handle<veld::Text> vlLose_score, vlLose_RP, vlLose_Gold;

  // ---- cross-promotion (filled by the platform services) ----
  veld::Handle<veld::SceneObject> pn_Push;
  veld::Handle<veld::Text> txt_inforPush;
  veld::Handle<veld::Image> img_Push;

  // ---- buttons and counters ----
  veld::Handle<veld::Button> homeInWin, homeInLose;  // wired to Yes on the first frame
  veld::Handle<veld::Button> btnReplay;              // wired to OnClickReplay on the first frame
  int countText = 0;                                 // counter of a sequence nothing starts
  int countQuitOrHome = 0;                           // leave confirmation: 0 menu, 1 quit

  // ---- pop-ups ----
  veld::Handle<veld::SceneObject> pnPopUp;  // children by index (PopupChild), the same object as GameView's pn_POPUP
  veld::Handle<veld::SceneObject> pn_FreeCoin;
  veld::Handle<veld::Text> txt_buyHeroCaption;  // no reader
  veld::Handle<veld::Text> txt_buyHeroInfor;
  veld::Handle<veld::Button> btn_buyHeroVideo, btn_BuyHeroOk;
  veld::Handle<veld::SceneObject> popup_UnlockHeroes;
  veld::Handle<veld::SceneObject> pn_Rate;
  veld::Handle<veld::SceneObject> pn_TryTransform;  // no reader
  veld::Handle<veld::SceneObject> pn_SaleHeroes;
  veld::Handle<veld::SceneObject> pn_TryTestHeroes;  // no reader
  veld::Handle<veld::SceneObject> pn_MakePower;
  veld::Handle<veld::SceneObject> pn_GiftBox;
  veld::Handle<veld::SceneObject> soundAudioSource;  // its ListSound's soundClick is the click
  veld::Handle<veld::Image> img_LoadScene;           // cover faded in before a scene change
  veld::Handle<veld::CanvasGroup> canvasGroup;       // the whole layer's opacity

  // ---- buttons of the scene ----
  void pauseGame();
  void resumegame();
  void OnClickBackHome();
  void ExitGame();
  void No();
  void Yes();
  void BackHomeMakePower(int i);
  void OnClickReplay();
  void OnClickNext();
  void BuySkill(int stt);
  void ClosePopUpNotEnough();
  void WatchVideo();
  void WatchVideotoDoubleCoin();
  void _OnClickWatchAdsGiftBox();
  void TryTestTransform();
  void OpenTryHeroes();
  void CloseTryTransformPopup();
  void OnClickFreeCoins();
  void OnClickCancel();
  void EnablePushPopUp();
  void CloseRatePopup();
  void OnClickRate();
  void Rate();
  void ShakeText(veld::Text& txt);
  void UnlockBrovak(int id) override;
  bool CheckPopupActive();

  // ---- called by other code ----
  void PlaySound();
  // Pop-ups that stop the clock keep the scale they found, so closing one
  // during the knockout's slow motion does not speed the fight up (the
  // fight controller's refill opens one too).
  void stopClock();
  void restoreClock();
  void CheckSuccessArchivement();
  void SaveTimeOpenSaleHeroes();
  void OnShowGiftBox(float time, bool isActive);
  veld::Sequence ShowLosePOPUP();
  veld::Sequence ShowWinPOPUP();
  void AddCoinDoubleResult() override;
  void OnCallbackGiftBox() override;
  void CloseIfClickedOutsideRatePopUp(veld::SceneObject& panel);
  void CloseIfClickedOutside(veld::SceneObject& panel);
  veld::Sequence IEEffectPopUpVictory();

  // ---- the platform facade's rewards (the others are above) ----
  void ShowGold(std::int32_t gold) override;
  void StartTransformTrial(std::int32_t idHero) override;
  void RestartTestHeroes() override;
  void ShowPushPopup(const std::string& info) override;
  void HidePushPanel() override;
  void ShowPushIcon(const std::string& sprite) override;

  // The app's store page opened by the rating button: the program's value,
  // else VELDRUN_STORE_LINK, else none (nothing opens).
  static void SetStoreLinkSetting(std::optional<std::string> link);
  static std::string StoreLinkSetting();

  const veld::LinkTable* links() const override;

 protected:
  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;

 private:
  Veldrun::View::Game::GameView* view();
  void setJoystick(bool on);
  veld::SceneObject* popUpChild(std::size_t index) const;
  bool otherPopUpOn(std::size_t except) const;
  // The cross-promotion closed: with nothing else open the fight runs again.
  void closedCrossPromotion();
  bool clickedOutside(veld::SceneObject& panel) const;
  void openSkill(int stt);
  void fadeOut(std::function<void()> done);
  void hideHeroPicture(std::int32_t idHero);

  float resumeScale_ = 0;  // 0: nothing remembered
};
