#pragma once
// The main menu's social panel: join the community (with its "Joined"
// state), rate the game, a rewarded video (reward id 2), and share and
// invite buttons that only write log lines. The links are settings.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/links.h"

namespace veld {
class Button;
class SceneObject;
class Text;
}  // namespace veld

class AdsController : public veld::Component {
  VELD_TYPE("AdsController")

 public:
  veld::Handle<veld::Text> txt_likePage;
  veld::Handle<veld::Button> btnJoin;  // child 1 of child 0 of the panel
  veld::Handle<veld::SceneObject> hud;

  const veld::LinkTable* links() const override;
  void WatchVideo();
  void LikePage();
  void JoinGroup();
  void RateApps();
  void ShareApp();
  void InviteFriend();

 protected:
  void onEnable() override;
};
