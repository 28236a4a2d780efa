/*
 * Builds small scenes in a real runtime, loads them and compares the handles that a component's
 * link table filled with what direct lookups return. `Linked` declares the table and notes in its
 * creation step whether everything was already there. `buildLinkedScene` supplies the objects its
 * paths name, with a switch that leaves one component out. The fixture owns the runtime and a log
 * capture, so failed links can be read back as error lines. Scenes and templates are registered
 * first, then loaded or instantiated, and the handles are inspected after that.
 */
#include "engine/core/links.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_path.h"
#include "engine/log/log.h"

namespace {

// Empty on purpose: a handle to it needs a component on the named object, not just the object. Its
// type name is quoted in the error text.
class Target : public veld::Component {
  VELD_TYPE("Test.Target")
};

// A component with one row of every kind; its creation step records what it saw.
class Linked : public veld::Component {
  VELD_TYPE("Test.Linked")

 public:
  veld::Handle<veld::SceneObject> panel;    // by its own name
  veld::Handle<Target> target;              // a component of a named object
  veld::Handle<veld::SceneObject> second;   // by index below a name
  std::vector<veld::Handle<Target>> marks;  // one path per element
  veld::Handle<Target> own;                 // the own object
  veld::Handle<veld::SceneObject> inner;    // below the own object
  bool sawAllAtCreation = false;

  const veld::LinkTable* links() const override {
    // A function-local static, so one table serves all instances and the instance is passed in, as
    // in `check(*l, rt)`. A row without a path uses the member's own name. Paths starting with "."
    // begin at the object that holds the component. "#1" is a zero-based child index, so
    // "panel/#1" is the child named "second".
    static const veld::Links<Linked> table{
        VELD_LINK(panel),
        VELD_LINK(target, "Holder"),
        VELD_LINK(second, "panel/#1"),
        VELD_LINK(marks, "Mark1", "Mark2"),
        VELD_LINK(own, "."),
        VELD_LINK(inner, "./Rig/Hand"),
    };
    return &table;
  }

 protected:
  void onCreate() override {
    // The size is tested before the elements, so a short list gives false instead of an
    // out-of-range read.
    sawAllAtCreation = panel && target && second && marks.size() == 2 && marks[0] && marks[1] && own && inner;
  }
};

// The scene the rows above name; the holder of `Linked` is hidden, as fighters are.
void buildLinkedScene(veld::Runtime& rt, bool complete) {
  auto& panel = rt.createObject("panel");
  panel.createChild("first");
  panel.createChild("second");
  // The panel is switched off, so the `panel` and `second` rows have to reach an inactive object
  // and its child.
  panel.setActive(false);
  rt.createObject("Holder").addComponent<Target>();
  rt.createObject("Mark1").addComponent<Target>();
  auto& mark2 = rt.createObject("Mark2");
  // Without the component "Mark2" still exists, so the failure is a missing component and not a
  // missing object.
  if (complete) mark2.addComponent<Target>();
  auto& fighter = rt.createObject("Fighter");
  // The "." row needs this Target on the same object as `Linked`.
  fighter.addComponent<Target>();
  fighter.createChild("Rig").createChild("Hand");
  fighter.addComponent<Linked>();
}

struct LinksTest : ::testing::Test {
  // Declared before `rt`, so it is constructed earlier and destroyed later than the runtime it
  // listens to.
  veld::log::Capture lines;
  veld::Runtime rt;

  // This silences the terminal while the capture still receives the lines that `errors` reads. The
  // setting outlives the fixture, hence the reset in `TearDown`.
  void SetUp() override { veld::log::setStderr(false); }
  void TearDown() override { veld::log::setStderr(true); }

  Linked* linked() const {
    veld::SceneObject* f = rt.find("Fighter");
    return f ? f->getComponent<Linked>() : nullptr;
  }
  // Filters by level so that other lines logged during loading cannot upset the exact comparisons,
  // and keeps the order in which the errors were logged.
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (const auto& l : lines.lines())
      if (l.level == veld::log::Level::Error) out.push_back(l.text);
    return out;
  }
};

TEST_F(LinksTest, SceneLinksAreFilledBeforeAnyCreationStep) {
  rt.registerScene("S", [](veld::Runtime& r, veld::Scene&) { buildLinkedScene(r, true); });
  ASSERT_TRUE(rt.loadScene("S"));
  Linked* l = linked();
  ASSERT_NE(l, nullptr);
  // The flag was taken inside `onCreate`, so it proves the timing; the comparisons below show just
  // the final state.
  EXPECT_TRUE(l->sawAllAtCreation);
  veld::SceneObject* panel = veld::findPath(rt, "panel");
  EXPECT_EQ(l->panel.get(), panel);
  EXPECT_EQ(l->target.get(), rt.find("Holder")->getComponent<Target>());
  EXPECT_EQ(l->second.get(), panel->child(1));
  ASSERT_EQ(l->marks.size(), 2u);
  EXPECT_EQ(l->marks[1].get(), rt.find("Mark2")->getComponent<Target>());
  EXPECT_EQ(l->own.get(), l->object().getComponent<Target>());
  EXPECT_EQ(l->inner.get(), l->object().findChild("Rig/Hand"));
  EXPECT_EQ(errors(), std::vector<std::string>{});
  EXPECT_TRUE(l->links()->check(*l, rt).empty());
}

TEST_F(LinksTest, EachUnresolvedElementIsOneErrorLineAndLeavesTheRestFilled) {
  // "Mark2" without its Target.
  rt.registerScene("S", [](veld::Runtime& r, veld::Scene&) { buildLinkedScene(r, false); });
  ASSERT_TRUE(rt.loadScene("S"));
  Linked* l = linked();
  ASSERT_NE(l, nullptr);
  EXPECT_FALSE(l->sawAllAtCreation);
  EXPECT_TRUE(l->panel && l->target && l->second && l->own && l->inner);
  // The list keeps its length, with the element that did not resolve empty.
  ASSERT_EQ(l->marks.size(), 2u);
  EXPECT_TRUE(l->marks[0]);
  EXPECT_FALSE(l->marks[1]);
  // The text is built from type and member, holder, quoted path and reason. Comparing the whole
  // list also shows that one bad element causes no further errors.
  EXPECT_EQ(errors(),
            std::vector<std::string>{"Link Test.Linked.marks on 'Fighter' from \"Mark2\": 'Mark2' has no Test.Target"});
}

TEST_F(LinksTest, MissingObjectsAreReportedByMemberAndPath) {
  rt.registerScene("S", [](veld::Runtime& r, veld::Scene&) {
    r.createObject("Fighter").addComponent<Linked>();  // nothing else
  });
  ASSERT_TRUE(rt.loadScene("S"));
  const std::vector<std::string> e = errors();
  // Lines follow the row order, so `panel` is at 0 and `inner` at 6. The "." row fails too,
  // although its object exists, because this Fighter has no Target.
  ASSERT_EQ(e.size(), 7u);  // one per path: six rows, the list has two
  EXPECT_EQ(e[0], "Link Test.Linked.panel on 'Fighter' from \"panel\": nothing there");
  EXPECT_EQ(e[6], "Link Test.Linked.inner on 'Fighter' from \"./Rig/Hand\": nothing there");
  Linked* l = linked();
  EXPECT_FALSE(l->panel);
  ASSERT_EQ(l->marks.size(), 2u);
  EXPECT_FALSE(l->marks[0] || l->marks[1]);
}

TEST_F(LinksTest, TemplateTreesResolveWhenBuilt) {
  // The tree is built detached, owned by the returned pointer, and the factory does not touch the
  // runtime.
  rt.registerTemplate("T", [](veld::Runtime&) {
    auto root = std::make_unique<veld::SceneObject>("Fighter");
    root->addComponent<Target>();
    root->createChild("Rig").createChild("Hand");
    root->addComponent<Linked>();
    return root;
  });
  rt.registerScene("S", [](veld::Runtime& r, veld::Scene&) {
    auto& panel = r.createObject("panel");
    // The names differ from those in `buildLinkedScene`, which is fine because "panel/#1" goes by
    // position.
    panel.createChild("a");
    panel.createChild("b");
    r.createObject("Holder").addComponent<Target>();
    r.createObject("Mark1").addComponent<Target>();
    r.createObject("Mark2").addComponent<Target>();
  });
  ASSERT_TRUE(rt.loadScene("S"));
  veld::SceneObject* copy = rt.instantiate("T", {0, 0, 0});
  ASSERT_NE(copy, nullptr);
  auto* l = copy->getComponent<Linked>();
  EXPECT_TRUE(l->sawAllAtCreation);
  EXPECT_EQ(l->inner.get(), copy->findChild("Rig/Hand"));
  EXPECT_EQ(errors(), std::vector<std::string>{});
}

TEST_F(LinksTest, CheckFindsWhatTheLookupCannotTellApart) {
  rt.registerScene("S", [](veld::Runtime& r, veld::Scene&) {
    buildLinkedScene(r, true);
    r.createObject("Holder");  // a second "Holder": the lookup takes the first
  });
  ASSERT_TRUE(rt.loadScene("S"));
  Linked* l = linked();
  l->marks[0].reset();  // as if something cleared it after the build
  // The load succeeds despite the doubled name; `check` goes over the paths again and compares
  // them with what the members hold now.
  const std::vector<veld::LinkProblem> problems = l->links()->check(*l, rt);
  struct Want {
    std::string member, path, what;
  };
  const std::vector<Want> want = {
      {"target", "Holder", "more than one object is named 'Holder'"},
      {"marks", "Mark1", "the member does not hold it"},
  };
  ASSERT_EQ(problems.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(problems[i].member, want[i].member) << i;
    EXPECT_EQ(problems[i].path, want[i].path) << i;
    EXPECT_EQ(problems[i].what, want[i].what) << i;
  }
}

}  // namespace
