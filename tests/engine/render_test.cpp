/*
 * Runs particles, sprites, cameras, lightning arcs and travelling effects inside a real Runtime,
 * without a window. Tests set up components, advance time with frames(), then read either the
 * component's state or the DrawItems it writes to a DrawList. Simulation and drawing are separate
 * steps: frames() moves things, while draw() and collect() only describe them. The shared random
 * generator is reseeded for each test, so random directions and bends do not depend on the order
 * in which tests run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/common/named_cases.h"
#include "engine/anim/animator_system.h"
#include "engine/anim/skeleton.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/render/color_shift.h"
#include "engine/render/draw_list.h"
#include "engine/render/effect_system.h"
#include "engine/render/lightning_arc.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/travel_to_target.h"

namespace {

using veld::test::PrintTo;
using veld::test::sameAngle;

using veld::Color;
using veld::DrawItem;
using veld::DrawList;
using veld::Vec2;
using veld::Vec3;

constexpr float kStep = 1.0f / 60.0f;
// Tolerance for values that pass through rotation or scaling; values that are merely copied are
// compared exactly.
constexpr float kNear = 1e-4f;

// Compares exactly, without tolerance, and includes seq, so two lists match only when their items
// were also added in the same order.
bool sameItem(const DrawItem& a, const DrawItem& b) {
  return a.kind == b.kind && a.space == b.space && a.layer == b.layer && a.order == b.order && a.seq == b.seq &&
         a.center == b.center && a.size == b.size && a.rotation == b.rotation && a.color == b.color &&
         a.flipX == b.flipX && a.sprite == b.sprite && a.fill == b.fill && a.fillAmount == b.fillAmount &&
         a.text == b.text && a.fontSize == b.fontSize && a.align == b.align && a.end == b.end;
}

// GoogleTest builds a new fixture for each test, so each one starts with an empty runtime of its
// own.
struct RenderFixture : ::testing::Test {
  veld::Runtime rt;
  RenderFixture() {
    rt.addSystem<veld::AnimatorSystem>();
    rt.addSystem<veld::EffectSystem>();
    // The generator is global and outlives the fixture; without this, draws made by earlier tests
    // would change the results of later ones.
    veld::random().seed(1234);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.frame(kStep);
  }
  // Gathers the whole scene, which also fills in the camera. Tests that care about one component
  // call its draw() directly instead.
  static DrawList collect() {
    DrawList list;
    veld::collectDrawList(list);
    return list;
  }
};

// ---------------- particles ----------------

struct Particles : RenderFixture {
  // The runtime owns the object and its component; these are plain pointers for the tests'
  // convenience.
  veld::SceneObject* emitter = nullptr;
  veld::ParticleSystem* ps = nullptr;
  Particles() {
    emitter = &rt.createObject("sparks");
    // Away from the origin, so a particle that ignored the emitter's position would show up.
    emitter->setPosition({2, 3, 0});
    ps = &emitter->addComponent<veld::ParticleSystem>();
  }
};

// One emitter setup and the number of particles expected alive after the given frames. In the
// flood case 100000 per second over 3 frames would be 5000 particles, but the cap leaves 25.
struct EmissionCase {
  std::string name;
  float rate;
  int max;
  float lifetime;
  int frames;
  std::size_t alive;
};

class ParticlesEmission : public Particles, public ::testing::WithParamInterface<EmissionCase> {};

TEST_P(ParticlesEmission, RateCapAndLifetime) {
  const EmissionCase& c = GetParam();
  ps->settings().rate = c.rate;
  ps->settings().maxParticles = c.max;
  ps->settings().lifetime = c.lifetime;
  frames(c.frames);
  EXPECT_EQ(ps->particles().size(), c.alive);
  // Strictly less: a particle whose age has reached its lifetime must already be gone when the
  // frame ends.
  for (const veld::Particle& p : ps->particles()) EXPECT_LT(p.age, c.lifetime);
}

// 30 per second is one particle every second frame.
INSTANTIATE_TEST_SUITE_P(Particles, ParticlesEmission,
                         ::testing::Values(EmissionCase{"RateOverASecond", 30, 100, 10, 60, 30},
                                           EmissionCase{"CapHoldsTheCount", 30, 12, 10, 60, 12},
                                           EmissionCase{"CapOnAFlood", 100000, 25, 10, 3, 25},
                                           // Only those emitted in the last 0.49 s live: frames 32, 34, ..., 60.
                                           EmissionCase{"LifetimeRetires", 30, 100, 0.49f, 60, 15},
                                           EmissionCase{"NoRateNoParticles", 0, 100, 10, 60, 0}),
                         [](const ::testing::TestParamInfo<EmissionCase>& p) { return p.param.name; });

// emit() works at once and regardless of the emitting switch, which governs only the steady rate.
// The burst of 100 is cut to the cap of 10, and the new particles sit at the emitter with age zero
// until a frame runs.
TEST_F(Particles, BurstsRespectTheCapAndEmissionSwitch) {
  ps->setEmitting(false);
  ps->settings().maxParticles = 10;
  ps->settings().lifetime = 0.5f;
  ps->emit(100);
  EXPECT_EQ(ps->particles().size(), 10u);
  for (const veld::Particle& p : ps->particles()) {
    EXPECT_EQ(p.position, Vec2(2, 3));
    EXPECT_EQ(p.age, 0.0f);
  }
  frames(24);  // 0.4 s: all alive, none added
  EXPECT_EQ(ps->particles().size(), 10u);
  // 31 frames in total, about 0.517 s. Stopping at 30 would land on the 0.5 s lifetime itself,
  // where the rounding of summed steps decides the outcome.
  frames(7);
  EXPECT_EQ(ps->particles().size(), 0u);
}

// The first three particles are one step older than the last two. After the cap drops to 2, the
// next frame must keep the younger pair, whose age is then one step; a survivor of the first burst
// would be two steps old.
TEST_F(Particles, LoweringTheCapDropsTheOldest) {
  ps->setEmitting(false);
  ps->settings().lifetime = 10;
  ps->emit(3);
  frames(1);
  ps->emit(2);
  ps->settings().maxParticles = 2;
  frames(1);
  ASSERT_EQ(ps->particles().size(), 2u);
  for (const veld::Particle& p : ps->particles()) EXPECT_NEAR(p.age, kStep, 1e-6f);
}

// With no spread and direction 0, each particle starts at (2, 3) moving 2 units per second along
// x. One second later x is 2 + 2 = 4, and a gravity of -10 has brought the vertical velocity to
// -10.
TEST_F(Particles, MoveWithStartSpeedDirectionAndGravity) {
  ps->setEmitting(false);
  auto& s = ps->settings();
  s.startSpeed = 2;
  s.direction = 0;
  s.spread = 0;
  s.gravity = {0, -10};
  s.lifetime = 5;
  s.startSize = 0.3f;
  s.startColor = {1, 0.5f, 0, 1};
  ps->emit(4);
  frames(60);
  for (const veld::Particle& p : ps->particles()) {
    EXPECT_NEAR(p.position.x, 2 + 2, 1e-3f);
    // Stepping the velocity before the position overshoots the exact fall by 10 / 120, about
    // 0.083, hence the wider tolerance.
    EXPECT_NEAR(p.position.y, 3 - 5, 0.1f);  // half g t squared, to within the step's error
    EXPECT_NEAR(p.velocity.y, -10, 1e-3f);
    EXPECT_EQ(p.size, 0.3f);
    EXPECT_EQ(p.color, Color(1, 0.5f, 0, 1));
  }
}

// spread is the full width of the cone, centred on direction: 60 degrees around 90 runs from 60 to
// 120. The angle is read back from the velocity, so the test relies on the default start speed not
// being zero.
TEST_F(Particles, SpreadStaysInsideTheCone) {
  ps->setEmitting(false);
  ps->settings().direction = 90;
  ps->settings().spread = 60;
  // Room for the whole burst, so that the cap does not thin out the sample.
  ps->settings().maxParticles = 200;
  ps->emit(200);
  // Start values lie outside the cone, so the first particle replaces both. The cone stays clear
  // of the jump at 180 degrees in atan2, which makes a plain minimum and maximum valid.
  float lo = 180, hi = 0;
  for (const veld::Particle& p : ps->particles()) {
    const float angle = std::atan2(p.velocity.y, p.velocity.x) / veld::kDegToRad;
    lo = std::min(lo, angle);
    hi = std::max(hi, angle);
  }
  EXPECT_GE(lo, 60 - 1e-3f);
  EXPECT_LE(hi, 120 + 1e-3f);
  EXPECT_LT(lo, 70);  // the draws do fill the cone
  EXPECT_GT(hi, 110);
}

// At time scale zero frames still run, but particles must neither age, move nor be emitted. At 60
// per second the 30 halted frames would otherwise have added one each.
TEST_F(Particles, HaltAtTimeScaleZero) {
  ps->settings().rate = 60;
  frames(10);
  // A copy, since the system's own particles are what the following frames could change.
  const auto before = std::vector<veld::Particle>(ps->particles().begin(), ps->particles().end());
  rt.clock().setTimeScale(0);
  frames(30);
  // Stops the test on a size mismatch, because the loop below indexes both sequences.
  ASSERT_EQ(ps->particles().size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(ps->particles()[i].age, before[i].age);
    EXPECT_EQ(ps->particles()[i].position, before[i].position);
  }
}

// particles() hands out the live particles, and draw() takes the size from each particle rather
// than from the settings. A change therefore shows without a frame in between.
TEST_F(Particles, LiveParticlesCanBeRewrittenInPlace) {
  ps->setEmitting(false);
  ps->emit(3);
  for (veld::Particle& p : ps->particles()) p.size = 2;
  DrawList list;
  ps->draw(list);
  ASSERT_EQ(list.items().size(), 3u);
  for (const DrawItem& i : list.items()) EXPECT_EQ(i.size, Vec2(2, 2));
}

// A render mode and sprite, with the kind, size and rotation the drawn item should have. An empty
// sprite name gives a plain shape.
struct ModeCase {
  std::string name;
  veld::ParticleRenderMode mode;
  std::string sprite;
  veld::DrawKind kind;
  Vec2 size;
  float rotation;
};

class ParticlesDraw : public Particles, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ParticlesDraw, DotsAndStreaks) {
  const ModeCase& c = GetParam();
  ps->setEmitting(false);
  auto& s = ps->settings();
  s.renderMode = c.mode;
  s.sprite = c.sprite;
  s.startSize = 0.5f;
  s.startSpeed = 4;
  s.direction = 90;
  s.spread = 0;
  // Set for the dot cases too, which must ignore both scales and stay 0.5 by 0.5.
  s.lengthScale = 2;
  s.velocityScale = 0.25f;
  s.layer = 5;
  ps->emit(1);
  DrawList list;
  ps->draw(list);
  ASSERT_EQ(list.items().size(), 1u);
  const DrawItem& item = list.items()[0];
  EXPECT_EQ(item.kind, c.kind);
  EXPECT_EQ(item.sprite, c.sprite);
  EXPECT_EQ(item.layer, 5);
  EXPECT_NEAR(item.size.x, c.size.x, kNear);
  EXPECT_NEAR(item.size.y, c.size.y, kNear);
  // A streak's length lies along its item's x axis, so motion straight up at 90 degrees appears as
  // a rotation of 90.
  EXPECT_TRUE(sameAngle(item.rotation, c.rotation));
}

// A streak is size x lengthScale + speed x velocityScale long: 0.5 x 2 + 4 x 0.25.
INSTANTIATE_TEST_SUITE_P(
    Particles, ParticlesDraw,
    ::testing::Values(
        ModeCase{"Dot", veld::ParticleRenderMode::Dot, "", veld::DrawKind::Circle, {0.5f, 0.5f}, 0},
        ModeCase{
            "DotSprite", veld::ParticleRenderMode::Dot, "Sprites/fx/spark", veld::DrawKind::Sprite, {0.5f, 0.5f}, 0},
        ModeCase{"Streak", veld::ParticleRenderMode::Stretched, "", veld::DrawKind::Rect, {2, 0.5f}, 90}),
    [](const ::testing::TestParamInfo<ModeCase>& p) { return p.param.name; });

// ---------------- sprites ----------------

struct SpriteDraw : RenderFixture {};

// The parent's transform and the sprite's own flip, followed by the item expected from them.
// Mirroring never reaches the item as a negative size: an x scale of -2 on a width of 2 gives
// width 4 and a flip. A half turn about y is likewise a flip with rotation 0, and two mirrorings
// cancel.
struct PlacementCase {
  std::string name;
  Vec3 position;
  Vec3 euler;
  Vec3 scale;
  bool flipX;
  Vec2 center;
  Vec2 size;
  float rotation;
  bool drawnFlipped;
};

class SpriteDrawPlacement : public SpriteDraw, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SpriteDrawPlacement, FollowsTheObject) {
  const PlacementCase& c = GetParam();
  auto& parent = rt.createObject("parent");
  parent.setPosition(c.position);
  parent.setLocalEulerAngles(c.euler);
  parent.setLocalScale(c.scale);
  // The renderer sits on an untransformed child, so the expected values come out only if the
  // parent's transform is carried down.
  auto& child = parent.createChild("sprite");
  auto& sr = child.addComponent<veld::SpriteRenderer>();
  sr.setSprite("Sprites/1/bg1_1");
  // The unscaled size; the Scaled case multiplies it by (2, 3) to get (4, 3).
  sr.setSize({2, 1});
  sr.setFlipX(c.flipX);
  DrawList list;
  sr.draw(list);
  ASSERT_EQ(list.items().size(), 1u);
  const DrawItem& i = list.items()[0];
  EXPECT_EQ(i.kind, veld::DrawKind::Sprite);
  EXPECT_EQ(i.space, veld::DrawSpace::World);
  EXPECT_NEAR(i.center.x, c.center.x, kNear);
  EXPECT_NEAR(i.center.y, c.center.y, kNear);
  EXPECT_NEAR(i.size.x, c.size.x, kNear);
  EXPECT_NEAR(i.size.y, c.size.y, kNear);
  EXPECT_TRUE(sameAngle(i.rotation, c.rotation));
  EXPECT_EQ(i.flipX, c.drawnFlipped);
}

INSTANTIATE_TEST_SUITE_P(
    SpriteDraw, SpriteDrawPlacement,
    ::testing::Values(
        PlacementCase{"Plain", {1, 2, 0}, {}, {1, 1, 1}, false, {1, 2}, {2, 1}, 0, false},
        PlacementCase{"Scaled", {0, 0, 0}, {}, {2, 3, 1}, false, {0, 0}, {4, 3}, 0, false},
        PlacementCase{"Turned", {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, false, {0, 0}, {2, 1}, 90, false},
        PlacementCase{"OwnFlip", {0, 0, 0}, {}, {1, 1, 1}, true, {0, 0}, {2, 1}, 0, true},
        PlacementCase{"MirrorTurnAboutY", {0, 0, 0}, {0, 180, 0}, {1, 1, 1}, false, {0, 0}, {2, 1}, 0, true},
        PlacementCase{"MirrorAndFlipCancel", {0, 0, 0}, {0, 180, 0}, {1, 1, 1}, true, {0, 0}, {2, 1}, 0, false},
        PlacementCase{"NegativeScale", {0, 0, 0}, {}, {-2, 1, 1}, false, {0, 0}, {4, 1}, 0, true}),
    [](const ::testing::TestParamInfo<PlacementCase>& p) { return p.param.name; });

// Of four renderers only two are drawn: one is hidden through setVisible and another is switched
// off as a component, and both must be left out.
TEST_F(SpriteDraw, SortingColourAndVisibility) {
  auto& back = rt.createObject("back").addComponent<veld::SpriteRenderer>();
  auto& front = rt.createObject("front").addComponent<veld::SpriteRenderer>();
  auto& hidden = rt.createObject("hidden").addComponent<veld::SpriteRenderer>();
  auto& off = rt.createObject("off").addComponent<veld::SpriteRenderer>();
  front.setSorting(2, 0);
  // The higher order on the lower layer shows that layer is compared first; order matters only
  // within a layer.
  back.setSorting(1, 5);
  front.setColor({1, 0, 0, 1});
  // Replaces only the alpha and keeps the red set just before.
  front.setAlpha(0.25f);
  hidden.setVisible(false);
  off.setEnabled(false);
  const DrawList list = collect();
  const auto sorted = list.sorted();
  ASSERT_EQ(sorted.size(), 2u);
  EXPECT_EQ(sorted[0]->layer, 1);
  EXPECT_EQ(sorted[0]->kind, veld::DrawKind::Rect);  // no sprite: a plain rectangle
  EXPECT_EQ(sorted[1]->color, Color(1, 0, 0, 0.25f));
}

// A hue turn in degrees and a tint, with the colour before and after. In HueThenTint red turned by
// 120 is green (0, 1, 0), and a tint of 0.5 makes it (0, 0.5, 0). A turn of -120 equals 240, which
// takes red to blue, while grey stays as it is at any angle.
struct ShiftCase {
  std::string name;
  float hue;
  Color tint;
  Color in;
  Color out;
};

class SpriteDrawColorShift : public SpriteDraw, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(SpriteDrawColorShift, AppliedAtDrawTimeOnly) {
  const ShiftCase& c = GetParam();
  auto& obj = rt.createObject("icon");
  auto& sr = obj.addComponent<veld::SpriteRenderer>();
  auto& shift = obj.addComponent<veld::ColorShift>();
  sr.setColor(c.in);
  shift.setHueOffset(c.hue);
  shift.setTint(c.tint);
  DrawList list;
  // No frame has run since the shift was set, so the renderer must look it up while drawing.
  sr.draw(list);
  ASSERT_EQ(list.items().size(), 1u);
  const Color got = list.items()[0].color;
  EXPECT_NEAR(got.r, c.out.r, kNear);
  EXPECT_NEAR(got.g, c.out.g, kNear);
  EXPECT_NEAR(got.b, c.out.b, kNear);
  EXPECT_NEAR(got.a, c.out.a, kNear);
  EXPECT_EQ(sr.color(), c.in);  // the stored colour is untouched

  // A disabled shift has to drop out completely, so the colour is compared exactly this time.
  shift.setEnabled(false);
  DrawList plain;
  sr.draw(plain);
  EXPECT_EQ(plain.items()[0].color, c.in);
}

INSTANTIATE_TEST_SUITE_P(
    SpriteDraw, SpriteDrawColorShift,
    ::testing::Values(ShiftCase{"RedTurnsGreen", 120, {1, 1, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}},
                      ShiftCase{"GreenTurnsBlue", 120, {1, 1, 1, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}},
                      ShiftCase{"NegativeWraps", -120, {1, 1, 1, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}},
                      ShiftCase{"HueKeepsLightness", 180, {1, 1, 1, 1}, {1, 0.5f, 0.5f, 1}, {0.5f, 1, 1, 1}},
                      ShiftCase{"GreyHasNoHue", 90, {1, 1, 1, 1}, {0.4f, 0.4f, 0.4f, 1}, {0.4f, 0.4f, 0.4f, 1}},
                      ShiftCase{
                          "TintMultiplies", 0, {0.3f, 0.3f, 0.3f, 0.5f}, {1, 0.5f, 1, 1}, {0.3f, 0.15f, 0.3f, 0.5f}},
                      ShiftCase{"HueThenTint", 120, {0.5f, 0.5f, 0.5f, 1}, {1, 0, 0, 1}, {0, 0.5f, 0, 1}}),
    [](const ::testing::TestParamInfo<ShiftCase>& p) { return p.param.name; });

// With two cameras the one created first is current. Deactivating its object passes the role to
// the next, and disabling that component leaves none, which current() reports as null.
TEST_F(SpriteDraw, CurrentCameraIsTheFirstActiveOne) {
  EXPECT_EQ(veld::Camera::current(), nullptr);
  auto& first = rt.createObject("Main Camera");
  auto& cam1 = first.addComponent<veld::Camera>();
  auto& second = rt.createObject("Cut-in Camera");
  auto& cam2 = second.addComponent<veld::Camera>();
  first.setPosition({4, 1, -10});
  cam1.setOrthographicSize(6);
  cam1.setAspect(1.6f);
  cam1.setBackground({0, 0, 0, 1});
  EXPECT_EQ(veld::Camera::current(), &cam1);
  // collect() copies the current camera into the list. Its position is two-dimensional, so the z
  // of -10 is dropped.
  const DrawList list = collect();
  EXPECT_EQ(list.camera.position, Vec2(4, 1));
  EXPECT_EQ(list.camera.orthographicSize, 6.0f);
  EXPECT_EQ(list.camera.aspect, 1.6f);
  EXPECT_EQ(list.camera.background, Color(0, 0, 0, 1));
  first.setActive(false);
  EXPECT_EQ(veld::Camera::current(), &cam2);
  cam2.setEnabled(false);
  EXPECT_EQ(veld::Camera::current(), nullptr);
}

// Builds a scene with a skeleton, a shifted sprite, particles and an arc, then draws it twice.
// Both lists must match item by item, and the state behind them must be the same as before.
TEST_F(SpriteDraw, DrawingChangesNothing) {
  auto& hero = rt.createObject("hero");
  hero.setPosition({1, 1, 0});
  auto& sk = hero.addComponent<veld::Skeleton>();
  sk.addBone({"root", "", {}, 0, 1});
  sk.addBone({"arm", "root", {1, 0}, 45, 1});
  sk.addClip({"swing", 1, {{"arm", {{0, 0, {}}, {1, 90, {}}}}}});
  sk.play("swing", true);
  hero.addComponent<veld::SpriteRenderer>().setSprite("Sprites/hero/shadow");
  hero.addComponent<veld::ColorShift>().setHueOffset(40);
  auto& sparks = rt.createObject("sparks").addComponent<veld::ParticleSystem>();
  sparks.settings().rate = 120;
  auto& target = rt.createObject("target");
  target.setPosition({6, 2, 0});
  auto& arc = rt.createObject("arc").addComponent<veld::LightningArc>();
  arc.setAnchors(&hero, &target);
  // A third of a second, so the arm is mid-swing, sparks are alive and the arc has bends.
  frames(20);

  // These are copies taken before the first draw; references would follow any change and compare
  // equal to themselves.
  const auto pose = sk.bones();
  const float clipTime = sk.clipTime();
  const auto particles = std::vector<veld::Particle>(sparks.particles().begin(), sparks.particles().end());
  const auto bends = arc.points();
  const DrawList a = collect();
  const DrawList b = collect();
  ASSERT_EQ(a.items().size(), b.items().size());
  // Guards against a pass on nearly empty lists.
  ASSERT_GT(a.items().size(), 4u);
  // Also catches random numbers drawn during drawing, since the second list would then get
  // different values.
  for (std::size_t i = 0; i < a.items().size(); ++i) EXPECT_TRUE(sameItem(a.items()[i], b.items()[i])) << i;

  ASSERT_EQ(sk.bones().size(), pose.size());
  for (std::size_t i = 0; i < pose.size(); ++i) {
    EXPECT_EQ(sk.bones()[i].rotation, pose[i].rotation);
    EXPECT_EQ(sk.bones()[i].position, pose[i].position);
  }
  EXPECT_EQ(sk.clipTime(), clipTime);
  ASSERT_EQ(sparks.particles().size(), particles.size());
  for (std::size_t i = 0; i < particles.size(); ++i) EXPECT_EQ(sparks.particles()[i].position, particles[i].position);
  // Fails if drawing rejags the arc, which only running frames may do.
  EXPECT_EQ(arc.points(), bends);
}

// ---------------- lightning ----------------

struct LightningArcTest : RenderFixture {
  // Owned by the runtime. A test that destroys one of these objects must not use its pointer
  // afterwards.
  veld::SceneObject* a = nullptr;
  veld::SceneObject* b = nullptr;
  veld::LightningArc* arc = nullptr;
  LightningArcTest() {
    a = &rt.createObject("hand");
    b = &rt.createObject("anchor");
    a->setPosition({0, 0, 0});
    // Both anchors lie on the x axis, so an end point's y is exactly its sideways bend.
    b->setPosition({4, 0, 0});
    arc = &rt.createObject("arc").addComponent<veld::LightningArc>();
    arc->setAnchors(a, b);
    arc->settings().segments = 6;
    arc->settings().rejagFrames = 3;
  }
};

// Six segments give six line items, each starting where the previous one ended. The outer ends sit
// exactly on the anchors, and the joints between stray by no more than the amplitude.
TEST_F(LightningArcTest, AJaggedChainOfLinesFromAnchorToAnchor) {
  frames(1);
  DrawList list;
  arc->draw(list);
  ASSERT_EQ(list.items().size(), 6u);
  EXPECT_EQ(list.items().front().center, Vec2(0, 0));
  EXPECT_EQ(list.items().back().end, Vec2(4, 0));
  bool bent = false;
  for (std::size_t i = 0; i < list.items().size(); ++i) {
    const DrawItem& line = list.items()[i];
    EXPECT_EQ(line.kind, veld::DrawKind::Line);
    if (i > 0) {
      EXPECT_EQ(line.center, list.items()[i - 1].end);
    }
    EXPECT_LE(std::fabs(line.end.y), arc->settings().amplitude + kNear);
    bent = bent || std::fabs(line.end.y) > 1e-3f;
  }
  // A straight chain would satisfy the checks above, so at least one joint must visibly leave the
  // axis.
  EXPECT_TRUE(bent);

  b->setPosition({4, 3, 0});  // the bends ride along with the anchors
  DrawList moved;
  // Drawn without another frame: the anchor positions are read when drawing, not when the bends
  // are made.
  arc->draw(moved);
  EXPECT_EQ(moved.items().back().end, Vec2(4, 3));
}

// The first frame makes the bends and the next two keep them. The fourth makes new ones, as
// rejagFrames is 3.
TEST_F(LightningArcTest, RejagsEveryFewRunningFrames) {
  frames(1);
  const auto first = arc->points();
  frames(2);
  EXPECT_EQ(arc->points(), first);
  frames(1);
  const auto second = arc->points();
  EXPECT_NE(second, first);
  rt.clock().setTimeScale(0);
  // Three full rejag periods pass, but frames at time scale zero do not count towards them.
  frames(9);
  EXPECT_EQ(arc->points(), second);
}

// The one list serves both checks, as neither draw may add to it.
TEST_F(LightningArcTest, OffOrWithoutAnAnchorDrawsNothing) {
  frames(1);
  arc->setOn(false);
  DrawList list;
  arc->draw(list);
  EXPECT_TRUE(list.items().empty());
  arc->setOn(true);
  // The arc still has its anchor set, so it must notice by itself that the object is gone.
  rt.destroyNow(*b);
  arc->draw(list);
  EXPECT_TRUE(list.items().empty());
}

// ---------------- travelling effects ----------------

struct Impact : veld::Component {
  int hits = 0;
  // Registers the method under its own name, which is how the string passed to setArrivalAction
  // finds it.
  void onCreate() override { registerAction(VELD_NAMED(OnArrive)); }
  void OnArrive() { ++hits; }
};

// An orb 5 units from its target (a 3-4-5 triangle) at 2 units per second, so arrival takes 2.5 s
// or 150 frames. Arrival is counted twice over, by the named action on Impact and by the callback.
struct TravelToTargetTest : RenderFixture {
  veld::SceneObject* target = nullptr;
  veld::SceneObject* shot = nullptr;
  veld::TravelToTarget* travel = nullptr;
  Impact* impact = nullptr;
  int callbacks = 0;
  TravelToTargetTest() {
    target = &rt.createObject("hitAnchor");
    target->setPosition({3, 4, 0});
    shot = &rt.createObject("orb");
    // The z differs from the target's so that tests can tell that travel leaves it alone.
    shot->setPosition({0, 0, 1});
    impact = &shot->addComponent<Impact>();
    travel = &shot->addComponent<veld::TravelToTarget>();
    travel->setTarget(target);
    travel->setSpeed(2);
    travel->setArrivalAction("OnArrive");
    travel->setOnArrive([this] { ++callbacks; });
  }
};

TEST_F(TravelToTargetTest, MovesAtItsSpeedThenReportsArrivalOnceAndGoes) {
  // Turns false once the object is destroyed, unlike the raw pointer. After that only callbacks
  // can be read, because it lives in the fixture and not on the orb.
  veld::Handle<veld::SceneObject> orb(shot);
  frames(60);  // 2 units of the 5 to go
  EXPECT_NEAR(distance(shot->position().xy(), Vec2(0, 0)), 2, 1e-3f);
  // x over y stays 3 / 4 on a straight line to (3, 4).
  EXPECT_NEAR(shot->position().x / shot->position().y, 0.75f, 1e-3f);
  EXPECT_EQ(shot->position().z, 1);
  EXPECT_EQ(impact->hits, 0);
  // 145 frames make about 4.83 units, just short of the target; the ten frames that follow carry
  // it past 5.
  frames(85);
  EXPECT_EQ(impact->hits, 0);
  EXPECT_TRUE(orb);
  frames(10);
  EXPECT_FALSE(orb);  // destroyed at the frame's structural point
  EXPECT_EQ(callbacks, 1);
}

// Without destruction the orb rests exactly on the target's x and y and keeps its own z. The 50 or
// so frames after arrival must not report it again.
TEST_F(TravelToTargetTest, StaysWhenAskedAndStopsWhenTheTargetIsGone) {
  travel->setDestroyOnArrival(false);
  frames(200);
  EXPECT_TRUE(travel->arrived());
  EXPECT_EQ(shot->position(), Vec3(3, 4, 1));
  EXPECT_EQ(impact->hits, 1);
  EXPECT_EQ(callbacks, 1);

  auto& next = rt.createObject("next");
  next.setPosition({3, 10, 0});
  // A new target starts a new journey. It is 6 units away and 30 frames cover 1, so the orb is
  // still under way when the target is destroyed.
  travel->setTarget(&next);
  frames(30);
  rt.destroyNow(next);
  const Vec3 there = shot->position();
  frames(60);
  EXPECT_EQ(shot->position(), there);
  // Losing the target ends the movement but does not count as arriving, so no further hit is
  // reported.
  EXPECT_FALSE(travel->arrived());
  EXPECT_EQ(impact->hits, 1);
}

TEST_F(TravelToTargetTest, HaltsAtTimeScaleZero) {
  rt.clock().setTimeScale(0);
  frames(60);
  EXPECT_EQ(shot->position(), Vec3(0, 0, 1));
}

}  // namespace
