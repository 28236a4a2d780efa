// When each lifecycle step of a component runs.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/common/runtime_fixture.h"

namespace veld {
namespace {

using test::EventLog;
using test::Probe;
using test::Step;

// A component steps through creation, enable, first frame, the repeating steps, disable and
// destroy, and each probe writes these as "label:step" lines. The tests make the change under
// test, run frames where needed and compare the lines, so a step that ran twice, too early or not
// at all shows up as a difference. Changes made outside a frame take effect inside the call; those
// asked for inside one may wait until its end.
class Lifecycle : public test::RuntimeFixture {};

// Creation waits for the object to be active in the runtime, not for the component to be added.
// Each case reaches that moment by another route, and the same checks then apply to all of them.
TEST_F(Lifecycle, L1_CreationRunsOnceWhenTheObjectIsFirstActive) {
  rt.registerTemplate("Tpl", [&](Runtime&) { return detached("Tpl", {"tpl"}); });
  rt.registerScene("Built", [&](Runtime& r, Scene&) { probe(r.createObject("Built"), "built"); });
  struct Case {
    const char* name;
    std::function<SceneObject&()> make;  // makes the object; "<label>:create" must appear by now
    std::string label;
  };
  const Case cases[] = {
      {"scene built",
       [&]() -> SceneObject& {
         // No frame is running, so the load is complete when it returns and the object can be
         // found on the next line.
         rt.loadScene("Built");
         return *rt.find("Built");
       },
       "built"},
      {"template copied",
       [&]() -> SceneObject& {
         return *rt.instantiate("Tpl", {1, 2});
       },
       "tpl"},
      {"component added to an active object",
       [&]() -> SceneObject& {
         SceneObject& o = spawn("Plain");
         probe(o, "added");
         return o;
       },
       "added"},
      {"object built inactive, then shown",
       [&]() -> SceneObject& {
         // The object is built outside the runtime and switched off before it is added, so adding
         // it must run nothing. Only showing it does.
         auto d = detached("Late", {"late"});
         d->setActive(false);
         SceneObject& o = rt.addRoot(std::move(d));
         EXPECT_EQ(test::countOf(events, "late:create"), 0u);
         o.setActive(true);
         return o;
       },
       "late"},
      {"component added to an inactive object, then shown",
       [&]() -> SceneObject& {
         SceneObject& o = spawn("Hidden");
         o.setActive(false);
         probe(o, "hidden");
         EXPECT_EQ(test::countOf(events, "hidden:create"), 0u);
         o.setActive(true);
         return o;
       },
       "hidden"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    drain();
    SceneObject& o = c.make();
    EXPECT_EQ(test::countOf(events, c.label + ":create"), 1u);
    // Enable follows creation directly, with no step of another component in between.
    EXPECT_EQ(test::indexOf(events, c.label + ":create") + 1, test::indexOf(events, c.label + ":enable"));
    // Switching off and on again, and running frames, never creates twice.
    o.setActive(false);
    o.setActive(true);
    frames(2);
    EXPECT_EQ(test::countOf(events, c.label + ":create"), 1u);
    // One enable comes from creation and one from switching the object back on.
    EXPECT_EQ(test::countOf(events, c.label + ":enable"), 2u);
  }
}

TEST_F(Lifecycle, L1_ShowingAnInactiveObjectCreatesItsSubtreeAtOnce) {
  rt.registerScene("Nested", [&](Runtime& r, Scene&) {
    SceneObject& panel = r.createObject("Panel");
    // The panel is switched off before its probe is added; added to an active object, the probe
    // could be created at once.
    panel.setActive(false);
    probe(panel, "panel");
    SceneObject& row = panel.createChild("Row");
    probe(row, "row");
    SceneObject& icon = row.createChild("Icon");
    icon.setActive(false);
    probe(icon, "icon");
    probe(r.createObject("Visible"), "visible");
  });
  ASSERT_TRUE(rt.loadScene("Nested"));
  // Row is not switched off itself, but its parent is, and that is enough to hold back its
  // creation.
  EXPECT_EQ(events, (EventLog{"visible:create", "visible:enable"}));
  frames(1);
  drain();
  SceneObject* panel = nullptr;  // inactive: only a walk that includes inactive objects sees it
  rt.forEachObject(true, [&](SceneObject& o) {
    if (o.name() == "Panel") panel = &o;
    return panel == nullptr;
  });
  ASSERT_NE(panel, nullptr);
  panel->setActive(true);
  // At once, inside setActive; the hidden grandchild stays uncreated.
  EXPECT_EQ(events, (EventLog{"panel:create", "panel:enable", "row:create", "row:enable"}));
  drain();
  // With both ancestors now shown, the icon's own switch is the last thing that held it back.
  panel->findChild("Row/Icon")->setActive(true);
  EXPECT_EQ(events, (EventLog{"icon:create", "icon:enable"}));
}

// A component counts as on only while its own switch, its object's and those of all parents are
// on, and the steps run only when that combined state changes. The actions build on one another,
// so their order matters: after "component off while hidden", showing the object runs nothing
// because the component's own switch is still off, and "component on" then gives the enable.
TEST_F(Lifecycle, L2_EnableAndDisableFollowTheComponentAndItsObject) {
  SceneObject& parent = spawn("Parent");
  SceneObject& obj = parent.createChild("Obj");
  Probe& p = probe(obj, "P");
  frames(1);
  struct Action {
    const char* what;
    std::function<void()> run;
    EventLog expected;
  };
  const Action actions[] = {
      {"component off", [&] { p.setEnabled(false); }, {"P:disable"}},
      {"component off again", [&] { p.setEnabled(false); }, {}},
      {"component on", [&] { p.setEnabled(true); }, {"P:enable"}},
      {"object off", [&] { obj.setActive(false); }, {"P:disable"}},
      {"component off while hidden", [&] { p.setEnabled(false); }, {}},
      {"object on, component still off", [&] { obj.setActive(true); }, {}},
      {"component on", [&] { p.setEnabled(true); }, {"P:enable"}},
      {"parent off", [&] { parent.setActive(false); }, {"P:disable"}},
      {"object off under a hidden parent", [&] { obj.setActive(false); }, {}},
      {"parent on, object still off", [&] { parent.setActive(true); }, {}},
      {"object on", [&] { obj.setActive(true); }, {"P:enable"}},
      // The memory goes at the next structural point, not inside the call.
      {"destroyed", [&] { rt.destroyNow(obj); }, {"P:disable", "P:destroy"}},
  };
  for (const Action& a : actions) {
    SCOPED_TRACE(a.what);
    drain();
    a.run();
    EXPECT_EQ(events, a.expected);
  }
}

// Disable is paired with enable: a component that is already off, by its own switch or its
// object's, has had its disable and gets only the destroy step.
TEST_F(Lifecycle, L2_DestroyingAnOffComponentRunsNoDisable) {
  Probe& p = probe(spawn("A"), "A");
  SceneObject& hidden = spawn("Hidden", {"H"});
  p.setEnabled(false);
  hidden.setActive(false);
  drain();
  rt.destroyNow(p.object());
  rt.destroyNow(hidden);
  EXPECT_EQ(events, (EventLog{"A:destroy", "H:destroy"}));
  // This frame reaches the structural point, where the memory goes and the "deleted" line is
  // written.
  frames(1);
  EXPECT_EQ(test::withPrefix(events, "A:"), (EventLog{"A:destroy", "A:deleted"}));
}

TEST_F(Lifecycle, L3_WholeSceneIsCreatedAndEnabledBeforeAnyFirstFrameStep) {
  rt.registerScene("Arena", [&](Runtime& r, Scene&) {
    SceneObject& stage = r.createObject("Stage");
    probe(stage, "stage");
    probe(stage.createChild("Fighter"), "fighter");
    probe(r.createObject("Hud"), "hud");
  });
  ASSERT_TRUE(rt.loadScene("Arena"));
  EXPECT_EQ(events,
            (EventLog{"stage:create", "stage:enable", "fighter:create", "fighter:enable", "hud:create", "hud:enable"}));
  frames(1);
  EXPECT_EQ(test::withSuffix(events, ":first"), (EventLog{"stage:first", "fighter:first", "hud:first"}));
  // The last enable against the earliest first-frame step is the tightest pair, so it covers the
  // others.
  EXPECT_LT(test::indexOf(events, "hud:enable"), test::indexOf(events, "stage:first"));
}

// A load asked for inside a frame waits for the after-frame steps. The old scene is then destroyed
// and the new one created and enabled in full, but its first-frame steps belong to the next frame.
TEST_F(Lifecycle, L3_SceneLoadedInsideAFrameIsWholeBeforeItsFirstFrame) {
  rt.registerScene("Next", [&](Runtime& r, Scene&) {
    probe(r.createObject("One"), "one");
    probe(r.createObject("Two"), "two");
  });
  Probe& a = probe(spawn("A"), "A");
  a.on(Step::Frame, [&] { rt.loadScene("Next"); });
  frames(1);
  EXPECT_TRUE(
      test::appearInOrder(events, {"A:after", "A:destroy", "one:create", "one:enable", "two:create", "two:enable"}));
  // The new components exist by now, yet none of them has started.
  EXPECT_EQ(test::withSuffix(events, ":first"), EventLog{"A:first"});
  drain();
  frames(1);
  EXPECT_EQ(test::without(events, ":fixed"),
            (EventLog{"one:first", "two:first", "one:frame", "two:frame", "one:after", "two:after"}));
}

TEST_F(Lifecycle, L4_FirstFrameStepRunsOnceBeforeTheFirstEveryFrameStep) {
  spawn("A", {"A"});
  EXPECT_EQ(test::countOf(events, "A:first"), 0u);  // not on creation: at the start of the next frame
  frames(3);
  EXPECT_EQ(test::without(events, ":fixed"), (EventLog{"A:create", "A:enable", "A:first", "A:frame", "A:after",
                                                       "A:frame", "A:after", "A:frame", "A:after"}));
  // The first-frame step belongs to the component's life, not to each enable, so switching it off
  // and on after it has started does not repeat the step.
  Probe& a = *rt.find("A")->getComponent<Probe>();
  a.setEnabled(false);
  a.setEnabled(true);
  drain();
  frames(1);
  EXPECT_EQ(test::countOf(events, "A:first"), 0u);
}

// Creation and enable have already run when the component goes off, so a start is still pending.
// It must neither run while the component is off nor be lost: three idle frames pass, and it runs
// in the first frame after the component is on again.
TEST_F(Lifecycle, L4_ComponentSwitchedOffBeforeItsFirstFrameStartsWhenNextEnabled) {
  struct Case {
    const char* name;
    std::function<void(Probe&)> off, on;
  };
  const Case cases[] = {
      {"component", [](Probe& p) { p.setEnabled(false); }, [](Probe& p) { p.setEnabled(true); }},
      {"object", [](Probe& p) { p.object().setActive(false); }, [](Probe& p) { p.object().setActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Probe& p = probe(spawn(c.name), "P");
    c.off(p);
    drain();
    frames(3);
    EXPECT_EQ(test::withPrefix(events, "P:"), EventLog{});
    c.on(p);
    frames(1);
    EXPECT_EQ(test::without(events, ":fixed"), (EventLog{"P:enable", "P:first", "P:frame", "P:after"}));
    rt.destroyNow(p.object());
    frames(1);  // frees it before the next case
  }
}

// Every switch back on could ask for a start again, so three enables before the first frame must
// still lead to one first-frame step.
TEST_F(Lifecycle, L4_SwitchedOffAndOnBeforeTheFrameStartsOnce) {
  Probe& p = probe(spawn("A"), "A");
  p.setEnabled(false);
  p.setEnabled(true);
  p.object().setActive(false);
  p.object().setActive(true);
  drain();
  frames(2);
  EXPECT_EQ(test::countOf(events, "A:first"), 1u);
  // The log was drained just before, so the start comes ahead of every other step in the frame.
  EXPECT_EQ(events.front(), "A:first");
}

class Base : public test::Probe {
 public:
  using Probe::Probe;

 protected:
  // This takes the place of the probe's own frame step, which is why the classes below write no
  // ":frame" line.
  void onFrame() override { note("base frame"); }
};

// The inherited constructors let the component be added with the log and label, as a plain probe
// is.
class Replaces : public Base {
 public:
  using Base::Base;

 protected:
  void onFrame() override { note("own frame"); }
};

class Extends : public Base {
 public:
  using Base::Base;

 protected:
  void onFrame() override {
    // The call must name the base class; without the qualifier the method would call itself
    // without end.
    Base::onFrame();
    note("own frame");
  }
};

TEST_F(Lifecycle, L5_SubclassStepReplacesTheBaseStep) {
  spawn("R").addComponent<Replaces>(events, "R");
  spawn("E").addComponent<Extends>(events, "E");
  frames(1);
  // "base frame" must be absent here: an overriding step does not bring the base step along by
  // itself.
  EXPECT_EQ(test::withPrefix(test::without(test::without(events, ":after"), ":fixed"), "R:"),
            (EventLog{"R:create", "R:enable", "R:first", "R:own frame"}));
  EXPECT_EQ(test::withPrefix(test::without(events, ":after"), "E:"),
            (EventLog{"E:create", "E:enable", "E:first", "E:base frame", "E:own frame"}));
}

// Each case makes one step throw and checks three things: a second component still gets all its
// steps, the runtime comes back to its idle phase, and the error names the component, the object
// and the step.
TEST_F(Lifecycle, L6_ThrowingStepIsLoggedAndTheFrameGoesOn) {
  struct Case {
    Step step;
    const char* stepName;  // as the error line names it
  };
  const Case cases[] = {
      {Step::Create, "creation"},  {Step::Enable, "enable"},   {Step::First, "first frame"},
      {Step::Fixed, "fixed step"}, {Step::Frame, "frame"},     {Step::After, "after frame"},
      {Step::Disable, "disable"},  {Step::Destroy, "destroy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stepName);
    logLines.clear();
    // Built outside the runtime, so that the throw is armed before creation and enable run. Added
    // to an active object, the probe would be past both by the time it was told to throw.
    auto thrower = detached("Thrower");
    thrower->addComponent<Probe>(events, "T").throwIn(c.step);
    SceneObject& t = rt.addRoot(std::move(thrower));
    SceneObject& after = spawn("After", {"N"});  // steps after the thrower in every phase
    drain();
    // 0.05 s holds two fixed steps of 0.02 s, and what is left over carries into the next case, so
    // the count can differ between cases. The check below therefore asks for at least one.
    frames(1, 0.05f);  // owes fixed steps
    // Destroying at once runs the disable and destroy steps here, which the last two cases need.
    rt.destroyNow(t);
    rt.destroyNow(after);
    EXPECT_EQ(test::countOf(events, "N:first"), 1u);
    EXPECT_GE(test::countOf(events, "N:fixed"), 1u);
    EXPECT_EQ(test::countOf(events, "N:frame"), 1u);
    EXPECT_EQ(test::countOf(events, "N:after"), 1u);
    EXPECT_EQ(test::countOf(events, "N:destroy"), 1u);
    EXPECT_EQ(rt.phase(), FramePhase::Idle);
    // All the parts must stand in the same line. The "in " in front of the step name keeps "frame"
    // from matching a line about "first frame" or "after frame".
    bool named = false;
    for (const auto& line : logLines.lines())
      if (line.level == log::Level::Error && line.text.find("Veldrun.Test.Probe") != std::string::npos &&
          line.text.find("'Thrower'") != std::string::npos &&
          line.text.find(std::string("in ") + c.stepName) != std::string::npos)
        named = true;
    EXPECT_TRUE(named) << "no error line naming the component, the object and the step";
  }
}

// An int has no message and is not a std::exception, so a handler for that type alone would let it
// through. It is thrown in both frames, and the component after it still runs twice.
TEST_F(Lifecycle, L6_NonStandardExceptionIsLoggedToo) {
  Probe& p = probe(spawn("Odd"), "odd");
  p.on(Step::Frame, [] { throw 42; });
  spawn("Next", {"N"});
  frames(2);
  EXPECT_EQ(test::countOf(events, "N:frame"), 2u);
  EXPECT_TRUE(logLines.contains(log::Level::Error, "'Odd' failed in frame"));
}

}  // namespace
}  // namespace veld

namespace veld {
namespace {

class Thrower : public veld::Component {
 public:
  void Boom() { throw std::runtime_error("boom"); }
};

// Copies that remove themselves while being created, outside any frame.
class SelfRemover : public veld::Component {
 protected:
  // The object is removed while its own creation step is still on the stack, so its memory has to
  // last beyond this call.
  void onCreate() override { veld::runtime().destroyNow(object()); }
};

class LoadsOnCreate : public veld::Component {
 protected:
  // The load is asked for while the object is still being created, and it replaces the scene that
  // object is in.
  void onCreate() override { veld::runtime().loadScene("Next"); }
};

TEST_F(Lifecycle, L1_CreationStepsMayRemoveTheirObjectOrLoadASceneOutsideAFrame) {
  auto& obj = rt.createObject("copy");
  // Creation runs inside this call, since the object is active, so the object is already removed
  // when it returns. The reference is still used on the next line.
  obj.addComponent<SelfRemover>();
  probe(obj, "late");  // added to an object already gone: no steps, no crash
  rt.registerTemplate("selfRemoving", [](veld::Runtime&) {
    auto o = std::make_unique<veld::SceneObject>("t");
    o->addComponent<SelfRemover>();
    o->createChild("child");
    return o;
  });
  // The call still returns a result for a copy that removed itself, but the copy can no longer be
  // found in the scene.
  EXPECT_NE(rt.instantiate("selfRemoving", {1, 2, 0}), nullptr);
  EXPECT_EQ(rt.find("t"), nullptr);

  rt.registerScene("Next", [](veld::Runtime& r, veld::Scene&) { r.createObject("next"); });
  rt.registerTemplate("loader", [](veld::Runtime&) {
    auto o = std::make_unique<veld::SceneObject>("loader");
    o->addComponent<LoadsOnCreate>();
    o->addComponent<SelfRemover>();  // the walk goes on over the rest first
    o->createChild("after").addComponent<LoadsOnCreate>();
    return o;
  });
  rt.instantiate("loader", {});  // the copy is gone with its scene when this returns
  // Two components of the copy ask for the same scene during creation. The load has taken effect
  // by the time the copying call returns, without waiting for a frame.
  EXPECT_EQ(rt.sceneName(), "Next");
  EXPECT_NE(rt.find("next"), nullptr);
  // A full frame afterwards shows that nothing from the removed objects is left to step.
  frames(1);
}

// A delayed call, a tween's setter and a tween's completion each throw in a different place, and
// none of them may end the frame or keep the others from running.
TEST_F(Lifecycle, L6_ThrowsFromDelayedCallsAndTweensAreContained) {
  auto& t = rt.createObject("t").addComponent<Thrower>();
  t.registerAction(VELD_NAMED_FOR(t, Boom));
  t.invoke("Boom", 0);
  float v = 0;
  rt.tweens().tweenFloat(
      nullptr, [&] { return v; }, [&](float) { throw std::runtime_error("setter"); }, 1, 1);
  int completed = 0;
  // This tween lasts 0.05 s, about three frames, so it finishes well within the ten run below.
  rt.tweens()
      .tweenFloat(
          nullptr, [&] { return v; }, [&](float x) { v = x; }, 1, 0.05f)
      .onComplete([&] {
        // Counted before the throw, so a completion that was tried again after failing would show
        // as more than 1.
        ++completed;
        throw std::runtime_error("completion");
      });
  for (int i = 0; i < 10; ++i) rt.frame(1.0f / 60);
  EXPECT_FALSE(rt.inFrame());  // every frame ran to its end
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(logLines.contains(veld::log::Level::Error, "boom"));
  EXPECT_TRUE(logLines.contains(veld::log::Level::Error, "setter"));
  EXPECT_TRUE(logLines.contains(veld::log::Level::Error, "completion"));
  // Ten frames are only 0.17 s, far short of the one-second length of the tween whose setter
  // throws, so it can be gone only because the exception ended it.
  EXPECT_EQ(rt.tweens().count(), 0u);  // the throwing tween ended
}

}  // namespace
}  // namespace veld
