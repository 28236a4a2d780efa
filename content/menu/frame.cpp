// The frame around every screen: the wallet, the hero and shop buttons, the
// main screen's title frame, the settings button and its panel.
#include "content/menu/menu_kit.h"
#include "content/menu/menu_parts.h"
#include "engine/anim/animator.h"
#include "engine/ui/canvas_group.h"
#include "game/menu/hud_menu.h"
#include "game/menu/shop_manager.h"

namespace content::menu {

namespace {

// The panel's two states keep the names the scene always had: "Close"
// plays as the panel opens, "Open" as it closes.
void settingsAnimator(Node panel) {
  auto& a = panel.component<veld::Animator>();
  veld::AnimatorStateDef opening{"aniSettingClose"};
  opening.loop = false;
  opening.ui = {true, {0.6f, 0.6f, 1}, {1, 1, 1}, 0, 1, 0.2f};
  veld::AnimatorStateDef closing{"aniSettingOpen"};
  closing.loop = false;
  closing.ui = {true, {1, 1, 1}, {0.6f, 0.6f, 1}, 1, 0, 0.15f};
  a.addState({"Idle"});
  a.addState(opening);
  a.addState(closing);
}

}  // namespace

void buildFrame(MenuParts& m) {
  Node frame = box(m.canvas, "img_khung", {190, 60}, {340, 90});  // child 0 shows on the main screen only
  Node title = hidden(fill(frame, "MainTitle"));
  imageOn(title, "Sprites/UI/panel", {1, 1, 1, 0.85f});
  caption(title, "VELDRUN", 48, kGold);

  Node wallet = box(m.canvas, "Wallet", {1000, 45}, {400, 60});
  imageOn(wallet, "Sprites/UI/bar_bg", {1, 1, 1, 0.9f});
  picture(wallet, "GoldIcon", {-170, 0}, {40, 40}, "Sprites/Icons/gold");
  label(wallet, "txt_Gold", {-85, 0}, {140, 40}, "0", 28, kGold);
  picture(wallet, "GemIcon", {20, 0}, {40, 40}, "Sprites/Icons/gem");
  label(wallet, "txt_Kc", {100, 0}, {120, 40}, "0", 28, kBlue);

  Node setting = box(m.canvas, "btnSetting", {1235, 45}, {70, 70});
  bind(buttonOn(setting, "Sprites/UI/button_round", {1, 1, 1, 1}), m.hud, &HUDMenu::OnClickButtonSetting);
  picture(setting, "Gear", {0, 0}, {44, 44}, "Sprites/Menu/gear");

  Node hero = hidden(box(m.canvas, "btnHero", {120, 660}, {200, 80}));
  bind(buttonOn(hero, "Sprites/UI/button", kBlue, "HEROES", 28), m.hud, &HUDMenu::OnClickbtnHero);
  Node shop = hidden(box(m.canvas, "btnCube", {330, 660}, {200, 80}));
  bind(buttonOn(shop, "Sprites/UI/button", kBlue, "SHOP", 28), m.hud, &HUDMenu::OnClickBtnShop);

  Node dim = hidden(fill(m.canvas, "imgnen"));
  imageOn(dim, "", {0, 0, 0, 0.45f}, true);

  // The settings panel; child 0 of its parent shows with it.
  Node root = fill(m.canvas, "SettingRoot");
  Node backing = hidden(box(root, "SettingBacking", {1060, 250}, {380, 330}));
  imageOn(backing, "Sprites/UI/panel", kPanel, true);
  Node panel = hidden(box(root, "pn_runSetting", {1060, 250}, {360, 310}));
  panel.component<veld::CanvasGroup>();
  settingsAnimator(panel);
  label(panel, "Title", {0, -125}, {320, 40}, "SETTINGS", 32, kGold);
  // The two switches show their state as their picture; bound by the menu controller.
  Node sound = inBox(panel, "btnSound", {-80, -70}, {64, 64});
  buttonOn(sound, "Sprites/Menu/sound_on", {1, 1, 1, 1});
  label(panel, "SoundCaption", {-80, -25}, {130, 26}, "SOUND", 20, kPaper);
  Node music = inBox(panel, "btnMusic", {80, -70}, {64, 64});
  buttonOn(music, "Sprites/Menu/music_on", {1, 1, 1, 1});
  label(panel, "MusicCaption", {80, -25}, {130, 26}, "MUSIC", 20, kPaper);
  bind(button(panel, "btnLeaderboard", {-80, 35}, {130, 56}, "RANKS", kBlue, 20), m.hud, &HUDMenu::ShowLeaderBroad);
  bind(button(panel, "btnAchievement", {80, 35}, {130, 56}, "AWARDS", kBlue, 20), m.hud,
       &HUDMenu::ShowAchievementBoard);
  bind(button(panel, "btnQuit", {-80, 110}, {130, 60}, "QUIT", kRed, 22), m.hud, &HUDMenu::OnClickExitGame);
  bind(button(panel, "btnCloseSetting", {80, 110}, {130, 60}, "CLOSE", kGrey, 22), m.hud, &HUDMenu::ClosePnSetting);
}

}  // namespace content::menu
