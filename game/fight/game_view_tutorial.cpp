// The in-fight tutorial: one step of the overlay (dim cover, text, highlight
// panel and hand over one control) with every other control switched off.
// The code that sees a lesson performed closes it; a step only opens.
#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/data/tutorial_services.h"
#include "game/core/tables/texts.h"
#include "game/fight/fight_ui.h"
#include "game/fight/game_view.h"

namespace Veldrun::View::Game {

namespace {

using Tut = GlobalData::InforTut;
using namespace Veldrun::Fight;

constexpr veld::Vec3 kHeroStart{-6.1f, -2.1f, 0};
constexpr float kHighlightMove = 0.1f;
constexpr veld::Vec2 kSmallPanel{90, 90};

// Gives null both for a missing object and for one without a UIRect, so callers need a single
// test.
veld::UIRect* rectOf(veld::SceneObject* o) { return o ? o->getComponent<veld::UIRect>() : nullptr; }

// Not interactable and, where it has one, its press trigger off too.
void off(const veld::Handle<veld::Button>& b) {
  if (veld::Button* button = b.get()) SetUsable(*button, false);
}
void on(const veld::Handle<veld::Button>& b) {
  if (veld::Button* button = b.get()) SetUsable(*button, true);
}
// The interactable flag only; the trigger keeps its state.
void interactable(const veld::Handle<veld::Button>& b, bool value) {
  if (veld::Button* button = b.get()) button->setInteractable(value);
}

}  // namespace

// Sets up the shared parts first (cover, text, joystick off, panel size), then the chosen step's
// own controls. countTut records progress and is not the id: step 3 stores 4, step 9 stores 3,
// step 10 stores 5. HUDController::BuySkill compares it with 3 and 5, so changing those values
// also changes when a skill is handed out.
void GameView::SetTutorial(long id) {
  CoreV1::Session::TutorialServices service;
  CoreV1::ServicesLocal::TutorialServicesLocal& tutorials = service;
  const CoreV1::DataObject::Tutorial row = tutorials.getTutorialByID(id);

  veld::Joystick* stick = joysticks.get();
  auto joystickOn = [stick](bool value) {
    if (stick) stick->setActivated(value);
  };
  Show(imgChe, true);
  Show(txt_tut, true);
  joystickOn(false);
  veld::UIRect* panel = rectOf(pn_tutorials.get());
  auto panelSize = [panel](veld::Vec2 size) {
    if (panel) panel->setSize(size);
  };
  // The row's size is the default; steps 9, 10 and 11 replace it with kSmallPanel further down.
  panelSize({static_cast<float>(row.width), static_cast<float>(row.height)});
  // An id outside 1..11 stops here with the cover and text shown, the joystick off and the panel
  // sized, while the words, the buttons and countTut stay as they were.
  if (id < 1 || id > 11) return;

  auto text = [this](const std::string& words) {
    if (veld::Text* t = txt_tut.get()) t->setText(words);
  };
  // Panel and hand travel to the control's local position.
  auto highlight = [this, panel](const veld::Handle<veld::Button>& control) {
    const veld::Button* b = control.get();
    if (!b) return;
    const veld::Vec3 at = b->object().localPosition();
    if (panel) veld::tweenAnchoredPosition(*panel, {at.x, at.y}, kHighlightMove);
    if (veld::UIRect* hand = rectOf(img_HandTut.get()))
      veld::tweenAnchoredPosition(*hand, {at.x, at.y}, kHighlightMove);
  };
  auto showPointer = [this] {
    Show(pn_tutorials.get(), true);
    Show(img_HandTut.get(), true);
  };
  auto dashAndMeleeOff = [this] {
    interactable(btnSkill4, false);
    interactable(btnDame, false);
  };
  // Closes the steps that teach neither btnMetaHuman nor btnvanC. Steps 7 and 8 leave it out
  // because each needs one of these two switched on.
  auto end = [this] {
    interactable(btnMetaHuman, false);
    off(btnvanC);
  };

  switch (id) {
    case 1:
      countTut = 1;
      text(Tut::tut_Move);
      // Only the movement lesson raises this flag; steps 2 and 11 lower it again.
      joystickTutorial = true;
      joystickOn(true);
      off(btnSkill1), off(btnSkill2), off(btnSkill3);
      dashAndMeleeOff();
      end();
      break;
    case 2: {
      // Step 2 serves two lessons, told apart by the progress left behind: after step 6 countTut
      // is 8, so the hold text appears and 9 is stored; with any other value it is the plain
      // first-skill lesson and 2 is stored. The old value must be read before it is overwritten.
      const bool hold = countTut == 8;
      countTut = hold ? 9 : 2;
      text(hold ? Tut::tut_HoldSkill1 : Tut::tut_Skill1);
      joystickOn(false);
      showPointer();
      highlight(btnSkill1);
      joystickTutorial = false;
      joystickOn(false);
      on(btnSkill1);
      off(btnSkill2), off(btnSkill3);
      dashAndMeleeOff();
      end();
      break;
    }
    case 3:
      countTut = 4;
      highlight(btnSkill2);
      text(Tut::tut_Skill2);
      joystickOn(false);
      off(btnSkill1), on(btnSkill2), off(btnSkill3);
      dashAndMeleeOff();
      end();
      break;
    case 4:
      countTut = 6;
      highlight(btnSkill3);
      text(Tut::tut_Skill3);
      joystickOn(false);
      off(btnSkill1), off(btnSkill2), on(btnSkill3);
      dashAndMeleeOff();
      end();
      break;
    case 5:
      countTut = 7;
      highlight(btnSkill4);
      joystickOn(false);
      off(btnSkill1), off(btnSkill2), off(btnSkill3);
      interactable(btnSkill4, true);
      text(Tut::tut_Skill4);
      interactable(btnDame, false);
      end();
      break;
    case 6:
      countTut = 8;
      joystickOn(false);
      showPointer();
      highlight(btnDame);
      // The first child of the player list goes back to a fixed spot, so the melee lesson begins
      // from the same place wherever the hero had moved.
      if (veld::SceneObject* heroes = listPlayer.get())
        if (veld::SceneObject* first = heroes->child(0)) first->setPosition(kHeroStart);
      joystickOn(false);
      interactable(btnSkill1, false);
      setEnableButton(false, false, false, false, false, false, true);
      interactable(btnSkill2, false), interactable(btnSkill3, false), interactable(btnSkill4, false);
      interactable(btnDame, true);
      text(Tut::tut_Dame);
      end();
      break;
    case 7:
      // The hold lesson of step 2 stores 9 as well, so this value alone does not tell which of the
      // two steps is open.
      countTut = 9;
      joystickOn(false);
      highlight(btnvanC);
      for (const auto* b : {&btnSkill1, &btnSkill2, &btnSkill3, &btnSkill4, &btnDame, &btnMetaHuman})
        interactable(*b, false);
      on(btnvanC);
      // No other step here touches these two buttons, so this function does not switch them on
      // again.
      interactable(btnFreeCoins, false);
      interactable(btnRegenHealth, false);
      text(Tut::tut_VanNC);
      break;
    case 8:
      countTut = 10;
      highlight(btnMetaHuman);
      joystickOn(false);
      for (const auto* b : {&btnSkill1, &btnSkill2, &btnSkill3, &btnSkill4, &btnDame}) interactable(*b, false);
      interactable(btnMetaHuman, true);
      text(Tut::tut_Transform);
      off(btnvanC);
      break;
    case 9:
    case 10:
      // Progress 3 lets BuySkill(2) open the second skill for free, and progress 5 does the same
      // for BuySkill(3). All three skill buttons stay off meanwhile, the highlighted one included,
      // until openSkill makes it usable.
      countTut = id == 9 ? 3 : 5;
      panelSize(kSmallPanel);
      highlight(id == 9 ? btnSkill2 : btnSkill3);
      text(id == 9 ? Tut::tut_OpenSkill2 : Tut::tut_OpenSkill3);
      joystickOn(false);
      off(btnSkill1), off(btnSkill2), off(btnSkill3);
      dashAndMeleeOff();
      end();
      break;
    case 11:
      countTut = 11;
      panelSize(kSmallPanel);
      highlight(btnSkill1);
      joystickTutorial = false;
      joystickOn(false);
      text(Tut::tut_SkillTransform);
      on(btnSkill1);
      off(btnSkill2), off(btnSkill3);
      dashAndMeleeOff();
      end();
      break;
    default: break;
  }
}

}  // namespace Veldrun::View::Game
