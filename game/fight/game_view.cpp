/*
 * Sets up a fight and passes the relay's answers on to the hero. Creation reads the stored set-up,
 * shows one hero and one opponent, dresses the arena and starts a two second fade. The first frame
 * relies on that: it looks for the active fighters and fills the hero's stats from its record and
 * emblem. When the fade ends the start banner runs, unless an open trial offer holds it back
 * through `pauseGame`. Commands reach the updaters at the end, which read the dictionary first and
 * then act on `player`, the aiming marker and the gauge.
 */
#include "game/fight/game_view.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "engine/anim/skeleton.h"
#include "engine/audio/sound_source.h"
#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/joystick.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/render/visibility.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/hold_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/audio/list_sound.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/bus/game_constant.h"
#include "game/core/data/character_services.h"
#include "game/core/data/item_services.h"
#include "game/core/tables/keys.h"
#include "game/core/ui/event_listener.h"
#include "game/core/util/stored_count.h"
#include "game/core/util/utils.h"
#include "game/fight/banner_controller.h"
#include "game/fight/enemy_view.h"
#include "game/fight/fight_children.h"
#include "game/fight/fight_ids.h"
#include "game/fight/fight_ui.h"
#include "game/fight/game_controller.h"
#include "game/fight/hud_controller.h"
#include "game/fight/player_view.h"
#include "game/platform/qv_interface.h"
#include "game/skills/player_handler.h"

namespace Veldrun::View::Game {

using P = GameConstant::Params;
using Game = PlayerConstant::KEYGAME;
using Keys = GlobalData::KEYDATA;

veld::Handle<GameView> GameView::instance;

GameView* GameView::Instance() { return instance.get(); }
void GameView::Instance(GameView* value) {
  if (!instance) instance = value;
}

Fight::FightSetup GameView::SetupOf(const GameView* view) {
  // Until its creation has run, a view still holds a default `setup`, so a caller that early gets
  // the stored values instead.
  if (view && view->created()) return view->setup;
  return Fight::ReadFightSetup(Utils::IsBool(veld::prefs().getString(GlobalData::KEYDATA::isTut)));
}

const veld::LinkTable* GameView::links() const {
  // Built once on the first call and shared by all views, so the returned pointer stays valid.
  // Order counts where a field takes several names: randomMap gives `bg` entry 0 the sprite of
  // layer 1, so "bg1" must stay first.
  static const veld::Links<GameView> table{
      VELD_LINK(hudcontroller, "HUD"),
      VELD_LINK(musicController, "MusicController"),
      VELD_LINK(cameraMain, "Main Camera"),
      VELD_LINK(cam, "Main Camera"),
      VELD_LINK(btnSkill1),
      VELD_LINK(btnSkill2),
      VELD_LINK(btnSkill3),
      VELD_LINK(btnSkill4),
      VELD_LINK(btnMetaHuman),
      VELD_LINK(btnvanC),
      VELD_LINK(btnDame),
      VELD_LINK(btnFreeCoins),
      VELD_LINK(btnRegenHealth),
      VELD_LINK(pn_POPUP),
      VELD_LINK(pn_TryTransform),
      VELD_LINK(pn_BuyOrTestHeroes),
      VELD_LINK(player_barHealth),
      VELD_LINK(player_barHealthGreen),
      VELD_LINK(player_barMana),
      VELD_LINK(enemy_barHealth),
      VELD_LINK(enemy_barHeathGreen),
      VELD_LINK(enemy_barMana),
      VELD_LINK(img_TimeRestoreMetaHuman),
      VELD_LINK(img_TimeMetaHuman),
      VELD_LINK(txt_roundTime),
      VELD_LINK(txt_gold),
      VELD_LINK(txt_tut),
      VELD_LINK(txt_healthPL),
      VELD_LINK(txt_healthEn),
      VELD_LINK(img_AvtPlayer, "AvatarPL"),
      VELD_LINK(img_AvtEnemy, "AvatarEn"),
      VELD_LINK(winPlayer, "WinPL1", "WinPL2"),
      VELD_LINK(winEnemy, "WinEn1", "WinEn2"),
      VELD_LINK(banners, "Banner"),
      VELD_LINK(hudController, "HUD"),
      VELD_LINK(img_nen),
      VELD_LINK(joysticks, "Joystick"),
      VELD_LINK(soundManager, "SoundManager"),
      VELD_LINK(toaDoSkill, "AimMarker"),
      VELD_LINK(img_HandTut),
      VELD_LINK(img_posJoysticks, "Joystick"),
      VELD_LINK(bg, "bg1", "bg2", "bg3"),
      VELD_LINK(effMap, "EffMap"),
      VELD_LINK(pn_tutorials),
      VELD_LINK(imgChe),
      VELD_LINK(listEnemy, "ListEnemy"),
      VELD_LINK(listPlayer, "ListPlayer"),
      VELD_LINK(outofMana, "OutOfMana"),
      VELD_LINK(audio, "."),
  };
  return &table;
}

namespace {

constexpr veld::Vec3 kHeroStart{-6.1f, -2.1f, 0};
constexpr veld::Vec3 kEnemyStart{6.1f, -2.1f, 0};

// Opponent id 1..20 (index id - 1) -> the "ListEnemy" child that plays it
// and its avatar (a hero id). Each opponent object serves two ids.
struct OpponentSlot {
  // Position among the children of "ListEnemy", so reordering them in the scene changes who
  // fights.
  int child;
  int avatar;
};
// Opponent 1 reads entry 0 and shows child 1 with avatar 3; opponent 11 reads entry 10, {3, 0},
// the same pair as opponent 4. A child has the same avatar in both rows, so a change to one row
// needs the matching change in the other.
constexpr std::array<OpponentSlot, 20> kOpponentSlots{{
    {1, 3}, {0, 1}, {9, 9}, {3, 0}, {6, 5}, {8, 7}, {7, 2}, {4, 4}, {5, 8}, {2, 6},  // 1..10
    {3, 0}, {6, 5}, {0, 1}, {1, 3}, {4, 4}, {8, 7}, {2, 6}, {9, 9}, {5, 8}, {7, 2},  // 11..20
}};

veld::PreferenceStore& store() { return veld::prefs(); }

bool storedTutorialFlag() { return Utils::IsBool(store().getString(Keys::isTut)); }

void setAvatar(veld::Image* img, const std::vector<std::string>& icons, int index) {
  // An index without an icon leaves the image with the picture it already has.
  if (img && index >= 0 && static_cast<std::size_t>(index) < icons.size()) img->sprite = icons[index];
}

// A skill button locked until bought or until the distance rule frees it.
void lockBought(veld::Button* b) {
  if (!b) return;
  Fight::SetUsable(*b, false);
  Fight::ShowChild(&b->object(), Fight::ButtonChild::kBuyTag, false);
}

}  // namespace

// ---------------------------------------------------------------- which fighters

// A missing or unknown hero id plays hero 0 everywhere: the shown object,
// its stats and the opponent's target all read the set-up's one id.
void GameView::CheckActiveHeroEnemy() {
  // Needs `setup` filled in. It only switches fighters on and never switches one off, so the other
  // children of both lists have to be inactive in the scene already.
  veld::SceneObject* heroes = listPlayer.get();
  veld::SceneObject* opponents = listEnemy.get();
  const int hero = setup.hero;
  const int opponent = setup.opponent;
  if (!setup.tutorial) {
    if (setup.storedHero.fellBack)
      veld::log::warning("no hero " + veld::text::formatInt(setup.storedHero.stored) + "; the fight plays hero 0");
    // A fight without an opponent cannot end; the first opponent stands in.
    if (setup.storedOpponent.fellBack) veld::log::warning(Fight::OpponentFallbackLine(setup.storedOpponent));
  }
  // The index is not checked here, so the set-up must deliver an opponent from 1 to 20. Opponent
  // 20 reads entry 19, {7, 2}.
  const OpponentSlot slot = kOpponentSlots[static_cast<std::size_t>(opponent - 1)];

  if (veld::SceneObject* h = heroes ? heroes->child(static_cast<std::size_t>(hero)) : nullptr) {
    // Placed before it is activated, so whatever runs on activation already finds the fighter at
    // its start position.
    h->setPosition(kHeroStart);
    h->setActive(true);
  }
  setAvatar(img_AvtPlayer.get(), lstIconsChar, hero);
  if (veld::SceneObject* e = opponents ? opponents->child(static_cast<std::size_t>(slot.child)) : nullptr) {
    e->setPosition(kEnemyStart);
    e->setActive(true);
    // The component is kept here, while the object handle `enemy` is filled on the first frame. If
    // the child is missing, `enemyView` is not set, which is why later uses test it.
    enemyView = e->getComponent<EnemyView>();
  }
  setAvatar(img_AvtEnemy.get(), lstIconsChar, slot.avatar);
}

// ---------------------------------------------------------------- the arena

void GameView::randomMap() {
  // One number picks everything in the arena: the three background sprites, the effect child and
  // the music track, so these sets must stay in the same order.
  const int a = veld::random().range(1, 5);
  const std::string arena = veld::text::formatInt(a);
  for (int k = 1; k <= 3; ++k) {
    if (static_cast<std::size_t>(k - 1) >= bg.size()) break;
    veld::SceneObject* layer = bg[static_cast<std::size_t>(k - 1)].get();
    auto* sprite = layer ? layer->getComponent<veld::SpriteRenderer>() : nullptr;
    // Arena 3 gives its second layer "Sprites/3/bg3_2"; both numbers in the path count from 1,
    // while `bg` counts from 0.
    if (sprite) sprite->setSprite("Sprites/" + arena + "/bg" + arena + "_" + veld::text::formatInt(k));
  }
  if (veld::SceneObject* fx = effMap.get()) Fight::Show(fx->child(Fight::EffMapChild::OfArena(a)), true);
  veld::SceneObject* music = musicController.get();
  auto* tracks = music ? music->getComponent<MusicChange>() : nullptr;
  // Tracks count from 0, so arena 3 plays entry 2. With too short a list no track is started here.
  if (tracks && static_cast<std::size_t>(a - 1) < tracks->lstAudio.size())
    tracks->playMusic(tracks->lstAudio[static_cast<std::size_t>(a - 1)]);
}

// ---------------------------------------------------------------- creation

void GameView::onCreate() {
  roundTime = 90;
  pauseGame = false;

  // Without a stored flag the fight is a tutorial. "true" is written and saved at once, so that
  // readers of the preference, such as SetupOf, agree with this view.
  if (store().hasKey(Keys::isTut)) {
    isTutorial = storedTutorialFlag();
  } else {
    isTutorial = true;
    store().setString(Keys::isTut, "true");
    store().save();
  }
  // Before the fighters are shown: their creation steps read it.
  setup = Fight::ReadFightSetup(isTutorial);
  isOpenSkill2 = isOpenSkill3 = false;

  CheckActiveHeroEnemy();
  randomMap();
  // Shown on top of the effect that randomMap has chosen, not in place of it.
  if (isTutorial)
    if (veld::SceneObject* fx = effMap.get()) Fight::Show(fx->child(Fight::EffMapChild::kTutorial), true);
  if (veld::Button* b = btnRegenHealth.get()) b->setInteractable(!isTutorial);
  if (veld::Button* b = btnFreeCoins.get()) b->setInteractable(!isTutorial);

  // Registered at creation so the relay made on the first frame finds them.
  RegisterAllUpdater();
  // Seen again after a pause switched it off: it switches itself back on.
  veld::watchVisibility(*this);

  if (veld::Joystick* stick = joysticks.get()) stick->setActivated(false);
  if (veld::Image* cover = img_nen.get()) {
    cover->object().setActive(true);
    // The fade may outlast the view, so the callback holds a handle instead of `this`: once the
    // view is gone, get() gives null and nothing is called.
    veld::Handle<GameView> self(this);
    veld::tweenAlpha(*cover, 0, 2.0f).setEase(veld::Ease::Linear).onComplete([self] {
      if (GameView* v = self.get()) v->OnFadeInDone();
    });
  }
}

// ---------------------------------------------------------------- first frame

void GameView::onFirstFrame() {
  battleStarted = false;
  if (veld::Button* b = btnMetaHuman.get()) EventListener::AddEvent({*b}, [this] { OnMetaHumanClick(); });
  if (veld::Button* b = btnSkill4.get()) EventListener::AddEvent({*b}, [this] { OnclickSkill4(); });
  if (veld::Text* t = txt_gold.get()) t->setText(veld::text::formatInt(store().getInt(Keys::key_gold)));

  // Finds the opponent that CheckActiveHeroEnemy switched on; the hero is found the same way
  // below. An earlier sibling left active would be taken instead.
  enemy = Fight::FirstActiveChild(listEnemy.get());
  if (veld::SceneObject* e = enemy.get())
    if (auto* skeleton = e->getComponent<veld::Skeleton>()) skeleton->setFlipX(true);

  if (DataManager::GetMusic())
    if (veld::SoundSource* s = audio.get()) s->play();

  // Made only once. The updaters were registered at creation, so a command can be answered as soon
  // as StartController has registered the handlers.
  if (!gameController) {
    gameController = std::make_shared<Veldrun::Controller::Game::GameController>();
    gameController->StartController(this);
  }
  if (!player)
    if (veld::SceneObject* hero = Fight::FirstActiveChild(listPlayer.get())) player = hero->getComponent<PlayerView>();
  if (!playerHandler) playerHandler = Veldrun::Controller::Game::PlayerHandler::Instance;

  // The order of the next calls matters. The record sets the base stats and the transformation
  // flag; the trial offer reads that flag; the emblem then raises the stats in place. With the
  // emblem first, the record would overwrite its bonus.
  ApplyHeroRecord();
  countDameSkill1 = 0;
  if (PlayerView* p = player.get()) p->countWin = 1;
  if (EnemyView* e = enemyView.get()) e->countWin = 1;

  OfferTransformTrial();
  AddItemEquip();
  // Taken after the emblem, so it holds the raised health, while `healthPLFirst` keeps the value
  // from the record alone.
  if (const PlayerView* p = player.get()) heroFullHealth_ = p->Health;
  STTSkill = 0.1f;
}

void GameView::ApplyHeroRecord() {
  PlayerView* p = player.get();
  // Without a hero no stats are written and `healthPLFirst` stays as it was.
  if (!p) return;
  CharacterServices heroes;
  CharacterServicesLocal& service = heroes;
  const Character c = service.getCharacterByID(setup.hero);
  const float hd = c.heathdefault;
  const float md = c.manadefault;
  // The record's excess over the default counts as a percentage of the default. With a default of
  // 200 and a stored 210 the excess is 10, so the hero gets 200 + 200 * 10 / 100 = 220. A stored
  // value equal to the default leaves the default. Mana follows the same rule.
  p->Health = hd + hd * (c.Health - hd) / 100;
  healthPLFirst = p->Health;
  p->heatlhDefault = hd;
  p->Mana = md + md * (c.Mana - md) / 100;
  p->manaDefault = md;
  // These four are taken as stored, without the percentage step used for health and mana.
  p->Armor = c.Armor;
  p->Resist = c.Resist;
  p->Spell = c.Spell;
  p->Melee = c.Melee;
  if (setup.heroTrial) {
    // A trial hero fights with fixed damages, whatever its upgrades.
    p->dameSkill1 = 30;
    p->dameSkill2 = 35;
    p->dameSkill3 = 25;
    p->dameMelee = 20;
  } else {
    p->dameSkill1 = static_cast<float>(c.dameSkill1);
    p->dameSkill2 = static_cast<float>(c.dameSkill2);
    p->dameSkill3 = static_cast<float>(c.dameSkill3);
    p->dameMelee = static_cast<float>(c.dameMelee);
  }
  p->isUnlockTranform = c.unlockTranform;
  if (veld::Text* t = txt_healthPL.get()) t->setText(veld::text::formatInt(ClampToInt(p->Health)));
}

void GameView::OfferTransformTrial() {
  // The menu's hero, whose trial mark the platform stores (no offer runs in a hero trial).
  const std::int32_t h = setup.chosenHero;
  // The match is counted before the conditions are tested, so fights that cannot make an offer
  // still bring the next one closer.
  const std::int32_t n = CountUp(Game::countMatch);
  const QV_Interface* platform = QV_Interface::Current.get();
  const bool uiOff = platform && platform->IsTurnOffUI;
  const PlayerView* p = player.get();
  // An offer needs a count above 3, a hero that lacks the transformation, a fight that is not a
  // hero trial, and no trial mark of 1 stored for the menu's hero.
  const bool offer = n > 3 && p && !p->isUnlockTranform && !setup.heroTrial &&
                     store().getInt(Keys::isTryHero + veld::text::formatInt(h)) != 1;
  if (offer && !uiOff) {
    Fight::Show(pn_POPUP.get(), true);
    Fight::Show(pn_TryTransform.get(), true);
    // Child i pictures hero i + 1, so hero 3 shows child 2 and the loop hides the others.
    if (veld::SceneObject* offerPanel = pn_TryTransform.get())
      if (veld::SceneObject* pictures = offerPanel->child(Fight::OfferChild::kTryTransformPictures))
        for (std::size_t i = 0; i < pictures->childCount(); ++i)
          // Hero 0 has no picture: its offer shows none instead of a wrong one.
          pictures->child(i)->setActive(h >= 1 && i == static_cast<std::size_t>(h - 1));
    if (veld::Joystick* stick = joysticks.get()) stick->setActivated(false);
    // Reset only when the offer is really shown: the count must then pass 3 again. With the UI off
    // it keeps its value, so the offer stays due for the next fight.
    store().setInt(Game::countMatch, 0);
    // OnFadeInDone reads this when the cover has faded and then holds the banner back.
    pauseGame = true;
    return;
  }
  // Alpha 0 makes the pop-up layer invisible while its objects stay active, so code that uses them
  // keeps working.
  if (uiOff)
    if (HUDController* layer = hudcontroller.get())
      if (veld::CanvasGroup* group = layer->canvasGroup.get()) group->alpha = 0;
  if (!offer) pauseGame = false;
}

// ---------------------------------------------------------------- the emblem

void GameView::AddItemEquip() {
  if (!store().hasKey(Keys::idItem)) return;
  const std::int32_t e = store().getInt(Keys::idItem);
  PlayerView* p = player.get();
  // The stored slot must be 0 to 7; any other value, or a missing hero, leaves the stats alone.
  if (e < 0 || e > 7 || !p) return;
  ItemServices items;
  ItemEquipServicesLocal& service = items;
  // Slots count from 0 and records from 1: slot 0 reads record 1, slot 7 reads record 8.
  const ItemEquip r = service.getItemEquipById(e + 1);
  if (static_cast<std::size_t>(e) < lstIconsEquip.size())
    if (veld::SceneObject* shown = p->obj_ItemEquip.get()) {
      // The emblem and its shine child share one picture. A slot without an icon skips only this
      // block; its stat bonus below still applies.
      const std::string& picture = lstIconsEquip[static_cast<std::size_t>(e)];
      if (auto* s = shown->getComponent<veld::SpriteRenderer>()) s->setSprite(picture);
      if (veld::SceneObject* inner = shown->child(Fight::EmblemChild::kShine))
        if (auto* s = inner->getComponent<veld::SpriteRenderer>()) s->setSprite(picture);
    }
  // Raises a stat by a percentage of its present value: 200 with 15 becomes 230. Calling it twice
  // on one stat would compound, so each slot raises a stat once at most.
  const auto raise = [](float& stat, float percent) { stat = stat + percent * stat / 100; };
  // Which stat a record value belongs to depends on the slot: value1 is mana in slot 0 but health
  // in slot 1.
  switch (e) {
    case 0:
      raise(p->Mana, r.value1);
      raise(p->Melee, r.value2);
      raise(p->Spell, r.value3);
      break;
    case 1:
      raise(p->Health, r.value1);
      raise(p->Armor, r.value2);
      raise(p->Resist, r.value3);
      break;
    case 2:
      raise(p->Mana, r.value1);
      raise(p->Armor, r.value2);
      break;
    case 3:
      raise(p->Health, r.value1);
      raise(p->Resist, r.value2);
      break;
    case 4:
      raise(p->Health, r.value1);
      raise(p->Melee, r.value2);
      break;
    case 5:
      raise(p->Mana, r.value1);
      raise(p->Spell, r.value2);
      break;
    case 6: raise(p->Mana, r.value2); break;
    case 7:
      // Critical values are added as points, not as percentages: a rate of 5 with a value of 10
      // becomes 15, where `raise` would give 5.5.
      p->critRate += r.value1;
      p->critPower += r.value2;
      break;
    default: break;
  }
}

// ---------------------------------------------------------------- fade-in

void GameView::OnFadeInDone() {
  // At alpha 0 the cover can't be seen but is still an active object across the screen, so it is
  // switched off.
  if (veld::Image* cover = img_nen.get()) cover->object().setActive(false);
  // While the trial offer is open the battle waits for it to close.
  if (pauseGame)
    bannerHeld_ = true;
  else
    StartFightBanner();
  if (isTutorial)
    SetTutorial(2);
  else
    Fight::Show(pn_tutorials.get(), false);
  // Cleared together with the two locks, so that the flags and the buttons tell the same story
  // when the battle starts.
  isOpenSkill2 = isOpenSkill3 = false;
  lockBought(btnSkill2.get());
  lockBought(btnSkill3.get());
}

void GameView::StartFightBanner() {
  // Cleared first, so a held start is used up even when there is no banner to show.
  bannerHeld_ = false;
  BannerController* banner = banners.get();
  if (!banner) return;
  // The banner is active before StartFight is called on it. Its DisableObj sequence is started on
  // this view, not on the banner.
  banner->object().setActive(true);
  banner->StartFight();
  startSequence(banner->DisableObj(), "DisableObj");
}

// ---------------------------------------------------------------- destruction

void GameView::onDestroy() {
  // The updaters go first, so none of them is still registered when the relay is destroyed. A view
  // destroyed before its first frame has no relay yet, hence the test.
  UnRegisterAllUpdater();
  if (gameController) gameController->Destroy();
}

void GameView::ShowAddedGold(std::int32_t gold) {
  // `gold` is the new total, not the amount gained: it replaces the label, which the first frame
  // filled from the stored gold.
  if (veld::Text* t = txt_gold.get()) t->setText(veld::text::formatInt(gold));
  if (veld::Button* b = btnFreeCoins.get()) b->object().setActive(false);
  if (veld::Joystick* stick = joysticks.get()) stick->setActivated(true);
}

// ---------------------------------------------------------------- the bus

std::vector<Core::View::UpdateHandler> GameView::Updaters() {
  // Registration and removal both use this list, so a new updater added here is covered by both.
  return {VELD_NAMED(OnMoveUpdater),  VELD_NAMED(OnSkillSelectUpdater), VELD_NAMED(OnMetaHumanUpdater),
          VELD_NAMED(OnSKillUpdater), VELD_NAMED(OnLocateSkillUpdater), VELD_NAMED(OnArrowSkillUpdater),
          VELD_NAMED(OnMeleeUpdater)};
}

void GameView::RegisterAllUpdater() {
  // Updaters() builds a fresh list on each call, so its entries can be moved from; removal builds
  // the list again.
  for (Core::View::UpdateHandler& u : Updaters()) RegisterUpdater(std::move(u));
}

void GameView::UnRegisterAllUpdater() {
  for (const Core::View::UpdateHandler& u : Updaters()) UnRegisterUpdater(u);
}

// Each updater reads the keys its command carries, so a poster that leaves
// one out fails at once with the missing key's name.

void GameView::OnMoveUpdater(const Core::ParamDict& param) {
  // A move end needs no axes, so they are read only when this is true.
  const bool ismove = param.getBool(P::ISMOVE);
  // A move end carries only "ismove": the hero then gets axes 0 and 0.
  const float x = ismove ? param.getFloat(P::posX) : 0.0f;
  const float y = ismove ? param.getFloat(P::posY) : 0.0f;
  CheckPlayerIsNull();
  if (PlayerView* p = player.get()) {
    p->ChangeAnim(x, y);
    p->UpdateState(x, y, ismove);
  }
}

void GameView::OnSkillSelectUpdater(const Core::ParamDict& param) {
  const float skill = param.getFloat(P::SKILL);
  // Without a hero the selection is dropped; unlike the move and cast updaters, this one does not
  // call CheckPlayerIsNull first.
  if (PlayerView* p = player.get()) p->UpdateSkillSTT(skill);
}

void GameView::OnMetaHumanUpdater(const Core::ParamDict& param) {
  const bool on = param.getBool(P::ISMETAHUMAN);
  if (PlayerView* p = player.get()) p->UpdateMetaHuman(on);
}

void GameView::OnSKillUpdater(const Core::ParamDict& param) {
  // All six values are read before the marker, the mana or the gauge changes, so a missing key
  // cannot leave a cast half done.
  const float targetX = param.getFloat(P::POS_END_SKILL_X);
  const float targetY = param.getFloat(P::POS_END_SKILL_Y);
  const float markerX = param.getFloat(P::POS_LOCATE_X);
  const float markerY = param.getFloat(P::POS_LOCATE_Y);
  const bool ispower = param.getBool(P::ISPOWER);
  const std::int32_t count = param.getInt(P::COUNTDAME);
  if (veld::SceneObject* marker = toaDoSkill.get()) marker->setPosition({markerX, markerY, 0});
  CheckPlayerIsNull();
  PlayerView* p = player.get();
  if (!p) return;
  // A cast costs 20 mana but never takes it below 0. Selecting a skill asks for `manaEachSkil`, 15
  // by default, so a hero with 17 may cast and ends at 0 instead of -3.
  p->Mana = std::max(0.0f, p->Mana - 20);
  // This command carries no skill number, so the gauge gets the one the hero holds in `skillStt`.
  if (auto* handler = playerHandler.get())
    handler->UpdatePosSKill1(count, p->skillStt, toaDoSkill.get(), ispower, p->powerUp.get(), p->posHand.get(),
                             p->sprOn, p->sprOff);
  p->UpdateSKill(targetX, targetY);
}

void GameView::OnLocateSkillUpdater(const Core::ParamDict& param) {
  const float markerX = param.getFloat(P::POS_LOCATE_X);
  const float markerY = param.getFloat(P::POS_LOCATE_Y);
  const float skill = param.getFloat(P::SKILL);
  const bool ispower = param.getBool(P::ISPOWER);
  // Only the frames on which the charge ticks carry a count.
  const std::int32_t count = param.has(P::COUNTDAME) ? param.getInt(P::COUNTDAME) : 0;
  if (veld::SceneObject* marker = toaDoSkill.get()) marker->setPosition({markerX, markerY, 0});
  CheckPlayerIsNull();
  PlayerView* p = player.get();
  if (!p) return;
  // Comes before the gauge call, which reads `skillStt` from the hero.
  p->UpdateSkillSTT(skill);
  if (auto* handler = playerHandler.get())
    handler->UpdatePosSKill1(count, p->skillStt, toaDoSkill.get(), ispower, p->powerUp.get(), p->posHand.get(),
                             p->sprOn, p->sprOff);
}

void GameView::OnArrowSkillUpdater(const Core::ParamDict& param) {
  PlayerView* p = player.get();
  veld::SceneObject* arrow = p ? p->effArrowSkill.get() : nullptr;
  if (!isPower) {
    // With no skill button held the arrow is parked far to the right of the fighters, who start at
    // x = -6.1 and 6.1, instead of being deactivated. The angle is not read on this path, so the
    // command may lack it.
    if (arrow) arrow->setPosition({19.8f, -3, 0});
    return;
  }
  // The angle matters only while a skill button is held.
  const float angle = param.getFloat(P::angle);
  if (!arrow) return;
  const veld::SceneObject* from = p->object().child(Fight::HeroChild::kHitAnchor);
  // The arrow starts at the hero's hit anchor, or at the hero's own position if that child is
  // missing.
  arrow->setPosition(from ? from->position() : p->object().position());
  arrow->setEulerAngles({0, 0, angle});
  // The negative x mirrors the arrow along its own length; x and y also enlarge it by 1.3 and
  // 1.52.
  arrow->setLocalScale({-1.3f, 1.52f, 0});
}

void GameView::OnMeleeUpdater(const Core::ParamDict& param) {
  // Both flags are required in each command, since they are read before the hero is tested and go
  // to DashSkill in one call.
  const bool ismelee = param.getBool(P::ISMELEE);
  const bool dashRight = param.getBool(P::DASHDIRRIGHT);
  if (PlayerView* p = player.get()) p->DashSkill(ismelee, dashRight);
}

}  // namespace Veldrun::View::Game
