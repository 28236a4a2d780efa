// The platform services' parts of the menu: the more-games button whose
// icon the catalogue rotates, the social panel, and the developer control
// with its hidden tap target (on the title), its frame-time overlay and log
// viewer.
#include "content/menu/menu_kit.h"
#include "content/menu/menu_parts.h"
#include "engine/services/log_viewer.h"
#include "game/menu/menu_children.h"
#include "game/menu/shop_manager.h"
#include "game/platform/ads_controller.h"
#include "game/platform/qv_dev_control.h"

namespace content::menu {

void buildPlatformPanels(MenuParts& m) {
  Node main(*m.canvas->findChild("pn_Main"));

  // More games: the rotation puts the picked game's icon on this image.
  Node more = box(main, "btn_MoreGame", {1150, 590}, {110, 110});
  bind(buttonOn(more, "Sprites/Icons/star", {1, 1, 1, 1}), m.shop, &ShopManager::OnClickMoreGame);
  screenLabel(main, "txt_MoreGame", {1150, 665}, {200, 34}, "MORE GAMES", 22, kGold);
  static_assert(Veldrun::Menu::MainPanelChild::kMoreGameLabel == 11);

  // The social panel: its join button is child 1 of its child 0.
  Node social = box(main, "pn_Social", {130, 520}, {204, 170});
  auto& ads = social.component<AdsController>();
  Node buttons = fill(social, "Buttons");
  bind(button(buttons, "btnVideoSocial", {-68, 55}, {64, 52}, "FREE", kGreen, 16), ads,
       &AdsController::WatchVideo);                            // 0
  Node join = inBox(buttons, "btnJoin", {0, -58}, {204, 52});  // 1
  bind(buttonOn(join, "Sprites/UI/button", kBlue), ads, &AdsController::LikePage);
  label(join, "txt_likePage", {0, 0}, {200, 48}, "JOIN", 24, kInk);
  bind(button(buttons, "btnRate", {0, -2}, {204, 52}, "RATE US", kBlue, 24), ads, &AdsController::RateApps);       // 2
  bind(button(buttons, "btnShare", {0, 55}, {64, 52}, "SHARE", kBlue, 14), ads, &AdsController::ShareApp);         // 3
  bind(button(buttons, "btnInvite", {68, 55}, {64, 52}, "INVITE", kBlue, 14), ads, &AdsController::InviteFriend);  // 4

  // Developer control: it keeps itself across scene loads; its overlays
  // stay off unless the program runs in developer mode.
  Node dev = root(m.rt, "DevControl");
  dev.with<QV_DevControl>();
  dev.component<QV_FPS>().setEnabled(false);
  hidden(dev.child("LogViewer")).with<veld::LogViewer>();
  Node target = box(m.canvas, "DevTapTarget", {190, 60}, {340, 90});
  imageOn(target, "", {1, 1, 1, 0}, true);
  target.component<veld::Button>().onClick([] {
    if (QV_DevControl* d = QV_DevControl::Current.get()) d->TapHiddenTarget();
  });
}

}  // namespace content::menu
