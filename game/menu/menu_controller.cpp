#include "game/menu/menu_controller.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/net/reachability.h"
#include "engine/random/random.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/tables/keys.h"
#include "game/core/util/utils.h"
#include "game/menu/hud_menu.h"

namespace {

using Keys = GlobalData::KEYDATA;

// The search label's looping pulse, set up in the scene; "Idle" stops it.
constexpr const char* kFindingState = "FindingIn";
constexpr const char* kIdleState = "Idle";

void show(veld::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

void setImage(veld::Image* image, const std::string& sprite) {
  if (image) image->sprite = sprite;
}

}  // namespace

const veld::LinkTable* MenuController::links() const {
  static const veld::Links<MenuController> table{VELD_LINK(hudmenu, ".")};
  return &table;
}

std::vector<int> MenuController::MultiTier(bool stored, int countWin) {
  if (!stored) return {2, 3};
  if (countWin == 0) return {1, 2, 3};
  if (countWin == 1) return {4, 5, 6};
  return {7, 8, 9, 10};
}

void MenuController::CheckConnection() { isConnected = veld::net::anyConnection(); }

void MenuController::OnClickInputName() {
  HUDMenu* menu = hudmenu.get();
  if (!menu) return;
  std::string name = menu->inp_name ? menu->inp_name->text() : std::string();
  if (name.empty()) name = "Player" + veld::text::formatInt(veld::random().range(0, 999));
  veld::PreferenceStore& store = veld::prefs();
  store.setString(Keys::inputnamed, name);
  store.save();
  show(menu->pn_InputName.get(), false);
  if (veld::Text* t = menu->mul_txtNameHeroes.get()) t->setText(store.getString(Keys::inputnamed));
}

void MenuController::StartFind() {
  HUDMenu* menu = hudmenu.get();
  if (!menu) return;
  const int t = veld::random().range(3, 6);
  if (veld::SceneObject* label = menu->txt_Finding.get()) {
    label->setActive(true);
    if (auto* pulse = label->getComponent<veld::Animator>()) pulse->play(kFindingState);
  }
  if (veld::Button* find = menu->mul_btnFind.get()) find->setEnabled(false);
  for (veld::Button* mode : {menu->btnFightPlay.get(), menu->btnMultiPlay.get(), menu->btnStoryPlay.get()})
    if (mode) mode->object().setActive(false);
  startSequence(EndFind(t), "EndFind");
}

veld::Sequence MenuController::EndFind(int t) {
  co_await veld::wait(static_cast<float>(t));
  HUDMenu* menu = hudmenu.get();
  if (!menu) co_return;
  if (veld::SceneObject* label = menu->txt_Finding.get()) {
    if (auto* pulse = label->getComponent<veld::Animator>()) pulse->play(kIdleState);
    label->setActive(false);
  }
  if (menu->mul_btnFind) menu->mul_btnFind->object().setActive(false);
  if (veld::Image* flag = menu->img_NationalBoss.get()) {
    if (!menu->lstNational.empty())
      flag->sprite = menu->lstNational[static_cast<std::size_t>(veld::random().range(0, static_cast<int>(menu->lstNational.size())))];
    flag->object().setActive(true);
  }
  if (veld::Text* name = menu->mul_txtNameBoss.get()) name->setText(Utils::RandomName());
  veld::PreferenceStore& store = veld::prefs();
  const std::vector<int> tier = MultiTier(store.hasKey(Keys::countWinMultiMode), store.getInt(Keys::countWinMultiMode));
  idBossSelected = tier[static_cast<std::size_t>(veld::random().range(0, static_cast<int>(tier.size())))];
  if (menu->mul_btnStart) menu->mul_btnStart->object().setActive(true);
  const int hero = HUDMenu::HeroOfBoss(idBossSelected);
  if (hero >= 0 && static_cast<std::size_t>(hero) < menu->lstSpriHeros.size())
    setImage(menu->img_Boss.get(), menu->lstSpriHeros[static_cast<std::size_t>(hero)]);
  // Saved by the start with the rest of the hand-over.
  store.setInt(PlayerConstant::KEYGAME::idBossMultiPlayer, idBossSelected);
}
