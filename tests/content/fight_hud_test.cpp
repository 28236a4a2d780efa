// The fight's pop-up layer on the real scene: pausing, the back key, leaving
// and replaying, skills bought in the fight, missions, reward doubling, the
// gift box, the sale stamp, the hero-1 unlock, the trial offer, rating, the
// cross-promotion and the result panels' text reveal.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/calendar/calendar.h"
#include "engine/input/input.h"
#include "engine/ui/joystick.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hold_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/core/audio/list_sound.h"
#include "game/core/tables/texts.h"
#include "game/platform/fight_rewards.h"
#include "game/platform/qv_interface.h"
#include "tests/content/fight_scene.h"

namespace {

using fight_test::kFrame;
using Veldrun::View::Game::GameView;
using Veldrun::View::Game::PlayerView;

struct HudFight : fight_test::FightScene {
  void SetUp() override {
    FightScene::SetUp();
    // Leaving the fight loads "Menu". The tests look only at the scene's name, so a stub with one
    // root object will do, and it is registered only where the set-up has not already done so.
    if (!rt.hasScene("Menu"))
      rt.registerScene("Menu", [](veld::Runtime& r, veld::Scene&) { r.createObject("MenuRoot"); });
    veld::AdNetwork& net = veld::adNetwork();
    // Ads are cut to fractions of a second, so a video played to its end stays far inside the 10 s
    // that watch() allows for it.
    net.settings.rewardedSeconds = 0.2f;
    net.settings.interstitialSeconds = 0.1f;
  }
  void TearDown() override {
    // Both settings belong to the class, not to one HUD, so they outlive a test. The link handlers
    // set below capture a local vector by reference. Left in place, a later call would write into
    // a vector that is gone.
    QV_Interface::OpenLink = nullptr;
    HUDController::SetStoreLinkSetting(std::nullopt);
  }

  // A story fight that has started; the fighters are filled in when the set-up has not.
  void fight(std::int32_t hero = 0, std::int32_t opponent = 1) {
    storyFight(hero, opponent);
    start();
    ensureFighters(hero);
  }
  // An ASSERT in here returns from this helper only. The calling test runs on, with the failure
  // recorded.
  void ensureFighters(std::int32_t hero) {
    GameView* v = gv();
    ASSERT_NE(v, nullptr);
    // Only what the set-up left empty is filled in. The hero is the child of listPlayer at its id,
    // and it is made active before its view is taken.
    if (!v->player) {
      veld::SceneObject* h = v->listPlayer->child(static_cast<std::size_t>(hero));
      h->setActive(true);
      v->player = h->getComponent<PlayerView>();
    }
    if (!v->enemy) {
      // An existing enemyView decides which object becomes `enemy`, so the two always name the
      // same fighter. Child 1 is the fallback when there is no view either.
      veld::SceneObject* e = v->enemyView ? &v->enemyView->object() : v->listEnemy->child(1);
      e->setActive(true);
      v->enemy = e;
      v->enemyView = e->getComponent<EnemyView>();
    }
  }

  veld::SceneObject* pops() const { return hud()->pnPopUp.get(); }
  // Reads the child's own flag, not whether it can be seen: it can be true while the container is
  // hidden, so tests check pops() separately. In the tests below child 0 is the pause, 1 the leave
  // question, 5 the lack of gold and 9 the cross-promotion.
  bool shown(std::size_t child) const { return pops()->child(child)->activeSelf(); }
  veld::Joystick& stick() const { return *gv()->joysticks; }
  EnemyView* opponent() const { return gv()->enemy->getComponent<EnemyView>(); }

  void backKey() { key(veld::Key::Escape); }
  // Runs until the scene is `name`.
  ::testing::AssertionResult until(const std::string& name, double timeoutSeconds = 4) {
    return runUntil([&] { return rt.sceneName() == name; }, timeoutSeconds);
  }
  // Runs until the HUD of the scene is another one than `before`.
  bool reloaded(const veld::Handle<HUDController>& before, double timeoutSeconds = 4) {
    // A replay goes from GamePlay to GamePlay, so the scene's name cannot show that anything
    // happened. The handle to the old HUD turning empty does. One more frame then runs before the
    // new HUD is looked up.
    const bool gone = runUntil([&] { return !before; }, timeoutSeconds);
    frames(1);
    return gone && hud() != nullptr;
  }
  // Shows a rewarded video for `id` through the layer's own button and lets it play out.
  void watch(const std::function<void()>& ask) {
    ask();
    // This waits only for showing() to be false, so an `ask` that starts no video gets through as
    // well. Callers must check the reward itself. The three frames afterwards leave the layer time
    // to act on the video's result.
    EXPECT_TRUE(runUntil([] { return !veld::adNetwork().showing(); }, 10)) << "the video never closed";
    frames(3);
  }
};

// ---------------------------------------------------------------- the layer itself

TEST_F(HudFight, IsTheLatestInstanceAndThePlatformsFightRewards) {
  fight();
  EXPECT_EQ(HUDController::Instance(), hud());
  veld::SceneObject* h = rt.find("HUD");
  ASSERT_NE(h, nullptr);
  // Looking the component up by its interface has to end at the same object as the cast. That lets
  // a caller who knows only IFightRewards reach this HUD.
  EXPECT_EQ(h->getComponent<IFightRewards>(), static_cast<IFightRewards*>(hud()));
  EXPECT_EQ(hud()->gameView.get(), gv());
  EXPECT_EQ(hud()->countQuitOrHome, 0);

  // The handle is taken before the replay, because the HUD it refers to is destroyed by the reload
  // and a plain pointer could not tell.
  const veld::Handle<HUDController> first(hud());
  hud()->OnClickReplay();
  ASSERT_TRUE(reloaded(first));
  EXPECT_EQ(HUDController::Instance(), hud());
  HUDController::Instance(nullptr);  // the keep-the-first setter leaves a live layer alone
  EXPECT_EQ(HUDController::Instance(), hud());
}

TEST_F(HudFight, ThePlatformsRewardHooksReachTheFightsLabels) {
  fight();
  // The calls go through the interface on purpose: it is the platform's view of the layer, and the
  // effects are then read from the fight's own labels and panels.
  IFightRewards& r = *hud();
  r.ShowGold(4321);
  EXPECT_EQ(gv()->txt_gold->text(), "4321");
  r.ShowPushPopup("promo");
  EXPECT_TRUE(pops()->activeSelf());
  EXPECT_TRUE(hud()->pn_Push->activeSelf());
  EXPECT_EQ(hud()->txt_inforPush->text(), "promo");
  r.HidePushPanel();
  EXPECT_FALSE(hud()->pn_Push->activeSelf());
}

// ---------------------------------------------------------------- pause, resume, back key

TEST_F(HudFight, PauseStopsBothFightersAndTheClockAndResumeRestartsThem) {
  fight();
  hud()->pauseGame();
  EXPECT_TRUE(pops()->activeSelf());
  EXPECT_TRUE(shown(0));
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_FALSE(stick().activated());
  EXPECT_FALSE(hero()->enabled());
  EXPECT_FALSE(opponent()->enabled());
  // The click plays on the layer's sound object.
  auto* bank = hud()->soundAudioSource->getComponent<ListSound>();
  auto* source = hud()->soundAudioSource->getComponent<veld::SoundSource>();
  ASSERT_TRUE(bank && source);
  EXPECT_EQ(source->clip(), bank->soundClick);

  // Thirty frames with the clock stopped show that nothing in the running scene sets the scale
  // back while the pause is up.
  frames(30);
  EXPECT_EQ(timeScale(), 0.0f);
  hud()->resumegame();
  EXPECT_FALSE(pops()->activeSelf());
  EXPECT_FALSE(shown(0));
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_TRUE(stick().activated());
  EXPECT_TRUE(hero()->enabled());
  EXPECT_TRUE(opponent()->enabled());
}

TEST_F(HudFight, BackKeyPausesWithoutStoppingTheFightersAndIsIgnoredWhileAPopUpIsUp) {
  fight();
  // Switched on first, so that finding it off below proves the back key did it and not that the
  // stick was never on.
  stick().setActivated(true);
  backKey();
  EXPECT_TRUE(pops()->activeSelf());
  EXPECT_TRUE(shown(0));
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_FALSE(stick().activated());
  // Here the back key differs from pauseGame(), which disables both fighter components. With the
  // key they stay enabled and only the zero time scale holds them.
  EXPECT_TRUE(hero()->enabled());
  EXPECT_TRUE(opponent()->enabled());

  // A second press while the container is up changes nothing.
  pops()->child(0)->setActive(false);
  rt.clock().setTimeScale(0.7f);
  backKey();
  EXPECT_FALSE(shown(0));
  EXPECT_FLOAT_EQ(timeScale(), 0.7f);

  // Once it is closed, the key works again.
  pops()->setActive(false);
  backKey();
  EXPECT_TRUE(shown(0));
  EXPECT_EQ(timeScale(), 0.0f);
}

// Pop-ups that stop the clock hand back the scale they found: the knockout's
// slow motion (0.5) survives a pause opened during it.
TEST_F(HudFight, ClosingAPopUpRestoresTheSlowMotionItInterrupted) {
  struct Case {
    const char* name;
    std::function<void(HudFight&)> open, close;
  };
  const std::vector<Case> cases = {
      {"pause", [](HudFight& f) { f.hud()->pauseGame(); }, [](HudFight& f) { f.hud()->resumegame(); }},
      {"back key", [](HudFight& f) { f.backKey(); }, [](HudFight& f) { f.hud()->resumegame(); }},
      {"not enough gold", [](HudFight& f) { f.hud()->BuySkill(2); },
       [](HudFight& f) { f.hud()->ClosePopUpNotEnough(); }},
      {"free coins", [](HudFight& f) { f.hud()->OnClickFreeCoins(); }, [](HudFight& f) { f.hud()->OnClickCancel(); }},
  };
  fight();
  // 10 gold is below the price of 1000, so BuySkill() in the cases below ends in the
  // not-enough-gold pop-up.
  store.setInt("keygold", 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with the container closed. The back key is ignored while it is up, so one
    // left open by the case before would make that case fail for the wrong reason.
    pops()->setActive(false);
    rt.clock().setTimeScale(0.5f);
    c.open(*this);
    EXPECT_EQ(timeScale(), 0.0f);
    c.close(*this);
    EXPECT_FLOAT_EQ(timeScale(), 0.5f);
  }

  // A pop-up opened over a stopped clock keeps what the first one remembered.
  pops()->setActive(false);
  // The pause remembers 0.5 and sets 0. BuySkill(3) then opens over a clock at 0. If it remembered
  // that 0 in place of the 0.5, closing it would leave the fight frozen.
  rt.clock().setTimeScale(0.5f);
  hud()->pauseGame();
  hud()->BuySkill(3);  // not enough gold, over the pause
  hud()->ClosePopUpNotEnough();
  EXPECT_FLOAT_EQ(timeScale(), 0.5f);

  // With nothing remembered a closing pop-up runs the clock at 1.
  rt.clock().setTimeScale(0.5f);
  hud()->ClosePopUpNotEnough();
  EXPECT_EQ(timeScale(), 1.0f);
}

// ---------------------------------------------------------------- leaving the fight

TEST_F(HudFight, YesFromThePauseFadesOutLinearlyAndLoadsTheMenuWithTheStoreSaved) {
  fight();
  // Earlier saves are dropped, so what saved() reads later can only come from the steps that
  // follow. The same call serves this purpose throughout these tests.
  discardSaved();
  store.setInt("keygold", 777);
  hud()->pauseGame();
  ASSERT_EQ(timeScale(), 0.0f);
  veld::Image& cover = *hud()->img_LoadScene;
  hud()->Yes();
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_TRUE(cover.object().activeSelf());
  // Half covered after 0.4 s means a fade of 0.8 s in all. The tolerance of 0.03 in alpha is about
  // 0.024 s of that fade, which leaves room for rounding to whole frames.
  seconds(0.4f);
  EXPECT_NEAR(cover.alpha(), 0.5f, 0.03f);  // linear, not eased
  EXPECT_EQ(rt.sceneName(), "GamePlay");
  ASSERT_TRUE(until("Menu", 1));
  EXPECT_FALSE(rt.quitRequested());
  const veld::PreferenceStore back = saved();
  // The key's presence is checked apart from its value, because 0 is the value wanted here and a
  // missing key must not pass for it.
  EXPECT_TRUE(back.hasKey("nextfightplay"));
  EXPECT_EQ(back.getInt("nextfightplay", -1), 0);
  EXPECT_EQ(back.getInt("keygold"), 777);
}

TEST_F(HudFight, ExitThenYesQuitsButExitThenNoLeavesTheHomeButtonsGoingHome) {
  fight();
  hud()->ExitGame();
  EXPECT_EQ(hud()->countQuitOrHome, 1);
  EXPECT_TRUE(shown(1));
  EXPECT_FALSE(stick().activated());
  // No() has to take back the exit request as well as hide the question. Otherwise the count of 1
  // would still stand when the home button is pressed later on.
  hud()->No();
  EXPECT_FALSE(shown(1));
  EXPECT_TRUE(stick().activated());
  EXPECT_EQ(hud()->countQuitOrHome, 0);

  // The victory panel's home button (wired on the first frame) goes to the menu.
  pops()->setActive(true);
  hud()->popup_Victory->setActive(true);
  tap(hud()->homeInWin->object());
  ASSERT_TRUE(until("Menu"));
  EXPECT_FALSE(rt.quitRequested());
}

TEST_F(HudFight, ExitConfirmedQuitsTheProgram) {
  fight();
  hud()->ExitGame();
  hud()->Yes();
  // One second is longer than the 0.8 s fade to the menu. Finding the scene still GamePlay
  // afterwards shows that a confirmed exit loads no menu on its way out.
  seconds(1.0f);
  EXPECT_TRUE(rt.quitRequested());
  EXPECT_EQ(rt.sceneName(), "GamePlay");
}

TEST_F(HudFight, TheDefeatPanelsButtonsGoHomeAndReplay) {
  fight();
  pops()->setActive(true);
  hud()->popup_Lose->setActive(true);
  const veld::Handle<HUDController> first(hud());
  tap(hud()->btnReplay->object());
  ASSERT_TRUE(reloaded(first));
  EXPECT_EQ(rt.sceneName(), "GamePlay");

  // The reload built a new scene, so fighters filled in before are gone and must be filled in
  // again. The panels are also fetched anew through hud(), which now returns the new layer.
  ensureFighters(0);
  pops()->setActive(true);
  hud()->popup_Lose->setActive(true);
  tap(hud()->homeInLose->object());
  EXPECT_TRUE(until("Menu"));
}

TEST_F(HudFight, LeavingAHeroTrialKeepsTheSelectedHero) {
  store.setInt("isTestedHeroes", 1);
  store.setInt("idheroGift", 5);
  fight(2);
  // The selected hero is 2 and the trial hero is 5. The two differ so that the checks at the end
  // show which one is kept: 2 must remain, both in the live store and in the saved one.
  store.setInt("idHero", 2);
  discardSaved();
  hud()->OnClickBackHome();
  // The home button in a trial asks through child 1, the same child ExitGame() shows. Yes() must
  // still lead to the menu here and not quit the program.
  EXPECT_TRUE(shown(1));
  EXPECT_FALSE(stick().activated());
  hud()->Yes();
  ASSERT_TRUE(until("Menu"));
  EXPECT_EQ(store.getInt("idHero", -1), 2);
  EXPECT_EQ(saved().getInt("idHero", -1), 2);
}

TEST_F(HudFight, ReplayAndNextFinishTheirFadeWhenStartedWithTheClockStopped) {
  for (bool next : {false, true}) {
    SCOPED_TRACE(next ? "next" : "replay");
    fight();
    discardSaved();
    store.setInt("keygold", 1234);
    // The button is pressed on a stopped clock, as it would be with a pop-up up. It has to set the
    // scale to 1 itself, and the new scene must come within 1.5 s.
    rt.clock().setTimeScale(0);
    const veld::Handle<HUDController> first(hud());
    if (next)
      hud()->OnClickNext();
    else
      hud()->OnClickReplay();
    EXPECT_EQ(timeScale(), 1.0f);
    ASSERT_TRUE(reloaded(first, 1.5));
    EXPECT_EQ(rt.sceneName(), "GamePlay");
    EXPECT_EQ(timeScale(), 1.0f);
    // The fight is reloaded from the store: it was saved first.
    EXPECT_EQ(saved().getInt("keygold"), 1234);
  }
}

TEST_F(HudFight, NextGoesOnByTheModeReadWhenPressed) {
  struct Case {
    const char* mode;
    const char* scene;
    std::int32_t nextfightplay;  // -1: not written
  };
  for (const Case& c :
       {Case{"fightPlay", "Menu", 1}, Case{"storyPlay", "GamePlay", -1}, Case{"multiplay", "GamePlay", -1}}) {
    SCOPED_TRACE(c.mode);
    // The store is emptied for each mode. Without this the nextfightplay of 1 written by the first
    // case would still be there for the two modes that must not write it.
    store.deleteAll();
    fight();
    discardSaved();
    store.setString("", c.mode);
    store.setInt("idBossFP", 2);
    store.setInt("idBossMultiPlayer", 2);
    const veld::Handle<HUDController> first(hud());
    hud()->OnClickNext();
    store.setString("", "storyPlay");  // read when pressed, not when the fade ends
    // The menu has no fight HUD, so reloaded() is false for the mode that ends there, and the
    // scene's name decides. The order matters: reloaded() does the waiting, and the name is read
    // only after it.
    ASSERT_TRUE(reloaded(first) || rt.sceneName() == "Menu");
    EXPECT_EQ(rt.sceneName(), c.scene);
    EXPECT_EQ(saved().getInt("nextfightplay", -1), c.nextfightplay);
    if (rt.sceneName() == "Menu") {
      // The next case begins with fight(), which needs the GamePlay scene again.
      ASSERT_TRUE(rt.loadScene("GamePlay"));
    }
  }
}

TEST_F(HudFight, BackToKeysAreSavedAndThenTheFightIsLeftForTheMenu) {
  const char* keys[] = {"backtoPowerHeroes", "backtoBuyTransform", "backtoBuyHeroes"};
  // Numbers 0 to 2 each set one of the three keys. 5 matches none of them, so all three must read
  // 0, and the fight is still left for the menu.
  for (int i : {0, 1, 2, 5}) {
    SCOPED_TRACE(i);
    store.deleteAll();
    fight();
    discardSaved();
    hud()->BackHomeMakePower(i);
    const veld::PreferenceStore now = saved();  // before the fade ends
    for (int k = 0; k < 3; ++k) EXPECT_EQ(now.getInt(keys[k]), k == i ? 1 : 0) << keys[k];
    ASSERT_TRUE(until("Menu"));
    EXPECT_EQ(saved().getInt("nextfightplay", -1), 0);
    ASSERT_TRUE(rt.loadScene("GamePlay"));
  }
}

// ---------------------------------------------------------------- skills 2 and 3

TEST_F(HudFight, BuySkillChargesOutsideTheTutorialAndIsFreeAtItsTutorialStep) {
  // Outside the tutorial the price is 1000: 999 is refused, 1000 leaves 0 and 1500 leaves 500. In
  // the tutorial skill 2 is free at step 3 and skill 3 at step 5. Any other pairing is refused
  // without a pop-up, even with 5000 gold.
  struct Case {
    const char* name;
    std::int32_t gold;
    bool tutorial;
    int step;
    int stt;
    bool opens;
    std::int32_t goldAfter;
    bool noGoldPopUp;
  };
  const std::vector<Case> cases = {
      {"999 gold", 999, false, 0, 2, false, 999, true},
      {"1000 gold", 1000, false, 0, 2, true, 0, false},
      {"1000 gold, skill 3", 1500, false, 0, 3, true, 500, false},
      {"tutorial step 5, skill 3", 50, true, 5, 3, true, 50, false},
      {"tutorial step 3, skill 3", 50, true, 3, 3, false, 50, false},
      {"tutorial step 3, skill 2", 50, true, 3, 2, true, 50, false},
      {"tutorial step 5, skill 2", 5000, true, 5, 2, false, 5000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.deleteAll();
    fight();
    discardSaved();
    store.setInt("keygold", c.gold);
    store.setString("isTut", c.tutorial ? "true" : "false");
    gv()->countTut = c.step;
    veld::Button& b = *(c.stt == 2 ? gv()->btnSkill2 : gv()->btnSkill3);
    // The button is put into its locked state by hand: not interactable, its hold trigger off and
    // its child 1 shown. A purchase has to flip all three, and a refusal must leave all three
    // alone.
    b.setInteractable(false);
    b.object().getComponent<veld::HoldTrigger>()->setEnabled(false);
    b.object().child(1)->setActive(true);
    rt.clock().setTimeScale(1);

    hud()->BuySkill(c.stt);
    const bool open = c.stt == 2 ? gv()->isOpenSkill2 : gv()->isOpenSkill3;
    EXPECT_EQ(open, c.opens);
    EXPECT_EQ(b.interactableSelf(), c.opens);
    EXPECT_EQ(b.object().getComponent<veld::HoldTrigger>()->enabled(), c.opens);
    EXPECT_EQ(b.object().child(1)->activeSelf(), !c.opens);
    EXPECT_EQ(store.getInt("keygold"), c.goldAfter);
    EXPECT_EQ(shown(5), c.noGoldPopUp);
    EXPECT_EQ(timeScale(), c.noGoldPopUp ? 0.0f : 1.0f);
    // Only a paid purchase changes the gold, so only then are the saved amount and the gold label
    // checked. The tutorial's free skill is left out.
    if (c.opens && !c.tutorial) {
      EXPECT_EQ(saved().getInt("keygold", -1), c.goldAfter);
      EXPECT_EQ(gv()->txt_gold->text(), std::to_string(c.goldAfter));
    }
    if (c.noGoldPopUp) {
      // Switched off so that the check after closing shows that the close itself gives the stick
      // back.
      stick().setActivated(false);
      hud()->ClosePopUpNotEnough();
      EXPECT_FALSE(shown(5));
      EXPECT_FALSE(pops()->activeSelf());
      EXPECT_TRUE(stick().activated());
      EXPECT_EQ(timeScale(), 1.0f);
    }
  }
}

// ---------------------------------------------------------------- missions

TEST_F(HudFight, MissionsPayEachAchievedUnpaidOneOnceAndAreSaved) {
  fight();
  discardSaved();
  store.setInt("keygold", 100);
  store.setInt("mission1", 1);
  store.setInt("mission1Gifted", 0);
  store.setInt("mission2", 1);
  store.setInt("mission2Gifted", 1);  // paid before
  store.setInt("mission3", 1);
  store.setInt("mission4", 0);  // not achieved
  hud()->CheckSuccessArchivement();
  // Mission 1 pays 5000 and mission 3 pays 15000, so 100 becomes 20100. Mission 2 is achieved but
  // already marked as paid, and mission 4 is not achieved, so neither adds anything.
  EXPECT_EQ(store.getInt("keygold"), 100 + 5000 + 15000);
  EXPECT_EQ(gv()->txt_gold->text(), "20100");
  EXPECT_EQ(store.getInt("mission1Gifted"), 1);
  EXPECT_EQ(store.getInt("mission3Gifted"), 1);
  // A mission that is not achieved must not even have its paid mark created.
  EXPECT_FALSE(store.hasKey("mission4Gifted"));
  EXPECT_TRUE(logged("Checked1"));
  EXPECT_TRUE(logged("Checked3"));
  EXPECT_FALSE(logged("Checked2"));
  EXPECT_EQ(saved().getInt("keygold"), 20100);
  EXPECT_EQ(saved().getInt("mission3Gifted"), 1);

  // The first call set the paid marks of missions 1 and 3, and those marks are what keeps a
  // repeated check from paying again.
  hud()->CheckSuccessArchivement();
  EXPECT_EQ(store.getInt("keygold"), 20100);
}

// ---------------------------------------------------------------- doubling and the gift box

TEST_F(HudFight, DoublingByVideoPaysTheVictoryOnceMoreAndTheGiftBoxThenPaysNothing) {
  fight();
  discardSaved();
  store.setInt("keygold", 10000);
  store.setInt("keyKC", 7);
  store.setInt("goldDoubleMore", 4000);
  store.setInt("kcDoubleMore", 5);
  pops()->setActive(true);
  hud()->popup_Victory->setActive(true);

  // The video adds the stored extra amounts once: 10000 + 4000 gold and 7 + 5 of keyKC. Both
  // stored amounts are then set to 0, and that is what stops a second payment by another path.
  watch([&] { hud()->WatchVideotoDoubleCoin(); });
  EXPECT_TRUE(hud()->txt_GoldMore->object().activeSelf());
  EXPECT_EQ(hud()->txt_GoldMore->text(), "+   4000");
  EXPECT_TRUE(hud()->txt_KCMore->object().activeSelf());
  EXPECT_EQ(hud()->txt_KCMore->text(), "+   5");
  EXPECT_EQ(store.getInt("keygold"), 14000);
  EXPECT_EQ(store.getInt("keyKC"), 12);
  EXPECT_EQ(store.getInt("goldDoubleMore", -1), 0);
  EXPECT_EQ(store.getInt("kcDoubleMore", -1), 0);
  EXPECT_EQ(saved().getInt("keygold"), 14000);
  EXPECT_EQ(saved().getInt("keyKC"), 12);
  EXPECT_TRUE(hud()->popup_Victory->getComponent<veld::SoundSource>()->isPlaying());

  // The gift box shows after its delay; its video then pays nothing more.
  hud()->OnShowGiftBox(1, true);
  // With a delay of 1 s the box must still be hidden at 0.9 s and be up at 1.1 s.
  seconds(0.9f);
  EXPECT_FALSE(hud()->pn_GiftBox->activeSelf());
  seconds(0.2f);
  EXPECT_TRUE(hud()->pn_GiftBox->activeSelf());
  // The gift box pays out the same stored amounts, which the first video has already set to 0. The
  // balances stay put and the label reads zero.
  watch([&] { hud()->_OnClickWatchAdsGiftBox(); });
  EXPECT_FALSE(hud()->pn_GiftBox->activeSelf());
  EXPECT_EQ(store.getInt("keygold"), 14000);
  EXPECT_EQ(store.getInt("keyKC"), 12);
  EXPECT_EQ(hud()->txt_GoldMore->text(), "+   0");
}

TEST_F(HudFight, ASkippedDoublingVideoPaysNothingAndNothingToDoubleShowsOnlyZeroGold) {
  fight();
  store.setInt("keygold", 10000);
  store.setInt("goldDoubleMore", 4000);
  // The video is made to end as skipped. The watch still runs to its close, so the unchanged gold
  // shows that closing alone earns nothing.
  veld::adNetwork().scriptRewarded(veld::AdOutcome::Skip);
  watch([&] { hud()->WatchVideotoDoubleCoin(); });
  EXPECT_EQ(store.getInt("keygold"), 10000);
  EXPECT_FALSE(hud()->txt_GoldMore->object().activeSelf());

  discardSaved();
  // With nothing left to double the gold label is still written, with a zero, while the KC label
  // stays hidden.
  store.setInt("goldDoubleMore", 0);
  hud()->AddCoinDoubleResult();
  EXPECT_EQ(hud()->txt_GoldMore->text(), "+   0");
  EXPECT_FALSE(hud()->txt_KCMore->object().activeSelf());
  EXPECT_EQ(store.getInt("keygold"), 10000);

  // Called by itself (the gift box's path), the doubling is saved too.
  store.setInt("goldDoubleMore", 300);
  hud()->OnCallbackGiftBox();
  EXPECT_EQ(saved().getInt("keygold"), 10300);
  EXPECT_EQ(saved().getInt("goldDoubleMore", -1), 0);
}

TEST_F(HudFight, GiftBoxHidesAfterItsDelayOnGameTime) {
  fight();
  hud()->pn_GiftBox->setActive(true);
  // The delay runs on game time: sixty frames at scale 0 use up none of the 0.5 s. After the clock
  // starts again, 0.55 s is enough to pass it.
  rt.clock().setTimeScale(0);
  hud()->OnShowGiftBox(0.5f, false);
  frames(60);
  EXPECT_TRUE(hud()->pn_GiftBox->activeSelf());  // the clock stands still
  rt.clock().setTimeScale(1);
  seconds(0.55f);
  EXPECT_FALSE(hud()->pn_GiftBox->activeSelf());
}

// ---------------------------------------------------------------- sale stamp

TEST_F(HudFight, SaleStampIsDayHourMinuteSecondWithoutLeadingZerosAndSaved) {
  fight();
  discardSaved();
  struct Case {
    // The time lists day, hour, minute and second first, then day of the year, month and year.
    // Only the first four reach the text: {7, 9, 5, 30, ...} gives "7:9:5:30", with no zero in
    // front of the 9 or the 5.
    veld::LocalTime at;
    const char* text;
  };
  for (const Case& c : {Case{{1, 0, 0, 7, 1, 1, 2026}, "1:0:0:7"}, Case{{7, 9, 5, 30, 7, 1, 2026}, "7:9:5:30"},
                        Case{{31, 23, 59, 59, 365, 12, 2026}, "31:23:59:59"}}) {
    setDate(c.at);
    hud()->SaveTimeOpenSaleHeroes();
    EXPECT_EQ(store.getString("start_timeSaleHeroes"), c.text);
    EXPECT_EQ(saved().getString("start_timeSaleHeroes"), c.text);
  }
}

// ---------------------------------------------------------------- hero-1 unlock

TEST_F(HudFight, HeroOneUnlocksByVideoPaysMissionOneAndIsSaved) {
  fight();
  discardSaved();
  // Starting from no gold, the 5000 found afterwards is exactly the pay of mission 1, which the
  // unlock achieves and pays in the same step.
  store.setInt("keygold", 0);
  store.setInt("isUnlockBrovak", 1);
  pops()->setActive(true);
  hud()->popup_UnlockHeroes->setActive(true);

  // An argument of 0 asks for the video first, while 1 hands out the reward directly, as the
  // second call further down does. The video path therefore has to arrive at the same results as
  // the direct call.
  watch([&] { hud()->UnlockBrovak(0); });
  EXPECT_EQ(store.getString("characterUnlock1"), "True");
  EXPECT_EQ(store.getInt("mission1"), 1);
  EXPECT_EQ(store.getInt("mission1Gifted"), 1);
  EXPECT_EQ(store.getInt("keygold"), 5000);
  EXPECT_EQ(hud()->txt_buyHeroInfor->text(), GlobalData::InforTextShop::inforOK_BuyHero);
  EXPECT_EQ(store.getInt("isUnlockBrovak", -1), 0);
  EXPECT_FALSE(hud()->btn_buyHeroVideo->object().activeSelf());
  EXPECT_TRUE(hud()->btn_BuyHeroOk->object().activeSelf());
  const veld::PreferenceStore back = saved();
  EXPECT_EQ(back.getString("characterUnlock1"), "True");
  EXPECT_EQ(back.getInt("keygold"), 5000);
  EXPECT_EQ(back.getInt("isUnlockBrovak", -1), 0);

  // Mission 1 already known: the unlock pays no mission again.
  hud()->UnlockBrovak(1);
  EXPECT_EQ(store.getInt("keygold"), 5000);
}

TEST_F(HudFight, HeroOneVideoSkippedUnlocksNothing) {
  fight();
  // Written out beforehand, so the check after the skipped video compares against a value known to
  // be there.
  store.setString("characterUnlock1", "False");
  veld::adNetwork().scriptRewarded(veld::AdOutcome::Skip);
  watch([&] { hud()->UnlockBrovak(0); });
  EXPECT_EQ(store.getString("characterUnlock1"), "False");
  EXPECT_FALSE(store.hasKey("mission1"));
  EXPECT_TRUE(hud()->btn_buyHeroVideo->object().activeSelf());

  // The reward itself, called by itself, is saved at once.
  discardSaved();
  hud()->UnlockBrovak(1);
  EXPECT_EQ(saved().getString("characterUnlock1"), "True");
  EXPECT_EQ(saved().getInt("mission1Gifted"), 1);
  EXPECT_EQ(saved().getInt("isUnlockBrovak", -1), 0);
}

// ---------------------------------------------------------------- transformation trial

TEST_F(HudFight, DecliningTheTrialHidesTheHerosPictureAndLetsTheRoundRun) {
  // Hero 4's picture is child 4 - 1 = 3. Hero 0 has no picture, since its index would be -1: all
  // the pictures must then stay as they are and no error may be logged.
  for (std::int32_t id : {0, 4}) {
    SCOPED_TRACE(id);
    store.deleteAll();
    fight(id);
    veld::SceneObject& offer = *gv()->pn_TryTransform;
    veld::SceneObject& pictures = *offer.child(1);
    // All pictures are switched on, so that hiding the wrong one, or more than one, shows up in
    // the loop below.
    for (std::size_t i = 0; i < pictures.childCount(); ++i) pictures.child(i)->setActive(true);
    gv()->pn_POPUP->setActive(true);
    offer.setActive(true);
    gv()->pauseGame = true;
    stick().setActivated(false);

    hud()->CloseTryTransformPopup();
    for (std::size_t i = 0; i < pictures.childCount(); ++i)
      EXPECT_EQ(pictures.child(i)->activeSelf(), id == 0 || i != static_cast<std::size_t>(id - 1)) << i;
    EXPECT_FALSE(offer.activeSelf());
    EXPECT_FALSE(gv()->pn_POPUP->activeSelf());
    EXPECT_TRUE(stick().activated());
    EXPECT_FALSE(gv()->pauseGame);
    EXPECT_TRUE(errors().empty());
  }
}

TEST_F(HudFight, TrialVideoUnlocksTheTransformationAndClosesTheOffer) {
  fight(4);
  // The trial takes the hero's id from the store as well as from the fight. The key that records
  // the trial ends in that id, hence isTryHero4 below.
  store.setInt("idHero", 4);
  veld::SceneObject& offer = *gv()->pn_TryTransform;
  offer.child(1)->child(3)->setActive(true);
  gv()->pn_POPUP->setActive(true);
  offer.setActive(true);
  gv()->pauseGame = true;
  stick().setActivated(false);

  watch([&] { hud()->TryTestTransform(); });
  EXPECT_TRUE(gv()->isTryTransform);
  EXPECT_TRUE(hero()->isUnlockTranform);
  EXPECT_FALSE(offer.child(1)->child(3)->activeSelf());
  EXPECT_FALSE(offer.activeSelf());
  EXPECT_FALSE(gv()->pn_POPUP->activeSelf());
  EXPECT_TRUE(stick().activated());
  EXPECT_FALSE(gv()->pauseGame);
  EXPECT_EQ(store.getInt("isTryHero4"), 1);
}

// ---------------------------------------------------------------- rating

TEST_F(HudFight, RatingOpensTheConfiguredStoreLinkAndIsNotAskedAgain) {
  fight();
  std::vector<std::string> opened;
  // Links are recorded here and not opened, so the test can count them and compare their text.
  QV_Interface::OpenLink = [&](const std::string& link) { opened.push_back(link); };
  pops()->setActive(true);
  pops()->child(11)->setActive(true);

  hud()->OnClickRate();  // no link set: nothing opens
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(logged("Rate it"));
  // The rating counts as done even when no link could be opened: the mark is stored and the
  // question is closed.
  EXPECT_EQ(store.getInt("rated"), 1);
  EXPECT_FALSE(pops()->child(11)->activeSelf());

  HUDController::SetStoreLinkSetting("https://store.example/veldrun");
  hud()->OnClickRate();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example/veldrun"}));

  pops()->child(8)->setActive(true);
  stick().setActivated(false);
  // The stopped clock and the disabled stick stand for a fight held by this pop-up. Closing it has
  // to undo both and hide the container too.
  rt.clock().setTimeScale(0);
  hud()->CloseRatePopup();
  EXPECT_FALSE(pops()->child(8)->activeSelf());
  EXPECT_FALSE(pops()->activeSelf());
  EXPECT_TRUE(stick().activated());
  EXPECT_EQ(timeScale(), 1.0f);
}

// ---------------------------------------------------------------- free coins and cross-promotion

TEST_F(HudFight, FreeCoinsOpenTheCrossPromotionAndAClickOutsideItResumesTheFight) {
  fight();
  stick().setActivated(true);
  hud()->OnClickFreeCoins();
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_FALSE(stick().activated());
  EXPECT_TRUE(pops()->activeSelf());
  veld::SceneObject& push = *pops()->child(9);
  ASSERT_TRUE(push.activeSelf());
  // Only this part of the text is required, so what surrounds it may change freely.
  EXPECT_NE(hud()->txt_inforPush->text().find("DOWNLOAD NEW GAME AND CLAIM 5000 GOLD"), std::string::npos);

  // A click on the panel keeps it.
  tap(*push.child(0));
  EXPECT_TRUE(push.activeSelf());
  EXPECT_FALSE(store.hasKey("push"));

  // This point lies outside the panel. The click closes the promotion, and as no other pop-up is
  // up, the container closes and the fight runs on.
  tapAt({40, 700});
  EXPECT_FALSE(push.activeSelf());
  EXPECT_EQ(store.getInt("push"), 1);
  EXPECT_FALSE(pops()->activeSelf());
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_TRUE(stick().activated());

  // With the pause behind it, the pause keeps the fight stopped.
  hud()->pauseGame();
  // The promotion opens over the pause this time. Closing it must hide that one child only: the
  // container, the stopped clock and the disabled stick still belong to the pause.
  hud()->ShowPushPopup("promo");
  tapAt({40, 700});
  EXPECT_FALSE(push.activeSelf());
  EXPECT_TRUE(pops()->activeSelf());
  EXPECT_TRUE(shown(0));
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_FALSE(stick().activated());
}

TEST_F(HudFight, OnAWorldCanvasTheOutsideClickIsTestedThroughTheFightCamera) {
  fight();
  auto* canvas = rt.find("Canvas")->getComponent<veld::Canvas>();
  canvas->mode = veld::CanvasMode::World;
  // At this scale a hundred canvas units make one world unit, so panel positions no longer match
  // screen points. Without the camera's conversion a tap on the panel could be taken for one
  // outside it.
  canvas->object().setLocalScale({0.01f, 0.01f, 1});
  auto* cam = hud()->theCamera->getComponent<veld::Camera>();
  ASSERT_NE(cam, nullptr);
  veld::ui().setCamera([cam] { return cam->view(); });
  hud()->OnClickFreeCoins();
  veld::SceneObject& push = *pops()->child(9);
  ASSERT_TRUE(push.activeSelf());

  tap(*push.child(0));
  EXPECT_TRUE(push.activeSelf());
  tapAt({5, 5});
  EXPECT_FALSE(push.activeSelf());
  EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(HudFight, DownloadingThePromotedGamePaysOnceAndResumesTheFight) {
  fight();
  store.setInt("keygold", 100);
  std::vector<std::string> opened;
  QV_Interface::OpenLink = [&](const std::string& link) { opened.push_back(link); };
  QV_Interface::Current->linkAppPush = "https://games.example/next";
  // The first round pays 5000 on top of 100. The second opens the link again, so two links are
  // recorded, but it adds nothing. Both rounds must give back the 0.5 scale and the stick.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    rt.clock().setTimeScale(0.5f);
    hud()->OnClickFreeCoins();
    hud()->EnablePushPopUp();
    EXPECT_FALSE(pops()->child(9)->activeSelf());
    EXPECT_FALSE(pops()->activeSelf());
    EXPECT_FLOAT_EQ(timeScale(), 0.5f);
    EXPECT_TRUE(stick().activated());
    EXPECT_EQ(store.getInt("keygold"), 5100);
  }
  EXPECT_EQ(opened.size(), 2u);
}

// The pop-up's own buttons lie inside its panel: a tap on them is theirs,
// not a click outside that closes the pop-up first.
TEST_F(HudFight, ThePromotionsButtonsAnswerRealTaps) {
  fight();
  store.setInt("keygold", 100);
  QV_Interface::Current->linkAppPush = "https://games.example/next";  // no reward without a game to download
  hud()->OnClickFreeCoins();
  tap(*hud()->pn_FreeCoin->findChild("btnDownload"));
  EXPECT_EQ(store.getInt("keygold"), 5100);
  EXPECT_EQ(store.getInt("push"), 1);
  EXPECT_FALSE(pops()->activeSelf());

  hud()->OnClickFreeCoins();
  tap(*hud()->pn_FreeCoin->findChild("btnCancel"));
  EXPECT_FALSE(hud()->pn_FreeCoin->activeSelf());
  EXPECT_FALSE(pops()->activeSelf());
  EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(HudFight, CancellingTheFreeCoinsClosesThePromotionAndTheContainer) {
  fight();
  hud()->OnClickFreeCoins();
  hud()->OnClickCancel();
  EXPECT_FALSE(hud()->pn_FreeCoin->activeSelf());
  EXPECT_FALSE(pops()->child(9)->activeSelf());
  EXPECT_FALSE(pops()->activeSelf());
  EXPECT_TRUE(stick().activated());
  EXPECT_EQ(timeScale(), 1.0f);
  // The back key works again afterwards.
  backKey();
  EXPECT_TRUE(shown(0));
}

TEST_F(HudFight, CheckPopupActiveLooksAtTheContainersChildren) {
  fight();
  EXPECT_FALSE(hud()->CheckPopupActive());
  pops()->child(12)->setActive(true);
  EXPECT_TRUE(hud()->CheckPopupActive());  // its own flag, container hidden or not
  pops()->child(12)->setActive(false);
  pops()->setActive(true);
  EXPECT_FALSE(hud()->CheckPopupActive());
}

// ---------------------------------------------------------------- text reveal

TEST_F(HudFight, DefeatPanelTextsHideAtOnceThenShowOneByOneEveryThirdOfASecond) {
  fight();
  pops()->setActive(true);
  veld::SceneObject& panel = *hud()->popup_Lose;
  panel.setActive(true);
  // The shown texts of the panel in hierarchy order; hidden ones are left alone.
  std::vector<veld::Text*> texts;
  // Parents come before their children, and a hidden object ends its branch, so nothing below it
  // is listed. The resulting order is the one in which the reveal must show the texts.
  std::function<void(veld::SceneObject&)> walk = [&](veld::SceneObject& o) {
    if (!o.activeInHierarchy()) return;
    if (auto* t = o.getComponent<veld::Text>()) texts.push_back(t);
    for (std::size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i));
  };
  walk(panel);
  // Guards the fixed indexes used just below, as reading past the end of the vector would be
  // undefined.
  ASSERT_GE(texts.size(), 5u);
  EXPECT_EQ(texts[0]->object().name(), "Title");
  EXPECT_EQ(texts[1]->object().name(), "lblScore");
  EXPECT_EQ(texts[2]->object().name(), "vlLose_score");
  veld::Text& hidden = *panel.findChild("txtRankLost")->getComponent<veld::Text>();
  // An odd value nothing else would set, so any touch by the reveal shows up in the check at the
  // end.
  hidden.setAlpha(0.42f);

  auto scaleOf = [](veld::Text* t) { return t->object().localScale().x; };
  hud()->startSequence(hud()->ShowLosePOPUP());
  seconds(0.15f);
  // The loop starts at 1 because text 0 is already being revealed at 0.15 s. The others must be
  // transparent and at double size, waiting for their turn.
  for (std::size_t k = 1; k < texts.size(); ++k) {
    EXPECT_NEAR(texts[k]->alpha(), 0.0f, 1e-4f) << k;
    EXPECT_NEAR(scaleOf(texts[k]), 2.0f, 1e-4f) << k;
  }
  // Text k starts showing 0.3 s after text k - 1 and is shown 0.2 s later.
  float now = 0.15f;
  for (std::size_t k = 1; k < texts.size(); ++k) {
    SCOPED_TRACE(k);
    // The 0.25 s is the 0.2 s reveal plus 0.05 s of slack. Text 1 starts at 0.3 s, is done at 0.5
    // s and is looked at after 0.55 s, when text 2, due at 0.6 s, must still be hidden.
    const float shownAt = 0.3f * static_cast<float>(k) + 0.25f;
    seconds(shownAt - now);
    now = shownAt;
    EXPECT_NEAR(texts[k]->alpha(), 1.0f, 1e-4f);
    EXPECT_NEAR(scaleOf(texts[k]), 1.0f, 1e-4f);
    if (k + 1 < texts.size()) {
      EXPECT_NEAR(texts[k + 1]->alpha(), 0.0f, 1e-4f);
      EXPECT_NEAR(scaleOf(texts[k + 1]), 2.0f, 1e-4f);
    }
  }
  EXPECT_FLOAT_EQ(hidden.alpha(), 0.42f);
  EXPECT_FLOAT_EQ(hidden.object().localScale().x, 1.0f);
  EXPECT_TRUE(errors().empty());
}

TEST_F(HudFight, ShakeTextMovesTheLabelAndPutsItBack) {
  fight();
  veld::Text& label = *hud()->vl_Gold;
  const veld::Vec3 home = label.object().localPosition();
  hud()->ShakeText(label);
  seconds(0.3f);
  const veld::Vec3 mid = label.object().localPosition();
  // A difference on either axis is enough: the shake may happen to cross one home coordinate at
  // this instant.
  EXPECT_FALSE(mid.x == home.x && mid.y == home.y);
  // 0.9 s after the start the shake must be over, with the label exactly where it was. Any
  // leftover offset would add up over repeated shakes.
  seconds(0.6f);
  const veld::Vec3 end = label.object().localPosition();
  EXPECT_FLOAT_EQ(end.x, home.x);
  EXPECT_FLOAT_EQ(end.y, home.y);
}

}  // namespace
