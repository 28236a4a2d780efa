/*
 * Checks the command bus between a controller and a view: a posted name runs the handler
 * registered under it, and that handler calls back into the view by updater name before the post
 * returns. The fixture wires one updater and one handler, and its tests then post known, unknown,
 * repeated and removed names. Results are read from the counter and call list kept by the two test
 * classes.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "game/core/bus/game_constant.h"
#include "game/core/bus/ui_controller.h"
#include "game/core/bus/view_script.h"

namespace {

using Core::ParamDict;

// A view and controller pair wired like the fight's: the handler forwards
// to an updater of its own choosing.
class TestView : public Core::View::ViewScript {
 public:
  std::vector<std::string> calls;
  float lastX = 0;
  void OnMoveUpdater(const ParamDict& p) {
    calls.push_back("OnMoveUpdater");
    lastX = p.getFloat(GameConstant::Params::posX);
  }
  void OnMoveUpdaterOther(const ParamDict&) { calls.push_back("other"); }
  void registerAll() { RegisterUpdater(VELD_NAMED(OnMoveUpdater)); }
};

class TestController : public Core::Controller::UIController {
 public:
  int handled = 0;
  // Counts before forwarding, so handled rises even when the updater throws.
  void OnMoveCharacterHandler(const ParamDict& p) {
    ++handled;
    View->OnUpdateUI(GameConstant::Function::OnMoveUpdater, p);
  }
  void OnSkill4CharacterHandler(const ParamDict&) { ++handled; }
  // Leaves OnSkill4CharacterHandler unregistered on purpose of the tests below: they use its name
  // as one the controller does not hold.
  void StartController(Core::View::IView* view) override {
    UIController::StartController(view);
    RegisterHandlerEvent(VELD_NAMED(OnMoveCharacterHandler));
  }
};

struct BusFixture : ::testing::Test {
  veld::Runtime rt;
  TestView* view = nullptr;
  TestController controller;
  // The runtime holds the view's object, so view is a plain pointer that must not be deleted here.
  // rt is declared first and therefore destroyed last, after the controller that points at the
  // view.
  void SetUp() override {
    view = &rt.createObject("GameManager").addComponent<TestView>();
    view->registerAll();
    controller.StartController(view);
  }
};

TEST_F(BusFixture, PostRunsHandlerAndItsAnswerBeforeReturning) {
  controller.OnHandlerEvent(GameConstant::Function::OnMoveCharacterHandler, {{GameConstant::Params::posX, 0.5f}});
  EXPECT_EQ(controller.handled, 1);
  ASSERT_EQ(view->calls.size(), 1u);
  EXPECT_FLOAT_EQ(view->lastX, 0.5f);
}

TEST_F(BusFixture, UnknownCommandIsIgnoredSilently) {
  veld::log::Capture cap;
  controller.OnHandlerEvent(GameConstant::Function::OnSkill2CharacterHandler, {});
  EXPECT_EQ(controller.handled, 0);
  EXPECT_TRUE(cap.lines().empty());
}

TEST_F(BusFixture, UnknownUpdaterLogsNotRegisterDelegate) {
  veld::log::Capture cap;
  view->OnUpdateUI(GameConstant::Function::OnHitCharacterUpdater, {});
  EXPECT_TRUE(view->calls.empty());
  EXPECT_TRUE(cap.contains(veld::log::Level::Error, "Not Register delegate OnHitCharacterUpdater"));
}

TEST_F(BusFixture, DuplicateUpdaterIgnoredButDuplicateHandlerRefused) {
  view->registerAll();  // second registration of the same method
  EXPECT_EQ(view->listUpdateHandler.size(), 1u);
  EXPECT_THROW(controller.RegisterHandlerEvent(VELD_NAMED_FOR(controller, OnMoveCharacterHandler)),
               Core::Controller::DuplicateHandler);
  controller.OnHandlerEvent(GameConstant::Function::OnMoveCharacterHandler, {{GameConstant::Params::posX, 1.0f}});
  EXPECT_EQ(controller.handled, 1);  // the first stays registered
}

TEST_F(BusFixture, RemovalMatchesByNameAndAbsentNamesAreHarmless) {
  controller.UnRegisterHandlerEvent(VELD_NAMED_FOR(controller, OnMoveCharacterHandler));
  // Neither this handler nor the updater on the next line was ever registered; both removals must
  // return without throwing and leave the one real updater in the list.
  controller.UnRegisterHandlerEvent(VELD_NAMED_FOR(controller, OnSkill4CharacterHandler));
  view->UnRegisterUpdater(VELD_NAMED_FOR(*view, OnMoveUpdaterOther));
  controller.OnHandlerEvent(GameConstant::Function::OnMoveCharacterHandler, {{GameConstant::Params::posX, 1.0f}});
  EXPECT_EQ(controller.handled, 0);
  EXPECT_EQ(view->listUpdateHandler.size(), 1u);
}

TEST_F(BusFixture, ReadErrorsInsideAnUpdaterReachThePoster) {
  // The handler forwards the empty dictionary, getFloat fails in the updater, and the exception
  // passes through both bus calls to the poster.
  EXPECT_THROW(controller.OnHandlerEvent(GameConstant::Function::OnMoveCharacterHandler, {}), Core::BusKeyNotFound);
  // The literal 1 is an int, and getFloat does not convert it; 1.0f would pass.
  EXPECT_THROW(
      controller.OnHandlerEvent(GameConstant::Function::OnMoveCharacterHandler, {{GameConstant::Params::posX, 1}}),
      Core::BusTypeError);
}

TEST(BusNames, RegisteredKeyIsTheMethodNameAndTheMisspeltFieldHoldsTheRightText) {
  TestController c;
  c.RegisterHandlerEvent(VELD_NAMED_FOR(c, OnSkill4CharacterHandler));
  EXPECT_EQ(c.listHandlerEvent.count(GameConstant::Function::OnSkill4CharacterHadnler), 1u);
  c.OnHandlerEvent(GameConstant::Function::OnSkill4CharacterHadnler, {});
  EXPECT_EQ(c.handled, 1);
}

}  // namespace
