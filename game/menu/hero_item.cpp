/*
 * Drives one hero icon in its three places. On the ring, SetNewPos gives a target, onFrame moves
 * the icon along the arc, and the zone colliders it meets start short sequences that change its
 * marks, the big picture, the popups and the voice. On the grid, OnSelectHeroes opens the profile
 * or the shop message; OnOpenHeroes opens the profile directly. Both profile routes end in
 * commonSteps. The icon holds little state itself: the shared selection sits in HUDSelectHero and
 * HUDMenu, reached through handles that are tested before use.
 */
#include "game/menu/hero_item.h"

#include <cmath>
#include <numbers>

#include "engine/audio/sound_source.h"
#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/list_sound.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/data/character_services.h"
#include "game/core/data/shop_services.h"
#include "game/core/tables/keys.h"
#include "game/core/tables/texts.h"
#include "game/menu/hud_menu.h"
#include "game/menu/hud_select_hero.h"
#include "game/menu/menu_children.h"
#include "game/menu/shop_manager.h"

namespace {

using Veldrun::Menu::MessageChild;
using Veldrun::Menu::PopupChild;
using Veldrun::Menu::RingIconChild;

// Collider tags of the three ring zones; the trigger methods ignore a collider with another tag.
constexpr const char* kZoneMiddle = "coll_middle";
constexpr const char* kZoneUp = "coll_up";
constexpr const char* kZoneDown = "coll_down";

void showObject(veld::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

}  // namespace

const veld::LinkTable* HeroItem::links() const {
  static const veld::Links<HeroItem> table{
      VELD_LINK(lstHero, "listHero"),
      VELD_LINK(hudSelect, "pn_selectHero"),
      VELD_LINK(hudMenu, "HUD"),
  };
  return &table;
}

float HeroItem::VoicePitch(int heroId) {
  switch (heroId) {
    case 0:
    case 9: return 1.2f;
    case 7: return 1.4f;
    default: return 1;
  }
}

void HeroItem::show(std::size_t child, bool on) { showObject(object().child(child), on); }

// A missing child counts as hidden, so an icon with no lock child is treated as unlocked and a
// grid item with no owned mark as not owned.
bool HeroItem::shownChild(std::size_t child) const {
  const veld::SceneObject* c = object().child(child);
  return c && c->activeSelf();
}

// ---------------- the ring's travel ----------------

void HeroItem::SetNewPos(veld::Vec3 newPos) {
  endPosition = newPos;
  isMove = true;
}

void HeroItem::onFrame() {
  if (isMove) travel(veld::runtime().clock().deltaTime());
}

// Along the ring's arc about its centre (the icons' parent), the short way
// round, at `speed` along the arc: one step moves an icon one slot, so it
// leaves one zone and enters the next and passes through no other.
void HeroItem::travel(float dt) {
  // The path is worked out again each frame from the current position, so a new endPosition given
  // in mid-travel takes effect on the next frame.
  const veld::Vec3 at = object().position();
  const veld::SceneObject* ring = object().parent();
  const veld::Vec3 c = ring ? ring->position() : veld::Vec3{};
  const float r0 = std::hypot(at.x - c.x, at.y - c.y), r1 = std::hypot(endPosition.x - c.x, endPosition.y - c.y);
  const float a0 = std::atan2(at.y - c.y, at.x - c.x), a1 = std::atan2(endPosition.y - c.y, endPosition.x - c.x);
  constexpr float kPi = std::numbers::pi_v<float>;
  // atan2 jumps from pi to -pi, so the raw difference can be the long way round. From 170 to -170
  // degrees it is -340, which the loops turn into +20.
  float turn = a1 - a0;
  while (turn > kPi) turn -= 2 * kPi;
  while (turn < -kPi) turn += 2 * kPi;
  // Length of the path: the turn times the mean radius, plus the change of radius. On a ring of
  // radius 2 a quarter turn is about 3.14 units. The small floor keeps the radius above zero when
  // both points lie at the centre.
  const float arc = std::fabs(turn) * std::max(0.5f * (r0 + r1), 1e-3f) + std::fabs(r1 - r0);
  const float move = speed * dt;
  // When the rest of the path fits in this frame the icon lands exactly on its slot instead of
  // overshooting and turning back. The test also keeps a zero or tiny arc out of the division
  // below.
  if (!ring || arc <= move || arc < 1e-4f) {
    object().setPosition(endPosition);
    isMove = false;
    return;
  }
  // The same fraction moves angle, radius and depth, so all three arrive together. At speed 10 a
  // frame of 0.016 s covers 0.16 units, about a twentieth of a 3.14 arc.
  const float f = move / arc;
  const float a = a0 + turn * f, r = r0 + (r1 - r0) * f;
  object().setPosition({c.x + r * std::cos(a), c.y + r * std::sin(a), at.z + (endPosition.z - at.z) * f});
}

// ---------------- the zones ----------------

void HeroItem::onTriggerEnter(veld::Collider& other) {
  HUDSelectHero* select = hudSelect.get();
  if (other.compareTag(kZoneMiddle)) {
    object().setLocalScale({kScaleMiddle, kScaleMiddle, 0});
    show(RingIconChild::kHighlight, true);
    const int d = HUDSelectHero::DigitOfName(object().name());
    // A locked hero can be centred and shown, but it does not become SttHero and gets no selection
    // flash.
    if (!shownChild(RingIconChild::kLock)) {
      startSequence(IESelected(), "IESelected");
      if (select) select->SttHero = d;
    }
    // No click is played while the loading curtain is up, since the icons can enter their zones
    // behind it.
    if (select && !(select->loading && select->loading->activeSelf()))
      if (HUDMenu* menu = hudMenu.get()) menu->PlaySoundClick();
    startSequence(IEShowHero(d), "IEShowHero");
    if (select) select->RunEffectName(d);
  } else if (other.compareTag(kZoneUp) || other.compareTag(kZoneDown)) {
    object().setLocalScale({kScaleNeighbour, kScaleNeighbour, 0});
    startSequence(IENotSelect(), "IENotSelect");
  }
}

// Only the scale and the highlight are reset here. The selected and not-selected marks change in
// IENotSelect, when the icon enters a neighbouring zone.
void HeroItem::onTriggerExit(veld::Collider& other) {
  if (!other.compareTag(kZoneMiddle) && !other.compareTag(kZoneUp) && !other.compareTag(kZoneDown)) return;
  object().setLocalScale({kScaleRest, kScaleRest, 0});
  show(RingIconChild::kHighlight, false);
}

// Starts the scale and the fade as separate tweens and returns at once. Each begins at the current
// value, and the callbacks hold handles because the object may be gone before the tween ends. An
// object without a sprite renderer is scaled only.
void HeroItem::DoScaleAndFade(veld::SceneObject* obj, float vlScale, float timeScale, float vlFade, float timeFade) {
  if (!obj) return;
  veld::Tweens& tw = veld::runtime().tweens();
  const veld::Handle<veld::SceneObject> h(obj);
  tw.tweenVec3(
      obj,
      [h] {
        return h ? h->localScale() : veld::Vec3{1, 1, 1};
      },
      [h](veld::Vec3 s) {
        if (veld::SceneObject* o = h.get()) o->setLocalScale(s);
      },
      {vlScale, vlScale, vlScale}, timeScale);
  if (auto* sprite = obj->getComponent<veld::SpriteRenderer>()) {
    const veld::Handle<veld::SpriteRenderer> s(sprite);
    tw.tweenFloat(
        sprite, [s] { return s ? s->color().a : 0.0f; },
        [s](float a) {
          if (veld::SpriteRenderer* r = s.get()) r->setAlpha(a);
        },
        vlFade, timeFade);
  }
}

veld::Sequence HeroItem::IESelected() {
  co_await veld::wait(0.1f);
  veld::SceneObject* frame = object().child(RingIconChild::kFrameFlash);
  veld::SceneObject* circle = object().child(RingIconChild::kCircleFlash);
  showObject(frame, true);
  showObject(circle, true);
  DoScaleAndFade(frame, 1, 0.3f, 0, 0.5f);
  DoScaleAndFade(circle, 1.05f, 0.3f, 0, 0.5f);
  show(RingIconChild::kSelected, true);
  show(RingIconChild::kNotSelected, false);
  co_await veld::wait(0.3f);
  // Aims the flashes back at scale 0.86 and full alpha, from which the next flash can grow and
  // fade. They are hidden straight after, so the return is not seen.
  DoScaleAndFade(frame, 0.86f, 0.1f, 1, 0.2f);
  DoScaleAndFade(circle, 0.86f, 0.1f, 1, 0.2f);
  showObject(frame, false);
  showObject(circle, false);
}

veld::Sequence HeroItem::IENotSelect() {
  co_await veld::wait(0.2f);
  show(RingIconChild::kSelected, false);
  show(RingIconChild::kNotSelected, true);
}

veld::Sequence HeroItem::IEShowHero(int stt) {
  co_await veld::wait(0.2f);
  // The handles are read and the lock is tested after the wait, so the result reflects the state
  // at that moment and not at the trigger.
  HUDSelectHero* select = hudSelect.get();
  HUDMenu* menu = hudMenu.get();
  if (!select || !menu) co_return;
  veld::SpriteRenderer* picture = lstHero.get();
  if (shownChild(RingIconChild::kLock)) {
    if (picture) picture->setSprite(menu->sprCharLock);
    // Keeps the id of the locked hero on show, as SttHero still names the last unlocked one that
    // was centred.
    select->sttHeroNotUnlock = stt;
    showObject(select->popup_Unlock.get(), true);
    showObject(select->popup_buyTransform.get(), false);
  } else {
    if (picture && stt >= 0 && static_cast<std::size_t>(stt) < menu->listSprIdle.size())
      picture->setSprite(menu->listSprIdle[static_cast<std::size_t>(stt)]);
    showObject(select->popup_Unlock.get(), false);
    if (CharacterServices().getCharacterByID(stt).unlockTranform) {
      showObject(select->popup_buyTransform.get(), false);
    } else {
      showObject(select->popup_buyTransform.get(), true);
      select->ShowTransform(stt);
    }
  }
  if (select->loading && select->loading->activeSelf()) co_return;
  if (SoundMenuList* bank = menu->soundChar ? menu->soundChar->getComponent<SoundMenuList>() : nullptr) {
    veld::SoundSource* source = bank->object().getComponent<veld::SoundSource>();
    const std::string clip = stt >= 0 && static_cast<std::size_t>(stt) < bank->lstVoices.size()
                                 ? bank->lstVoices[static_cast<std::size_t>(stt)]
                                 : "";
    SoundManager::PlaySoundNew(source, clip);
    // The source is shared by all heroes, so the pitch is set each time; otherwise the 1.4 of hero
    // 7 would carry over to the next voice.
    if (source) source->setPitch(VoicePitch(stt));
  }
  // Prices are filled in for heroes 1 to 9 only, and below only while the unlock popup is up,
  // which means the centred hero is locked.
  if (stt < 1 || stt > 9) co_return;
  if (select->popup_Unlock && select->popup_Unlock->activeSelf()) {
    const std::int32_t p = ShopManager::HeroPrice(stt);
    if (veld::Text* price = select->txt_PriceHeroes.get()) price->setText(veld::text::formatInt(p));
    // Which currency the price is in: the shop's rule.
    if (veld::Image* currency = select->img_PriceCurrency.get(); currency && select->sprCurrency.size() >= 2)
      currency->sprite = select->sprCurrency[ShopManager::PaidInGold(p) ? 0 : 1];
  }
}

// ---------------- opening a profile ----------------

void HeroItem::OnSelectHeroes(int i) {
  HUDMenu* menu = hudMenu.get();
  if (!menu) return;
  // A hero that is not owned leads to the message with its shop and close buttons, and the method
  // returns before idHero changes, in the menu or in the store.
  if (!shownChild(Veldrun::Menu::HeroGridChild::kOwned)) {
    veld::SceneObject* message = menu->Popup(PopupChild::kMessage);
    if (ShopManager* shop = menu->shopManager.get()) shop->checkShop = 2;
    showObject(message, true);
    if (message) {
      showObject(message->child(MessageChild::kFrame), true);
      showObject(message->child(MessageChild::kGoToShop), true);
      showObject(message->child(MessageChild::kClose), true);
      showObject(message->child(MessageChild::kOk), false);
      if (veld::SceneObject* t = message->child(MessageChild::kText))
        if (auto* text = t->getComponent<veld::Text>()) text->setText(GlobalData::InforTextShop::inforOK_GotoBuyHero);
    }
    return;
  }
  menu->idHero = i;
  // Saved by Next, which keeps the choice.
  veld::prefs().setInt(PlayerConstant::KEYGAME::idHero, i);
  commonSteps(i);
}

void HeroItem::OnOpenHeroes(int i) { commonSteps(i); }

void HeroItem::commonSteps(int i) {
  HUDSelectHero* select = hudSelect.get();
  HUDMenu* menu = hudMenu.get();
  if (!select || !menu) return;
  if (veld::SceneObject* previews = select->grid_ListAniHeroes.get())
    if (veld::SceneObject* p = i >= 0 ? previews->child(static_cast<std::size_t>(i)) : nullptr) p->setActive(true);
  // The argument only picks the preview. The name and stats below are read from the menu's fields,
  // so this call has to stay ahead of them.
  menu->CheckVariableHeroes();
  menu->PlaySoundClick();
  showObject(select->pn_HeroCollection.get(), false);
  showObject(select->pn_HeroProfile.get(), true);
  if (veld::Text* t = select->txt_NameHeroes.get()) t->setText(menu->name);
  // The order is that of the labels in lst_VariableChar: label 0 shows health and label 5 spell.
  // The bound of 6 in the loop is the length of this array, so a new stat needs both changed.
  const std::int32_t stats[] = {menu->health, menu->mana, menu->armor, menu->resist, menu->melee, menu->spell};
  for (std::size_t k = 0; k < select->lst_VariableChar.size() && k < 6; ++k)
    if (veld::Text* t = select->lst_VariableChar[k].get()) t->setText(veld::text::formatInt(stats[k]));
  select->idEquipSelected = veld::prefs().getInt(GlobalData::KEYDATA::idItem);
  select->DefaultItemnEquip(select->idEquipSelected);
  // The profile's labels in the slot-click form.
  select->ShowEmblemOnProfile(select->idEquipSelected);
  select->CheckItemUnlock();
  menu->BeginMenuTutorial();
}
