// The fight-mode roulette: 3 gems an opening, a marker that runs four
// shuffled passes over the ten cells while the hero calls out, and a pick
// drawn from the cells of the player's fight-mode win streak.
#include <array>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preference_store.h"
#include "engine/tween/tween.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/audio/list_sound.h"
#include "game/core/tables/keys.h"
#include "game/core/tables/texts.h"
#include "game/menu/hero_texts.h"
#include "game/menu/hud_menu.h"
#include "game/menu/menu_children.h"
#include "game/menu/shop_manager.h"

namespace {

using Keys = GlobalData::KEYDATA;
using Veldrun::Menu::FightBoardChild;
using Veldrun::Menu::FightStageChild;
using Veldrun::Menu::ModeButtonChild;

// Cell c stands for opponent kCellBoss[c] (the hero who fights as it is the story board's).
constexpr std::array<int, 10> kCellBoss{10, 1, 8, 6, 2, 7, 5, 9, 4, 3};
constexpr int kFee = 3;     // gems an opening
constexpr int kPasses = 4;  // shuffled passes of the marker over the ten cells

// A null object is skipped, so a scene without the optional part still runs the rest of the flow.
void show(veld::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

veld::SceneObject* childOf(veld::SceneObject* o, std::size_t i) { return o ? o->child(i) : nullptr; }

// Sets overrideSprite on the button's image. An index past the end of the list leaves the button
// as it is.
void setButtonSprite(veld::Button* b, const std::vector<std::string>& sprites, std::size_t which) {
  if (!b || which >= sprites.size()) return;
  if (auto* image = b->object().getComponent<veld::Image>()) image->overrideSprite = sprites[which];
}

// The tween holds a handle, not the renderer itself, so a renderer destroyed mid-fade reads as
// alpha 0 and is no longer written.
void fadeSprite(veld::SceneObject* o, float to, float seconds) {
  auto* s = o ? o->getComponent<veld::SpriteRenderer>() : nullptr;
  if (!s) return;
  const veld::Handle<veld::SpriteRenderer> h(s);
  veld::runtime().tweens().tweenFloat(
      s, [h] { return h ? h->color().a : 0.0f; },
      [h](float a) {
        if (veld::SpriteRenderer* r = h.get()) r->setAlpha(a);
      },
      to, seconds);
}

}  // namespace

// Cell 3 gives opponent 6. A cell outside 0 to 9 gives -1, which CheckBossFightMode takes as a
// reason to change nothing.
int HUDMenu::FightCellBoss(int cell) {
  return cell >= 0 && cell < static_cast<int>(kCellBoss.size()) ? kCellBoss[static_cast<std::size_t>(cell)] : -1;
}

// The three sets split the ten cells between them without overlap, and none is empty, so the
// roulette has a cell to draw at each streak. The numbers returned are cells, which FightCellBoss
// turns into opponents.
std::vector<int> HUDMenu::FightTierCells(bool stored, int countWin) {
  if (!stored || countWin == 0) return {1, 4, 9};  // opponents 1, 2, 3
  if (countWin == 1) return {3, 6, 8};             // opponents 6, 5, 4
  return {0, 2, 5, 7};                             // opponents 10, 8, 7, 9
}

// The refusals come before the payment: a locked mode, a running search, an open panel or too few
// gems each return with KC untouched. Only a press that passes them all pays and starts the
// opening.
void HUDMenu::OnClickFightPlay() {
  PlaySoundClick();
  veld::SceneObject* lock = btnFightPlay ? btnFightPlay->object().child(ModeButtonChild::kLock) : nullptr;
  if ((lock && lock->activeSelf()) || (txt_Finding && txt_Finding->activeSelf())) {
    CallPopupGlobal(true, false, false, false, GlobalData::InforTextShop::infor_NotUnlockFightMode);
    return;
  }
  if (pn_FightPlay && pn_FightPlay->activeSelf()) return;
  // With 2 gems the press is refused; with exactly 3 it goes on and leaves 0.
  if (KC < kFee) {
    CallPopupGlobal(false, true, true, false, GlobalData::InforTextShop::inforOK_notEnoughKC);
    if (ShopManager* shop = shopManager.get()) shop->checkShop = 1;
    return;
  }
  if (pn_Multiplayer && pn_Multiplayer->activeSelf()) pn_Multiplayer->setActive(false);
  if (pn_StoryPlay && pn_StoryPlay->activeSelf()) pn_StoryPlay->setActive(false);
  // The fee is written and saved at once.
  SetKC(KC - kFee);
  startSequence(IELoadFightPlay(), "IELoadFightPlay");
}

// Prepares the board and the stage, then starts IERunRandom as its last step, so the marker never
// runs over a half-prepared panel.
veld::Sequence HUDMenu::IELoadFightPlay() {
  co_await veld::wait(0.01f);
  show(pn_StoryPlay.get(), false);
  show(pn_FightPlay.get(), true);
  // A new opening starts from no pick: the start control of an earlier
  // pick would otherwise start the fight against it, and a roulette still
  // running from an earlier opening would put its own pick up mid-run.
  show(childOf(pn_FightPlay.get(), FightBoardChild::kPick), false);
  stopSequence("IERunRandom");
  // A roulette stopped mid-run never reaches its own reset of dem. A leftover 2 would cut the new
  // run from four passes to two.
  dem = 0;
  if (btnFightPlay) btnFightPlay->object().setActive(true);
  if (btnStoryPlay) btnStoryPlay->object().setActive(true);
  // Sprite 0 marks the mode that is open and sprite 1 the other two.
  setButtonSprite(btnFightPlay.get(), lstImgBtnMode, 0);
  setButtonSprite(btnStoryPlay.get(), lstImgBtnMode, 1);
  setButtonSprite(btnMultiPlay.get(), lstImgBtnMode, 1);
  show(fighting_Manager.get(), true);
  const std::int32_t hero = veld::prefs().getInt(PlayerConstant::KEYGAME::idHero);
  if (veld::SceneObject* pic = childOf(fighting_Manager.get(), FightStageChild::kHero))
    if (auto* s = pic->getComponent<veld::SpriteRenderer>();
        s && hero >= 0 && static_cast<std::size_t>(hero) < lstSpriHeros.size())
      s->setSprite(lstSpriHeros[static_cast<std::size_t>(hero)]);
  // The previous opponent's picture and name fade out within 0.1 s, well inside the roulette's
  // first wait of 0.5 s. IERunRandom fades them in again once the new pick has been written to
  // them.
  fadeSprite(childOf(fighting_Manager.get(), FightStageChild::kOpponent), 0, 0.1f);
  if (veld::Text* t = txtNameBoss.get()) veld::tweenAlpha(*t, 0, 0.1f);
  startSequence(IERunRandom(), "IERunRandom");
}

// With ten entries in listFloat the run takes about 5.3 s: waits of 0.5 and 0.8 s, then 4 passes
// of 10 steps at 0.1 s.
veld::Sequence HUDMenu::IERunRandom() {
  co_await veld::wait(0.5f);
  // PlaySound is silent while scrSoundChar is empty, so the voice bank is fetched before the
  // hero's call.
  if (soundChar) scrSoundChar = soundChar->getComponent<SoundMenuList>();
  PlaySound(veld::prefs().getInt(PlayerConstant::KEYGAME::idHero));
  co_await veld::wait(0.8f);
  // idBoss follows the marker even when the cell has no object to move to, so after the last call
  // it holds the picked cell.
  auto moveMarker = [this](int cell) {
    veld::SceneObject* c = childOf(fightPlay_Grid.get(), static_cast<std::size_t>(cell));
    if (c && obj_MoveRandom) obj_MoveRandom->setPosition(c->position());
    idBoss = cell;
  };
  while (dem < kPasses) {
    // Shuffling the list and then walking it visits each entry once a pass, in a new order every
    // time.
    ShuffleArray(listFloat);
    for (std::size_t i = 0; i < listFloat.size(); ++i) {
      co_await veld::wait(0.1f);
      moveMarker(listFloat[i]);
    }
    ++dem;
  }
  // No wait follows this line, so the opponent is settled in the same step that shows the pick. A
  // press on the start control can't come in between.
  show(childOf(pn_FightPlay.get(), FightBoardChild::kPick), true);
  veld::PreferenceStore& store = veld::prefs();
  const std::vector<int> tier =
      FightTierCells(store.hasKey(Keys::countWinFightMode), store.getInt(Keys::countWinFightMode));
  const int c = tier[static_cast<std::size_t>(veld::random().range(0, static_cast<int>(tier.size())))];
  moveMarker(c);
  CheckBossFightMode(c);
  if (veld::Text* t = txtNameBoss.get()) veld::tweenAlpha(*t, 1, 0.3f);
  fadeSprite(childOf(fighting_Manager.get(), FightStageChild::kOpponent), 1, 0.3f);
  dem = 0;
}

// The argument is a cell, not an opponent. It goes through two lookups, cell to opponent and
// opponent to hero, and the hero number then selects the picture, the name and the voice. Cell 9,
// for example, means opponent 3.
void HUDMenu::CheckBossFightMode(int id) {
  const int boss = FightCellBoss(id);
  if (boss < 0) return;
  const int hero = HeroOfBoss(boss);
  if (veld::SceneObject* pic = childOf(fighting_Manager.get(), FightStageChild::kOpponent))
    if (auto* s = pic->getComponent<veld::SpriteRenderer>();
        s && hero >= 0 && static_cast<std::size_t>(hero) < lstSpriHeros.size())
      s->setSprite(lstSpriHeros[static_cast<std::size_t>(hero)]);
  if (veld::Text* t = txtNameBoss.get()) {
    const char* heroName = HeroTexts::DisplayName(hero);
    t->setText(heroName ? heroName : "");
  }
  PlaySound(hero);
  // Keeps the opponent number, neither the cell nor the hero, because OnClickStartFightPlay writes
  // this value to the store.
  sttBossInFightPlay = boss;
}

// Plays voices 0 to 9 at most, and fewer if the bank is shorter. Other ids, such as the -1 of an
// unknown hero, are silent.
void HUDMenu::PlaySound(int id) {
  SoundMenuList* bank = scrSoundChar.get();
  if (!bank || id < 0 || static_cast<std::size_t>(id) >= bank->lstVoices.size() || id > 9) return;
  bank->playSound(bank->lstVoices[static_cast<std::size_t>(id)]);
}
