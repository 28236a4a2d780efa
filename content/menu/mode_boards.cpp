// The fight-mode board (its pick panel, the drawn opponent's name) and the
// multiplayer panel (name entry, search label, players and flags). Their
// stages are in stages.cpp.
#include "content/menu/menu_kit.h"
#include "content/menu/menu_parts.h"
#include "engine/anim/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "game/menu/hud_menu.h"
#include "game/menu/menu_controller.h"

namespace content::menu {

// Wires the two mode buttons, then builds both boards hidden. Navigation and fight starts go to
// the menu controller, while the opponent search and the name entry go to MenuController. It has
// to run after the story board's builder: a mode button that is not found is passed over silently
// and would then open nothing.
void buildModeBoards(MenuParts& m) {
  // The mode buttons (built with the story board) open these boards.
  if (veld::SceneObject* b = m.canvas->findChild("btnFightPlay"))
    bind(Node(*b).component<veld::Button>(), m.hud, &HUDMenu::OnClickFightPlay);
  if (veld::SceneObject* b = m.canvas->findChild("btnMultiPlay"))
    bind(Node(*b).component<veld::Button>(), m.hud, &HUDMenu::OnClickMultiplayer);
  // Taken from the hub object itself, since MenuParts carries only the menu and the shop.
  auto& match = Node(m.hud.object()).component<MenuController>();  // beside the wheel's side
  m.hud.lstNational = {"Sprites/Icons/flag_1", "Sprites/Icons/flag_2", "Sprites/Icons/flag_3",
                       "Sprites/Icons/flag_4", "Sprites/Icons/flag_5", "Sprites/Icons/flag_6"};
  m.hud.mul_sprNotBoss = "Sprites/Menu/hero_unknown";

  Node fight = hidden(fill(m.canvas, "pn_FightPlay"));
  // Must stay the first child made under the board, because it is reached by index 0. While it is
  // hidden, its FIGHT button is out of reach, so no fight starts from here before a pick.
  Node pick = hidden(box(fight, "PickPanel", {640, 600}, {360, 110}));  // 0: shown when a pick is made
  bind(button(pick, "btnStartFight", {0, 0}, {300, 90}, "FIGHT", kGold, 38), m.hud, &HUDMenu::OnClickStartFightPlay);
  screenLabel(fight, "Title", {640, 110}, {700, 60}, "FIGHT MODE", 46, kGold);
  // Empty until an opponent's name is put in at run time.
  screenLabel(fight, "txtNameBoss", {985, 480}, {280, 50}, "", 30, kPaper);
  screenLabel(fight, "VersusCaption", {640, 225}, {400, 40}, "WHO WILL YOU FACE?", 24, kGold);
  screenLabel(fight, "Fee", {640, 160}, {700, 30}, "Each opening costs 3 gems", 22, kPaper);
  // Both boards' BACK buttons call this same method, so a change to it must suit the fight board
  // and the multiplayer panel alike.
  bind(screenButton(fight, "btnBackFight", {1150, 660}, {180, 64}, "BACK", kGrey), m.hud,
       &HUDMenu::OnClickBackSelectGL);

  Node multi = hidden(fill(m.canvas, "pn_Multiplayer"));
  screenLabel(multi, "Title", {640, 110}, {700, 60}, "MULTIPLAYER", 46, kGold);
  screenLabel(multi, "mul_txtNameHeroes", {380, 200}, {380, 44}, "", 30, kPaper);
  screenLabel(multi, "mul_txtNameBoss", {900, 200}, {380, 44}, "", 30, kPaper);
  screenLabel(multi, "txt_Score", {380, 250}, {380, 36}, "SCORE: 0", 26, kGold);
  screenLabel(multi, "txt_Rank", {380, 290}, {380, 36}, "", 24, kPaper);
  Node heroes = box(multi, "img_Heroes", {380, 420}, {200, 200});
  imageOn(heroes, "Sprites/Heroes/0/avatar");
  Node versus = box(multi, "Versus", {640, 420}, {120, 120});
  imageOn(versus, "Sprites/Menu/versus");
  Node boss = box(multi, "img_Boss", {900, 420}, {200, 200});
  imageOn(boss, "Sprites/Menu/hero_unknown");
  Node flag = hidden(box(multi, "img_NationalBoss", {1030, 320}, {80, 54}));
  imageOn(flag, "Sprites/Icons/flag_1");
  Node finding = hidden(box(multi, "txt_Finding", {640, 560}, {400, 44}));
  textOn(finding, "FINDING AN OPPONENT...", 32, kGold);
  // Carries the opacity that the pulse below changes, next to the label's scale.
  finding.component<veld::CanvasGroup>();
  {
    // The search label's pulse: in and out until the search ends ("Idle").
    auto& pulse = finding.component<veld::Animator>();
    veld::AnimatorStateDef in{"FindingIn"};
    in.length = 0.5f;
    // Grows from normal size to 1.12 while fading from full opacity to 0.45, over half a second.
    // The second state runs the same values backwards and starts where this one ends, so the label
    // never jumps; a full pulse takes one second.
    in.ui = {true, {1, 1, 1}, {1.12f, 1.12f, 1}, 1, 0.45f, 0.5f};
    veld::AnimatorStateDef out{"FindingOut"};
    out.length = 0.5f;
    out.ui = {true, {1.12f, 1.12f, 1}, {1, 1, 1}, 0.45f, 1, 0.5f};
    // No transition leads into or out of "Idle", so the pulse has to be started and stopped by
    // switching the state from code.
    pulse.addState({"Idle"});
    pulse.addState(in);
    pulse.addState(out);
    // The condition lists are empty, so the two states keep handing over to each other and the
    // loop has no end of its own.
    pulse.addTransition({"FindingIn", "FindingOut", {}, 1});
    pulse.addTransition({"FindingOut", "FindingIn", {}, 1});
  }
  bind(screenButton(multi, "mul_btnFind", {640, 640}, {260, 80}, "FIND", kBlue, 32), match, &MenuController::StartFind);
  // Shares the place and size of the FIND button, so only one of the two should be active at a
  // time; this one starts hidden.
  Node startMulti = hidden(box(multi, "mul_btnStart", {640, 640}, {260, 80}));
  bind(buttonOn(startMulti, "Sprites/UI/button", kGold, "FIGHT", 34), m.hud, &HUDMenu::OnClickStartMulti);
  bind(screenButton(multi, "btnBackMulti", {1150, 660}, {180, 64}, "BACK", kGrey), m.hud,
       &HUDMenu::OnClickBackSelectGL);
  Node input = hidden(box(multi, "pn_InputName", {640, 360}, {520, 260}));
  // The backdrop takes presses, as its last argument in the kit asks, so the part of the panel
  // under the name form cannot be pressed through it.
  backdrop(input);
  label(input, "Ask", {0, -80}, {480, 40}, "YOUR NAME", 30, kGold);
  Node field = inBox(input, "inp_name", {0, 0}, {420, 60});
  imageOn(field, "Sprites/UI/bar_bg", {}, true);
  field.component<veld::InputField>().placeholder = "Player";
  bind(button(input, "btnInputName", {0, 85}, {200, 64}, "OK", kGreen), match, &MenuController::OnClickInputName);
}

}  // namespace content::menu
