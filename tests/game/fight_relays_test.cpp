#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/store/preference_store.h"
#include "game/core/bus/game_constant.h"
#include "game/fight/game_controller.h"
#include "game/fight/game_view.h"
#include "game/fight/play_controller.h"
#include "game/fight/player_view.h"

namespace {

using Core::ParamDict;
using F = GameConstant::Function;
using P = GameConstant::Params;
using Veldrun::Controller::Game::GameController;
using Veldrun::Controller::Game::PlayController;
using Veldrun::View::Game::GameView;
using Veldrun::View::Game::PlayerView;

// Stands in for a view: records every answer and where its dictionary lives.
struct RecordingView : Core::View::IView {
  // The param member is a copy that can still be read after the call. The address is kept only for
  // comparison and must not be followed, since the dictionary there may be gone by then.
  struct Answer {
    std::string updater;
    ParamDict param;
    const ParamDict* address;
  };
  std::vector<Answer> answers;
  void OnUpdateUI(const std::string& function, const ParamDict& param) override {
    // Taking the address of a reference gives the caller's own object, so it matches the posted
    // dictionary only if nothing on the way made a copy.
    answers.push_back({function, param, &param});
  }
};

// Works for either relay, as both expose listHandlerEvent. A set makes the comparison independent
// of the order of registration.
template <class Relay>
std::set<std::string> handlerNames(const Relay& relay) {
  std::set<std::string> names;
  for (const auto& [name, evt] : relay.listHandlerEvent) names.insert(name);
  return names;
}

// The same for a view's updaters, read from its own list.
std::set<std::string> updaterNames(const Core::View::ViewScript& view) {
  std::set<std::string> names;
  for (const auto& [name, handler] : view.listUpdateHandler) names.insert(name);
  return names;
}

// ---- GameController on its own ----

struct PassThroughCase {
  const char* command;
  const char* updater;
  ParamDict param;
};

// Commands whose dictionary GameController hands on untouched. The arrow command is left out
// because it answers with a dictionary of its own. The move command appears with and without axes,
// since the relay does not look at the contents.
std::vector<PassThroughCase> gameControllerPassThrough() {
  return {
      {F::OnMoveCharacterHandler, F::OnMoveUpdater, {{P::posX, 0.5f}, {P::posY, -0.25f}, {P::ISMOVE, true}}},
      {F::OnMoveCharacterHandler, F::OnMoveUpdater, {{P::ISMOVE, false}}},
      {F::OnSelectSkillUpdaterHandler, F::OnSkillSelectUpdater, {{P::SKILL, 0.2f}}},
      {F::OnMetaHumanHandler, F::OnMetaHumanUpdater, {{P::ISMETAHUMAN, true}}},
      {F::OnLocateSKillHandler,
       F::OnLocateSkillUpdater,
       {{P::POS_END_SKILL_X, 6.1f},
        {P::POS_END_SKILL_Y, -1.1f},
        {P::POS_LOCATE_X, 6.0f},
        {P::POS_LOCATE_Y, -1.5f},
        {P::ISPOWER, true},
        {P::SKILL, 0.1f},
        {P::COUNTDAME, 3}}},
      {F::OnSkill1CharacterHandler,
       F::OnSKillUpdater,
       {{P::POS_END_SKILL_X, 6.1f},
        {P::POS_END_SKILL_Y, -0.8f},
        {P::POS_LOCATE_X, 20.4f},
        {P::POS_LOCATE_Y, 2.6f},
        {P::ISPOWER, false},
        {P::COUNTDAME, 0}}},
      // The dash is posted through the misspelt field, whose text is the handler's name.
      {F::OnSkill4CharacterHadnler, F::OnMeleeUpdater, {{P::ISMELEE, true}, {P::DASHDIRRIGHT, true}}},
  };
}

TEST(FightGameController, EachCommandAnswersItsUpdaterWithTheVeryDictionary) {
  // The returned list lives until the loop ends and c refers into it, so &c.param below is the
  // very object given to the relay.
  for (const PassThroughCase& c : gameControllerPassThrough()) {
    // A new view and relay for each case, so the count of one answer belongs to this command
    // alone.
    RecordingView view;
    GameController relay;
    relay.StartController(&view);
    relay.OnHandlerEvent(c.command, c.param);
    ASSERT_EQ(view.answers.size(), 1u) << c.command;
    EXPECT_EQ(view.answers[0].updater, c.updater) << c.command;
    EXPECT_EQ(view.answers[0].address, &c.param) << c.command << ": the dictionary must not be copied";
  }
}

TEST(FightGameController, RegistersExactlyTheSevenHandlersAndDestroyRemovesThem) {
  RecordingView view;
  GameController relay;
  // Construction registers nothing; the handlers come with StartController.
  EXPECT_TRUE(relay.listHandlerEvent.empty());
  relay.StartController(&view);
  EXPECT_EQ(relay.View, &view);
  const std::set<std::string> expected = {F::OnMoveCharacterHandler,  F::OnSelectSkillUpdaterHandler,
                                          F::OnArrowSkillHandler,     F::OnSkill4CharacterHadnler,
                                          F::OnMetaHumanHandler,      F::OnLocateSKillHandler,
                                          F::OnSkill1CharacterHandler};
  EXPECT_EQ(handlerNames(relay), expected);
  relay.Destroy();
  EXPECT_TRUE(relay.listHandlerEvent.empty());
  // A command that was known before Destroy now finds no handler, so the view hears nothing.
  relay.OnHandlerEvent(F::OnMoveCharacterHandler, {{P::ISMOVE, false}});
  EXPECT_TRUE(view.answers.empty());
}

TEST(FightGameController, CommandsWithoutHandlerAreIgnoredSilently) {
  // The list mixes handler names this relay does not register, an updater name used as a command,
  // and the empty string. The quoted text spells the misspelt field's own name, which is not the
  // text that the field holds, so it matches nothing either.
  for (const char* command : {F::OnSkill2CharacterHandler, F::OnSkill3CharacterHandler, F::OnHandlerPauseGame,
                              F::OnRestoreManaCharacterHandler, F::OnHitCharacterUpdaterHandler, F::OnMoveUpdater,
                              "OnSkill4CharacterHadnler", ""}) {
    // Opened before the relay is made, so starting it must be silent as well.
    veld::log::Capture lines;
    RecordingView view;
    GameController relay;
    relay.StartController(&view);
    relay.OnHandlerEvent(command, {});
    EXPECT_TRUE(view.answers.empty()) << command;
    EXPECT_TRUE(lines.lines().empty()) << command;
  }
}

// ---- the arrow angle, the same rule on both relays ----

struct ArrowCase {
  float endarrowx, endarrowy;
  float angle;  // degrees, from opponent to arrow
};
// The angle is atan2(-y, -x) in degrees, because it points back along the offset: (-3, -4) gives
// atan2(4, 3) = 53.13, and (0, -2) gives atan2(2, -0) = 90.
const ArrowCase kArrowCases[] = {
    {3, 4, -126.8699f},  // atan2(-4, -3)
    {-3, -4, 53.1301f},
    {0, -2, 90},
    {0, 2, -90},
    {-1, 0, 0},
    // -0 as the y argument: the single-precision arc tangent gives -180, not 180.
    {1, 0, -180},
};

// Runs the same table on whichever relay type is given, so the two cannot drift apart unnoticed.
// The name is passed in only for the failure messages.
template <class Relay>
void expectArrowAngles(const char* relayName) {
  for (const ArrowCase& c : kArrowCases) {
    RecordingView view;
    Relay relay;
    relay.StartController(&view);
    // Kept in a named variable so that its address can be compared with the answer's.
    const ParamDict posted{{P::END_ARROW_X, c.endarrowx}, {P::END_ARROW_Y, c.endarrowy}};
    relay.OnHandlerEvent(F::OnArrowSkillHandler, posted);
    const std::string label =
        std::string(relayName) + " (" + std::to_string(c.endarrowx) + ", " + std::to_string(c.endarrowy) + ")";
    // A failed ASSERT leaves only this helper; the calling test still goes on to the other relay.
    ASSERT_EQ(view.answers.size(), 1u) << label;
    const auto& answer = view.answers[0];
    EXPECT_EQ(answer.updater, F::OnArrowSkillUpdater) << label;
    EXPECT_NE(answer.address, &posted) << label << ": the answer is a new dictionary";
    // The angle is the whole answer; the arrow offsets are not passed along.
    EXPECT_EQ(answer.param.size(), 1u) << label;
    EXPECT_NEAR(answer.param.getFloat(P::angle), c.angle, 1e-3f) << label;
  }
}

TEST(FightRelays, ArrowHandlerAnswersTheAngleFromOpponentToArrow) {
  expectArrowAngles<GameController>("GameController");
  expectArrowAngles<PlayController>("PlayController");
}

TEST(FightRelays, ArrowOffsetMustBeFloats) {
  RecordingView view;
  GameController relay;
  relay.StartController(&view);
  // The y offset is absent here, while the next call has both keys but as ints, which are not
  // converted to float.
  EXPECT_THROW(relay.OnHandlerEvent(F::OnArrowSkillHandler, {{P::END_ARROW_X, 1.0f}}), Core::BusKeyNotFound);
  EXPECT_THROW(relay.OnHandlerEvent(F::OnArrowSkillHandler, {{P::END_ARROW_X, 1}, {P::END_ARROW_Y, 2}}),
               Core::BusTypeError);
  // Both failures happen before an answer goes out, so the view never sees a partial one.
  EXPECT_TRUE(view.answers.empty());
}

// ---- PlayController on its own ----

TEST(FightPlayController, RegistersFourHandlersThatPassTheDictionaryOn) {
  // The first two commands are also known to GameController; restoring mana is handled by this
  // relay alone. The arrow command is tested above, as it does not pass its dictionary on.
  const PassThroughCase cases[] = {
      {F::OnSkill1CharacterHandler, F::OnSKillUpdater, {{P::COUNTDAME, 0}}},
      {F::OnLocateSKillHandler, F::OnLocateSkillUpdater, {{P::SKILL, 0.3f}}},
      {F::OnRestoreManaCharacterHandler, F::OnRestoreManaUpdater, {{P::ISRESTOREMANA, true}}},
  };
  for (const PassThroughCase& c : cases) {
    RecordingView view;
    PlayController relay;
    relay.StartController(&view);
    relay.OnHandlerEvent(c.command, c.param);
    ASSERT_EQ(view.answers.size(), 1u) << c.command;
    EXPECT_EQ(view.answers[0].updater, c.updater) << c.command;
    EXPECT_EQ(view.answers[0].address, &c.param) << c.command;
  }

  RecordingView view;
  PlayController relay;
  relay.StartController(&view);
  const std::set<std::string> expected = {F::OnSkill1CharacterHandler, F::OnLocateSKillHandler,
                                          F::OnRestoreManaCharacterHandler, F::OnArrowSkillHandler};
  EXPECT_EQ(handlerNames(relay), expected);
  relay.Destroy();
  EXPECT_TRUE(relay.listHandlerEvent.empty());
}

TEST(FightPlayController, HitHandlerIsNeverRegisteredButAnswersWhenCalled) {
  RecordingView view;
  PlayController relay;
  relay.StartController(&view);
  // The hit command has a handler method but no entry in the list; the others are registered by
  // GameController, not by this relay.
  for (const char* command : {F::OnHitCharacterUpdaterHandler, F::OnMoveCharacterHandler,
                              F::OnSelectSkillUpdaterHandler, F::OnMetaHumanHandler, F::OnSkill4CharacterHadnler}) {
    relay.OnHandlerEvent(command, {});
    EXPECT_TRUE(view.answers.empty()) << command;
  }
  const ParamDict posted{{P::ISHIT, true}};
  // A direct call is the one way to this handler, and it then passes the dictionary on as the
  // others do.
  relay.OnHitCharacterUpdaterHandler(posted);
  // Counting exactly one answer also confirms that the loop above left none.
  ASSERT_EQ(view.answers.size(), 1u);
  EXPECT_EQ(view.answers[0].updater, F::OnHitCharacterUpdater);
  EXPECT_EQ(view.answers[0].address, &posted);
}

// ---- the relays with their real views ----

struct FightViews : ::testing::Test {
  // Members are destroyed in reverse order, so the runtime and its objects go first, while the
  // store and the capture still exist.
  veld::PreferenceStore store;
  veld::log::Capture lines;
  veld::Runtime rt;
  void SetUp() override {
    veld::installPrefs(&store);
    veld::log::setStderr(false);  // the lost answers are expected; the capture reads them
  }
  void TearDown() override {
    // The setting is shared by the whole process, so leaving it off would silence the tests that
    // run later.
    veld::log::setStderr(true);
    // The store dies with the fixture, so the installed pointer has to be cleared before that.
    veld::installPrefs(nullptr);
  }
  // The view exists when this returns, but no frame has run yet, which lets tests look at the
  // state in between.
  GameView& makeGameView() { return rt.createObject("GameManager").addComponent<GameView>(); }
  PlayerView& makePlayerView() { return rt.createObject("New Kestrin").addComponent<PlayerView>(); }
};

// One updater for the answer of each of GameController's seven handlers.
const std::set<std::string> kGameViewUpdaters = {F::OnMoveUpdater,  F::OnSkillSelectUpdater, F::OnMetaHumanUpdater,
                                                 F::OnSKillUpdater, F::OnLocateSkillUpdater, F::OnArrowSkillUpdater,
                                                 F::OnMeleeUpdater};

TEST_F(FightViews, GameViewRegistersItsUpdatersAtCreationAndItsRelayOnTheFirstFrame) {
  GameView& view = makeGameView();
  EXPECT_EQ(updaterNames(view), kGameViewUpdaters);
  EXPECT_EQ(view.gameController, nullptr);
  rt.frame(1.0f / 60);
  // An ASSERT because the lines below go through the pointer.
  ASSERT_NE(view.gameController, nullptr);
  // The relay holds the view as an IView, so the view is cast to that base to compare pointers of
  // the same type.
  EXPECT_EQ(view.gameController->View, static_cast<Core::View::IView*>(&view));
  EXPECT_EQ(handlerNames(*view.gameController).size(), 7u);
  // Holds the first relay, so a second one made by the next frame would show as a different
  // pointer.
  const auto relay = view.gameController;
  rt.frame(1.0f / 60);
  EXPECT_EQ(view.gameController, relay) << "one relay per view";
}

TEST_F(FightViews, GameViewKeepsARelayGivenBeforeItsFirstFrame) {
  GameView& view = makeGameView();
  auto own = std::make_shared<GameController>();
  // Set before any frame, so the view finds a relay already in place. It neither replaces nor
  // starts it, and the handler list stays empty until someone calls StartController.
  view.gameController = own;
  rt.frame(1.0f / 60);
  EXPECT_EQ(view.gameController, own);
  EXPECT_TRUE(own->listHandlerEvent.empty()) << "a relay given by the scene is not started again";
}

// A command reaches its own updater: the complete dictionary passes, and
// leaving out a key that this updater needs fails with the key's name, back
// to the poster; keys the updater does without may be left out.
using KeyValues = std::vector<std::pair<const char*, ParamDict::Value>>;

// Builds a dictionary from all pairs but the one named. An empty name matches no key and so gives
// the complete dictionary. Keys are compared as text, not as pointers.
ParamDict without(const KeyValues& all, const char* drop) {
  ParamDict d;
  for (const auto& [k, v] : all)
    if (std::string(k) != drop) d.set(k, v);
  return d;
}

TEST_F(FightViews, EveryCommandReachesItsGameViewUpdater) {
  struct Case {
    const char* command;
    KeyValues complete;
    std::vector<const char*> required;
    std::vector<const char*> optional;
  };
  // The move row sets ISMOVE to true because a stop does not read the axes, and leaving them out
  // would then go unnoticed. For locating a skill, the end position and the hit count are
  // optional, while the plain skill command needs all six of its keys.
  const Case cases[] = {
      {F::OnMoveCharacterHandler,
       {{P::ISMOVE, true}, {P::posX, 0.5f}, {P::posY, 0.5f}},
       {P::ISMOVE, P::posX, P::posY},
       {}},
      {F::OnSelectSkillUpdaterHandler, {{P::SKILL, 0.1f}}, {P::SKILL}, {}},
      {F::OnMetaHumanHandler, {{P::ISMETAHUMAN, false}}, {P::ISMETAHUMAN}, {}},
      {F::OnLocateSKillHandler,
       {{P::POS_END_SKILL_X, 6.1f},
        {P::POS_END_SKILL_Y, -1.1f},
        {P::POS_LOCATE_X, 6.0f},
        {P::POS_LOCATE_Y, -1.5f},
        {P::ISPOWER, true},
        {P::SKILL, 0.1f},
        {P::COUNTDAME, 1}},
       {P::POS_LOCATE_X, P::POS_LOCATE_Y, P::SKILL, P::ISPOWER},
       {P::COUNTDAME, P::POS_END_SKILL_X, P::POS_END_SKILL_Y}},
      {F::OnSkill1CharacterHandler,
       {{P::POS_END_SKILL_X, 6.1f},
        {P::POS_END_SKILL_Y, -0.8f},
        {P::POS_LOCATE_X, 20.4f},
        {P::POS_LOCATE_Y, 2.6f},
        {P::ISPOWER, false},
        {P::COUNTDAME, 0}},
       {P::POS_END_SKILL_X, P::POS_END_SKILL_Y, P::POS_LOCATE_X, P::POS_LOCATE_Y, P::ISPOWER, P::COUNTDAME},
       {}},
      {F::OnSkill4CharacterHadnler, {{P::ISMELEE, true}, {P::DASHDIRRIGHT, false}}, {P::ISMELEE, P::DASHDIRRIGHT}, {}},
  };
  GameView& view = makeGameView();
  // The relay is made in this frame; before it the pointer is null.
  rt.frame(1.0f / 60);
  ASSERT_NE(view.gameController, nullptr);
  for (const Case& c : cases) {
    EXPECT_NO_THROW(view.gameController->OnHandlerEvent(c.command, without(c.complete, ""))) << c.command;
    for (const char* key : c.required) {
      try {
        // The updater's exception has to travel through the relay to this call; neither the view
        // nor the relay may swallow it.
        view.gameController->OnHandlerEvent(c.command, without(c.complete, key));
        ADD_FAILURE() << c.command << " without " << key << " should fail";
      } catch (const Core::BusKeyNotFound& e) {
        // The quotes keep a key from matching inside a longer key name.
        EXPECT_NE(std::string(e.what()).find(std::string("'") + key + "'"), std::string::npos)
            << c.command << ": " << e.what();
      }
    }
    for (const char* key : c.optional)
      EXPECT_NO_THROW(view.gameController->OnHandlerEvent(c.command, without(c.complete, key)))
          << c.command << " without " << key;
  }
  // The capture has been open since the fixture was made, so this covers the calls in the loop
  // above.
  EXPECT_FALSE(lines.contains(veld::log::Level::Error, "Not Register delegate")) << "all seven answers are registered";
}

TEST_F(FightViews, UpdatersReadTheirValuesWithTheTypesTheCommandsCarry) {
  GameView& view = makeGameView();
  rt.frame(1.0f / 60);
  auto& relay = *view.gameController;
  // A move end needs no axes; a move does.
  EXPECT_NO_THROW(relay.OnHandlerEvent(F::OnMoveCharacterHandler, {{P::ISMOVE, false}}));
  // Only a true ISMOVE makes the updater go on to read the axes, and their absence then raises.
  EXPECT_THROW(relay.OnHandlerEvent(F::OnMoveCharacterHandler, {{P::ISMOVE, true}}), Core::BusKeyNotFound);
  // "countdame" is a 32-bit int.
  EXPECT_THROW(relay.OnHandlerEvent(F::OnSkill1CharacterHandler, {{P::POS_END_SKILL_X, 1.0f},
                                                                  {P::POS_END_SKILL_Y, 1.0f},
                                                                  {P::POS_LOCATE_X, 1.0f},
                                                                  {P::POS_LOCATE_Y, 1.0f},
                                                                  {P::ISPOWER, false},
                                                                  {P::COUNTDAME, 0.0f}}),
               Core::BusTypeError);
  // An int of 1 does not count as true; the flag must be stored as a bool.
  EXPECT_THROW(relay.OnHandlerEvent(F::OnMetaHumanHandler, {{P::ISMETAHUMAN, 1}}), Core::BusTypeError);
}

TEST_F(FightViews, ArrowUpdaterReadsTheAngleOnlyWhileASkillIsHeld) {
  GameView& view = makeGameView();
  rt.frame(1.0f / 60);
  // Straight to the updater with no angle: ignored while no button is held.
  EXPECT_NO_THROW(view.OnUpdateUI(F::OnArrowSkillUpdater, {}));
  // Stands for a held skill button. From here on the updater reads the angle, so the same empty
  // dictionary that was ignored above now raises.
  view.isPower = true;
  EXPECT_THROW(view.OnUpdateUI(F::OnArrowSkillUpdater, {}), Core::BusKeyNotFound);
  // Through the relay the angle is always there.
  EXPECT_NO_THROW(
      view.gameController->OnHandlerEvent(F::OnArrowSkillHandler, {{P::END_ARROW_X, 3.0f}, {P::END_ARROW_Y, 4.0f}}));
}

TEST_F(FightViews, AnswersNoViewRegisteredLogNotRegisterDelegate) {
  GameView& game = makeGameView();
  PlayerView& hero = makePlayerView();
  rt.frame(1.0f / 60);
  ASSERT_NE(hero.playController, nullptr);

  // Neither name is among GameView's updaters. An unknown updater is logged as an error and does
  // not raise.
  for (const char* updater : {F::OnRestoreManaUpdater, F::OnHitCharacterUpdater}) {
    // Cleared on each round, so the line found must belong to this updater.
    lines.clear();
    game.OnUpdateUI(updater, {});
    EXPECT_TRUE(lines.contains(veld::log::Level::Error, std::string("Not Register delegate ") + updater)) << updater;
  }

  // PlayerView registers only the charge updater, so its relay's other answers are lost.
  struct Case {
    const char* command;
    const char* updater;
    ParamDict param;
  };
  // The arrow case needs its offsets because the relay computes the angle before it answers. The
  // other two pass an empty dictionary on, and it is never read, as no updater takes it.
  const Case lost[] = {
      {F::OnSkill1CharacterHandler, F::OnSKillUpdater, {}},
      {F::OnLocateSKillHandler, F::OnLocateSkillUpdater, {}},
      {F::OnArrowSkillHandler, F::OnArrowSkillUpdater, {{P::END_ARROW_X, 1.0f}, {P::END_ARROW_Y, 1.0f}}},
  };
  for (const Case& c : lost) {
    lines.clear();
    hero.playController->OnHandlerEvent(c.command, c.param);
    EXPECT_TRUE(lines.contains(veld::log::Level::Error, std::string("Not Register delegate ") + c.updater))
        << c.command;
  }
  lines.clear();
  // Called directly, since no command leads to this handler.
  hero.playController->OnHitCharacterUpdaterHandler({});
  EXPECT_TRUE(lines.contains(veld::log::Level::Error, "Not Register delegate OnHitCharacterUpdater"));

  lines.clear();
  // The single answer PlayerView has an updater for, so it runs without a log line; with an int in
  // place of the bool, the type error comes back to the poster.
  EXPECT_NO_THROW(hero.playController->OnHandlerEvent(F::OnRestoreManaCharacterHandler, {{P::ISRESTOREMANA, true}}));
  EXPECT_TRUE(lines.lines().empty());
  EXPECT_THROW(hero.playController->OnHandlerEvent(F::OnRestoreManaCharacterHandler, {{P::ISRESTOREMANA, 1}}),
               Core::BusTypeError);
}

TEST_F(FightViews, PlayerViewRegistersOneUpdaterAtCreationAndItsRelayOnTheFirstFrame) {
  PlayerView& hero = makePlayerView();
  EXPECT_EQ(updaterNames(hero), std::set<std::string>{F::OnRestoreManaUpdater});
  EXPECT_EQ(hero.playController, nullptr);
  rt.frame(1.0f / 60);
  ASSERT_NE(hero.playController, nullptr);
  EXPECT_EQ(hero.playController->View, static_cast<Core::View::IView*>(&hero));
  // Four handlers but one updater: the other three answers find no taker in this view.
  EXPECT_EQ(handlerNames(*hero.playController).size(), 4u);
}

TEST_F(FightViews, DestructionRemovesUpdatersAndEmptiesTheRelays) {
  GameView& game = makeGameView();
  PlayerView& hero = makePlayerView();
  rt.frame(1.0f / 60);
  // These copies of the shared pointers keep the relays alive after their views are gone.
  const auto gameRelay = game.gameController;
  const auto heroRelay = hero.playController;
  ASSERT_TRUE(gameRelay && heroRelay);

  // At once, so the views can still be read before the next frame frees them.
  rt.destroyNow(game.object());
  rt.destroyNow(hero.object());
  EXPECT_TRUE(game.listUpdateHandler.empty());
  EXPECT_TRUE(hero.listUpdateHandler.empty());
  EXPECT_TRUE(gameRelay->listHandlerEvent.empty());
  EXPECT_TRUE(heroRelay->listHandlerEvent.empty());
  // This frame frees the destroyed views, so game and hero must not be used below this line.
  rt.frame(1.0f / 60);

  // A relay kept past its view answers nothing: no updater runs, nothing is logged.
  lines.clear();
  // Had the updater still run, a move without axes would have raised. The relay outlives its view,
  // so its handler list must be empty by now, or this call would reach a freed object.
  EXPECT_NO_THROW(gameRelay->OnHandlerEvent(F::OnMoveCharacterHandler, {{P::ISMOVE, true}}));
  EXPECT_NO_THROW(heroRelay->OnHandlerEvent(F::OnRestoreManaCharacterHandler, {}));
  EXPECT_TRUE(lines.lines().empty());
}

TEST_F(FightViews, DestroyedBeforeItsFirstFrameLeavesNoRelay) {
  GameView& game = makeGameView();
  // No frame has run, so the view has no relay yet and its clean-up must cope with a null pointer.
  rt.destroyNow(game.object());
  EXPECT_TRUE(game.listUpdateHandler.empty());
  EXPECT_EQ(game.gameController, nullptr);
  // The destroyed view must get through this frame without a late start.
  rt.frame(1.0f / 60);
}

}  // namespace
