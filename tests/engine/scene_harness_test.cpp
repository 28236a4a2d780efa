// SceneHarness: presses go through the script runner and land where a
// player's would, failures are reported at the test's line, time runs at
// the fixed step, and the store, date and random source start the same for
// every test.
#include "tests/common/scene_harness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/joystick.h"
#include "engine/random/random.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "tests/common/named_cases.h"

namespace veld::test {
namespace {

// Writes down, each frame, whether Space is held and what the stick reports.
class Recorder : public Component {
  VELD_TYPE("Veldrun.Test.HarnessRecorder")

 public:
  void listen(Joystick& j) {
    j.onMove(*this, VELD_NAMED(onStickMove));
    j.onMoveEnd(*this, VELD_NAMED(onStickEnd));
  }
  void onStickMove(Vec2 axes) { moves.push_back(axes); }
  void onStickEnd(Vec2) { ++ends; }

  std::vector<bool> spaceHeld;
  std::vector<Vec2> moves;
  int ends = 0;

 protected:
  void onFrame() override { spaceHeld.push_back(input().keyHeld(Key::Space)); }
};

// Buttons on one canvas, each counting its clicks; "Under" lies beneath
// "Cover", "Hidden" is switched off, and two shown siblings share "Twin".
class Harness : public SceneHarness {
 protected:
  Harness() {
    SceneObject& canvas = rt.createObject("Canvas");
    canvas.addComponent<Canvas>();
    button(canvas, "Left", {200, 600}, {120, 60});
    button(canvas, "Under", {640, 100}, {120, 60});
    button(canvas, "Cover", {640, 100}, {300, 150});
    button(canvas, "Hidden", {1000, 600}, {120, 60}).setActive(false);
    button(canvas, "Twin", {1000, 100}, {120, 60});
    button(canvas, "Twin", {1000, 300}, {120, 60});
    SceneObject& stick = canvas.createChild("Stick");
    place(stick, {640, 400}, {200, 200});
    Joystick& j = stick.addComponent<Joystick>();
    j.keyboard = false;
    j.radius = 50;
    recorder = &canvas.addComponent<Recorder>();
    recorder->listen(j);
  }

  static UIRect& place(SceneObject& o, Vec2 topLeftCenter, Vec2 size) {
    UIRect& r = o.addComponent<UIRect>();
    r.anchorMin = r.anchorMax = {0, 1};
    r.anchoredPosition = {topLeftCenter.x, -topLeftCenter.y};
    r.sizeDelta = size;
    return r;
  }
  SceneObject& button(SceneObject& canvas, const std::string& name, Vec2 at, Vec2 size) {
    SceneObject& b = canvas.createChild(name);
    place(b, at, size);
    b.addComponent<Image>();
    b.addComponent<Button>().onClick([this, &b] { ++clicks[indexPathOf(b)]; });
    return b;
  }
  std::uint64_t frameCount() const { return rt.clock().frameCount(); }

  std::map<std::string, int> clicks;  // by index path
  Recorder* recorder = nullptr;
};

struct TapCase {
  const char* name;
  const char* path;
  const char* clicked;  // index path of the button that takes the tap; nullptr: the tap fails
  const char* error;    // what the failure says
};
using veld::test::PrintTo;

class HarnessTap : public Harness, public ::testing::WithParamInterface<TapCase> {};

TEST_P(HarnessTap, LandsWhereAPlayersTapWouldOrFailsAtTheTestsLine) {
  const TapCase& c = GetParam();
  const std::uint64_t before = frameCount();
  if (c.clicked) {
    EXPECT_TRUE(tap(c.path));
    EXPECT_EQ(frameCount() - before, 2u);  // the press frame and the release frame
    EXPECT_EQ(clicks, (std::map<std::string, int>{{c.clicked, 1}}));
  } else {
    bool ran = true;
    EXPECT_NONFATAL_FAILURE(ran = tap(c.path), c.error);
    EXPECT_FALSE(ran);
    EXPECT_EQ(frameCount(), before);
    EXPECT_TRUE(clicks.empty());
  }
  EXPECT_FALSE(input().pointerHeld());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, HarnessTap,
    ::testing::Values(TapCase{"ByPath", "Canvas/Left", "Canvas/#0", ""}, TapCase{"ByName", "Left", "Canvas/#0", ""},
                      TapCase{"ByIndex", "Canvas/#0", "Canvas/#0", ""},
                      // The object on top takes the press, as it would from a finger.
                      TapCase{"Covered", "Canvas/Under", "Canvas/#2", ""},
                      TapCase{"Missing", "Canvas/Nope", nullptr, "no active object 'Canvas/Nope'"},
                      TapCase{"Hidden", "Canvas/Hidden", nullptr, "no active object 'Canvas/Hidden'"},
                      // A script's "Canvas/Twin" would press the first twin.
                      TapCase{"SharedName", "Canvas/#5", nullptr, "give the object a name of its own"}),
    [](const ::testing::TestParamInfo<TapCase>& p) { return std::string(p.param.name); });

TEST_F(Harness, AFailedPressIsReportedAtTheLineThatAskedForIt) {
  ::testing::TestPartResultArray results;
  int line = 0;
  {
    ::testing::ScopedFakeTestPartResultReporter intercept(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    line = __LINE__ + 1;
    hold("Canvas/Nope");
  }
  ASSERT_EQ(results.size(), 1);
  const ::testing::TestPartResult& r = results.GetTestPartResult(0);
  EXPECT_TRUE(r.nonfatally_failed());
  EXPECT_EQ(r.line_number(), line);
  EXPECT_EQ(std::filesystem::path(r.file_name()).filename(), "scene_harness_test.cpp");
  EXPECT_NE(std::string(r.message()).find("(hold): no active object 'Canvas/Nope'"), std::string::npos) << r.message();
}

TEST_F(Harness, HoldPressesAndReleaseOverTheObjectClicksIt) {
  ASSERT_TRUE(hold("Canvas/Left"));
  frames(5);
  EXPECT_TRUE(input().pointerHeld());
  EXPECT_TRUE(at("Canvas/Left")->getComponent<Button>()->pressed());
  EXPECT_TRUE(clicks.empty());
  ASSERT_TRUE(release("Canvas/Left"));
  EXPECT_FALSE(input().pointerHeld());
  EXPECT_EQ(clicks, (std::map<std::string, int>{{"Canvas/#0", 1}}));

  // A press on one button lifted over another clicks neither.
  ASSERT_TRUE(hold("Canvas/Left"));
  ASSERT_TRUE(release("Canvas/Cover"));
  EXPECT_EQ(clicks, (std::map<std::string, int>{{"Canvas/#0", 1}}));
}

TEST_F(Harness, KeyIsHeldForExactlyOneFrame) {
  ASSERT_TRUE(key(Key::Space));
  frames(2);
  EXPECT_EQ(recorder->spaceHeld, (std::vector<bool>{true, false, false, false}));
}

TEST_F(Harness, JoystickIsPushedHeldAndLifted) {
  ASSERT_TRUE(joystick(1, 0));
  ASSERT_FALSE(recorder->moves.empty());
  EXPECT_NEAR(recorder->moves.back().x, 1, 1e-3f);
  EXPECT_NEAR(recorder->moves.back().y, 0, 1e-3f);
  frames(3);  // held: it goes on reporting the push
  EXPECT_NEAR(recorder->moves.back().x, 1, 1e-3f);
  ASSERT_TRUE(joystick(0, -0.5f));
  EXPECT_NEAR(recorder->moves.back().x, 0, 1e-3f);
  EXPECT_NEAR(recorder->moves.back().y, -0.5f, 1e-3f);
  EXPECT_EQ(recorder->ends, 0);
  ASSERT_TRUE(joystickRelease());
  EXPECT_EQ(recorder->ends, 1);
  EXPECT_FALSE(input().pointerHeld());
  EXPECT_FALSE(at("Canvas/Stick")->getComponent<Joystick>()->touched());

  at("Canvas/Stick")->setActive(false);
  EXPECT_NONFATAL_FAILURE(joystick(1, 1), "no active Joystick");
}

TEST_F(Harness, TimeRunsInFixedStepsAndRunUntilSaysWhenItGivesUp) {
  runFor(0.5);
  EXPECT_EQ(frameCount(), 30u);
  EXPECT_NEAR(rt.clock().unscaledTimePrecise(), 0.5, 1e-6);
  EXPECT_FLOAT_EQ(rt.clock().unscaledDeltaTime(), kStep);

  // Already so: no frame runs.
  EXPECT_TRUE(runUntil([] { return true; }, 1));
  EXPECT_EQ(frameCount(), 30u);

  const std::uint64_t goal = 40;
  EXPECT_TRUE(runUntil([&] { return frameCount() >= goal; }, 1));
  EXPECT_EQ(frameCount(), goal);

  const ::testing::AssertionResult never = runUntil([] { return false; }, 0.25);
  EXPECT_FALSE(never);
  EXPECT_NE(std::string(never.message()).find("0.25 s"), std::string::npos) << never.message();
  EXPECT_EQ(frameCount(), goal + 15);
}

TEST_F(Harness, StartsFromTheSameDateAndRandomNumbers) {
  const LocalTime now = calendar().now();
  EXPECT_EQ(now.year, kDate.year);
  EXPECT_EQ(now.dayOfYear, kDate.dayOfYear);
  EXPECT_EQ(now.hour, kDate.hour);
  setDate({7, 9, 5, 30, 188, 7, 2027});
  EXPECT_EQ(calendar().now().year, 2027);
  EXPECT_EQ(calendar().now().minute, 5);

  Random fresh(kSeed);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(random().value(), fresh.value()) << i;
}

TEST_F(Harness, TheStoreIsTheGamesAndOnlyItsSavesAreReadBack) {
  EXPECT_EQ(&prefs(), &store);
  prefs().setInt("gold", 10);
  EXPECT_FALSE(saved().hasKey("gold"));  // written, not saved
  ASSERT_TRUE(store.save());
  EXPECT_EQ(saved().getInt("gold"), 10);
  store.setInt("gold", 20);
  ASSERT_TRUE(store.save());  // the earlier save is kept as the backup
  discardSaved();
  EXPECT_FALSE(saved().hasKey("gold"));
  EXPECT_EQ(store.getInt("gold"), 20);
}

TEST(StoreFile, IsInstalledWhileItLivesAndLeavesNoFolderBehind) {
  std::filesystem::path folder;
  {
    StoreFile file;
    folder = file.folder().path();
    EXPECT_EQ(&prefs(), &file.store);
    EXPECT_EQ(file.store.file().parent_path(), folder);
    file.store.setString("name", "Kestrin");
    ASSERT_TRUE(file.store.save());

    // Another one at the same time has a folder of its own.
    TempFolder other;
    EXPECT_NE(other.path(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(other.path()));
  }
  EXPECT_FALSE(std::filesystem::exists(folder));
  EXPECT_EQ(prefs().file(), std::filesystem::path());  // the in-memory stand-in again
}

}  // namespace
}  // namespace veld::test
