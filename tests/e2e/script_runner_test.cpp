// ScriptRunner: what each scripted action feeds the Input, and when, on the
// headless frame clock.
#include "engine/platform/script.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/joystick.h"
#include "engine/log/log.h"
#include "engine/platform/headless/headless_loop.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/store/preference_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace veld {
namespace {

// Writes down what the joystick reports and what input each frame saw.
class Recorder : public Component {
  VELD_TYPE("Veldrun.Test.Recorder")

 public:
  // Subscribes this recorder to both events of one stick. build() calls it once, after the
  // Joystick component exists, so moves and ends describe that stick alone.
  void listen(Joystick& j) {
    j.onMove(*this, VELD_NAMED(onStickMove));
    j.onMoveEnd(*this, VELD_NAMED(onStickEnd));
  }
  void onStickMove(Vec2 axes) { moves.push_back(axes); }
  // The vector passed at the end is dropped and only counted, so the last entry in moves remains
  // the last push and not the return to rest.
  void onStickEnd(Vec2) { ++ends; }

  std::vector<Vec2> moves;
  int ends = 0;
  // One entry for each frame in which Space is down, holding the unscaled time of that frame. The
  // size is therefore the number of frames the key was held.
  std::vector<double> spaceHeldAt;
  std::vector<Vec2> pressesAt;

 protected:
  // Samples the input from inside a frame, as a game component would see it. A held key is noted
  // again in each frame, while a pointer is noted only by its Down event, so a press kept over
  // many frames still counts once.
  void onFrame() override {
    const Input& in = input();
    if (in.keyHeld(Key::Space)) spaceHeldAt.push_back(runtime().clock().unscaledTimePrecise());
    for (const PointerEvent& e : in.pointerEvents())
      if (e.kind == PointerEvent::Kind::Down) pressesAt.push_back(e.position);
  }
};

// Holds one runtime and scene for the whole of a test. A test may call play() several times: click
// counts, recorder entries and a held pointer carry over from one play to the next, while error,
// finished and expectationFailed are overwritten each time.
class ScriptRunnerTest : public ::testing::Test {
 protected:
  ScriptRunnerTest() {
    log::setStderr(false);
    // The scene is registered before it is loaded by name. The builder captures this because it
    // fills in the fixture's recorder and hands out pointers to its click counters.
    rt.registerScene("Test", [this](Runtime& r, Scene&) { build(r); });
    rt.loadScene("Test");
  }
  ~ScriptRunnerTest() override { log::setStderr(true); }

  // Places a rectangle by its centre in screen terms, measured from the top left with y downward.
  // The anchor is the top left corner and anchored positions grow upward, so y changes sign: {200,
  // 600} is stored as (200, -600), and a tap there is then expected at (200, 600).
  static UIRect& box(SceneObject& o, Vec2 topLeftCenter, Vec2 size) {
    UIRect& r = o.addComponent<UIRect>();
    r.anchorMin = r.anchorMax = {0, 1};
    r.anchoredPosition = {topLeftCenter.x, -topLeftCenter.y};
    r.sizeDelta = size;
    return r;
  }

  // Builds the one scene the tests share. The paths in the scripts depend on the object names and
  // on the order in which children are created here.
  void build(Runtime& r) {
    r.createObject("Cam").addComponent<Camera>().setOrthographicSize(5);
    r.createObject("Target").setPosition({2, 1, 0});
    SceneObject& canvas = r.createObject("Canvas");
    canvas.addComponent<Canvas>();
    // Left is created first and so is child 0 of the canvas, which the path "Canvas/#0" relies on.
    // Adding another child before it would redirect that expectation.
    for (auto [name, at] : {std::pair{"Left", Vec2{200, 600}}, std::pair{"Right", Vec2{1000, 100}}}) {
      SceneObject& b = canvas.createChild(name);
      box(b, at, {120, 60});
      b.addComponent<Image>();
      // The click handler copies this pointer to a fixture member. Capturing the loop's own
      // variables by reference would leave it dangling once the iteration ends.
      int* counter = std::string(name) == "Left" ? &leftClicks : &rightClicks;
      b.addComponent<Button>().onClick([counter] { ++*counter; });
    }
    SceneObject& stick = canvas.createChild("Stick");
    box(stick, {640, 400}, {200, 200});
    Joystick& j = stick.addComponent<Joystick>();
    j.keyboard = false;
    j.radius = 50;
    recorder = &canvas.addComponent<Recorder>();
    recorder->listen(j);
    SceneObject& label = canvas.createChild("Label");
    box(label, {640, 50}, {300, 40});
    label.addComponent<Text>().setText("Round 1");
    // Only the parent is switched off. Inner keeps its own setting and counts as hidden through
    // Hidden, which lets the tests check that "active" means shown on screen and not just the
    // object's own flag.
    SceneObject& hidden = canvas.createChild("Hidden");
    hidden.createChild("Inner");
    hidden.setActive(false);
  }

  // Parses the script, runs it on the fixture's runtime for the given time, then copies the
  // runner's verdict into the fixture. Each call has a new runner, so action indexes start again
  // at 0, but the scene goes on from where it was. The time must cover the script's waits plus the
  // frames its actions take, or finished stays false.
  void play(const char* script, double seconds) {
    ScriptRunner runner(parseScript(script, "test"), "test");
    HeadlessOptions o;
    o.seconds = seconds;
    // A failed script runs no further action; the time limit ends the run
    // (a quit request would stay for the later plays of a test).
    o.beforeFrame = [&](Runtime& r) { runner.beforeFrame(r); };
    runHeadless(rt, o);
    error = runner.error();
    finished = runner.finished();
    expectationFailed = runner.expectationFailed();
  }

  Runtime rt;
  int leftClicks = 0, rightClicks = 0;
  // Null until build() has run; the tests read it only after a play().
  Recorder* recorder = nullptr;
  std::string error;
  bool finished = false;
  bool expectationFailed = false;
};

// Right is named without its parent while Left has its full path, so both ways of finding an
// object are covered. There is no wait between the taps, yet three separate presses must arrive,
// the second tap on Left included.
TEST_F(ScriptRunnerTest, TapClicksOnlyTheNamedButtonAtItsCentre) {
  play(R"([{"tap": "Canvas/Left"}, {"tap": "Right"}, {"tap": "Canvas/Left"}])", 0.5);
  EXPECT_TRUE(finished);
  EXPECT_EQ(error, "");
  EXPECT_EQ(leftClicks, 2);
  EXPECT_EQ(rightClicks, 1);
  // Stops the test here if presses are lost, since the next lines index into the vector.
  ASSERT_EQ(recorder->pressesAt.size(), 3u);
  EXPECT_EQ(recorder->pressesAt[0], (Vec2{200, 600}));
  EXPECT_EQ(recorder->pressesAt[1], (Vec2{1000, 100}));
}

TEST_F(ScriptRunnerTest, WaitDelaysTheNextActionByFrameTime) {
  play(R"([{"wait": 0.5}, {"key": "Space"}])", 1.0);
  ASSERT_EQ(recorder->spaceHeldAt.size(), 1u);  // pressed one frame, released the next
  // The lower bound forgives rounding in the summed frame times. The upper one allows two frames
  // at 60 a second, so the key has to be seen between 0.5 and about 0.533 seconds.
  EXPECT_GE(recorder->spaceHeldAt[0], 0.5 - 1e-6);
  EXPECT_LE(recorder->spaceHeldAt[0], 0.5 + 2.0 / 60);
}

// The press outlives the first runner: it is kept in the input, so a second script can release it.
// The click counts only at the release, hence 0 clicks after the first play and 1 after the
// second.
TEST_F(ScriptRunnerTest, HoldKeepsThePressUntilRelease) {
  play(R"([{"hold": "Canvas/Left"}, {"wait": 0.3}])", 0.4);
  EXPECT_TRUE(input().pointerHeld());
  EXPECT_EQ(leftClicks, 0);
  play(R"([{"release": "Canvas/Left"}])", 0.1);
  EXPECT_FALSE(input().pointerHeld());
  EXPECT_EQ(leftClicks, 1);
}

TEST_F(ScriptRunnerTest, JoystickIsPushedToTheScriptedAxes) {
  play(R"([{"joystick": [1, 0]}, {"wait": 0.1}, {"joystick": [0, -0.5]}, {"wait": 0.1}, {"joystickRelease": true}])",
       0.5);
  EXPECT_EQ(error, "");
  ASSERT_FALSE(recorder->moves.empty());
  bool sawRight = false;
  // Looks through the whole list, since any number of reports may come before or after the push to
  // (1, 0). The tolerance absorbs the rounding of turning axes into a pointer position and back.
  for (Vec2 m : recorder->moves) sawRight = sawRight || (std::abs(m.x - 1) < 1e-3f && std::abs(m.y) < 1e-3f);
  EXPECT_TRUE(sawRight);
  const Vec2 last = recorder->moves.back();
  EXPECT_NEAR(last.x, 0, 1e-3f);
  EXPECT_NEAR(last.y, -0.5f, 1e-3f);
  // Two pushes but a single end: the second push moves the held stick on without letting go first.
  EXPECT_EQ(recorder->ends, 1);
}

TEST_F(ScriptRunnerTest, WorldObjectsArePressedWhereTheCameraShowsThem) {
  // Target stands at (2, 1), which is 144 pixels right of the centre and 72 above it, so the press
  // is at (784, 288). The y term is subtracted because pointer positions grow downward.
  play(R"([{"hold": "Target"}])", 0.1);
  // Camera at the origin, 5 units half-height: 72 pixels a unit on a 1280x720 screen.
  EXPECT_EQ(input().pointerPosition(), (Vec2{640 + 2 * 72, 360 - 72}));
}

// Indexes count from 0 with the wait as [0], so the bad tap is [1]. The good tap after it must not
// run, which the click count shows.
TEST_F(ScriptRunnerTest, AMissingObjectStopsTheScriptNamingIt) {
  play(R"([{"wait": 0.1}, {"tap": "Canvas/Nope"}, {"tap": "Canvas/Left"}])", 1.0);
  EXPECT_NE(error.find("action [1]"), std::string::npos) << error;
  EXPECT_NE(error.find("Canvas/Nope"), std::string::npos) << error;
  EXPECT_EQ(leftClicks, 0);
}

// Expectations look at the state as the last frame left it, take no frame,
// and reach hidden objects by name or child index.
TEST_F(ScriptRunnerTest, ExpectationsThatHoldLetTheScriptGoOn) {
  prefs().setInt("gold", 100);
  prefs().setString("mode", "story");
  play(R"([{"expect": {"path": "Canvas/Label", "text": "Round 1"}},
           {"expect": {"path": "Hidden", "active": false}},
           {"expect": {"path": "Hidden/#0", "active": false}},
           {"expect": {"path": "Canvas/#0", "interactable": true, "fill": 1}},
           {"expect": {"store": "gold", "equals": 100}},
           {"expect": {"store": "mode", "equals": "story"}},
           {"tap": "Canvas/Left"}, {"wait": 0.1},
           {"expect": {"path": "Left", "active": true}}])",
       0.5);
  EXPECT_EQ(error, "");
  EXPECT_TRUE(finished);
  EXPECT_EQ(leftClicks, 1);
  // The store is reached through prefs() and not owned by the fixture, so it is emptied by hand.
  // The test of failing expectations needs "gold" to be absent.
  prefs().deleteAll();
}

TEST_F(ScriptRunnerTest, TheFirstExpectationThatFailsStopsTheScriptSayingWhatWasFound) {
  struct Case {
    const char* expectation;
    const char* says;
  };
  // Each row pairs an expectation with a part of its message. The Nope row shows that a missing
  // object does not pass for a hidden one: asking for active false still fails.
  const Case cases[] = {
      {R"({"path": "Canvas/Label", "text": "Round 2"})",
       "'Canvas/Label' to read \"Round 2\", but it reads \"Round 1\""},
      {R"({"path": "Hidden/Inner", "active": true})", "'Hidden/Inner' to be shown, but it is hidden"},
      {R"({"path": "Canvas/Nope", "active": false})", "an object at 'Canvas/Nope', but there is none"},
      {R"({"path": "Canvas/Label", "interactable": true})", "to be a button"},
      {R"({"path": "Canvas/Left", "fill": 0.25})", "filled to 1"},
      {R"({"store": "gold", "equals": 5})", "store key \"gold\" to hold 5, but it is not in the store"},
  };
  for (const Case& c : cases) {
    // Reset for each row, so that a click let through by one case is not blamed on the next ones
    // too.
    leftClicks = 0;
    // The leading wait makes the expectation action [1], and the tap behind it would raise
    // leftClicks if the script went on after the failure.
    play((std::string(R"([{"wait": 0.1}, {"expect": )") + c.expectation + R"(}, {"tap": "Canvas/Left"}])").c_str(),
         0.5);
    EXPECT_TRUE(expectationFailed) << c.expectation;
    EXPECT_NE(error.find("action [1] (expect): expected "), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(leftClicks, 0) << c.expectation;
  }
  // A missing object to tap is not an expectation.
  play(R"([{"tap": "Canvas/Nope"}])", 0.2);
  EXPECT_FALSE(expectationFailed);
  EXPECT_NE(error, "");
}

// Covers an absent object, a hidden one and visible ones. The first two are passed over without an
// error, and an optional hold and release still add up to one click on Right.
TEST_F(ScriptRunnerTest, TryPassesOverWhatIsNotShownAndDoesTheRest) {
  play(R"([{"try": {"tap": "Canvas/Nope"}}, {"try": {"tap": "Hidden/Inner"}}, {"try": {"tap": "Canvas/Left"}},
           {"try": {"hold": "Canvas/Right"}}, {"try": {"release": "Canvas/Right"}}])",
       0.5);
  EXPECT_EQ(error, "");
  EXPECT_TRUE(finished);
  EXPECT_EQ(leftClicks, 1);
  EXPECT_EQ(rightClicks, 1);
}

// One script the parser must refuse, with a piece of text its message has to contain besides the
// file name.
struct BadScript {
  const char* name;
  const char* text;
  const char* mentions;
};
// Test names and listings show the case's name rather than its bytes.
void PrintTo(const BadScript& b, std::ostream* os) { *os << b.name; }

class ScriptParse : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptParse, RejectsWithTheActionIndex) {
  try {
    // Has to throw: reaching the next line means the script was accepted. An exception of another
    // type is not caught below and fails the test as well.
    parseScript(GetParam().text, "s.json");
    FAIL() << "accepted " << GetParam().text;
  } catch (const ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("s.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(GetParam().mentions), std::string::npos) << e.what();
  }
}

// Where a valid action stands next to the bad one, the index shows which was blamed: NegativeWait
// expects [1], EmptyAction expects [0]. Other rows ask for the offending word or the accepted
// choices. The names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Malformed, ScriptParse,
    ::testing::Values(
        BadScript{"NotAList", R"({"wait": 1})", "list"},
        BadScript{"NegativeWait", R"([{"wait": 1}, {"wait": -2}])", "[1]"},
        BadScript{"TwoMembers", R"([{"wait": 1, "tap": "A"}])", "[0]"},
        BadScript{"EmptyAction", R"([{}, {"tap": "A"}])", "[0]"}, BadScript{"PathNotText", R"([{"tap": 3}])", "[0]"},
        BadScript{"EmptyPath", R"([{"tap": ""}])", "[0]"}, BadScript{"OneAxis", R"([{"joystick": [0.5]}])", "[0]"},
        BadScript{"AxisOutOfRange", R"([{"joystick": [0, 1.5]}])", "[0]"},
        BadScript{"ReleaseNotTrue", R"([{"joystickRelease": 1}])", "[0]"},
        BadScript{"UnknownKey", R"([{"key": "Q"}])", "[0]"}, BadScript{"UnknownAction", R"([{"fly": 1}])", "fly"},
        BadScript{"BrokenJson", R"([{"wait": 1},)", "line"}, BadScript{"ExpectNothing", R"([{"expect": {}}])", "[0]"},
        BadScript{"ExpectNoCheck", R"([{"expect": {"path": "A"}}])", "active, text"},
        BadScript{"ExpectPathAndStore", R"([{"expect": {"path": "A", "store": "k", "equals": 1}}])", "either"},
        BadScript{"ExpectStoreAlone", R"([{"expect": {"store": "k"}}])", "equals"},
        BadScript{"ExpectUnknown", R"([{"expect": {"path": "A", "colour": "red"}}])", "colour"},
        BadScript{"ExpectActiveText", R"([{"expect": {"path": "A", "active": "yes"}}])", "true or false"},
        BadScript{"ExpectEqualsList", R"([{"expect": {"store": "k", "equals": [1]}}])", "number or a text"},
        BadScript{"TryWait", R"([{"try": {"wait": 1}}])", "try"},
        BadScript{"TryTwice", R"([{"try": {"try": {"tap": "A"}}}])", "try"}),
    [](const ::testing::TestParamInfo<BadScript>& p) { return std::string(p.param.name); });

TEST(ScriptParseOk, ReadsEveryKind) {
  const auto a = parseScript(
      R"([{"wait": 0.25}, {"tap": "A/B"}, {"hold": "C"}, {"release": "C"}, {"joystick": [-1, 0.5]},
          {"joystickRelease": true}, {"key": "Escape"}, {"try": {"tap": "D"}},
          {"expect": {"path": "E/#1", "active": false, "text": "x"}}, {"expect": {"store": "k", "equals": 2.5}},
          {"expect": {"store": "k", "equals": 7}}])",
      "ok");
  // Guards the indexing below; a shorter list would be read past its end.
  ASSERT_EQ(a.size(), 11u);
  EXPECT_EQ(a[0].kind, ScriptAction::Kind::Wait);
  EXPECT_DOUBLE_EQ(a[0].seconds, 0.25);
  EXPECT_EQ(a[1].path, "A/B");
  EXPECT_EQ(a[2].kind, ScriptAction::Kind::Hold);
  EXPECT_EQ(a[3].kind, ScriptAction::Kind::Release);
  EXPECT_EQ(a[4].stick, (Vec2{-1, 0.5f}));
  EXPECT_EQ(a[5].kind, ScriptAction::Kind::JoystickRelease);
  EXPECT_EQ(a[6].key, Key::Escape);
  // A try has no kind of its own: it yields the inner action with optional set, and a plain tap
  // such as a[1] leaves it false.
  EXPECT_EQ(a[7].kind, ScriptAction::Kind::Tap);
  EXPECT_TRUE(a[7].optional);
  EXPECT_FALSE(a[1].optional);
  EXPECT_EQ(a[8].kind, ScriptAction::Kind::Expect);
  EXPECT_EQ(a[8].expect.path, "E/#1");
  EXPECT_EQ(a[8].expect.active, false);
  EXPECT_EQ(a[8].expect.text, "x");
  // std::get throws if the variant holds another type, so these two lines check the type as well
  // as the value: 2.5 is kept as a double and 7 as a 64-bit integer.
  EXPECT_EQ(std::get<double>(a[9].expect.equals), 2.5);
  EXPECT_EQ(std::get<std::int64_t>(a[10].expect.equals), 7);
}

}  // namespace
}  // namespace veld
