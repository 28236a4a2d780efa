/*
 * Runs the buttons and pop-ups of the fight screen: pausing, leaving, replaying, buying skills,
 * asking for rewarded videos and paying out rewards. The pop-ups are children of one container,
 * pnPopUp, found by position, so the container and the child are switched separately. stopClock
 * and restoreClock share resumeScale_ to bring back the speed found before a pause. Leaving goes
 * through fadeOut, which needs a running clock, and countQuitOrHome tells Yes whether to quit or
 * load the menu. Gold, gems and mission marks live in the preference store, so methods read and
 * write them there.
 */
#include "game/fight/hud_controller.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/calendar/calendar.h"
#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/joystick.h"
#include "engine/log/log.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/hold_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/audio/list_sound.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/data/character_services.h"
#include "game/core/tables/keys.h"
#include "game/core/tables/texts.h"
#include "game/core/ui/effect_ui.h"
#include "game/core/ui/event_listener.h"
#include "game/core/util/balance.h"
#include "game/core/util/utils.h"
#include "game/fight/enemy_view.h"
#include "game/fight/fight_children.h"
#include "game/fight/fight_ui.h"
#include "game/fight/game_view.h"
#include "game/fight/player_view.h"
#include "game/platform/qv_interface.h"

using Veldrun::View::Game::GameView;

veld::Handle<HUDController> HUDController::instance;

namespace {

using Keys = GlobalData::KEYDATA;
using GameKeys = PlayerConstant::KEYGAME;
using Missions = GlobalData::ArchivementInfor;

constexpr const char* kSceneMenu = "Menu";
constexpr const char* kSceneFight = "GamePlay";
constexpr const char* kPushKey = "push";                       // int: 1 once the cross-promotion was dealt with
constexpr const char* kRatedKey = "rated";                     // int: 1 once the player went to the store page
constexpr const char* kSaleStampKey = "start_timeSaleHeroes";  // text: day:hour:minute:second
constexpr const char* kMission = "mission";
constexpr const char* kGifted = "Gifted";

using Pop = Veldrun::Fight::PopupChild;

constexpr float kFadeSeconds = 0.8f;
constexpr std::int32_t kMissionReward = 5000;  // times the mission number

// An empty optional means that no link was set. A link that was set wins over the engine settings
// even when it is an empty string.
std::optional<std::string>& storeLink() {
  static std::optional<std::string> link;
  return link;
}

using Veldrun::Fight::Show;

void save() { veld::prefs().save(); }

float timeScale() { return veld::runtime().clock().timeScale(); }
void setTimeScale(float s) { veld::runtime().clock().setTimeScale(s); }

void showVideo(int id) {
  if (QV_Interface* qv = QV_Interface::Current.get())
    qv->ShowVideoAd(id);
  else
    veld::log::info("HUDController: no platform facade; no rewarded video");
}

// Where the primary pointer went down in this frame, if it did.
std::optional<veld::Vec2> pressedAt() {
  const veld::Input& in = veld::input();
  // A press listed among this frame's events gives its own position; the polled pointer is asked
  // only when no Down event is listed.
  for (const veld::PointerEvent& e : in.pointerEvents())
    if (e.kind == veld::PointerEvent::Kind::Down) return e.position;
  if (in.pointerPressed()) return in.pointerPosition();
  return std::nullopt;
}

}  // namespace

// ---------------- instance and settings ----------------

HUDController* HUDController::Instance() { return instance.get(); }

// Fills the slot only while it is empty or its controller is gone, so a living controller is not
// replaced. onCreate assigns without this test, so there the newest controller wins.
void HUDController::Instance(HUDController* value) {
  if (!instance) instance = value;
}

void HUDController::SetStoreLinkSetting(std::optional<std::string> link) { storeLink() = std::move(link); }

std::string HUDController::StoreLinkSetting() {
  if (storeLink()) return *storeLink();
  return veld::settings().storeLink;
}

// ---------------- engine steps ----------------

const veld::LinkTable* HUDController::links() const {
  // Built on the first call and shared by all controllers, which works because the entries name
  // members rather than the fields of one object.
  static const veld::Links<HUDController> table{
      VELD_LINK(gamemanager, "GameManager"),
      VELD_LINK(theCamera, "Main Camera"),
      VELD_LINK(soundClick, "Sound_UI"),
      VELD_LINK(popup_Victory),
      VELD_LINK(popup_Lose),
      VELD_LINK(vl_Score),
      VELD_LINK(vl_RP),
      VELD_LINK(vl_Gold),
      VELD_LINK(txt_GoldMore),
      VELD_LINK(txt_KCMore),
      VELD_LINK(btn_VideoDoubleResult),
      VELD_LINK(vlLose_score),
      VELD_LINK(vlLose_RP),
      VELD_LINK(vlLose_Gold),
      VELD_LINK(pn_Push),
      VELD_LINK(txt_inforPush),
      VELD_LINK(img_Push),
      VELD_LINK(homeInWin, "popup_Victory/btnHome"),
      VELD_LINK(homeInLose, "popup_Lose/btnHome"),
      VELD_LINK(btnReplay),
      VELD_LINK(pnPopUp, "pn_POPUP"),
      VELD_LINK(pn_FreeCoin),
      VELD_LINK(txt_buyHeroCaption),
      VELD_LINK(txt_buyHeroInfor),
      VELD_LINK(btn_buyHeroVideo),
      VELD_LINK(btn_BuyHeroOk),
      VELD_LINK(popup_UnlockHeroes),
      VELD_LINK(pn_Rate),
      VELD_LINK(pn_TryTransform),
      VELD_LINK(pn_SaleHeroes),
      VELD_LINK(pn_TryTestHeroes, "pn_BuyOrTestHeroes"),
      VELD_LINK(pn_MakePower),
      VELD_LINK(pn_GiftBox),
      VELD_LINK(soundAudioSource, "Sound_UI"),
      VELD_LINK(img_LoadScene),
      VELD_LINK(canvasGroup, "."),
  };
  return &table;
}

void HUDController::onCreate() { instance = this; }

void HUDController::onFirstFrame() {
  veld::Handle<HUDController> self(this);
  // Each listener holds a handle, not `this`, so a click that arrives after the controller is
  // destroyed does nothing. A button missing from the scene is skipped.
  auto wire = [&](veld::Button* b, void (HUDController::*op)()) {
    if (!b) return;
    EventListener::AddEvent(EventListener::ButtonClick{*b}, [self, op] {
      if (HUDController* h = self.get()) (h->*op)();
    });
  };
  wire(homeInWin.get(), &HUDController::Yes);
  wire(homeInLose.get(), &HUDController::Yes);
  wire(btnReplay.get(), &HUDController::OnClickReplay);
  gameView = gamemanager ? gamemanager->getComponent<GameView>() : nullptr;
  // The home buttons of both result panels call Yes directly, without the leave question, so the
  // choice has to start as "home".
  countQuitOrHome = 0;
}

void HUDController::onFrame() {
  // The cross-promotion closes on a click outside its panel.
  if (veld::SceneObject* push = popUpChild(Pop::kPush))
    if (veld::SceneObject* panel = push->child(Veldrun::Fight::PushChild::kPanel); panel && clickedOutside(*panel)) {
      veld::input().consumePress();  // the closing press reaches nothing below
      push->setActive(false);
      veld::prefs().setInt(kPushKey, 1);
      closedCrossPromotion();
    }

  // The back key opens the pause pop-up, unless a pop-up is already up.
  if (veld::input().keyPressed(veld::Key::Escape) && pnPopUp && !pnPopUp->activeSelf()) {
    // This route leaves the fighters' views enabled, unlike pauseGame; resumegame ends both, since
    // enabling the views again changes nothing here.
    pnPopUp->setActive(true);
    setJoystick(false);
    stopClock();
    Show(popUpChild(Pop::kPause), true);
  }
}

// ---------------- helpers ----------------

GameView* HUDController::view() {
  // Looks the view up again whenever the handle is empty, so methods called before onFirstFrame
  // also find it. The result can still be null and has to be tested.
  if (!gameView && gamemanager) gameView = gamemanager->getComponent<GameView>();
  return gameView.get();
}

void HUDController::setJoystick(bool on) {
  GameView* gv = view();
  if (gv && gv->joysticks) gv->joysticks->setActivated(on);
}

// The index is the child's place in the container, so reordering the children in the scene breaks
// the PopupChild constants.
veld::SceneObject* HUDController::popUpChild(std::size_t index) const {
  return pnPopUp ? pnPopUp->child(index) : nullptr;
}

bool HUDController::otherPopUpOn(std::size_t except) const {
  if (!pnPopUp) return false;
  // Tests each child's own switch, not its visibility, so a child left on inside a hidden
  // container still counts as open.
  for (std::size_t i = 0; i < pnPopUp->childCount(); ++i)
    if (i != except && pnPopUp->child(i)->activeSelf()) return true;
  return false;
}

void HUDController::stopClock() {
  const float found = timeScale();
  // A second stop finds 0 and must not overwrite the stored speed. With the game at 1.5, the first
  // stop stores 1.5, a second one leaves it, and restoreClock returns to 1.5.
  if (found != 0) resumeScale_ = found;
  setTimeScale(0);
}

// Stops are not counted: one call restarts the clock however many came before. With nothing stored
// the speed becomes 1, so the clock never stays at zero after this.
void HUDController::restoreClock() {
  setTimeScale(resumeScale_ > 0 ? resumeScale_ : 1);
  resumeScale_ = 0;
}

// The promotion itself is left out of the test, so the outcome is the same whether or not its own
// object was switched off first.
void HUDController::closedCrossPromotion() {
  // Another pop-up still open keeps its own pause and joystick state.
  if (!pnPopUp || otherPopUpOn(Pop::kPush)) return;
  pnPopUp->setActive(false);
  restoreClock();
  setJoystick(true);
}

// True only in the frame in which the pointer goes down, and only for a visible panel, so a caller
// has to ask every frame to catch the click.
bool HUDController::clickedOutside(veld::SceneObject& panel) const {
  if (!panel.activeInHierarchy()) return false;
  const std::optional<veld::Vec2> at = pressedAt();
  if (!at) return false;
  // A world canvas is seen through the fight camera; an overlay needs none.
  const veld::SceneObject* parent = object().parent();
  // The canvas on this object's parent comes first; the panel's own canvas is looked up only when
  // that one is missing.
  const veld::Canvas* canvas = parent ? parent->getComponent<veld::Canvas>() : nullptr;
  if (!canvas) canvas = veld::canvasOf(panel);
  const veld::Camera* cam = theCamera ? theCamera->getComponent<veld::Camera>() : nullptr;
  if (canvas && canvas->mode == veld::CanvasMode::World && cam) {
    const veld::UiLayout l = veld::layoutOf(panel);
    const veld::Canvas& c = l.canvas ? *l.canvas : *canvas;
    const veld::Vec3 world = veld::screenToWorld(cam->view(), *at);
    // Takes the point from the world into the canvas's local space, then adds half the canvas size
    // to move the origin from the centre to a corner, the frame used for the layout bounds. On an
    // 800 by 600 canvas, local (-400, -300) becomes (0, 0).
    const veld::Vec2 u = c.object().worldMatrix().inverse().apply(world).xy() + c.size() * 0.5f;
    const veld::Vec2 lo = l.canvasMin(), hi = l.canvasMax();
    // Written as "not inside", so a click exactly on the border counts as inside and a coordinate
    // that is not a number counts as outside.
    return !(u.x >= lo.x && u.y >= lo.y && u.x <= hi.x && u.y <= hi.y);
  }
  return !veld::containsScreenPoint(panel, *at);
}

// `done` runs after the cover has turned opaque, or at once, inside this call, when there is no
// cover. Callers therefore finish their own preparations, such as setting the clock running,
// before calling.
void HUDController::fadeOut(std::function<void()> done) {
  veld::Image* cover = img_LoadScene.get();
  if (!cover) {
    done();
    return;
  }
  cover->object().setActive(true);
  PlaySound();
  veld::tweenAlpha(*cover, 1.0f, kFadeSeconds).setEase(veld::Ease::Linear).onComplete(std::move(done));
}

void HUDController::hideHeroPicture(std::int32_t idHero) {
  // Hero 0 has no picture.
  if (idHero < 1) return;
  GameView* gv = view();
  veld::SceneObject* offer = gv ? gv->pn_TryTransform.get() : nullptr;
  veld::SceneObject* pictures = offer ? offer->child(Veldrun::Fight::OfferChild::kTryTransformPictures) : nullptr;
  // Pictures are stored from hero 1 on, so hero 1 is child 0 and hero 3 is child 2.
  if (pictures) Show(pictures->child(static_cast<std::size_t>(idHero - 1)), false);
}

// Any number other than 2 is taken as skill 3, so callers filter first. The view's flag is raised
// even when the button is missing.
void HUDController::openSkill(int stt) {
  GameView* gv = view();
  if (!gv) return;
  veld::Button* button = nullptr;
  if (stt == 2) {
    gv->isOpenSkill2 = true;
    button = gv->btnSkill2.get();
  } else {
    gv->isOpenSkill3 = true;
    button = gv->btnSkill3.get();
  }
  if (!button) return;
  Veldrun::Fight::SetUsable(*button, true);
  Show(button->object().child(Veldrun::Fight::ButtonChild::kBuyTag), false);
}

// ---------------- pause and resume ----------------

void HUDController::pauseGame() {
  PlaySound();
  setJoystick(false);
  if (GameView* gv = view()) {
    // Besides the clock, both fighters' views are switched off; resumegame has to enable the same
    // two again.
    if (gv->player) gv->player->setEnabled(false);
    if (EnemyView* e = gv->enemy ? gv->enemy->getComponent<EnemyView>() : nullptr) e->setEnabled(false);
  }
  Show(pnPopUp.get(), true);
  Show(popUpChild(Pop::kPause), true);
  stopClock();
}

void HUDController::resumegame() {
  PlaySound();
  // The child is switched off along with the container. Hiding only the container would leave the
  // pause child on, and it would show up again with the next pop-up.
  Show(popUpChild(Pop::kPause), false);
  Show(pnPopUp.get(), false);
  if (GameView* gv = view()) {
    if (gv->player) gv->player->setEnabled(true);
    if (EnemyView* e = gv->enemy ? gv->enemy->getComponent<EnemyView>() : nullptr) e->setEnabled(true);
  }
  setJoystick(true);
  restoreClock();
}

// ---------------- leaving ----------------

void HUDController::OnClickBackHome() {
  // A hero trial keeps "idHero" as it is: the hero chosen before the trial.
  countQuitOrHome = 0;
  // With the choice at 0, confirming the question loads the menu; ExitGame sets 1, so that
  // confirming quits.
  PlaySound();
  setJoystick(false);
  Show(popUpChild(Pop::kLeave), true);
}

void HUDController::ExitGame() {
  countQuitOrHome = 1;
  PlaySound();
  Show(popUpChild(Pop::kLeave), true);
  setJoystick(false);
}

void HUDController::No() {
  // A declined quit must not turn the result panels' home buttons into quit.
  countQuitOrHome = 0;
  PlaySound();
  // Only the question closes. The container, a pause pop-up under it and the clock keep the state
  // they had.
  Show(popUpChild(Pop::kLeave), false);
  setJoystick(true);
}

// Serves both the leave question and the home buttons of the result panels; where it leads depends
// on countQuitOrHome alone.
void HUDController::Yes() {
  // The fade runs on game time: it must not stand still under a pause.
  if (timeScale() != 1) setTimeScale(1);
  // The stored speed is dropped because the clock was just set running for good; a value left here
  // would belong to a pause that is over.
  resumeScale_ = 0;
  const int startedWith = countQuitOrHome;
  veld::Handle<HUDController> self(this);
  fadeOut([self, startedWith] {
    // The choice is read again when the fade ends, so a change during the fade counts. The value
    // from the press serves only if the controller is gone by then.
    const int choice = self ? self->countQuitOrHome : startedWith;
    if (choice == 1) {
      save();
      veld::runtime().requestQuit();
      return;
    }
    // Zero here and 1 in OnClickNext are how the menu scene can tell a plain return from a request
    // for the next fight.
    veld::prefs().setInt(GameKeys::nextFighPlay, 0);
    save();
    veld::runtime().loadScene(kSceneMenu);
  });
}

// Leaves a mark for the menu before going there: 0, 1 and 2 each have their own key, and any other
// value just goes home. The last step is Yes, so it reaches the menu only while countQuitOrHome is
// 0.
void HUDController::BackHomeMakePower(int i) {
  const char* key = i == 0   ? Keys::backToPowerHeroes
                    : i == 1 ? Keys::backToBuyTransform
                    : i == 2 ? Keys::backtoBuyHeroes
                             : nullptr;
  if (key) {
    veld::prefs().setInt(key, 1);
    save();
  }
  Yes();
}

void HUDController::OnClickReplay() {
  if (timeScale() != 1) setTimeScale(1);
  resumeScale_ = 0;
  fadeOut([] {
    // Set again because the speed may have changed while the cover was fading in, and the new
    // scene should start at normal speed.
    setTimeScale(1);
    save();
    veld::runtime().loadScene(kSceneFight);
  });
}

void HUDController::OnClickNext() {
  if (timeScale() != 1) setTimeScale(1);
  resumeScale_ = 0;
  // Read when pressed, not from the set-up: the mode decides where the next fight is chosen.
  const std::string mode = veld::prefs().getString(GameKeys::modeGame);
  // The mode is copied into the callback, so a change of the stored mode during the fade has no
  // effect. In modeFightPlay the menu opens with the next-fight mark set; in the other modes the
  // fight scene is loaded again directly.
  fadeOut([mode] {
    setTimeScale(1);
    if (mode == GameKeys::modeFightPlay) {
      veld::prefs().setInt(GameKeys::nextFighPlay, 1);
      save();
      veld::runtime().loadScene(kSceneMenu);
      return;
    }
    save();
    veld::runtime().loadScene(kSceneFight);
  });
}

// ---------------- skills bought in the fight ----------------

void HUDController::BuySkill(int stt) {
  const std::int32_t gold = veld::prefs().getInt(Keys::key_gold);
  PlaySound();
  if (stt != 2 && stt != 3) return;
  // The fight is decided: nothing is sold any more.
  if (GameView* gv = view(); gv && gv->KnockedOut()) return;
  // Read now, not at the set-up: the tutorial's end stores "false" during the fight.
  if (Utils::IsBool(veld::prefs().getString(Keys::isTut))) {
    // The tutorial hands each skill out for free at its own step.
    GameView* gv = view();
    // Without a view the step is -1, which matches neither case, so nothing is handed out. The
    // values 3 and 5 are those GameView::SetTutorial stores for its steps 9 and 10; a press at any
    // other step ends here without charging gold.
    const int step = gv ? gv->countTut : -1;
    if ((stt == 2 && step == 3) || (stt == 3 && step == 5)) openSkill(stt);
    return;
  }
  // Gold equal to the price is enough. Too little opens the no-gold pop-up and stops the clock,
  // which ClosePopUpNotEnough starts again.
  if (gold < GlobalData::Price::prSkill) {
    Show(pnPopUp.get(), true);
    Show(popUpChild(Pop::kNoGold), true);
    stopClock();
    return;
  }
  openSkill(stt);
  // The new balance comes from the amount read on entry; the store and the label both take this
  // one result, so they agree.
  const std::int32_t left = AddToBalance(gold, -GlobalData::Price::prSkill);
  veld::prefs().setInt(Keys::key_gold, left);
  save();
  if (GameView* gv = view(); gv && gv->txt_gold) gv->txt_gold->setText(veld::text::formatInt(left));
}

void HUDController::ClosePopUpNotEnough() {
  PlaySound();
  setJoystick(true);
  Show(popUpChild(Pop::kNoGold), false);
  Show(pnPopUp.get(), false);
  restoreClock();
}

// ---------------- rewarded videos ----------------

void HUDController::WatchVideo() { showVideo(0); }
void HUDController::WatchVideotoDoubleCoin() { showVideo(8); }
void HUDController::_OnClickWatchAdsGiftBox() { showVideo(10); }

void HUDController::TryTestTransform() {
  // Marked before the request, so the view already knows which trial is meant however soon the
  // video answers.
  if (GameView* gv = view()) gv->isTryTransform = true;
  showVideo(3);
}

void HUDController::OpenTryHeroes() { showVideo(4); }

void HUDController::CloseTryTransformPopup() {
  GameView* gv = view();
  // The menu's hero, whose picture the offer showed.
  hideHeroPicture(GameView::SetupOf(gv).chosenHero);
  if (gv) {
    Show(gv->pn_TryTransform.get(), false);
    Show(gv->pn_POPUP.get(), false);
  }
  setJoystick(true);
  // The offer is held by the view's own pauseGame flag. The clock is not touched here, so lowering
  // the flag is what lets the fight go on.
  if (gv) gv->pauseGame = false;
}

// ---------------- free coins and cross-promotion ----------------

void HUDController::OnClickFreeCoins() {
  PlaySound();
  stopClock();
  setJoystick(false);
  Show(pnPopUp.get(), true);
  if (QV_Interface* qv = QV_Interface::Current.get()) qv->EnablePushPopup();
}

void HUDController::OnClickCancel() {
  PlaySound();
  veld::SceneObject* panel = pn_FreeCoin.get();
  // The parent is taken from the panel, so without a free-coin panel there is no parent to hide
  // either.
  veld::SceneObject* parent = panel ? panel->parent() : nullptr;
  Show(panel, false);
  Show(parent, false);
  // The clock and joystick come back only when no pop-up other than the promotion is still on;
  // otherwise that pop-up keeps its pause.
  if (pnPopUp && !otherPopUpOn(Pop::kPush)) {
    pnPopUp->setActive(false);
    restoreClock();
    setJoystick(true);
  }
}

void HUDController::EnablePushPopUp() {
  if (QV_Interface* qv = QV_Interface::Current.get()) qv->ClickDownloadGame();
  closedCrossPromotion();
}

void HUDController::ShowPushPopup(const std::string& info) {
  Show(pnPopUp.get(), true);
  Show(pn_Push.get(), true);
  if (txt_inforPush) txt_inforPush->setText(info);
}

void HUDController::HidePushPanel() { Show(pn_Push.get(), false); }

void HUDController::ShowPushIcon(const std::string& sprite) {
  if (img_Push) img_Push->sprite = sprite;
}

// ---------------- rating ----------------

void HUDController::CloseRatePopup() {
  Show(popUpChild(Pop::kRatePopup), false);
  Show(pnPopUp.get(), false);
  setJoystick(true);
  // Goes to normal speed outright instead of to the speed remembered by stopClock.
  setTimeScale(1);
}

void HUDController::OnClickRate() {
  veld::log::info("Rate it");
  const std::string link = StoreLinkSetting();
  // The link opener is a hook that may be unset, and the link may be empty. The rated mark below
  // is stored in either case, so the player counts as having rated.
  if (QV_Interface::OpenLink && !link.empty()) QV_Interface::OpenLink(link);
  veld::prefs().setInt(kRatedKey, 1);
  Show(popUpChild(Pop::kRatePanel), false);
}

void HUDController::Rate() {}

void HUDController::CloseIfClickedOutsideRatePopUp(veld::SceneObject& panel) {
  if (clickedOutside(panel)) CloseRatePopup();
}

void HUDController::CloseIfClickedOutside(veld::SceneObject& panel) {
  if (!clickedOutside(panel)) return;
  veld::input().consumePress();  // the closing press reaches nothing below
  // The parent is hidden, not the panel, so the panel stays switched on and appears again as soon
  // as its parent does.
  Show(panel.parent(), false);
  if (veld::SceneObject* freeCoin = pn_FreeCoin.get()) Show(freeCoin->parent(), false);
  setJoystick(true);
  restoreClock();
}

// ---------------- sound, labels ----------------

void HUDController::PlaySound() {
  veld::SceneObject* o = soundAudioSource.get();
  if (ListSound* bank = o ? o->getComponent<ListSound>() : nullptr) bank->playSound(bank->soundClick);
}

void HUDController::ShakeText(veld::Text& txt) {
  veld::runtime().tweens().shakePosition(txt.object(), 0.8f, {1, 1, 1}, 10, 90, true);
}

// The cast gives the largest index, which no child has, so no child is left out and any open
// pop-up counts.
bool HUDController::CheckPopupActive() { return otherPopUpOn(static_cast<std::size_t>(-1)); }

void HUDController::ShowGold(std::int32_t gold) {
  if (GameView* gv = view(); gv && gv->txt_gold) gv->txt_gold->setText(veld::text::formatInt(gold));
}

// ---------------- missions, sale stamp, hero 1 ----------------

void HUDController::CheckSuccessArchivement() {
  veld::PreferenceStore& store = veld::prefs();
  bool paid = false;
  for (int i = 1; i <= 5; ++i) {
    const std::string mission = kMission + veld::text::formatInt(i);
    // A mission pays once: its value must be above zero and its gift mark still zero. The mark is
    // set before the gold is added, and later calls skip the mission.
    if (store.getInt(mission) <= 0 || store.getInt(mission + kGifted) != 0) continue;
    store.setInt(mission + kGifted, 1);
    // Gold is read from the store in every round, so several missions finished together add up.
    // Mission 3 pays 5000 * 3 = 15000, and all five together pay 75000.
    const std::int32_t gold = AddToBalance(store.getInt(Keys::key_gold), kMissionReward * i);
    ShowGold(gold);
    store.setInt(Keys::key_gold, gold);
    if (QV_Interface* qv = QV_Interface::Current.get()) qv->UnlockAchie(i);
    veld::log::info("Checked" + veld::text::formatInt(i));
    paid = true;
  }
  if (paid) save();
}

void HUDController::SaveTimeOpenSaleHeroes() {
  const veld::LocalTime t = veld::calendar().now();
  using veld::text::formatInt;
  // Holds the day of the month and the time only; month and year are not part of the text. Whoever
  // reads it back has to split at the colons in this order.
  veld::prefs().setString(kSaleStampKey, formatInt(t.dayOfMonth) + ":" + formatInt(t.hour) + ":" + formatInt(t.minute) +
                                             ":" + formatInt(t.second));
  save();
}

void HUDController::UnlockBrovak(int id) {
  // An id of 0 only asks for the video and changes nothing else; any other id performs the unlock,
  // which is for hero 1 whatever the id was.
  if (id == 0) {
    showVideo(5);
    return;
  }
  CharacterServices().SaveUnlockChar(1, true);
  veld::PreferenceStore& store = veld::prefs();
  // Tests whether the key exists, not its value, so a repeated unlock does not reset the gift mark
  // and make the mission pay again.
  if (!store.hasKey(Missions::mission1)) {
    store.setInt(Missions::mission1, 1);
    store.setInt(Missions::mission1Gifted, 0);
    CheckSuccessArchivement();
  }
  if (txt_buyHeroInfor) txt_buyHeroInfor->setText(GlobalData::InforTextShop::inforOK_BuyHero);
  store.setInt(Keys::isUnlockBrovak, 0);
  // The video button gives way to the OK button, because the hero is now owned and the panel only
  // needs closing.
  if (btn_buyHeroVideo) btn_buyHeroVideo->object().setActive(false);
  if (btn_BuyHeroOk) btn_BuyHeroOk->object().setActive(true);
  save();
}

// ---------------- doubling and gift box ----------------

void HUDController::AddCoinDoubleResult() {
  // Pays out the extra amounts waiting in the store and then sets them to 0, so a second call adds
  // nothing. With 1200 gold and 300 waiting, the balance becomes 1500 and the waiting amount 0.
  veld::PreferenceStore& store = veld::prefs();
  const std::int32_t gems = store.getInt(Keys::kcDoubleMore);
  const std::int32_t more = store.getInt(Keys::goldDoubleMore);
  const std::int32_t gold = store.getInt(Keys::key_gold);
  std::int32_t kc = store.getInt(Keys::key_KC);
  // Gems may be absent from a result; their label is then left as it is, while the gold label is
  // shown even for 0.
  if (gems != 0) {
    if (txt_KCMore) {
      txt_KCMore->object().setActive(true);
      txt_KCMore->setText("+   " + veld::text::formatInt(gems));
    }
    kc = AddToBalance(kc, gems);
  }
  if (popup_Victory) SoundManager::PlaySound(popup_Victory->getComponent<veld::SoundSource>());
  if (txt_GoldMore) {
    txt_GoldMore->object().setActive(true);
    txt_GoldMore->setText("+   " + veld::text::formatInt(more));
  }
  store.setInt(Keys::key_gold, AddToBalance(gold, more));
  store.setInt(Keys::key_KC, kc);
  store.setInt(Keys::kcDoubleMore, 0);
  store.setInt(Keys::goldDoubleMore, 0);
  save();
}

void HUDController::OnShowGiftBox(float time, bool isActive) {
  veld::Handle<HUDController> self(this);
  // The coroutine's lambda captures nothing and gets its values as parameters. Parameters are
  // copied into the coroutine's frame and outlive the wait, whereas captures would belong to the
  // temporary lambda, which is gone by then.
  startSequence([](veld::Handle<HUDController> me, float t, bool on) -> veld::Sequence {
    co_await veld::wait(t);
    if (HUDController* h = me.get()) Show(h->pn_GiftBox.get(), on);
  }(self, time, isActive));
}

void HUDController::OnCallbackGiftBox() {
  // Both waiting amounts are cleared by this call, so a repeated callback for the same gift pays
  // nothing more.
  AddCoinDoubleResult();
  Show(pn_GiftBox.get(), false);
}

// ---------------- trial rewards ----------------

void HUDController::StartTransformTrial(std::int32_t idHero) {
  GameView* gv = view();
  if (!gv) return;
  // Must come before OnMetaHumanClick, so the handler already finds the transformation unlocked
  // when it runs.
  if (gv->player) gv->player->isUnlockTranform = true;
  gv->OnMetaHumanClick();
  // Uses the hero passed in, while CloseTryTransformPopup takes the chosen hero from the set-up;
  // the remaining steps close the offer in the same way.
  hideHeroPicture(idHero);
  Show(gv->pn_TryTransform.get(), false);
  Show(gv->pn_POPUP.get(), false);
  setJoystick(true);
  gv->pauseGame = false;
}

void HUDController::RestartTestHeroes() {
  if (GameView* gv = view()) gv->RestartTestHeroes();
}

// ---------------- result panels' texts ----------------

namespace {

// Shrinks and shows the texts of a result panel one after another. Handles are collected before
// the first wait and tested again at each use, since a text may be destroyed between two waits. A
// hidden or missing panel gives an empty list, and the sequence ends at once.
veld::Sequence revealTexts(veld::Handle<veld::SceneObject> panel) {
  std::vector<veld::Handle<veld::Text>> texts;
  if (veld::SceneObject* p = panel.get(); p && p->activeInHierarchy()) {
    std::vector<veld::Text*> found;
    p->getComponentsInChildren<veld::Text>(found, false);
    for (veld::Text* t : found)
      if (t->object().activeInHierarchy()) texts.emplace_back(t);
  }
  // The first pass enlarges and fades out all the texts together; the second brings them back to
  // size and full opacity one at a time.
  for (auto& t : texts)
    if (t) EffectUI::EffTextManager::ScaleAndFade(*t, 2, 0.1f, 0, 0.1f);
  for (auto& t : texts) {
    if (!t) continue;
    EffectUI::EffTextManager::ScaleAndFade(*t, 1, 0.2f, 1, 0.2f);
    // The wait is longer than the 0.2 second effect, so one text has settled before the next
    // begins. Five texts take about 1.5 seconds.
    co_await veld::wait(0.3f);
  }
}

}  // namespace

veld::Sequence HUDController::ShowLosePOPUP() { return revealTexts(popup_Lose); }

veld::Sequence HUDController::ShowWinPOPUP() { return revealTexts(popup_Victory); }

veld::Sequence HUDController::IEEffectPopUpVictory() {
  // After a wait the controller may be gone, so the loop works through a handle and tests it
  // before each use. A countText of 3 drops at once, then after 0.2 and 0.4 seconds, and the
  // sequence ends at about 0.6.
  veld::Handle<HUDController> self(this);
  while (self && self->countText > 0) {
    self->countText -= 1;
    co_await veld::wait(0.2f);
  }
}
