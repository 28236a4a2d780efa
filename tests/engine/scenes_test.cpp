// Scene loads, template copies and the three kinds of destroy.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/common/runtime_fixture.h"

namespace veld {
namespace {

using test::EventLog;
using test::kStep;
using test::Probe;
using test::ProbeSystem;
using test::Step;

// The constructor registers the scenes and the template before a test body runs. Each probe has
// its own label, so the shared event log shows which scene a step came from: f, fc and g belong to
// First, s and sc to Second.
class Scenes : public test::RuntimeFixture {
 protected:
  Scenes() {
    rt.registerScene("First", [this](Runtime& r, Scene&) {
      SceneObject& f = r.createObject("F");
      probe(f, "f");
      probe(f.createChild("FChild"), "fc");
      probe(r.createObject("G"), "g");
    });
    rt.registerScene("Second", [this](Runtime& r, Scene&) {
      SceneObject& s = r.createObject("S");
      probe(s, "s");
      probe(s.createChild("SChild"), "sc");
    });
    rt.registerTemplate("Hit", [this](Runtime&) {
      auto hit = detached("Hit", {"h"});
      SceneObject& spark = hit->createChild("Spark");
      // The offset of 1 tells the child's placement from its root's: a copy placed at (5, 2, 0)
      // must have its Spark at (6, 2, 0).
      spark.setLocalPosition({1, 0, 0});
      spark.addComponent<Probe>(events, "sp");
      return hit;
    });
  }
};

// Every destroyed step comes before every creation step.
::testing::AssertionResult destroysBeforeCreates(const EventLog& log) {
  // The start values make a log without destroys or without creates pass: an empty log compares -1
  // with 0. For "f:destroy", "s:create" the indices are 0 and 1, which passes; swapped they are 1
  // and 0, which fails.
  long lastDestroy = -1, firstCreate = static_cast<long>(log.size());
  for (std::size_t i = 0; i < log.size(); ++i) {
    const std::string& e = log[i];
    if (e.ends_with(":destroy")) lastDestroy = static_cast<long>(i);
    if (e.ends_with(":create")) firstCreate = std::min(firstCreate, static_cast<long>(i));
  }
  if (lastDestroy < firstCreate) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << "a destroy step follows a creation step:";
  for (const auto& e : log) failure << " " << e;
  return failure;
}

TEST_F(Scenes, C1_LoadOutsideAFrameReplacesTheSceneAtOnce) {
  rt.addSystem<ProbeSystem>(events, "sys");
  ASSERT_TRUE(rt.loadScene("First"));
  // A handle turns false once its object is destroyed, so it can still be asked after the load,
  // when a plain pointer would dangle.
  Handle<SceneObject> f(rt.find("F"));
  ASSERT_TRUE(f);
  // Drops the entries from the first load, whose create steps would otherwise stand before the
  // destroys and fail the order check below.
  drain();
  ASSERT_TRUE(rt.loadScene("Second"));
  EXPECT_EQ(rt.sceneName(), "Second");
  EXPECT_FALSE(f);
  EXPECT_TRUE(destroysBeforeCreates(events));
  EXPECT_TRUE(test::appearInOrder(events, {"f:destroy", "fc:destroy", "g:destroy", "sys:unloaded", "s:create",
                                           "s:enable", "sc:create", "sc:enable"}));
  EXPECT_EQ(rt.find("F"), nullptr);
  EXPECT_NE(rt.find("S/SChild"), nullptr);
}

TEST_F(Scenes, C1_LoadInsideAFrameWaitsForTheStructuralPoint) {
  ASSERT_TRUE(rt.loadScene("First"));
  Probe& f = *rt.find("F")->getComponent<Probe>();
  f.on(Step::Frame, [&] {
    // The call accepts the load but only queues it. First stays current until the after-frame
    // steps have run, so f, fc and g still finish the frame.
    EXPECT_TRUE(rt.loadScene("Second"));
    EXPECT_EQ(rt.sceneName(), "First");
  });
  drain();
  frames(1);
  EXPECT_EQ(rt.sceneName(), "Second");
  EXPECT_TRUE(destroysBeforeCreates(events));
  EXPECT_TRUE(test::appearInOrder(
      events, {"f:frame", "fc:frame", "g:frame", "f:after", "fc:after", "g:after", "f:destroy", "s:create"}));
}

TEST_F(Scenes, C1_UnknownSceneIsRefused) {
  ASSERT_TRUE(rt.loadScene("First"));
  drain();
  EXPECT_FALSE(rt.loadScene("Nowhere"));
  EXPECT_TRUE(logLines.contains(log::Level::Error, "Nowhere"));
  // A frame runs to show that the refused load was not queued for the structural point either.
  frames(1);
  EXPECT_EQ(rt.sceneName(), "First");
  EXPECT_EQ(test::countOf(events, "f:destroy"), 0u);
}

TEST_F(Scenes, C1_ObjectsSpawnedByDestroyStepsGoWithTheOldScene) {
  ASSERT_TRUE(rt.loadScene("First"));
  Probe& g = *rt.find("G")->getComponent<Probe>();
  // This object is created while First is being torn down. The load has to sweep it up as well,
  // before Second is built, or it would leak into the new scene.
  g.on(Step::Destroy, [&] { spawn("Debris", {"debris"}); });
  drain();
  ASSERT_TRUE(rt.loadScene("Second"));
  EXPECT_TRUE(test::appearInOrder(events, {"g:destroy", "debris:create", "debris:destroy", "s:create"}));
  EXPECT_EQ(test::withSuffix(events, ":destroy").size(), 4u);  // f, fc, g and the debris
  EXPECT_EQ(rt.find("Debris"), nullptr);
  drain();
  frames(2);  // the frame loop must not meet what the load freed
  EXPECT_EQ(test::withPrefix(events, "debris:"), EventLog{});
  EXPECT_EQ(test::countOf(events, "s:frame"), 2u);
}

TEST_F(Scenes, C1_KeptObjectsSurviveLoads) {
  ASSERT_TRUE(rt.loadScene("First"));
  SceneObject& k = spawn("K", {"k"});
  SceneObject& kc = k.createChild("KChild");
  probe(kc, "kc");
  // Called on the child on purpose: the flag and the move to the kept scene apply to K, and KChild
  // goes along with it.
  rt.keepAcrossLoads(kc);  // moves its root
  EXPECT_TRUE(k.keptAcrossLoads());
  EXPECT_EQ(k.scene(), &rt.keptScene());
  Handle<SceneObject> hk(&k), hkc(&kc);
  frames(1);
  drain();
  ASSERT_TRUE(rt.loadScene("Second"));  // at once
  // The handler goes away with S when the load lands, so the second load is asked for only once.
  probe(*rt.find("S"), "s2").on(Step::Frame, [&] { rt.loadScene("First"); });
  frames(2);  // one more load, inside a frame
  EXPECT_EQ(rt.sceneName(), "First");
  EXPECT_TRUE(hk);
  EXPECT_TRUE(hkc);
  // The exact list also proves what is absent: neither load disabled, destroyed or created K
  // again. It ran one frame in Second and one in First.
  EXPECT_EQ(test::withPrefix(test::without(events, ":fixed"), "k:"),
            (EventLog{"k:frame", "k:after", "k:frame", "k:after"}));
  EXPECT_EQ(test::countOf(events, "kc:frame"), 2u);
  EXPECT_EQ(rt.find("K/KChild"), &kc);
  EXPECT_EQ(rt.find("KChild"), &kc);
}

TEST_F(Scenes, C1_KeptObjectStillGetsItsFirstFrameWhenALoadComesFirst) {
  struct Case {
    const char* name;
    bool insideFrame;
  };
  for (const Case c : {Case{"load between frames", false}, Case{"load in the frame it was made", true}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(rt.loadScene("First"));
    drain();
    // Spawns, keeps and loads in one go, so the keeper has not had its first step when the scene
    // changes around it.
    auto keep = [&] {
      SceneObject& k = spawn("Keeper", {"keeper"});
      rt.keepAcrossLoads(k);
      rt.loadScene("Second");
    };
    if (c.insideFrame) {
      rt.find("G")->getComponent<Probe>()->on(Step::Frame, keep);
      // Finishes the frame in which the keeper is made. A new object starts on the following
      // frame, so this one adds no keeper:frame and both cases end with exactly two.
      frames(1);
    } else {
      keep();
    }
    frames(2);
    EXPECT_EQ(test::without(test::withPrefix(events, "keeper:"), ":fixed"),
              (EventLog{"keeper:create", "keeper:enable", "keeper:first", "keeper:frame", "keeper:after",
                        "keeper:frame", "keeper:after"}));
    // Loads do not remove a kept object, so it has to be destroyed by hand or the next case would
    // have two keepers writing to the log.
    rt.destroyNow(*rt.find("Keeper"));
  }
}

TEST_F(Scenes, C2_AsyncLoadReportsProgressThenSwitchesAtAStructuralPoint) {
  ASSERT_TRUE(rt.loadScene("First"));
  drain();
  std::shared_ptr<SceneLoad> load = rt.loadSceneAsync("Second");
  ASSERT_TRUE(load);
  EXPECT_EQ(load->progress, 0);
  EXPECT_FALSE(load->done);
  std::vector<float> progress;
  int loading = 0;
  // The limit of 20 frames turns a load that never finishes into a failed check instead of an
  // endless loop.
  for (int f = 0; f < 20 && !load->done; ++f) {
    // Emptied on each pass, so after the loop the log holds only the frame in which the switch
    // happened. The order checks below depend on that.
    drain();
    frames(1);
    progress.push_back(load->progress);
    if (!load->done) {
      ++loading;
      EXPECT_EQ(rt.sceneName(), "First");
      EXPECT_GE(load->progress, 0);
      EXPECT_LE(load->progress, 0.9f);
    }
  }
  ASSERT_TRUE(load->done);
  EXPECT_FALSE(load->failed);
  EXPECT_EQ(load->progress, 1);
  EXPECT_EQ(rt.sceneName(), "Second");
  EXPECT_GE(loading, 2) << "over a few frames";
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  // The last entry is 1, from the frame that switched. The one before it is the final value
  // reported while loading, which has to reach the 0.9 cap.
  EXPECT_EQ(progress[progress.size() - 2], 0.9f);
  // The switch came after this frame's steps, at its structural point.
  EXPECT_TRUE(test::appearInOrder(events, {"f:frame", "g:after", "f:destroy", "s:create", "sc:enable"}));
  EXPECT_TRUE(destroysBeforeCreates(events));
}

TEST_F(Scenes, C2_AsyncLoadOfAnUnknownSceneFails) {
  // An unknown name still returns a load object, already marked as failed. It does not become done
  // later, so code that waits for a load has to look at both flags.
  auto load = rt.loadSceneAsync("Nowhere");
  EXPECT_TRUE(load->failed);
  EXPECT_TRUE(logLines.contains(log::Level::Error, "Nowhere"));
  frames(5);
  EXPECT_FALSE(load->done);
}

TEST_F(Scenes, C3_TemplateCopyIsPlacedAndCreatedAtOnce) {
  drain();
  SceneObject* hit = rt.instantiate("Hit", {5, 2, 0});
  ASSERT_NE(hit, nullptr);
  // A parent is created and enabled before its child, and all of it happens inside the instantiate
  // call, without a frame.
  EXPECT_EQ(events, (EventLog{"h:create", "h:enable", "sp:create", "sp:enable"}));
  EXPECT_EQ(hit->parent(), nullptr);
  EXPECT_EQ(hit->scene(), &rt.activeScene());
  EXPECT_EQ(hit->position(), Vec3(5, 2, 0));
  EXPECT_EQ(hit->findChild("Spark")->position(), Vec3(6, 2, 0));
  SceneObject* second = rt.instantiate("Hit", {0, 0, 0});
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, hit);
  // Two copies with two probes each, h and sp, make 4.
  EXPECT_EQ(rt.findComponents<Probe>().size(), 4u);
}

TEST_F(Scenes, C3_TemplateCopiedAsAChildLandsAtTheWorldPosition) {
  SceneObject& parent = spawn("Parent");
  parent.setPosition({10, 0, 0});
  parent.setLocalEulerAngles({0, 0, 90});
  parent.setLocalScale({2, 2, 1});
  drain();
  // The position is given in world space. Its offset from the parent is (-7, 4, 0), which has to
  // be turned back by 90 degrees and halved to become the local position. Storing (3, 4, 0) as
  // local would miss the target. The checks allow for rounding in the rotation.
  SceneObject* hit = rt.instantiate("Hit", {3, 4, 0}, &parent);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->parent(), &parent);
  EXPECT_EQ(events, (EventLog{"h:create", "h:enable", "sp:create", "sp:enable"}));
  EXPECT_NEAR(hit->position().x, 3, 1e-4);
  EXPECT_NEAR(hit->position().y, 4, 1e-4);
}

TEST_F(Scenes, C3_TemplateCopiedDuringAFrameIsCreatedAtOnceAndStartsNextFrame) {
  Probe& a = probe(spawn("A"), "A");
  probe(spawn("B"), "B");
  frames(1);
  a.on(Step::Frame, [&] {
    rt.instantiate("Hit", {});
    // Clears the handler so that only the first of the two frames makes a copy. That copy starts
    // in the second frame, hence a single h:frame.
    a.on(Step::Frame, nullptr);
  });
  drain();
  frames(2);
  EXPECT_TRUE(
      test::appearInOrder(events, {"A:frame", "h:create", "h:enable", "sp:create", "sp:enable", "B:frame", "A:after",
                                   "B:after", "h:first", "sp:first", "A:frame", "B:frame", "h:frame", "sp:frame"}));
  EXPECT_EQ(test::countOf(events, "h:frame"), 1u);
}

TEST_F(Scenes, C3_UnknownTemplateGivesNothing) {
  EXPECT_EQ(rt.instantiate("Nothing", {}), nullptr);
  EXPECT_TRUE(logLines.contains(log::Level::Error, "Nothing"));
  EXPECT_EQ(rt.buildTemplate("Nothing"), nullptr);
}

TEST_F(Scenes, C4_DestroyIsDeferredToTheStructuralPoint) {
  Probe& a = probe(spawn("A"), "A");
  SceneObject& b = spawn("B", {"B"});
  probe(b.createChild("BChild"), "bc");
  Handle<SceneObject> hb(&b);
  frames(1);
  a.on(Step::Frame, [&] {
    a.on(Step::Frame, nullptr);
    // Only asks for the destroy. B stays findable and its handle stays full, and B and its child
    // still run their frame and after-frame steps.
    rt.destroy(b);
    EXPECT_TRUE(hb);
    EXPECT_EQ(rt.find("B"), &b);
  });
  drain();
  frames(1);
  EXPECT_FALSE(hb);
  // The steps go through the whole subtree one kind at a time: both disables, then both destroys,
  // then both deletions.
  EXPECT_EQ(test::without(events, ":fixed"),
            (EventLog{"A:frame", "B:frame", "bc:frame", "A:after", "B:after", "bc:after", "B:disable", "bc:disable",
                      "B:destroy", "bc:destroy", "B:deleted", "bc:deleted"}));

  SceneObject& c = spawn("C", {"C"});
  frames(1);
  rt.destroy(c);  // between frames: still steps through the next one
  drain();
  frames(1);
  EXPECT_TRUE(test::appearInOrder(events, {"C:frame", "C:after", "C:destroy"}));
}

TEST_F(Scenes, C4_DestroyNowRunsStepsAndEmptiesHandlesAtOnce) {
  Probe& a = probe(spawn("A"), "A");
  SceneObject& b = spawn("B", {"B"});
  SceneObject& child = b.createChild("BChild");
  Probe& bc = probe(child, "bc");
  Handle<SceneObject> hb(&b), hchild(&child);
  Handle<Component> hbc(&bc), hbp(b.getComponent<Probe>());
  frames(1);
  a.on(Step::Frame, [&] {
    a.on(Step::Frame, nullptr);
    // The disable and destroy steps run inside this call, before A:asked. The deleted entries
    // follow only after A:after, so the objects go out of reach at once but are deleted later in
    // the frame.
    rt.destroyNow(b);
    EXPECT_FALSE(hb);
    EXPECT_FALSE(hchild);
    EXPECT_FALSE(hbc);
    EXPECT_FALSE(hbp);
    EXPECT_EQ(rt.find("B"), nullptr);
    EXPECT_EQ(rt.findComponents<Probe>().size(), 1u);
    a.note("asked");
  });
  drain();
  frames(1);
  EXPECT_EQ(test::without(events, ":fixed"), (EventLog{"A:frame", "B:disable", "bc:disable", "B:destroy", "bc:destroy",
                                                       "A:asked", "A:after", "B:deleted", "bc:deleted"}));
}

TEST_F(Scenes, C4_DestroyComponentLeavesItsObject) {
  SceneObject& o = spawn("O", {"one", "two"});
  Probe& one = *o.getComponent<Probe>();
  frames(1);
  // Takes a single component, so the object and its other probe carry on.
  rt.destroy(one);
  drain();
  frames(2);
  EXPECT_TRUE(test::appearInOrder(events, {"one:frame", "one:after", "one:disable", "one:destroy", "one:deleted"}));
  EXPECT_EQ(test::countOf(events, "one:destroy"), 1u);
  EXPECT_EQ(test::countOf(events, "one:frame"), 1u);  // through the frame it lands in, no further
  EXPECT_EQ(test::countOf(events, "two:frame"), 2u);
  EXPECT_EQ(o.getComponents<Probe>().size(), 1u);
  EXPECT_EQ(o.getComponent<Probe>()->label(), "two");
}

TEST_F(Scenes, C4_DestroyAfterTDestroysAtTheFirstStructuralPointTheTimeHasPassed) {
  struct Case {
    float seconds, scale;
    int frames;  // -1: never
  };
  // At 60 steps a second 0.5 s takes 30 frames, and at half speed 60, since the delay counts
  // scaled time. Zero and negative delays land at the next structural point, after 1 frame. At
  // scale 0 the time never passes.
  const Case cases[] = {
      {0.5f, 1, 30}, {1.0f, 1, 60}, {2.0f, 1, 120},   {0, 1, 1},
      {kStep, 1, 1}, {-1, 1, 1},    {0.5f, 0.5f, 60}, {0.1f, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "after " << c.seconds << " at scale " << c.scale);
    rt.clock().setTimeScale(c.scale);
    SceneObject& o = spawn("Timed", {"t"});
    Probe& watcher = probe(spawn("Watcher"), "w");
    Handle<SceneObject> h(&o);
    bool seenInAfterFrame = false;
    watcher.on(Step::After, [&] {
      if (!h) seenInAfterFrame = true;  // must still exist through the after-frame steps
    });
    drain();
    rt.destroy(o, c.seconds);
    EXPECT_EQ(test::framesUntil(
                  rt, [&] { return !h; }, 300),
              c.frames);
    EXPECT_FALSE(seenInAfterFrame);
    // The watcher's handler refers to locals of this pass, so the watcher has to go before the
    // pass ends.
    rt.destroyNow(watcher.object());
    // In the case that never fires the object is still alive here.
    if (h) rt.destroyNow(o);
  }
}

}  // namespace
}  // namespace veld
