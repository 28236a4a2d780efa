// The menu tutorial: one step at a time, a hand with a bubble over the
// control to press, covers over the rest, and the step's number kept in
// "countTut". It shows step 1 on the main screen of a first start, and
// steps 10 to 21 from the first profile opened after the fight's tutorial.
#include "engine/core/object.h"
#include "engine/store/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/tables/keys.h"
#include "game/core/tables/texts.h"
#include "game/menu/hud_menu.h"
#include "game/menu/menu_children.h"

namespace {

using Keys = GlobalData::KEYDATA;
using Tut = GlobalData::InforTut;
using Veldrun::Menu::EmblemUpgradeChild;
using Veldrun::Menu::MainPanelChild;
using Veldrun::Menu::MessageChild;
using Veldrun::Menu::PopupChild;
using Veldrun::Menu::StatUpgradeChild;

// "countTut" after the fight's tutorial: the menu's part has not begun.
constexpr std::int32_t kAfterFightTutorial = 9;

// Takes null, so a step still runs when a linked object is not in the scene; that part is simply
// skipped.
void show(veld::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

// Passes null on, so a lookup below a missing parent ends in null and show() or handAt() then does
// nothing.
veld::SceneObject* childOf(veld::SceneObject* o, std::size_t i) { return o ? o->child(i) : nullptr; }

void setInteractable(veld::SceneObject* o, bool on) {
  if (auto* b = o ? o->getComponent<veld::Button>() : nullptr) b->setInteractable(on);
}

}  // namespace

// Each step changes only what differs from the step before it, so the steps rely on being run in
// order: step 10 shows overlay child 1 and step 11 hides it again. A number without a case changes
// nothing.
void HUDMenu::SetTutorial(int i) {
  veld::Image* handImage = handTutorial.get();
  veld::SceneObject* hand = handImage ? &handImage->object() : nullptr;
  veld::SceneObject* overlay = pn_Tutorial.get();
  veld::SceneObject* cover = tutorial_hide.get();
  // Bubbles are children of the hand, and a bubble's child 0 carries its label. Without `text` the
  // label keeps its earlier words.
  auto bubble = [&](std::size_t k, bool on, const char* text = nullptr) {
    veld::SceneObject* b = childOf(hand, k);
    show(b, on);
    if (text)
      if (veld::SceneObject* t = childOf(b, 0))
        if (auto* label = t->getComponent<veld::Text>()) label->setText(text);
  };
  // Switches the picture alone. The hand object stays active, because hiding it would hide the
  // bubbles under it as well.
  auto handImageOn = [&](bool on) {
    if (handImage) handImage->setEnabled(on);
  };
  // The hand's pointer onto the middle of another object.
  auto handAt = [&](veld::SceneObject* target) {
    auto* rect = hand ? hand->getComponent<veld::UIRect>() : nullptr;
    if (!rect || !target || !hand->parent()) return;
    const veld::ScreenRect parent = veld::screenRectOf(*hand->parent());
    // The anchor point in screen coordinates. Screen y runs down while anchor y runs up, hence the
    // 1 - y. Only anchorMin is read, so the hand's anchors are taken to be a single point.
    const veld::Vec2 anchor{parent.min.x + rect->anchorMin.x * parent.size.x,
                            parent.min.y + (1 - rect->anchorMin.y) * parent.size.y};
    const veld::Vec2 at = veld::screenRectOf(*target).center();
    // With a parent at (0, 0) sized 1000 by 600 and anchorMin (0.5, 0.5), the anchor is (500,
    // 300). A target centred at (700, 200) gives (200, 100): right, and up because y is flipped.
    rect->anchoredPosition = {at.x - anchor.x, anchor.y - at.y};
  };
  auto handAnchored = [&](veld::Vec2 p) {
    if (auto* rect = hand ? hand->getComponent<veld::UIRect>() : nullptr) rect->anchoredPosition = p;
  };
  veld::SceneObject* statPopup = Popup(PopupChild::kStatUpgrade);
  veld::SceneObject* message = Popup(PopupChild::kMessage);
  veld::SceneObject* messageOk = childOf(message, MessageChild::kOk);
  // Shared by steps 11 and 14: the stat pop-up opens with its No button disabled, the bubble
  // changes from 1 to 2, and the overlay child shown by the step before goes away.
  auto statStep = [&](std::size_t highlight, const char* text) {
    show(cover, false);
    bubble(1, false);
    bubble(2, true, text);
    show(statPopup, true);
    setInteractable(childOf(statPopup, StatUpgradeChild::kNo), false);
    show(childOf(overlay, highlight), false);
    handAt(childOf(statPopup, StatUpgradeChild::kTutorialTarget));
  };
  switch (i) {
    case 1:
      show(cover, true);
      show(hand, true);
      show(overlay, true);
      show(childOf(overlay, 0), true);
      bubble(0, true, Tut::tut_ClickPlay);
      break;
    case 2:
      show(cover, false);
      show(hand, false);
      show(childOf(overlay, 0), false);
      show(overlay, false);
      break;
    case 10:
    case 13: {
      // Must match the child that statStep hides afterwards: 1 for steps 10 and 11, 2 for steps 13
      // and 14.
      const std::size_t highlight = i == 10 ? 1 : 2;
      // Step 12 left bubble 2 on. Step 10 has no earlier bubble of this kind to clear.
      if (i == 13) bubble(2, false);
      show(cover, true);
      bubble(0, false);
      show(overlay, true);
      show(childOf(overlay, highlight), true);
      show(hand, true);
      handAt(childOf(overlay, highlight));
      bubble(1, true, i == 10 ? Tut::tut_UpgradeHealth : Tut::tut_UpgradeMana);
      break;
    }
    case 11: statStep(1, Tut::tut_CostGoldUpgradeH); break;
    case 14: statStep(2, Tut::tut_CostManaUpgradeM); break;
    case 12:
    case 15:
      // Both stat upgrades end on the same message, so steps 12 and 15 point at its OK button.
      show(cover, false);
      handAt(messageOk);
      bubble(2, true, Tut::tut_OK);
      break;
    case 16:
      bubble(0, true, Tut::tut_ShowEquip);
      bubble(2, false);
      show(cover, false);
      show(hide_pnmain.get(), true);
      show(childOf(overlay, 2), false);
      show(hand, true);
      handAt(childOf(pn_Main.get(), MainPanelChild::kEmblemTarget));
      break;
    case 17:
      // From here to step 19 the hand's picture is off and only its bubble is placed, at fixed
      // offsets from the hand's anchor. Step 20 turns the picture back on.
      handImageOn(false);
      handAnchored({-250, 321});
      bubble(0, true, Tut::tut_EquipDefault);
      break;
    case 18:
      handImageOn(false);
      show(hand_btnUpgrade.get(), true);
      bubble(0, false);
      bubble(2, true, Tut::tut_UpgradeItem);
      handAnchored({-59, 183});
      break;
    case 19: {
      show(cover, false);
      show(hide_pnmain.get(), false);
      show(hand_btnYes.get(), true);
      // Step 18 showed this second hand; it gives way to the one at the Yes button, which step 20
      // hides in turn.
      show(hand_btnUpgrade.get(), false);
      show(childOf(overlay, 3), false);
      bubble(0, false);
      handImageOn(false);
      bubble(2, true, Tut::tut_yesItem);
      veld::SceneObject* content = childOf(Popup(PopupChild::kEmblemUpgrade), EmblemUpgradeChild::kContent);
      setInteractable(childOf(content, EmblemUpgradeChild::kNo), false);
      handAnchored({-354, 102});
      break;
    }
    case 20:
      show(cover, false);
      show(hand_btnYes.get(), false);
      handImageOn(true);
      handAt(messageOk);
      bubble(2, true, Tut::tut_OK);
      break;
    case 21:
      show(cover, true);
      show(hand, true);
      // This value and isTut below are written to disk by the save at the end of the function,
      // which runs because 21 is at least 10.
      veld::prefs().setInt(Keys::firstMatch, 0);
      handImageOn(true);
      bubble(0, true, Tut::tut_DoneTut);
      bubble(2, false);
      veld::prefs().setString(Keys::isTut, "false");
      // No control is left to press, so the hand goes to the middle of its own parent.
      handAt(hand ? hand->parent() : nullptr);
      break;
    default: return;
  }
  // Step 2 clears the screen, so it counts as no step running. That 0 is what BeginMenuTutorial
  // needs to start later.
  tutorialStep_ = i == 2 ? 0 : i;
  // Steps 1 and 2 are not stored. Once 10 is stored, countTut is no longer 9, so the menu's part
  // cannot begin a second time.
  if (i >= 10) {
    veld::prefs().setInt(Keys::countTut, i);
    veld::prefs().save();
  }
}

void HUDMenu::ExitTutorial() {
  // Only the last step can be closed this way; during steps 10 to 20 the call does nothing, not
  // even the click sound.
  if (veld::prefs().getInt(Keys::countTut) != 21) return;
  PlaySoundClick();
  show(tutorial_hide.get(), false);
  if (handTutorial) handTutorial->object().setActive(false);
  show(pn_Tutorial.get(), false);
  tutorialStep_ = 0;
}

// Moves on only from the expected step: TutorialNext(10, 11) has no effect while step 12 is
// showing.
void HUDMenu::TutorialNext(int from, int to) {
  if (tutorialStep_ == from) SetTutorial(to);
}

void HUDMenu::TutorialWatch() {
  // Step 1 on the main screen of a very first start, once the curtain is open.
  if (tutorialStep_ != 0 || tutorialAsked_) return;
  if (!pn_Main || !pn_Main->activeInHierarchy() || (loading && loading->activeSelf())) return;
  // The key's presence counts, not its value, so the "false" written by step 21 also keeps step 1
  // away.
  if (veld::prefs().hasKey(Keys::isTut)) return;
  // Needed because step 2 sets tutorialStep_ back to 0, which alone would let step 1 come up
  // again.
  tutorialAsked_ = true;
  SetTutorial(1);
}

void HUDMenu::BeginMenuTutorial() {
  veld::PreferenceStore& store = veld::prefs();
  if (tutorialStep_ != 0 || store.getInt(Keys::countTut) != kAfterFightTutorial) return;
  // The menu's part runs as the tutorial: its steps narrow the emblem slots
  // and the upgrade multiplier, and its last step ends it.
  store.setString(Keys::isTut, "true");
  // Step 10 also saves the store, and with it the isTut value just set.
  SetTutorial(10);
}
