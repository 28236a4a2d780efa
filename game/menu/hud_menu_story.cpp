// The story board: twenty opponent icons, locked or unlocked, the info
// panel of the chosen one, and the locks of the two other modes.
#include <algorithm>
#include <array>

#include "engine/anim/skeleton.h"
#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/render/color_shift.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/data/enemy_services.h"
#include "game/core/util/utils.h"
#include "game/menu/hud_menu.h"
#include "game/menu/menu_analytics.h"
#include "game/menu/menu_children.h"
#include "game/widgets/selector/stage_pictures.h"

namespace {

using Veldrun::Menu::BossIconChild;
using Veldrun::Menu::InfoBossChild;
using Veldrun::Menu::ModeButtonChild;

// Horizontal scroll stops, indexed by the highest unlocked opponent minus one. After the first
// two, each group of three shares a stop: opponents 6, 7 and 8 all scroll to 0.3.
constexpr std::array<float, 20> kScroll{0,     0,      0.125f, 0.125f, 0.125f, 0.3f,  0.3f,  0.3f,   0.47f,  0.47f,
                                        0.47f, 0.641f, 0.641f, 0.641f, 0.81f,  0.81f, 0.81f, 0.982f, 0.982f, 0.982f};

void show(veld::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

// On this board the shift is on for icons that are still locked and off for unlocked ones.
void setShift(veld::SceneObject* o, bool on) {
  if (!o) return;
  if (auto* s = o->getComponent<veld::ColorShift>()) s->setEnabled(on);
}

void setText(veld::SceneObject* o, const std::string& text) {
  if (!o) return;
  if (auto* t = o->getComponent<veld::Text>()) t->setText(text);
}

void setButtonSprite(veld::Button* b, const std::vector<std::string>& sprites, std::size_t which) {
  if (!b || which >= sprites.size()) return;
  if (auto* image = b->object().getComponent<veld::Image>()) image->overrideSprite = sprites[which];
}

// Takes the icon's index from 0. On these two icons the figure is recoloured through a ColorShift;
// on the others it is a skeleton with a colour of its own.
bool isPictureIcon(int index) { return index == BossIconChild::kPictureA || index == BossIconChild::kPictureB; }

}  // namespace

// Opponents count from 1 and the table from 0, so opponent 1 reads entry 0. An id outside the
// table gives -1, which callers must test before indexing with it.
int HUDMenu::HeroOfBoss(int id) {
  if (id < 1 || id > static_cast<int>(Trelling::kStagePicture.size())) return -1;
  return Trelling::kStagePicture[static_cast<std::size_t>(id - 1)];
}

// Gives -1 for a number outside 1 to 20, which no real stop can be, so the caller can tell it
// apart and keep its old position.
float HUDMenu::ScrollOf(int max) {
  return max >= 1 && max <= static_cast<int>(kScroll.size()) ? kScroll[static_cast<std::size_t>(max - 1)] : -1.0f;
}

int HUDMenu::IconIndexOfName(const std::string& name) {
  // The sixth and seventh characters; a shorter name reads as index 0.
  if (name.size() < 7) return 0;
  // A name with "12" in those two places gives 12. Text that doesn't parse, or a negative number,
  // gives 0.
  const auto v = veld::text::parseInt(std::string_view(name).substr(5, 2));
  return v && *v >= 0 ? *v : 0;
}

// Ignored while the curtain is up, the board is already open or txt_Finding is showing, so the
// loading sequence isn't started twice over an open board.
void HUDMenu::OnclickStorePlay() {
  PlaySoundClick();
  if (loading && loading->activeSelf()) return;
  if (pn_StoryPlay && pn_StoryPlay->activeSelf()) return;
  if (txt_Finding && txt_Finding->activeSelf()) return;
  show(pn_LoadingStory.get(), true);
  startSequence(IELoadStoryPlay(), "IELoadStoryPlay");
  SetMapMenu(2);
}

// Runs with pn_LoadingStory already up. The order matters: the highest opponent is found and
// clamped first, then the icons are unlocked, then those from the highest onward are corrected,
// and last the highest is selected.
veld::Sequence HUDMenu::IELoadStoryPlay() {
  co_await veld::wait(0.01f);
  setButtonSprite(btnStoryPlay.get(), lstImgBtnMode, 0);
  setButtonSprite(btnFightPlay.get(), lstImgBtnMode, 1);
  setButtonSprite(btnMultiPlay.get(), lstImgBtnMode, 1);
  show(pn_StoryPlay.get(), true);
  show(pn_LoadingStory.get(), false);
  if (pn_FightPlay && pn_FightPlay->activeSelf()) {
    pn_FightPlay->setActive(false);
    show(fighting_Manager.get(), false);
  }
  if (pn_Multiplayer && pn_Multiplayer->activeSelf()) pn_Multiplayer->setActive(false);

  const std::vector<std::string> unlocked = EnemyServices().getIDEnemyByUnlock();
  GetIDheroMax(unlocked);
  if (idBossMax < 1) {
    // Opponent 1 is always open; a damaged store that says otherwise must not
    // leave the board on no opponent at all.
    veld::log::warning("HUDMenu: no story opponent is unlocked; the board shows opponent 1");
    idBossMax = 1;
  }
  // Together with the check above, this keeps idBossMax usable as an index. It is used below as
  // idBossMax - 1 in an unsigned cast, where 0 would wrap to a huge number.
  if (idBossMax > Veldrun::Menu::kStoryOpponents) {
    veld::log::warning("HUDMenu: unlocked story opponent " + veld::text::formatInt(idBossMax) +
                       " is beyond the board; it shows opponent 20");
    idBossMax = Veldrun::Menu::kStoryOpponents;
  }

  if (gridBossInStory && gridBossInStory->parent())
    if (auto* view = gridBossInStory->parent()->getComponent<veld::ScrollView>()) {
      const float at = ScrollOf(idBossMax);
      if (at >= 0) vl_pos = at;
      // Only the horizontal position is set; the vertical one is passed back unchanged.
      view->setNormalizedPosition({vl_pos, view->normalizedPosition().y});
    }

  veld::SceneObject* grid = gridBossInStory.get();
  // UnlockBoss marks every unlocked icon as beaten, including the newest, whose opponent is still
  // to be fought. The loop below takes that mark off again.
  for (const std::string& entry : unlocked) {
    const int b = Utils::GetInt(entry);
    veld::SceneObject* icon = grid && b >= 1 ? grid->child(static_cast<std::size_t>(b - 1)) : nullptr;
    if (icon)
      UnlockBoss(*icon);
    else
      veld::log::warning("HUDMenu: unlocked story opponent '" + entry + "' has no icon on the board");
  }
  // With idBossMax at 5 this starts at child 4, so opponents 1 to 4 keep their beaten mark and 5
  // onward lose it.
  if (grid)
    for (std::size_t i = static_cast<std::size_t>(idBossMax - 1); i < grid->childCount(); ++i) {
      veld::SceneObject* icon = grid->child(i);
      show(icon->child(BossIconChild::kBeaten), false);
      // The colour shift follows the lock, so this has to come after UnlockBoss has hidden the
      // locks of the open icons.
      setShift(icon->child(BossIconChild::kPicture),
               icon->child(BossIconChild::kLock) && icon->child(BossIconChild::kLock)->activeSelf());
      if (isPictureIcon(static_cast<int>(i)))
        setShift(icon->child(BossIconChild::kFigure),
                 icon->child(BossIconChild::kLock) && icon->child(BossIconChild::kLock)->activeSelf());
    }
  CheckInforBoss(idBossMax);
  // The newest opponent is the initial choice, and OnClickStartStoryPlay stores this value as the
  // enemy to fight.
  idBossCurrent = idBossMax;
  // Fight mode opens from opponent 3 and multiplayer from opponent 5. With idBossMax at 4 only the
  // fight lock is taken off.
  if (idBossMax > 2) {
    if (btnFightPlay) show(btnFightPlay->object().child(ModeButtonChild::kLock), false);
    if (idBossMax > 4 && btnMultiPlay) show(btnMultiPlay->object().child(ModeButtonChild::kLock), false);
  }
  if (grid)
    if (veld::SceneObject* icon = grid->child(static_cast<std::size_t>(idBossCurrent - 1)))
      show(icon->child(BossIconChild::kFrame), true);
}

// Starts from the current idBossMax, so it can raise the value but never lower it, and an empty
// list changes nothing. The number is reported here, before the caller clamps it to the board.
void HUDMenu::GetIDheroMax(const std::vector<std::string>& listUnlockedHero) {
  for (const std::string& entry : listUnlockedHero) idBossMax = std::max(idBossMax, Utils::GetInt(entry));
  MenuAnalytics::Send("Boss Unlocked Max", {{"boss", veld::text::formatInt(idBossMax)}});
}

void HUDMenu::UnlockBoss(veld::SceneObject& icon) {
  show(icon.child(BossIconChild::kBeaten), true);
  setShift(icon.child(BossIconChild::kPicture), false);
  // The index comes from the icon's name, not from its place in the grid, so renaming an icon can
  // change which branch it takes.
  if (isPictureIcon(IconIndexOfName(icon.name()))) {
    setShift(icon.child(BossIconChild::kFigure), false);
  } else if (veld::SceneObject* figure = icon.child(BossIconChild::kFigure)) {
    if (auto* s = figure->getComponent<veld::Skeleton>()) s->setColor({1, 1, 1, 1});
  }
  show(icon.child(BossIconChild::kLock), false);
}

// An id without a hero keeps the previous title and icon, but its number and reward are still
// written. For a known hero a missing title is blanked, while a missing icon leaves the old one.
void HUDMenu::CheckInforBoss(int id) {
  veld::SceneObject* info = pn_InforBoss.get();
  if (!info) return;
  const int hero = HeroOfBoss(id);
  if (hero >= 0) {
    const auto h = static_cast<std::size_t>(hero);
    setText(info->child(InfoBossChild::kTitle), h < lstTitleHeros.size() ? lstTitleHeros[h] : std::string());
    if (veld::SceneObject* icon = info->child(InfoBossChild::kIcon))
      if (auto* image = icon->getComponent<veld::Image>(); image && h < lstIconHeros.size())
        image->sprite = lstIconHeros[h];
  }
  setText(info->child(InfoBossChild::kNumber), veld::text::formatInt(id));
  // The reward is 10000 for each step of the id, so opponent 7 shows 70000. The id is widened to
  // 64 bits before the multiplication.
  setText(info->child(InfoBossChild::kReward), veld::text::formatInt(static_cast<std::int64_t>(id) * 10000));
}
