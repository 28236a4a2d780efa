/*
 * Runs the community, rating and video buttons, sending links and video requests out through
 * `QV_Interface`. `LikePage` stores the `liked` mark that `onEnable` reads back in the Menu scene,
 * so the join button stays disabled on later visits.
 */
#include "game/platform/ads_controller.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/platform/settings.h"
#include "engine/store/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/platform/qv_interface.h"

namespace {

constexpr const char* kLiked = "liked";
constexpr const char* kRated = "rated";

// Does nothing when no opener is set or the link is empty, so callers pass settings without
// checking them.
void open(const std::string& link) {
  if (QV_Interface::OpenLink && !link.empty()) QV_Interface::OpenLink(link);
}

}  // namespace

const veld::LinkTable* AdsController::links() const {
  static const veld::Links<AdsController> table{
      VELD_LINK(txt_likePage),
      VELD_LINK(btnJoin, "./#0/#1"),
  };
  return &table;
}

void AdsController::onEnable() {
  // In any other scene the label, the button and `hud` are left untouched.
  if (veld::runtime().sceneName() != "Menu") return;
  const bool liked = veld::prefs().getInt(kLiked) == 1;
  if (veld::Text* t = txt_likePage.get()) t->setText(liked ? "Joined" : "JOIN");
  if (veld::Button* b = btnJoin.get()) b->setInteractable(!liked);
  hud = veld::Handle<veld::SceneObject>(veld::runtime().find("HUD"));
}

void AdsController::WatchVideo() {
  if (QV_Interface* qv = QV_Interface::Current.get()) qv->ShowVideoAd(2);
}

void AdsController::LikePage() {
  if (veld::Text* t = txt_likePage.get()) t->setText("Joined");
  if (veld::Button* b = btnJoin.get()) b->setInteractable(false);
  hud = veld::Handle<veld::SceneObject>(veld::runtime().find("HUD"));
  JoinGroup();
  // Set whether or not a link opened: `JoinGroup` reports no result. Saved at once so the mark
  // outlasts the session.
  veld::prefs().setInt(kLiked, 1);
  veld::prefs().save();
  veld::log::info("Joined");
}

void AdsController::JoinGroup() {
  // The group's own app first; within one call the scene clock stands still,
  // so its web page is opened as well every time.
  const double t = veld::runtime().clock().timePrecise();
  open(veld::settings().communityAppLink);
  if (veld::runtime().clock().timePrecise() - t <= 1.0) open(veld::settings().communityWebLink);
}

void AdsController::RateApps() {
  open(veld::settings().storeLink);
  // Marks the tap, not a finished rating; nothing comes back from the store page.
  veld::prefs().setInt(kRated, 1);
  veld::prefs().save();
  veld::log::info("Rate Apps");
}

void AdsController::ShareApp() { veld::log::info("Share App"); }

void AdsController::InviteFriend() { veld::log::info("Invite Friend"); }
