/*
 * Runs the hero screen's collection, ring and profile preview, with ownership, levels and the
 * chosen hero read from the store. A tap on a ring icon goes from ringTap to step, which sends
 * each icon to its neighbour's recorded position; onFrame waits until the icons rest and then
 * records the positions anew for the next step. The name and quote of a hero, and the
 * transformation preview, play as timed sequences. The menu's idHero decides which preview is used
 * and which hero Next stores.
 */
#include "game/menu/hud_select_hero.h"

#include <algorithm>

#include "engine/anim/skeleton.h"
#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/data/character_services.h"
#include "game/core/tables/keys.h"
#include "game/core/util/utils.h"
#include "game/menu/hero_item.h"
#include "game/menu/hero_texts.h"
#include "game/menu/hud_main.h"
#include "game/menu/hud_menu.h"
#include "game/menu/menu_children.h"
#include "game/menu/set_aspect_ratio.h"
#include "game/menu/shop_manager.h"

namespace {

using Veldrun::Menu::HeroGridChild;
using Veldrun::Menu::HeroPreviewChild;

// A skin and a clip share this text but are looked up separately, so renaming one in the skeleton
// means changing only its own constant.
constexpr const char* kSkinTransformed = "bien hinh";
constexpr const char* kSkinBasic = "co ban";
constexpr const char* kClipTransform = "bien hinh";
constexpr const char* kClipHover = "tren khong trung";
constexpr int kAspect1610 = 3;

void show(veld::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

veld::SceneObject* childOf(veld::SceneObject* o, std::size_t i) { return o ? o->child(i) : nullptr; }

// A label's scale and alpha at once, or tweened to them.
void setTextLook(veld::Text* t, float scale, float alpha) {
  if (!t) return;
  t->object().setLocalScale({scale, scale, 1});
  t->setAlpha(alpha);
}
void tweenTextLook(veld::Text* t, float scale, float alpha, float seconds) {
  if (!t) return;
  // The scale is tweened on the UIRect, so a label without one only fades.
  if (auto* rect = t->object().getComponent<veld::UIRect>()) veld::tweenScale(*rect, {scale, scale, 1}, seconds);
  veld::tweenAlpha(*t, alpha, seconds);
}

}  // namespace

// The table is built on the first call and shared by all instances. In the list links the order
// matters: element i of listIcon and of lst_LevelAllChar stands for hero i, so entries must not be
// reordered.
const veld::LinkTable* HUDSelectHero::links() const {
  static const veld::Links<HUDSelectHero> table{
      VELD_LINK(txt_Hero),
      VELD_LINK(txt_captionInfor),
      VELD_LINK(txt_InforHeros),
      VELD_LINK(select_Manager, "selectHero_Manager"),
      VELD_LINK(loading),
      VELD_LINK(pn_Main),
      VELD_LINK(hudmenu, "HUD"),
      VELD_LINK(shopmanager, "HUD"),
      VELD_LINK(popup_Unlock),
      VELD_LINK(popup_buyTransform),
      VELD_LINK(txt_PriceHeroes),
      VELD_LINK(iconHero, "listHero"),
      VELD_LINK(img_PriceCurrency, "popup_Unlock/Currency"),
      VELD_LINK(vongHuyHieu),
      VELD_LINK(tut_incPower),
      VELD_LINK(tut_buyTransform),
      VELD_LINK(btnBuyTransform),
      VELD_LINK(pn_HeroCollection),
      VELD_LINK(pn_HeroProfile),
      VELD_LINK(gridHeroes),
      VELD_LINK(grid_ListAniHeroes),
      VELD_LINK(lst_VariableChar, "txtHealth", "txtMana", "txtArmor", "txtResist", "txtMelee", "txtSpell"),
      VELD_LINK(txt_NameHeroes, "./pn_HeroProfile/txt_NameHeroes"),
      VELD_LINK(lst_LevelAllChar, "gridHeroes/#0/txtLevel", "gridHeroes/#1/txtLevel", "gridHeroes/#2/txtLevel",
                "gridHeroes/#3/txtLevel", "gridHeroes/#4/txtLevel", "gridHeroes/#5/txtLevel", "gridHeroes/#6/txtLevel",
                "gridHeroes/#7/txtLevel", "gridHeroes/#8/txtLevel", "gridHeroes/#9/txtLevel"),
      VELD_LINK(img_Upgrade),
      VELD_LINK(img_Circle),
      VELD_LINK(img_eff),
      VELD_LINK(imt_UpgradeEff),
      VELD_LINK(lstTextInforIcons, "txtEmblemStat1", "txtEmblemStat2", "txtEmblemStat3"),
      VELD_LINK(pn_Equip2),
      VELD_LINK(pn_Equip),
      VELD_LINK(lstItem_Equip, "pn_Equip2/Item1", "pn_Equip2/Item2", "pn_Equip2/Item3", "pn_Equip2/Item4",
                "pn_Equip2/Item5", "pn_Equip2/Item6", "pn_Equip2/Item7", "pn_Equip2/Item8"),
      VELD_LINK(btn_Close),
      VELD_LINK(btn_Buy),
      VELD_LINK(btn_Upgrade),
      VELD_LINK(img_goldBuy),
      VELD_LINK(txt_Money),
      VELD_LINK(popup_UpgradeEquip),
      VELD_LINK(lstbtnItems, "pn_Equip2/btnItems0", "pn_Equip2/btnItems1"),
      VELD_LINK(listIcon, "listIcon/Icon0", "listIcon/Icon1", "listIcon/Icon2", "listIcon/Icon3", "listIcon/Icon4",
                "listIcon/Icon5", "listIcon/Icon6", "listIcon/Icon7", "listIcon/Icon8", "listIcon/Icon9"),
      VELD_LINK(ringStage),
      VELD_LINK(rectTransform, "."),
  };
  return &table;
}

// ---------------- life cycle ----------------

void HUDSelectHero::onCreate() {
  DialogHandler::onCreate();
  registerAction(VELD_NAMED(ShowEffHero));
}

// Enabling the screen starts it on the collection, whichever pane was open before, and reads
// ownership again so the grid and ring show what is stored now.
void HUDSelectHero::onEnable() {
  show(pn_HeroCollection.get(), true);
  show(pn_HeroProfile.get(), false);
  CheckUnlockHero();
  markRingOwned();
  if (SetAspectRatio* a = SetAspectRatio::current.get(); a && a->indexScreen == kAspect1610)
    if (veld::SceneObject* ring = vongHuyHieu.get()) ring->setLocalPosition({-9.34f, -0.07f, 0});
}

void HUDSelectHero::onFirstFrame() {
  if (pn_Main) hudmain = pn_Main->getComponent<HUDMain>();
  idEquipSelected = veld::prefs().getInt(GlobalData::KEYDATA::idItem);
  // The first recording of the ring's slots, made before any tap can turn it.
  CheckPos();
}

void HUDSelectHero::onFrame() {
  // The ring and its big picture belong to the collection, the animated
  // previews to a profile: each pane shows its own part of the stage.
  const bool collection = pn_HeroCollection && pn_HeroCollection->activeInHierarchy();
  // Tested through the hierarchy, so when a parent of both panes is hidden, both values are false
  // and neither part of the stage stays on.
  const bool profile = pn_HeroProfile && pn_HeroProfile->activeInHierarchy();
  if (veld::SceneObject* ring = ringStage.get(); ring && ring->activeSelf() != collection) ring->setActive(collection);
  if (veld::SceneObject* previews = grid_ListAniHeroes.get(); previews && previews->activeSelf() != profile)
    previews->setActive(profile);
  // The centred hero's texts and offers too; the offers come back with the
  // next centring, which the ring's return to the collection makes.
  for (veld::Text* t : {txt_Hero.get(), txt_captionInfor.get(), txt_InforHeros.get()})
    if (t && t->object().activeSelf() != collection) t->object().setActive(collection);
  if (profile) {
    show(popup_Unlock.get(), false);
    show(popup_buyTransform.get(), false);
  }
  // Catches the one frame in which a step has ended. It comes before ringTap, so a tap in that
  // same frame already steps from the new positions.
  if (ringTurning_ && !RingTurning()) {
    ringTurning_ = false;
    CheckPos();
  }
  ringTap();
}

// ---------------- grid markers ----------------

void HUDSelectHero::CheckUnlockHero() {
  veld::SceneObject* grid = gridHeroes.get();
  HUDMenu* menu = hudmenu.get();
  if (grid && menu)
    for (const std::string& text : CharacterServices().getIDCharacterByUnlock()) {
      const int id = Utils::GetInt(text);
      // An id without a grid item is skipped, and the rest of the list still goes through.
      if (id < 0 || static_cast<std::size_t>(id) >= grid->childCount()) continue;
      veld::SceneObject* item = grid->child(static_cast<std::size_t>(id));
      // The portrait changes only when the menu has a picture for this id; the owned frame and
      // mark are set either way.
      if (veld::SceneObject* portrait = item->child(HeroGridChild::kPortrait))
        if (auto* image = portrait->getComponent<veld::Image>();
            image && static_cast<std::size_t>(id) < menu->lstIconHeros.size())
          image->sprite = menu->lstIconHeros[static_cast<std::size_t>(id)];
      UnLockHero(*item);
    }
  SetHeroChoose();
}

void HUDSelectHero::markRingOwned() {
  // The ring's lock is what the centred hero's price panel (and so Buy)
  // goes by: it follows the store, not the look the scene was built with,
  // so a hero bought before is not offered, and paid for, again.
  using Veldrun::Menu::RingIconChild;
  CharacterServices heroes;
  for (std::size_t i = 0; i < listIcon.size(); ++i) {
    veld::SceneObject* icon = listIcon[i].get();
    if (!icon) continue;
    // The index in listIcon is used as the hero's id. Lock and not-bought marks go together, and
    // the bought mark is their opposite.
    const bool owned = heroes.getCharacterByID(static_cast<std::int64_t>(i)).unlock;
    show(icon->child(RingIconChild::kLock), !owned);
    show(icon->child(RingIconChild::kNotBought), !owned);
    show(icon->child(RingIconChild::kBought), owned);
  }
}

// Only turns the owned look on. It never puts an item back to locked.
void HUDSelectHero::UnLockHero(veld::SceneObject& iconUnlock) {
  if (auto* frame = iconUnlock.getComponent<veld::Image>(); frame && !sprSelectHero.empty())
    frame->sprite = sprSelectHero[0];
  show(iconUnlock.child(HeroGridChild::kOwned), true);
}

void HUDSelectHero::SetHeroChoose() {
  veld::SceneObject* grid = gridHeroes.get();
  if (!grid) return;
  // The loop sets each item's mark on or off, so the previous choice is cleared too. A stored 3
  // marks child 3 alone; an id outside the grid marks none.
  const std::int32_t chosen = veld::prefs().getInt(PlayerConstant::KEYGAME::idHero);
  for (std::size_t i = 0; i < grid->childCount(); ++i)
    show(grid->child(i)->child(HeroGridChild::kChosen), static_cast<std::int32_t>(i) == chosen);
}

void HUDSelectHero::RefreshLevels() {
  const std::vector<std::int32_t> levels = CharacterServices().getLevelallCharacter();
  // Stops at the shorter of the two lists, so a label without a level keeps its text. Level 7
  // reads "Lvl: 7".
  for (std::size_t i = 0; i < lst_LevelAllChar.size() && i < levels.size(); ++i)
    if (veld::Text* t = lst_LevelAllChar[i].get()) t->setText("Lvl: " + veld::text::formatInt(levels[i]));
}

// ---------------- the ring ----------------

void HUDSelectHero::CheckPos() {
  lstPos.clear();
  for (const auto& icon : listIcon) {
    // A missing icon still gets an entry, at zero, so lstPos keeps the length and order of
    // listIcon that step relies on.
    const veld::Vec3 p = icon ? icon->position() : veld::Vec3{};
    lstPos.push_back({p.x, p.y, 0});
  }
}

bool HUDSelectHero::RingTurning() const {
  // An icon that is missing or has no HeroItem counts as resting, so it cannot block the ring.
  for (const auto& icon : listIcon)
    if (const HeroItem* item = icon ? icon->getComponent<HeroItem>() : nullptr; item && item->isMove) return true;
  return false;
}

void HUDSelectHero::ringTap() {
  veld::Input& in = veld::input();
  if (!in.pointerPressed() || in.pressConsumed()) return;
  veld::Runtime& rt = veld::runtime();
  // A press on the interface (a button, a pop-up over the ring) is the interface's.
  if (const auto* ui = rt.system<veld::UiSystem>(); ui && ui->pick(in.pointerPosition())) return;
  const veld::Camera* camera = veld::Camera::current();
  if (!camera) return;
  const veld::Vec3 world = veld::screenToWorld(camera->view(), in.pointerPosition());
  // A zero-length ray: the colliders holding the point; the first ring icon among them is the tap.
  for (veld::Collider* hit : veld::physics(rt).overlapPoint({world.x, world.y})) {
    const std::string& name = hit->object().name();
    for (std::size_t i = 0; i < listIcon.size(); ++i) {
      // Icons are matched by object name, so their names must differ from one another; with equal
      // names the first would be taken.
      if (!listIcon[i] || listIcon[i]->name() != name) continue;
      STTPos = static_cast<std::int32_t>(i);
      veld::log::info(veld::text::formatInt(STTPos));
      // Ends both loops: the break below leaves the inner one, and this flag the outer one.
      moveIcon = true;
      break;
    }
    if (moveIcon) break;
  }
  if (!moveIcon) return;
  // Cleared before the turning check, so a tap that is let go does not come back as a step in a
  // later frame.
  moveIcon = false;
  // A tap while the ring still turns is let go (see the header).
  if (RingTurning()) return;
  veld::SceneObject* tapped = listIcon[static_cast<std::size_t>(STTPos)].get();
  // Only the side counts, not the distance: an icon at y 1.2 steps forward and one at y -0.8 steps
  // back, by one slot each, as point1.y is 0.081.
  if (tapped->position().y > point1.y)
    MoveForwardItem();
  else
    MoveBackItem();
}

// listIcon is never reordered. After the turn CheckPos records where icon i now stands, so the
// entry at i + 1 is again its neighbour's place.
void HUDSelectHero::step(int by) {
  if (lstPos.size() != listIcon.size() || listIcon.empty()) CheckPos();
  const std::size_t n = listIcon.size();
  for (std::size_t i = 0; i < n; ++i) {
    HeroItem* item = listIcon[i] ? listIcon[i]->getComponent<HeroItem>() : nullptr;
    if (!item) continue;
    const int count = static_cast<int>(n);
    // Adding count keeps the left side from going negative, since % would then give a negative
    // result. With ten icons, icon 9 stepping by 1 goes to 20 % 10 = 0, and icon 0 stepping by -1
    // goes to 9 % 10 = 9.
    const auto to = static_cast<std::size_t>((static_cast<int>(i) + by + count) % count);
    item->SetNewPos(lstPos[to]);
  }
  // Tells onFrame to record the positions once the icons have come to rest.
  ringTurning_ = true;
}

void HUDSelectHero::MoveForwardItem() { step(1); }
void HUDSelectHero::MoveBackItem() { step(-1); }

// ---------------- name and quote ----------------

void HUDSelectHero::SetNameHero(int stt) {
  const char* name = HeroTexts::DisplayName(stt);
  // A number without a name leaves the label's present text in place; SetInforHero does the same
  // for the quote.
  if (!name) return;
  if (veld::Text* t = txt_Hero.get()) t->setText(name);
}

void HUDSelectHero::SetInforHero(int stt) {
  const char* quote = HeroTexts::Quote(stt);
  if (!quote) return;
  if (veld::Text* t = txt_InforHeros.get()) t->setText(quote);
}

void HUDSelectHero::RunEffectName(int stt) { startSequence(IEruntext(stt), "IEruntext"); }

// The labels are made large and transparent first, so the new name and quote are put in while
// unseen. The name starts after 0.2 seconds, the caption right after it, and the quote half a
// second later, each shrinking to normal size in 0.3 seconds.
veld::Sequence HUDSelectHero::IEruntext(int stt) {
  co_await veld::wait(0);
  for (veld::Text* t : {txt_Hero.get(), txt_InforHeros.get(), txt_captionInfor.get()}) setTextLook(t, 1.5f, 0);
  co_await veld::wait(0.2f);
  SetNameHero(stt);
  tweenTextLook(txt_Hero.get(), 1, 1, 0.3f);
  co_await veld::wait(0);
  tweenTextLook(txt_captionInfor.get(), 1, 1, 0.3f);
  co_await veld::wait(0.5f);
  SetInforHero(stt);
  tweenTextLook(txt_InforHeros.get(), 1, 1, 0.3f);
}

// ---------------- the profile ----------------

void HUDSelectHero::OnClickbtnTransform() {
  HUDMenu* menu = hudmenu.get();
  if (!menu) return;
  menu->PlaySoundClick();
  // The stored flag decides only whether the buy button shows; the preview plays for heroes with
  // and without the transformation.
  const Character c = CharacterServices().getCharacterByID(menu->idHero);
  show(btnBuyTransform.get(), !c.unlockTranform);
  show(tut_buyTransform.get(), false);
  startSequence(IEWaitForTransform(6), "IEWaitForTransform");
}

veld::Sequence HUDSelectHero::IEWaitForTransform(float t) {
  HUDMenu* menu = hudmenu.get();
  veld::SceneObject* preview =
      menu && menu->idHero >= 0 ? childOf(grid_ListAniHeroes.get(), static_cast<std::size_t>(menu->idHero)) : nullptr;
  // Held by handle because the preview may be destroyed during the waits below; it is tested again
  // after each one.
  const veld::Handle<veld::SceneObject> held(preview);
  // Starts the clip afresh at each turn: with t = 6 that is six starts 0.15 seconds apart, about
  // 0.9 seconds before the transformed skin appears.
  for (int i = 0; i < static_cast<int>(t); ++i) {
    if (auto* s = held ? held->getComponent<veld::Skeleton>() : nullptr) s->play(kClipTransform, false);
    co_await veld::wait(0.15f);
  }
  if (!held) co_return;
  show(held->child(HeroPreviewChild::kAura), true);
  if (auto* s = held->getComponent<veld::Skeleton>()) {
    // The hover clip loops, so the transformed look stays until OnBack restores the basic skin and
    // hides the aura.
    s->play(kClipHover, true);
    s->setSkin(kSkinTransformed);
  }
}

// Finds the preview through the menu's idHero, which must still be the hero whose profile was
// open, or another preview would be reset.
void HUDSelectHero::OnBack() {
  HUDMenu* menu = hudmenu.get();
  veld::SceneObject* preview =
      menu && menu->idHero >= 0 ? childOf(grid_ListAniHeroes.get(), static_cast<std::size_t>(menu->idHero)) : nullptr;
  if (preview) {
    if (auto* s = preview->getComponent<veld::Skeleton>()) s->setSkin(kSkinBasic);
    show(preview->child(HeroPreviewChild::kAura), false);
    preview->setActive(false);
  }
  show(btnBuyTransform.get(), false);
  // Levels and the chosen mark are read again, so the grid shows what the store holds when the
  // profile closes.
  RefreshLevels();
  SetHeroChoose();
}

void HUDSelectHero::Next() {
  // Next shows this curtain itself, so a second press while it is up neither stores nor opens
  // anything again.
  if (loading && loading->activeSelf()) return;
  HUDMenu* menu = hudmenu.get();
  if (menu) menu->PlaySoundClick();
  // Stored and saved before the map opens. Without a menu, hero 0 is stored.
  veld::prefs().setInt(PlayerConstant::KEYGAME::idHero, menu ? menu->idHero : 0);
  veld::prefs().save();
  if (veld::SceneObject* l = loading.get()) l->setActive(true);
  if (menu) menu->SetMapMenu(0);
}

// "Icon7" gives 7 and "Item3" gives 3. Only one digit is read, so "Icon10" would give 1, and a
// result of 0 may mean either "Icon0" or no digit at all.
int HUDSelectHero::DigitOfName(const std::string& name) {
  // The fifth character; a shorter name, or another character there, reads as 0.
  if (name.size() < 5) return 0;
  const char c = name[4];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}
