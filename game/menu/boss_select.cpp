/*
 * Moves the story board's selection to a pressed icon, provided its boss is among the unlocked
 * ones. The menu's idBossCurrent, one above the grid index, holds the selection the icons share,
 * so the icon chosen before can be found and its frame put out.
 */
#include "game/menu/boss_select.h"

#include "engine/anim/skeleton.h"
#include "engine/core/links.h"
#include "engine/core/object.h"
#include "game/core/data/enemy_services.h"
#include "game/core/util/utils.h"
#include "game/menu/hud_menu.h"
#include "game/menu/menu_children.h"

namespace {
using Veldrun::Menu::BossIconChild;
}

const veld::LinkTable* BossSelect::links() const {
  static const veld::Links<BossSelect> table{VELD_LINK(hudMenu, "HUD")};
  return &table;
}

const char* BossSelect::ClipOf(int id) {
  switch (id) {
    case 7:
    case 9:
    case 14:
    case 16: return "len";
    case 4: return "da luot";
    case BossIconChild::kPictureA:
    case BossIconChild::kPictureB: return "";
    default: return "bay len";
  }
}

void BossSelect::GetBossSelect(int id) {
  HUDMenu* menu = hudMenu.get();
  if (!menu) return;
  const std::vector<std::string> unlocked = EnemyServices().getIDEnemyByUnlock();
  // Pressing the icon already chosen changes nothing, so its clip does not start over.
  if (menu->idBossCurrent == id + 1) return;
  veld::SceneObject* icon = object().parent();
  for (const std::string& entry : unlocked) {
    if (Utils::GetInt(entry) != id + 1) continue;
    if (icon)
      if (veld::SceneObject* frame = icon->child(BossIconChild::kFrame)) frame->setActive(true);
    menu->CheckInforBoss(id + 1);
    if (veld::SceneObject* figure = icon ? icon->child(BossIconChild::kFigure) : nullptr)
      if (auto* s = figure->getComponent<veld::Skeleton>()) {
        const std::string clip = ClipOf(id);
        if (!clip.empty() && s->play(clip, false)) s->queue("tren khong trung", true);
      }
    // Must run before the assignment below, because the old number finds the old icon: with 3
    // current, grid child 2 loses its frame. A value below 1 names no icon, and taking one from 0
    // would become a huge index.
    if (veld::SceneObject* grid = menu->gridBossInStory.get(); grid && menu->idBossCurrent >= 1)
      if (veld::SceneObject* old = grid->child(static_cast<std::size_t>(menu->idBossCurrent - 1)))
        if (veld::SceneObject* frame = old->child(BossIconChild::kFrame)) frame->setActive(false);
    menu->idBossCurrent = id + 1;
  }
}
