// Tweens on the scaled clock.
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/common/runtime_fixture.h"

namespace veld {
namespace {

using test::kStep;
using test::Probe;
using test::Step;

// Googletest builds a new fixture for each test, so value starts at 0 there; a test that loops
// over cases has to set it again itself.
class Tweens : public test::RuntimeFixture {
 protected:
  // A float tween on `value` with no target to outlive.
  TweenRef tweenValue(float to, float duration) {
    return rt.tweens().tweenFloat(
        nullptr, [this] { return value; }, [this](float v) { value = v; }, to, duration);
  }
  float value = 0;
};

// Kept by hand: an ease added to the enum is covered by the end-value test only once it is listed
// here.
constexpr Ease kAllEases[] = {
    Ease::Linear,     Ease::InSine,    Ease::OutSine,    Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InExpo,    Ease::OutExpo,    Ease::InOutExpo,  Ease::InBack,    Ease::OutBack,
    Ease::InOutBack,  Ease::InElastic, Ease::OutElastic, Ease::InBounce,   Ease::OutBounce,
};

TEST_F(Tweens, T1_StartValueIsReadWhenTheTweenFirstAdvancesAfterItsDelay) {
  // The delay takes 30 frames. Since the start is read only on the 30th, the tween runs from 4 to
  // 10, so halfway it stands at 4 + 6 × 0.5 = 7; a start read at creation would give 5.
  tweenValue(10, 1).setEase(Ease::Linear).setDelay(0.5f);
  frames(29);
  EXPECT_EQ(value, 0);  // untouched during the delay
  value = 4;            // moved by someone else before the tween starts
  frames(1);            // the delay ends here: the start is read now
  EXPECT_NEAR(value, 4, 1e-3);
  frames(30);
  EXPECT_NEAR(value, 7, 1e-3);
  frames(30);
  EXPECT_EQ(value, 10);
}

TEST_F(Tweens, T1_EasingShapesTheWayDefaultOutQuad) {
  struct Case {
    const char* name;
    // When false, the tween keeps the ease it was created with, and the ease given in that case is
    // ignored.
    bool setEase;
    Ease ease;
    // Progress at half time: OutQuad gives 1 - (1 - 0.5)² = 0.75, InQuad 0.5² = 0.25.
    float atHalf;
  };
  const Case cases[] = {
      {"default", false, Ease::Linear, 0.75f},    {"Linear", true, Ease::Linear, 0.5f},
      {"InQuad", true, Ease::InQuad, 0.25f},      {"OutQuad", true, Ease::OutQuad, 0.75f},
      {"InOutQuad", true, Ease::InOutQuad, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    value = 0;
    TweenRef t = tweenValue(1, 1);
    if (c.setEase) t.setEase(c.ease);
    frames(30);
    EXPECT_NEAR(value, c.atHalf, 1e-4);
    frames(30);
    EXPECT_EQ(value, 1);
  }
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST_F(Tweens, T1_FinishesOnTheFrameItsDurationIsReachedAtExactlyTheEndValue) {
  struct Case {
    float duration, delay, delta;
    // Frames until the elapsed time reaches delay plus duration, rounded up: (1.5 + 0.25) / 0.1 =
    // 17.5 gives 18.
    int frames;
    // With a pair such as 3 and 0.1f, from + (to - from) in float need not land on to, so the
    // exact comparison below can fail if the end value is merely interpolated.
    float from, to;
  };
  const Case cases[] = {
      {1, 0, kStep, 60, 3, 0.1f},           {2, 0, kStep, 120, -7.3f, 2.9f},
      {0.5f, 0, kStep, 30, 100.7f, 0.3f},   {0.1f, 0, 1 / 50.0f, 5, 0.3f, -1e-3f},
      {1, 0, 1 / 30.0f, 30, 3, 0.1f},       {1, 0.5f, kStep, 90, 3, 0.1f},
      {1.5f, 0.25f, 0.1f, 18, -7.3f, 2.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "duration " << c.duration << " delay " << c.delay << " delta " << c.delta);
    value = c.from;
    int completions = 0;
    tweenValue(c.to, c.duration).setDelay(c.delay).onComplete([&] { ++completions; });
    // Stops one frame short, so an accumulated time that reaches the end too soon shows as an
    // early completion.
    test::runFrames(rt, c.frames - 1, c.delta);
    EXPECT_EQ(completions, 0) << "finished early";
    EXPECT_NE(value, c.to);
    rt.frame(c.delta);
    EXPECT_EQ(completions, 1) << "not finished on its last frame";
    EXPECT_EQ(value, c.to);
    // The extra frames show that the completion does not repeat. The finished tween must also have
    // left the system, or it would still be counted in the next case.
    test::runFrames(rt, 10, c.delta);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(rt.tweens().count(), 0u);
  }
}

TEST_F(Tweens, T1_EveryEaseEndsExactlyAtTheEndValue) {
  SceneObject& obj = spawn("Mover");
  for (Ease e : kAllEases) {
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_EQ(applyEase(e, 0), 0);
    EXPECT_EQ(applyEase(e, 1), 1);
    value = 3;
    tweenValue(0.1f, 0.5f).setEase(e);
    obj.setPosition({3, -7.3f, 100.7f});
    const Vec3 to{0.1f, 2.9f, 0.3f};
    rt.tweens().move(obj, to, 0.5f).setEase(e);
    Color color{0.3f, 0.7f, 0.9f, 1};
    const Color toColor{0.1f, 0.2f, 0.3f, 0.4f};
    rt.tweens()
        .tweenColor(
            nullptr, [&] { return color; }, [&](Color v) { color = v; }, toColor, 0.5f)
        .setEase(e);
    // 0.5 s takes 30 frames. All three tweens must finish inside this iteration, because the
    // colour lambdas refer to a local that is gone after it.
    frames(30);
    EXPECT_EQ(value, 0.1f);
    EXPECT_EQ(obj.position(), to);
    EXPECT_EQ(color, toColor);
  }
}

TEST_F(Tweens, T1_ShakeReturnsExactlyToItsOrigin) {
  SceneObject& obj = spawn("Camera");
  const Vec3 origin{2.5f, -1.25f, 0};
  obj.setLocalPosition(origin);
  bool done = false;
  rt.tweens().shakePosition(obj, 0.5f, {0.4f, 0.2f, 0}).onComplete([&] { done = true; });
  float furthest = 0;
  for (int f = 0; f < 29; ++f) {
    frames(1);
    const Vec3 off = obj.localPosition() - origin;
    furthest = std::max(furthest, off.length());
    EXPECT_LE(std::fabs(off.x), 0.4f + 1e-5f);
    EXPECT_LE(std::fabs(off.y), 0.2f + 1e-5f);
  }
  // Rules out a shake that never moves, which would pass the bounds and the final comparison
  // alike.
  EXPECT_GT(furthest, 0.05f);
  EXPECT_FALSE(done);
  frames(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(obj.localPosition(), origin);
}

TEST_F(Tweens, T2_RestartLoopsRunNTimesThenCompleteOnce) {
  int completions = 0;
  tweenValue(1, 0.5f).setEase(Ease::Linear).setLoops(3).onComplete([&] { ++completions; });
  std::vector<float> values;
  for (int f = 0; f < 120; ++f) {
    frames(1);
    values.push_back(value);
    // Index f is read after f + 1 frames, so this is frame 89, one short of the 3 × 30 that the
    // loops take.
    if (f == 88) {
      EXPECT_EQ(completions, 0);
    }
  }
  // A restart shows as a drop between neighbouring values, at index 29 and at 59. The third loop
  // stops on 1 at index 89, so it adds none.
  int restarts = 0;
  for (std::size_t i = 1; i < values.size(); ++i)
    if (values[i] < values[i - 1]) ++restarts;
  EXPECT_EQ(restarts, 2);            // back at the start after loops one and two
  EXPECT_NEAR(values[29], 0, 1e-4);  // a loop that ends restarts from the start value at once
  EXPECT_NEAR(values[30], 1 / 30.0f, 1e-4);
  EXPECT_EQ(values[89], 1);
  EXPECT_EQ(values.back(), 1);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, T2_EndlessLoopsNeverComplete) {
  int completions = 0;
  tweenValue(1, 0.25f).setLoops(-1).setId("pulse").onComplete([&] { ++completions; });
  frames(600);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(rt.tweens().isTweening("pulse"));
  EXPECT_EQ(rt.tweens().kill("pulse"), 1);
  frames(10);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(rt.tweens().count(), 0u);
}

TEST_F(Tweens, T3_KillByIdStopsEveryTweenWithThatIdWithoutCompletion) {
  float a = 0, b = 0, c = 0;
  int completed = 0;
  auto make = [&](float& v, const char* id) {
    return rt.tweens()
        .tweenFloat(
            nullptr, [&v] { return v; }, [&v](float x) { v = x; }, 1, 1)
        .setId(id)
        .onComplete([&] { ++completed; });
  };
  make(a, "hud");
  make(b, "hud");
  make(c, "other");
  EXPECT_TRUE(rt.tweens().isTweening("hud"));
  frames(10);
  // kill returns how many tweens it stopped: two here, and 0 at the end of the test, when the id
  // has none left.
  EXPECT_EQ(rt.tweens().kill("hud"), 2);
  EXPECT_FALSE(rt.tweens().isTweening("hud"));
  EXPECT_TRUE(rt.tweens().isTweening("other"));
  const float frozenA = a, frozenB = b;
  frames(49);
  EXPECT_TRUE(rt.tweens().isTweening("other"));  // running until it finishes
  frames(1);
  EXPECT_FALSE(rt.tweens().isTweening("other"));
  EXPECT_EQ(a, frozenA);
  EXPECT_EQ(b, frozenB);
  EXPECT_EQ(c, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(rt.tweens().kill("hud"), 0);
}

TEST_F(Tweens, T3_KillingThroughTheReference) {
  int completed = 0;
  TweenRef t = tweenValue(1, 1).onComplete([&] { ++completed; });
  frames(5);
  EXPECT_TRUE(t.active());
  t.kill();
  EXPECT_FALSE(t.active());
  // Well past the 60 frames the tween needed, so a completion that survived the kill would show.
  frames(100);
  EXPECT_EQ(completed, 0);
  t.kill();  // safe after the tween is gone
  t.setEase(Ease::Linear);
}

TEST_F(Tweens, T4_TweenOfADestroyedTargetIsDroppedWithoutCompletion) {
  struct Case {
    const char* name;
    std::function<void(SceneObject& obj)> destroy;
  };
  const Case cases[] = {
      {"deferred", [&](SceneObject& o) { rt.destroy(o); }},
      {"at once", [&](SceneObject& o) { rt.destroyNow(o); }},
      {"its parent", [&](SceneObject& o) { rt.destroyNow(*o.parent()); }},
      {"after a time", [&](SceneObject& o) { rt.destroy(o, 0.1f); }},
      {"by a scene load", [&](SceneObject&) { rt.loadScene("Empty"); }},
  };
  rt.registerScene("Empty", [](Runtime&, Scene&) {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& obj = spawn("Parent").createChild("Obj");
    int completed = 0;
    rt.tweens().move(obj, {10, 0, 0}, 1).onComplete([&] { ++completed; });
    // A bare delay writes nothing to the object, yet it too must be dropped with its target
    // instead of completing.
    rt.tweens().delay(&obj, 1).onComplete([&] { ++completed; });
    frames(10);
    // The object may be gone from here on, so obj is not used again in this iteration. The timed
    // case destroys it after 0.1 s, about 6 frames, well before the 50 frames the tweens still
    // need.
    c.destroy(obj);
    frames(60);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(rt.tweens().count(), 0u);
  }
}

TEST_F(Tweens, T4_TargetDestroyedEarlierInTheFrameIsNotTouched) {
  Probe& target = probe(spawn("Target"), "T");
  Probe& killer = probe(spawn("Killer"), "K");
  int sets = 0;
  bool setAfterDestroy = false;
  Handle<Component> alive(&target);
  rt.tweens().tweenFloat(
      &target, [] { return 0.0f; },
      [&](float) {
        ++sets;
        if (!alive) setAfterDestroy = true;
      },
      1, 1);
  int frame = 0;
  killer.on(Step::Frame, [&] {
    if (++frame == 10) rt.destroyNow(target);
  });
  frames(20);
  // The tween sets on frames 1 to 9. On frame 10 the killer's Frame step runs before the tweens
  // advance, so no tenth call comes; tweens advancing first would give 10.
  EXPECT_EQ(sets, 9);
  EXPECT_FALSE(setAfterDestroy);
}

TEST_F(Tweens, T5_TweensStandStillAtTimeScaleZero) {
  int completed = 0;
  tweenValue(1, 1).setEase(Ease::Linear).onComplete([&] { ++completed; });
  float delayed = 5;
  rt.tweens()
      .tweenFloat(
          nullptr, [&] { return delayed; }, [&](float v) { delayed = v; }, 0, 0.5f)
      .setDelay(1.0f);
  frames(30);
  const float halfway = value;
  EXPECT_NEAR(halfway, 0.5f, 1e-4);
  rt.clock().setTimeScale(0);
  // At normal speed 300 frames would be 5 s, enough to run out both the first tween and the
  // other's delay.
  frames(300);
  EXPECT_EQ(value, halfway);
  EXPECT_EQ(delayed, 5);
  rt.clock().setTimeScale(1);
  // 30 frames ran before the pause, so these make 59 of 60; the paused frames count for neither
  // tween.
  frames(29);
  EXPECT_EQ(completed, 0);
  frames(1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(value, 1);
  EXPECT_NEAR(delayed, 5, 1e-4);  // its delay ran out on this same frame: the start is read, barely moved
  frames(30);
  EXPECT_EQ(delayed, 0);
}

}  // namespace
}  // namespace veld
