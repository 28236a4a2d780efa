#pragma once
// The one facade through which the screens of both scenes reach the platform
// services: rewarded videos with a reward id and the grant of each reward,
// interstitials, and the cross-promotion's download reward. Scene-specific
// steps go through the narrow interfaces of fight_rewards.h, found by object
// name at each use.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace veld {
class SceneObject;
class Text;
}  // namespace veld

class QV_Interface : public veld::Component {
  VELD_TYPE("QV_Interface")

 public:
  // The first live instance; later copies remove their own object at once.
  static veld::Handle<QV_Interface> Current;
  // Opens a link outside the app (set by the program); empty: nothing opens.
  static std::function<void(const std::string&)> OpenLink;

  // Rewards
  int RewardId = 0;          // reward id 0..10 of the video last shown for a reward
  bool IsTurnOffUI = false;  // a developer switch the fight reads at its start

  // More games, filled by the catalogue (index-aligned, appended by every load)
  std::vector<std::string> linkApp;   // store links
  std::vector<std::string> linkIcon;  // icon addresses
  std::string UrlMoreGame;            // the entry picked last
  std::string UrlIconMoreGame;

  // Cross-promotion, filled by the more-games catalogue
  int PushEnable = 0;              // 1 once the catalogue switched it on
  std::string nameAppPush;         // the promoted game's display name
  std::string linkAppPush;         // its store link
  std::string linkIconPush;        // its icon address
  int DownloadRewardCoins = 5000;  // gold for following the link, paid once

  // Shows a rewarded video for reward `id` when one is available; otherwise
  // only a log line (and the pending id stays as it was).
  void ShowVideoAd(int id);
  void ShowInterstitialAd();
  // The reward dispatcher: grants RewardId in the loaded scene.
  void OnRewardAdcallback();
  // Adds gold to the balance of the loaded scene; false when nothing was added.
  bool AddCoins(int coin);
  // Adds gems to the menu's wallet; nothing outside the menu.
  void AddDiamond(int diamond);
  // Starts one more repeating rotation of the more-games icon (3 s, then
  // every 7 s); every repeating and delayed call of the facade is cancelled
  // by the screens that leave the main screen, and by StopRandomIcon.
  void RandomIconMoregame();
  void StopRandomIcon();
  // One turn of the rotation (the repeating call's action): GeneralIcon.
  void RotateIconMoregame() { GeneralIcon(); }
  // Picks an entry and shows its icon.
  void GeneralIcon();
  void RandomApp();
  void createIcon();
  // Opens the entry picked last; nothing before the first pick.
  void clickMoreGame();
  // No video paid out: nothing to do.
  void OnFailedAdVideo() {}
  // Game-service operations: no game service is connected.
  void ShowLeaderboard() {}
  void ShowAchievement() {}
  void submitScore() {}
  void checkIDMission(int) {}
  // The multiplayer panel's rank label: no rank service is connected, so it stays as it is.
  void GetRank(veld::Text& /*txt_Rank*/) {}
  void EnablePushPopup();
  void createIconPush();
  // The promoted game's name as plain text for the rich-text offer.
  static std::string PlainName(const std::string& name);
  void ClickDownloadGame();
  void UnlockAchie(int idmission);

 protected:
  void onCreate() override;

 private:
  void grantInMenu(veld::SceneObject* hud);
};
