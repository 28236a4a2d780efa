// The multiplayer panel's opening: the mode's lock, the connection gate and
// the panel in its opened state (the match-making is MenuController's).
#include "engine/core/object.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/tables/keys.h"
#include "game/core/tables/texts.h"
#include "game/menu/hud_menu.h"
#include "game/menu/menu_children.h"
#include "game/menu/menu_controller.h"
#include "game/platform/qv_interface.h"

namespace {

using Keys = GlobalData::KEYDATA;
using Veldrun::Menu::ModeButtonChild;

void show(veld::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

void setButtonSprite(veld::Button* b, const std::vector<std::string>& sprites, std::size_t which) {
  if (!b || which >= sprites.size()) return;
  if (auto* image = b->object().getComponent<veld::Image>()) image->overrideSprite = sprites[which];
}

}  // namespace

// The lock, the open panel and the connection are checked in that order, and each refusal returns
// before any panel has changed, so a refused press leaves the current mode on screen.
void HUDMenu::OnClickMultiplayer() {
  PlaySoundClick();
  veld::SceneObject* lock = btnMultiPlay ? btnMultiPlay->object().child(ModeButtonChild::kLock) : nullptr;
  if (lock && lock->activeSelf()) {
    CallPopupGlobal(true, false, false, false, GlobalData::InforTextShop::infor_NotUnlockMultiPlayerMode);
    return;
  }
  if (pn_Multiplayer && pn_Multiplayer->activeSelf()) return;
  MenuController* mc = menu_Controller.get();
  // isConnected is read right after CheckConnection, so the gate goes by what that call leaves
  // there. A missing controller counts as no connection.
  if (mc) mc->CheckConnection();
  if (!mc || !mc->isConnected) {
    CallPopupGlobal(true, false, false, false, GlobalData::InforTextShop::infor_notConnectInternet);
    return;
  }
  // The fight mode has a stage outside its panel, so fighting_Manager must be hidden along with
  // it; the story panel is closed on its own.
  if (pn_FightPlay && pn_FightPlay->activeSelf()) {
    pn_FightPlay->setActive(false);
    show(fighting_Manager.get(), false);
  }
  if (pn_StoryPlay && pn_StoryPlay->activeSelf()) pn_StoryPlay->setActive(false);
  show(pn_Multiplayer.get(), true);
  // Sprite 0 goes to the mode being opened, sprite 1 to the other two.
  setButtonSprite(btnMultiPlay.get(), lstImgBtnMode, 0);
  setButtonSprite(btnStoryPlay.get(), lstImgBtnMode, 1);
  setButtonSprite(btnFightPlay.get(), lstImgBtnMode, 1);

  veld::PreferenceStore& store = veld::prefs();
  // The presence of the key decides, not its value. Without a stored name the input panel opens
  // over the multiplayer panel and the name label is left alone.
  if (store.hasKey(Keys::inputnamed)) {
    if (veld::Text* t = mul_txtNameHeroes.get()) t->setText(store.getString(Keys::inputnamed));
  } else {
    show(pn_InputName.get(), true);
  }
  // From here the panel returns to its state before a search: no opponent name, flag or picture,
  // the find button shown and enabled, the start button hidden. Otherwise an earlier match would
  // still show.
  if (veld::Text* t = mul_txtNameBoss.get()) t->setText("");
  if (veld::Button* find = mul_btnFind.get()) find->setEnabled(true);
  if (veld::Text* t = txt_Score.get()) t->setText("SCORE: " + veld::text::formatInt(store.getInt(Keys::scorePlayer)));
  // GetRank is handed the label itself and returns nothing used here, so it is called only when
  // both the facade and the label exist.
  if (QV_Interface* qv = QV_Interface::Current.get())
    if (veld::Text* t = txt_Rank.get()) qv->GetRank(*t);
  if (mul_btnStart) mul_btnStart->object().setActive(false);
  if (mul_btnFind) mul_btnFind->object().setActive(true);
  if (img_NationalBoss) img_NationalBoss->object().setActive(false);
  if (veld::Image* boss = img_Boss.get()) boss->sprite = mul_sprNotBoss;
  // The stored id is checked against the sprite list; an id outside it keeps the picture already
  // shown.
  const std::int32_t hero = store.getInt(PlayerConstant::KEYGAME::idHero);
  if (veld::Image* heroes = img_Heroes.get();
      heroes && hero >= 0 && static_cast<std::size_t>(hero) < lstSpriHeros.size())
    heroes->sprite = lstSpriHeros[static_cast<std::size_t>(hero)];
}
