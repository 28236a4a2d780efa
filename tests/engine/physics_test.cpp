// Bodies, colliders, contacts and queries of the physics world.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"

namespace veld {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Writes "<own object> <enter|exit|hit> <other collider's object>".
class Recorder : public Component {
  VELD_TYPE("Test.ContactRecorder")

 public:
  // The log is borrowed, not owned, and has to outlive the recorder, because exits can still
  // arrive while objects are being torn down.
  explicit Recorder(std::vector<std::string>& log) : log_(&log) {}
  void onTriggerEnter(Collider& other) override { write("enter", other); }
  void onTriggerExit(Collider& other) override { write("exit", other); }
  // There is no counterpart for the end of a solid contact, so such an end leaves no line in the
  // log.
  void onCollisionEnter(Collider& other) override { write("hit", other); }

 private:
  void write(const char* what, Collider& other) {
    // Names are read during the callback, so both objects must still exist when a contact is
    // delivered. A trigger on A meeting B gives "A enter B" from A's recorder and "B enter A" from
    // B's.
    log_->push_back(object().name() + " " + what + " " + other.object().name());
  }
  std::vector<std::string>* log_;
};

// Runs game code from inside contact delivery.
class Reaction : public Component {
  VELD_TYPE("Test.ContactReaction")

 public:
  // Either may stay unset. Calling an empty std::function throws, hence the test before each call.
  std::function<void(Collider&)> enter, exit;
  void onTriggerEnter(Collider& other) override {
    if (enter) enter(other);
  }
  void onTriggerExit(Collider& other) override {
    if (exit) exit(other);
  }
};

// What a test object is made of: its body (none: a static collider) and whether its box is a trigger.
struct Kind {
  const char* label;
  // Empty and Static are different cases: with no value the collider stands alone, with Static the
  // object gets a Body that does not move.
  std::optional<BodyType> body;
  bool trigger;
};
const Kind kStaticSolid{"static solid", std::nullopt, false};
const Kind kStaticTrigger{"static trigger", std::nullopt, true};
const Kind kStaticBodyTrigger{"static-body trigger", BodyType::Static, true};
const Kind kKinematicTrigger{"kinematic trigger", BodyType::Kinematic, true};
const Kind kKinematicSolid{"kinematic solid", BodyType::Kinematic, false};
const Kind kDynamicTrigger{"dynamic trigger", BodyType::Dynamic, true};
const Kind kDynamicSolid{"dynamic solid", BodyType::Dynamic, false};

class PhysicsTest : public ::testing::Test {
 protected:
  // Some tests provoke warnings and errors on purpose, so log output to stderr is off while a test
  // runs and back on after it.
  PhysicsTest() { log::setStderr(false); }
  ~PhysicsTest() override { log::setStderr(true); }

  // One frame of exactly one fixed step.
  void step(int frames = 1) {
    // Passing exactly the fixed step length as frame time makes each frame run one physics step,
    // with no remainder building up. Fifty such steps make one second, so a step is 0.02 s.
    for (int i = 0; i < frames; ++i) rt.frame(rt.clock().fixedDeltaTime());
  }

  // A unit box of the given kind, floating (gravity off), with a recorder.
  SceneObject& make(const std::string& name, const Kind& kind, Vec2 at) {
    SceneObject& o = rt.createObject(name);
    o.setPosition(at);
    // Without gravity the dynamic kinds stay where a test puts them, so only the test's own moves
    // begin or end a contact.
    if (kind.body) o.addComponent<Body>(*kind.body).setGravityScale(0);
    o.addComponent<BoxCollider>().setTrigger(kind.trigger);
    // The recorder goes on before any Reaction a test adds later. The log therefore shows an event
    // ahead of whatever the reaction to it causes.
    o.addComponent<Recorder>(log);
    return o;
  }

  std::vector<std::string> take() {
    auto out = std::move(log);
    // A moved-from vector is valid but its content is unspecified, so it is cleared explicitly
    // before the next events arrive.
    log.clear();
    return out;
  }

  // Declared first: objects still hear exits while the runtime tears down.
  std::vector<std::string> log;
  Runtime rt;
};

class PhysicsContacts : public PhysicsTest {};
class PhysicsBody : public PhysicsTest {};
class PhysicsQueries : public PhysicsTest {};

// ---------------- contacts ----------------

TEST_F(PhysicsContacts, WhichPairsTouchAndHowTheyBeginAndEnd) {
  struct Case {
    // References to the constants above, which live as long as the program, so a row copies no
    // Kind.
    const Kind& mover;
    const Kind& target;
    const char* begins;  // nullptr: the pair never touches
    bool endsWithExit;
  };
  const Case cases[] = {
      // A fighter's trigger must see the arena's static walls.
      {kKinematicTrigger, kStaticSolid, "enter", true},
      {kStaticSolid, kKinematicTrigger, "enter", true},
      {kKinematicTrigger, kKinematicTrigger, "enter", true},
      {kDynamicTrigger, kStaticTrigger, "enter", true},
      {kStaticTrigger, kDynamicSolid, "enter", true},
      {kDynamicTrigger, kStaticBodyTrigger, "enter", true},
      // Box2D never pairs a kinematic with a static body; the world still does.
      {kKinematicSolid, kStaticSolid, "hit", false},
      {kKinematicSolid, kKinematicSolid, "hit", false},
      // Nothing moves on either side: never a contact.
      {kStaticSolid, kStaticSolid, nullptr, false},
      {kStaticTrigger, kStaticTrigger, nullptr, false},
      {kStaticTrigger, kStaticSolid, nullptr, false},
      {kStaticBodyTrigger, kStaticSolid, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mover.label) + " onto " + c.target.label);
    // Ten units apart at first, so the pair is known to be separate before it meets and the enter
    // can only come from the move.
    SceneObject& mover = make("Mover", c.mover, {10, 0});
    SceneObject& target = make("Target", c.target, {0, 0});
    step();
    EXPECT_THAT(take(), IsEmpty());

    // Two unit boxes whose centres are 0.5 and 0.2 apart overlap by 0.5 in x and 0.8 in y, far
    // from any edge case.
    mover.setPosition({0.5f, 0.2f});
    step();
    if (c.begins) {
      const std::string b = c.begins;
      // Both sides must hear of the contact, but which one hears first is not part of the rule, so
      // the order is left open.
      EXPECT_THAT(take(), UnorderedElementsAre("Mover " + b + " Target", "Target " + b + " Mover"));
    } else {
      EXPECT_THAT(take(), IsEmpty());
    }
    step(3);  // still overlapping: nothing new
    EXPECT_THAT(take(), IsEmpty());

    mover.setPosition({10, 0});
    step();
    // Only the trigger pairs are expected to log an end. The solid ones part silently.
    if (c.endsWithExit) {
      EXPECT_THAT(take(), UnorderedElementsAre("Mover exit Target", "Target exit Mover"));
    } else {
      EXPECT_THAT(take(), IsEmpty());
    }
    rt.destroyNow(mover);
    rt.destroyNow(target);
    // Destroying the objects may log something too. Whatever it is gets dropped, so the next row
    // starts with an empty log.
    take();
  }
}

// Triggers use the drawn outlines: Box2D's thin polygon skin must not make
// a hit box reach a target it visibly misses.
TEST_F(PhysicsContacts, TriggersTouchByTheirExactOutlines) {
  struct Case {
    const char* label;
    bool circle;
    float gap;  // between the outlines; negative overlaps
    bool touches;
  };
  const Case cases[] = {
      {"boxes apart", false, 0.01f, false},
      {"boxes overlapping", false, -0.01f, true},
      {"circle apart", true, 0.01f, false},
      {"circle overlapping", true, -0.01f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SceneObject& wall = make("Wall", kStaticSolid, {0, 0});
    SceneObject& probe = rt.createObject("Probe");
    // This object has no recorder, so a touch yields one line, from the wall, and not two.
    probe.addComponent<Body>(BodyType::Kinematic);
    if (c.circle)
      probe.addComponent<CircleCollider>(0.5f).setTrigger(true);
    else
      probe.addComponent<BoxCollider>().setTrigger(true);
    // The wall's right side is at 0.5 and the probe reaches 0.5 to the left of its centre, as a
    // box or as a circle. With a gap of 0.01 the centre is at 1.01 and the probe starts at 0.51,
    // just clear; with -0.01 it starts at 0.49.
    probe.setPosition({1 + c.gap, 0});
    step();
    // Asks the world directly and then counts the events, so the query and the delivery must
    // agree.
    EXPECT_EQ(physics().touching(*probe.getComponent<Collider>(), *wall.getComponent<Collider>()), c.touches);
    EXPECT_EQ(take().size(), c.touches ? 1u : 0u);
    rt.destroyNow(wall);
    rt.destroyNow(probe);
    take();
  }
}

TEST_F(PhysicsContacts, SwitchingAColliderOnWhileOverlappingEntersOnTheNextStep) {
  SceneObject& a = make("A", kKinematicTrigger, {0, 0});
  make("B", kStaticSolid, {0.5f, 0});
  Collider& ca = *a.getComponent<Collider>();
  // Switched off before the first step, so the pair has never been in contact when the collider
  // comes on.
  ca.setEnabled(false);
  step(2);
  EXPECT_THAT(take(), IsEmpty());

  // Switching on only makes the collider eligible. The overlap is noticed by the next step, which
  // is why the log is still empty right after it.
  ca.setEnabled(true);
  EXPECT_THAT(take(), IsEmpty()) << "nothing before the step";
  step();
  EXPECT_THAT(take(), UnorderedElementsAre("A enter B", "B enter A"));
}

// The other side always hears of the end; the switched-off side too while its object lives.
TEST_F(PhysicsContacts, SwitchingOffOrDestroyingWhileOverlappingGivesExits) {
  struct Case {
    const char* label;
    std::function<void(Runtime&, SceneObject&)> act;
    std::vector<std::string> expected;
  };
  // The full list applies while A's object lives on, even if it is inactive or has lost its
  // collider. If the object itself goes, only B is told.
  const std::vector<std::string> both = {"B exit A", "A exit B"};
  const std::vector<std::string> otherOnly = {"B exit A"};
  const Case cases[] = {
      {"collider off", [](Runtime&, SceneObject& a) { a.getComponent<Collider>()->setEnabled(false); }, both},
      {"object off", [](Runtime&, SceneObject& a) { a.setActive(false); }, both},
      {"body not simulated", [](Runtime&, SceneObject& a) { a.getComponent<Body>()->setSimulated(false); }, both},
      {"body switched off", [](Runtime&, SceneObject& a) { a.getComponent<Body>()->setEnabled(false); }, both},
      {"collider destroyed", [](Runtime& rt, SceneObject& a) { rt.destroy(*a.getComponent<Collider>()); }, both},
      {"collider destroyed at once", [](Runtime& rt, SceneObject& a) { rt.destroyNow(*a.getComponent<Collider>()); },
       both},
      {"object destroyed", [](Runtime& rt, SceneObject& a) { rt.destroy(a); }, otherOnly},
      {"object destroyed at once", [](Runtime& rt, SceneObject& a) { rt.destroyNow(a); }, otherOnly},
      {"parent destroyed at once", [](Runtime& rt, SceneObject& a) { rt.destroyNow(*a.parent()); }, otherOnly},
      {"off and on again between steps",
       [](Runtime&, SceneObject& a) {
         // By the next step the pair overlaps just as before, so neither an exit nor a second
         // enter is expected.
         a.setActive(false);
         a.setActive(true);
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Gives A a parent, needed by the row that destroys A through it.
    SceneObject& holder = rt.createObject("Holder");
    SceneObject& a = holder.createChild("A");
    a.addComponent<Body>(BodyType::Kinematic);
    a.addComponent<BoxCollider>().setTrigger(true);
    a.addComponent<Recorder>(log);
    // Handles and not references, because several rows destroy the objects. The cleanup can then
    // ask what is left.
    const Handle<SceneObject> hold(&holder), b(&make("B", kStaticSolid, {0.5f, 0}));
    step();
    // An exit needs a contact first, so a row without its enter stops the test here.
    ASSERT_THAT(take(), UnorderedElementsAre("A enter B", "B enter A"));

    c.act(rt, a);
    // Covers both timings: exits already given when the change was made and those that come with
    // this frame end up in the same log.
    step();
    EXPECT_THAT(take(), ::testing::UnorderedElementsAreArray(c.expected));
    step(2);
    EXPECT_THAT(take(), IsEmpty()) << "one exit only";
    // Only what still exists is destroyed. Removing the holder takes A along if a row has left it
    // alive.
    for (const Handle<SceneObject>& h : {hold, b})
      if (h) rt.destroyNow(*h);
    take();
  }
}

TEST_F(PhysicsContacts, CollidersOfOneBodyNeverTouch) {
  SceneObject& fighter = make("Fighter", kKinematicTrigger, {0, 0});
  SceneObject& hit = fighter.createChild("Hit");
  hit.addComponent<BoxCollider>().setTrigger(true);
  hit.addComponent<Recorder>(log);
  SceneObject& hurt = fighter.createChild("Hurt");
  // A solid circle over two trigger boxes, all centred on the same point. Neither child has a
  // body, so both colliders belong to the fighter's and the overlap is ignored.
  hurt.addComponent<CircleCollider>(0.6f);
  hurt.addComponent<Recorder>(log);
  step(3);
  EXPECT_THAT(take(), IsEmpty());
  // The direct query follows the same rule as the events, although the outlines clearly overlap.
  EXPECT_FALSE(physics().touching(*hit.getComponent<Collider>(), *hurt.getComponent<Collider>()));
}

// Two hit boxes of one fighter over one target are two contacts, each told
// to the hit box's object, to the fighter (the body's object) and to the target.
TEST_F(PhysicsContacts, EveryPairOfCollidersIsItsOwnContact) {
  SceneObject& fighter = rt.createObject("Fighter");
  // The fighter has a body but no collider. It hears of contacts only because the colliders on its
  // children belong to that body.
  fighter.addComponent<Body>(BodyType::Kinematic);
  fighter.addComponent<Recorder>(log);
  for (const char* name : {"HitA", "HitB"}) {
    SceneObject& h = fighter.createChild(name);
    // Both hit boxes lie on the same spot, covering x from 0.75 to 1.25, while the target covers
    // 0.7 to 1.7. Both contacts thus begin in one step.
    h.setLocalPosition({1, 0});
    h.addComponent<BoxCollider>(Vec2{0.5f, 0.5f}).setTrigger(true);
    h.addComponent<Recorder>(log);
  }
  make("Target", kStaticSolid, {1.2f, 0});
  step();
  // Two contacts with three listeners each make six lines. The fighter's line appears twice, and
  // the target is told the hit box's name, not the fighter's.
  EXPECT_THAT(take(), UnorderedElementsAre("HitA enter Target", "Fighter enter Target", "HitB enter Target",
                                           "Fighter enter Target", "Target enter HitA", "Target enter HitB"));

  fighter.setPosition({-5, 0});
  step();
  EXPECT_THAT(take(), UnorderedElementsAre("HitA exit Target", "Fighter exit Target", "HitB exit Target",
                                           "Fighter exit Target", "Target exit HitA", "Target exit HitB"));
}

TEST_F(PhysicsContacts, ContactsReachSwitchedOffComponents) {
  SceneObject& a = make("A", kKinematicTrigger, {10, 0});
  make("B", kStaticSolid, {0, 0});
  // Disabling a component stops neither kind of line here: contact callbacks go by the object and
  // ignore the component's enabled flag.
  a.getComponent<Recorder>()->setEnabled(false);
  a.setPosition({0, 0});
  step();
  EXPECT_THAT(take(), UnorderedElementsAre("A enter B", "B enter A"));
}

TEST_F(PhysicsContacts, NoStepsAndSoNoContactsAtTimeScaleZero) {
  SceneObject& a = make("A", kKinematicTrigger, {10, 0});
  make("B", kStaticSolid, {0, 0});
  step();
  // At scale zero frames still pass but no fixed time does, so no step runs to notice that A now
  // lies on B.
  rt.clock().setTimeScale(0);
  a.setPosition({0, 0});
  step(5);
  EXPECT_THAT(take(), IsEmpty());
  // The overlap was not lost, only unseen: the first step after time resumes reports it as an
  // ordinary enter.
  rt.clock().setTimeScale(1);
  step();
  EXPECT_THAT(take(), UnorderedElementsAre("A enter B", "B enter A"));
}

TEST_F(PhysicsContacts, TheTagIsReadWhenTheContactIsDelivered) {
  std::vector<std::string> tags;
  SceneObject& probe = make("Probe", kKinematicTrigger, {10, 0});
  // Stores the tag as text at the moment of the callback, which shows which value a handler would
  // act on.
  probe.addComponent<Reaction>().enter = [&](Collider& other) { tags.push_back(other.tag()); };
  SceneObject& wall = make("Wall", kStaticSolid, {0, 0});
  step();
  // The wall has already been through a step without this tag. A tag remembered from then would
  // show up in the result.
  wall.setTag("Limited");  // a skill re-tags between steps
  probe.setPosition({0, 0});
  step();
  EXPECT_THAT(tags, ElementsAre("Limited"));
}

// A resting body must not flicker in and out of touching.
TEST_F(PhysicsContacts, ASolidLandingGivesOneCollisionEnterPerTouch) {
  SceneObject& ground = rt.createObject("Ground");
  // One unit high and centred on zero, so the ground's top is at 0.5 and a unit box resting on it
  // has its centre at 1.0.
  ground.addComponent<BoxCollider>(Vec2{20, 1});
  ground.addComponent<Recorder>(log);
  SceneObject& box = rt.createObject("Box");
  box.setPosition({0, 2});
  box.addComponent<Body>();
  box.addComponent<BoxCollider>();
  box.addComponent<Recorder>(log);
  // Two seconds. The fall of one unit takes about 0.45 s, so the box rests for most of the time
  // and a flicker would add further hits.
  step(100);
  EXPECT_THAT(take(), UnorderedElementsAre("Box hit Ground", "Ground hit Box"));
  // The tolerance leaves room for the small gap or overlap a solver keeps between resting bodies.
  EXPECT_NEAR(box.position().y, 1.0f, 0.05f) << "it rests on the ground";

  // Lifting the box ends the first touch, so the second landing counts as a new one and is
  // reported once more.
  box.setPosition({0, 3});
  step(100);
  EXPECT_THAT(take(), UnorderedElementsAre("Box hit Ground", "Ground hit Box"));
}

// A handler that destroys the other side at once hears that side's exit right
// after its enter; the destroyed side hears nothing, before or after.
TEST_F(PhysicsContacts, AHandlerDestroyingTheOtherSideAtOnce) {
  SceneObject& bullet = make("Bullet", kKinematicTrigger, {0, 0});
  bullet.addComponent<Reaction>().enter = [&](Collider& other) { rt.destroyNow(other.object()); };
  // Both targets lie on the same spot, so both contacts begin in one step and the first handler
  // call runs while the second contact is still waiting.
  for (const char* name : {"T1", "T2"}) make(name, kStaticSolid, {0.3f, 0});
  step();
  // Order matters here. T1 is destroyed between the bullet's enter and its own, so it logs
  // nothing, and the bullet's exit follows before T2 has its turn.
  EXPECT_THAT(take(), ElementsAre("Bullet enter T1", "Bullet exit T1", "Bullet enter T2", "Bullet exit T2"));
  step(2);
  EXPECT_THAT(take(), IsEmpty());
  // Checks the world itself and not just the events: the point lies inside both destroyed boxes
  // and the bullet, and only the bullet answers.
  EXPECT_THAT(physics().overlapPoint({0.3f, 0}), ElementsAre(bullet.getComponent<Collider>()));
}

TEST_F(PhysicsContacts, AHandlerDestroyingItsOwnObjectAtOnce) {
  SceneObject& bullet = make("Bullet", kKinematicTrigger, {0, 0});
  // The contact with T2 is already due when the bullet goes. It must be dropped, not delivered to
  // or about a destroyed object.
  bullet.addComponent<Reaction>().enter = [&](Collider&) { rt.destroyNow(bullet); };
  for (const char* name : {"T1", "T2"}) make(name, kStaticSolid, {0.3f, 0});
  step();
  // The targets had not been told of the bullet yet, so they hear nothing.
  EXPECT_THAT(take(), ElementsAre("Bullet enter T1"));
  step(2);
  EXPECT_THAT(take(), IsEmpty());
}

TEST_F(PhysicsContacts, AHandlerDestroyingAtTheStructuralPoint) {
  SceneObject& bullet = make("Bullet", kKinematicTrigger, {0, 0});
  // The handler runs once for each target, so destruction is requested twice for the same object.
  // The second request must change nothing.
  bullet.addComponent<Reaction>().enter = [&](Collider&) { rt.destroy(bullet); };
  for (const char* name : {"T1", "T2"}) make(name, kStaticSolid, {0.3f, 0});
  step();
  // The bullet lives until the structural point, so the four enters are delivered as usual. The
  // exits then reach only the targets, since the bullet's own object is the one going away.
  EXPECT_THAT(take(), UnorderedElementsAre("Bullet enter T1", "T1 enter Bullet", "Bullet enter T2", "T2 enter Bullet",
                                           "T1 exit Bullet", "T2 exit Bullet"));
  step(2);
  EXPECT_THAT(take(), IsEmpty());
}

// Outside a frame, destroy-at-once frees memory at once: an exit handler that
// destroys more objects must not leave the world holding freed colliders.
TEST_F(PhysicsContacts, ExitHandlersDestroyingObjectsOutsideAFrame) {
  SceneObject& hub = make("Hub", kKinematicTrigger, {0, 0});
  std::vector<Handle<SceneObject>> spokes;
  // Handles, because the handler below destroys the spokes while the test still keeps the list.
  for (const char* name : {"S1", "S2", "S3"}) spokes.emplace_back(&make(name, kStaticTrigger, {0.3f, 0}));
  hub.addComponent<Reaction>().exit = [&](Collider&) {
    // Each destruction sends an exit to the hub and so calls this handler again from within
    // itself. A handle empties once its target is destroyed, so the nested calls skip the ones
    // already gone and the recursion ends.
    for (auto& s : spokes)
      if (s) rt.destroyNow(*s);
  };
  step();
  take();
  // No frame is running here, so the memory of all three spokes may be gone before this call
  // returns.
  rt.destroyNow(*spokes[0]);
  // S1's exit reached the hub, whose handler then removed S2 and S3 too.
  EXPECT_THAT(take(), ElementsAre("Hub exit S1", "Hub exit S2", "Hub exit S3"));
  step(2);
  EXPECT_THAT(take(), IsEmpty());
  // S2 was never destroyed by the test directly. Its empty handle shows that the nested call did
  // it.
  EXPECT_FALSE(spokes[1]);
}

// An exit waiting in this step's delivery goes out at once when a handler
// destroys its collider, while the collider still exists.
TEST_F(PhysicsContacts, AnExitStillToComeIsDeliveredWhenItsColliderIsDestroyed) {
  SceneObject& hub = make("Hub", kKinematicTrigger, {0, 0});
  make("S1", kStaticTrigger, {0.3f, 0});
  SceneObject& s2 = make("S2", kStaticTrigger, {0.3f, 0});
  hub.addComponent<Reaction>().exit = [&](Collider& other) {
    if (other.object().name() == "S1") rt.destroyNow(s2);
  };
  step();
  take();
  // Moving the hub away makes the exits from S1 and S2 due in the same step, so the one from S2 is
  // still waiting when S1's arrives.
  hub.setPosition({10, 0});
  step();
  // The exit from S2 jumps ahead of S1's own line, because it is sent during the handler that
  // destroys S2. S2 itself hears nothing.
  EXPECT_THAT(take(), ElementsAre("Hub exit S1", "Hub exit S2", "S1 exit Hub"));
}

TEST_F(PhysicsContacts, AThrowingHandlerIsLoggedAndOthersStillHear) {
  // Has to exist before the step, since it is what catches the error line checked at the end.
  log::Capture capture;
  SceneObject& a = make("A", kKinematicTrigger, {0, 0});
  a.addComponent<Reaction>().enter = [](Collider&) { throw std::runtime_error("boom"); };
  make("B", kStaticSolid, {0.3f, 0});
  step();
  // An exception ends only the handler that threw it. B is told as usual and the step completes.
  EXPECT_THAT(take(), UnorderedElementsAre("A enter B", "B enter A"));
  EXPECT_TRUE(capture.contains(log::Level::Error, "boom"));
}

// ---------------- bodies ----------------

TEST_F(PhysicsBody, EachTypeMovesAsItShould) {
  struct Case {
    const char* label;
    BodyType type;
    float gravityScale;
    // When false, the body keeps its settings but takes no part in the motion, so a dynamic one
    // neither drifts nor falls.
    bool simulated;
    bool movesAlong;  // x follows the velocity
    bool falls;
  };
  const Case cases[] = {
      {"dynamic", BodyType::Dynamic, 1, true, true, true},
      {"dynamic, no gravity", BodyType::Dynamic, 0, true, true, false},
      {"kinematic", BodyType::Kinematic, 1, true, true, false},
      {"static", BodyType::Static, 1, true, false, false},
      {"not simulated", BodyType::Dynamic, 1, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SceneObject& o = rt.createObject("Mover");
    Body& b = o.addComponent<Body>(c.type);
    o.addComponent<BoxCollider>();
    b.setGravityScale(c.gravityScale);
    b.setSimulated(c.simulated);
    // Set on the static and the unsimulated body as well, where it must have no effect. For the
    // others 2 units per second over one second give x = 2.
    b.setVelocity({2, 0});
    step(50);  // one second
    EXPECT_NEAR(o.position().x, c.movesAlong ? 2.0f : 0.0f, 1e-3f);
    if (c.falls) {
      // The standard gravity of 9.81 applied for one second gives this speed, however the second
      // is cut into steps.
      EXPECT_NEAR(b.velocity().y, -9.81f, 1e-3f);
      // A loose bound, because the distance depends on the integration: the exact fall is 4.905,
      // while adding up 50 steps that update the speed first gives about 5.0.
      EXPECT_LT(o.position().y, -4.5f);
    } else {
      EXPECT_NEAR(o.position().y, 0.0f, 1e-4f);
    }
    rt.destroyNow(o);
  }
}

TEST_F(PhysicsBody, MassIsInKilogramsWhateverTheColliderSize) {
  struct Case {
    float mass;
    Vec2 size;
  };
  // Mass and size vary independently. If the mass came from the area, the 4 by 4 box would be
  // sixteen times as heavy as the unit box and hardly move.
  const Case cases[] = {{1, {1, 1}}, {1, {4, 4}}, {0.5f, {1, 1}}, {4, {0.2f, 3}}};
  // Gravity is switched off for the whole world here, so the impulse is the only source of speed.
  physics().setGravity({0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mass " << c.mass << " size " << c.size.x << "x" << c.size.y);
    SceneObject& o = rt.createObject("Mass");
    Body& b = o.addComponent<Body>();
    b.setMass(c.mass);
    o.addComponent<BoxCollider>(c.size);
    step();  // the collider joins the body
    b.addImpulse({2, 0});
    // An impulse changes the speed by impulse over mass: 2 on a mass of 4 gives 0.5, and on 0.5 it
    // gives 4.
    EXPECT_NEAR(b.velocity().x, 2 / c.mass, 1e-4f);
    EXPECT_FLOAT_EQ(b.mass(), c.mass);
    rt.destroyNow(o);
  }
}

// A box dropped with most of it past a ledge's edge tips over unless its rotation is fixed.
TEST_F(PhysicsBody, FixedRotationKeepsFightersUpright) {
  for (bool fixed : {true, false}) {
    SCOPED_TRACE(fixed ? "fixed" : "free");
    SceneObject& ledge = rt.createObject("Ledge");
    // Ten wide and centred on -5, so the ledge ends at x = 0 with its top at 0.5.
    ledge.setPosition({-5, 0});
    ledge.addComponent<BoxCollider>(Vec2{10, 1});
    SceneObject& box = rt.createObject("Box");
    // The box spans -0.2 to 0.8, so its centre lies 0.3 past the edge and gravity turns it over.
    // It starts 0.2 above the ledge.
    box.setPosition({0.3f, 1.2f});
    box.addComponent<Body>().setFixedRotation(fixed);
    box.addComponent<BoxCollider>();
    step(100);
    if (fixed) {
      // Exactly zero, not nearly: with fixed rotation no angle may creep in at all.
      EXPECT_EQ(box.eulerAngles().z, 0.0f);
    } else {
      // Only the size of the tilt is checked, not its direction.
      EXPECT_GT(std::fabs(box.eulerAngles().z), 10.0f);
    }
    rt.destroyNow(ledge);
    rt.destroyNow(box);
  }
}

// A body on an object built hidden exists only once shown; what was set before counts.
TEST_F(PhysicsBody, SettingsMadeBeforeTheObjectIsShownApply) {
  SceneObject& o = rt.createObject("Late");
  // Switched off before the body is added, so gravity, velocity and position below are all set
  // while nothing is simulated yet.
  o.setActive(false);
  Body& b = o.addComponent<Body>();
  o.addComponent<BoxCollider>();
  b.setGravityScale(0);
  b.setVelocity({1, 0});
  o.setPosition({3, 0});
  o.setActive(true);
  step(50);
  // One second at speed 1 from x = 3. A lost position would give 1, a lost velocity 3.
  EXPECT_NEAR(o.position().x, 4.0f, 1e-3f);
  EXPECT_NEAR(o.position().y, 0.0f, 1e-4f);
}

TEST_F(PhysicsBody, GameCodeCanTeleportABody) {
  SceneObject& o = rt.createObject("Mover");
  Body& b = o.addComponent<Body>();
  o.addComponent<BoxCollider>();
  b.setGravityScale(0);
  b.setVelocity({1, 0});
  // Lets the simulation hold its own position for the body first, here 0.02, so the teleport has
  // to replace a live state.
  step();
  o.setPosition({10, 3});
  step();
  // The step after the teleport still moves the body: 10 + 1 * 0.02 = 10.02. A simulation that
  // wrote its old position back would end near 0.04.
  EXPECT_NEAR(o.position().x, 10.02f, 1e-4f);
  EXPECT_NEAR(o.position().y, 3.0f, 1e-4f);
  EXPECT_NEAR(b.velocity().x, 1.0f, 1e-5f) << "a teleport keeps the velocity";
}

TEST_F(PhysicsBody, ChildCollidersMoveWithTheirBody) {
  SceneObject& fighter = rt.createObject("Fighter");
  Body& b = fighter.addComponent<Body>(BodyType::Kinematic);
  SceneObject& hand = fighter.createChild("Hand");
  hand.setLocalPosition({1, 0});
  Collider& hit = hand.addComponent<CircleCollider>(0.25f);
  b.setVelocity({1, 0});
  // The hand has no body of its own, so its collider belongs to the one on its parent, and this is
  // known before any step has run.
  EXPECT_EQ(hit.body(), &b);
  step(50);
  // The fighter travels from 0 to 1 and the hand keeps its offset of 1.
  EXPECT_NEAR(hand.position().x, 2.0f, 1e-3f);
  EXPECT_THAT(physics().overlapPoint({2, 0}), ElementsAre(&hit));
  // The hit box moves inside the fighter (an animation would).
  hand.setLocalPosition({0, 1});
  EXPECT_THAT(physics().overlapPoint({1, 1}), ElementsAre(&hit));
  // The old place must be empty as well, which shows that the collider moved and was not added a
  // second time.
  EXPECT_THAT(physics().overlapPoint({2, 0}), IsEmpty());
}

// ---------------- queries ----------------

TEST_F(PhysicsQueries, OverlapPointFollowsTheObjectsTransform) {
  struct Case {
    const char* label;
    std::function<void(SceneObject&)> build;
    // Pairs are chosen close to the outline. For the plain circle, (0.3, 0.3) is 0.42 from the
    // centre and (0.4, 0.4) is 0.57, on either side of the radius 0.5, though both would lie in
    // its bounding square.
    Vec2 inside, outside;
  };
  const Case cases[] = {
      {"circle", [](SceneObject& o) { o.addComponent<CircleCollider>(0.5f); }, {0.3f, 0.3f}, {0.4f, 0.4f}},
      {"circle with offset",
       [](SceneObject& o) {
         // The outside point would be a hit if the offset were ignored: it is 0.4 from the object
         // but 1.6 from the shifted centre.
         o.addComponent<CircleCollider>(0.5f, Vec2{2, 0});
       },
       {2.4f, 0},
       {0.4f, 0}},
      {"box",
       [](SceneObject& o) {
         o.addComponent<BoxCollider>(Vec2{2, 1});
       },
       {0.9f, 0.4f},
       {0.4f, 0.6f}},
      {"turned box",
       [](SceneObject& o) {
         // The quarter turn swaps the half sizes from 1 by 0.5 to 0.5 by 1, so the two test points
         // of the turned box mirror that swap.
         o.setEulerAngles({0, 0, 90});
         o.addComponent<BoxCollider>(Vec2{2, 1});
       },
       {0.4f, 0.9f},
       {0.9f, 0.4f}},
      {"scaled box",
       [](SceneObject& o) {
         // Doubling a unit box moves its sides from 0.5 to 1, so 0.9 is inside and 1.1 is not.
         o.setLocalScale({2, 2, 1});
         o.addComponent<BoxCollider>();
       },
       {0.9f, -0.9f},
       {1.1f, 0}},
      {"mirrored box with offset",
       [](SceneObject& o) {
         // Half a turn about y flips the sign of x, so the offset of 2 puts the box at -2. The
         // offset is turned with the object, not added afterwards.
         o.setEulerAngles({0, 180, 0});
         o.addComponent<BoxCollider>(Vec2{1, 1}, Vec2{2, 0});
       },
       {-2, 0},
       {2, 0}},
      {"mirrored child of a body",
       [](SceneObject& o) {
         o.addComponent<Body>(BodyType::Kinematic);
         // The same flip one level up: the hand's local 1.5 becomes -1.5 in the world, with the
         // collider attached to its parent's body.
         o.setEulerAngles({0, 180, 0});
         SceneObject& c = o.createChild("Hand");
         c.setLocalPosition({1.5f, 0});
         c.addComponent<BoxCollider>();
       },
       {-1.5f, 0},
       {1.5f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SceneObject& o = rt.createObject("Shape");
    c.build(o);
    // No step has run since the object was built, so the query must not depend on one.
    EXPECT_EQ(physics().overlapPoint(c.inside).size(), 1u);
    EXPECT_THAT(physics().overlapPoint(c.outside), IsEmpty());
    rt.destroyNow(o);
  }
}

TEST_F(PhysicsQueries, OverlapPointFilters) {
  SceneObject& hit = make("Hit", kKinematicTrigger, {0, 0});
  hit.setTag("Hit");
  SceneObject& wall = make("Wall", kStaticSolid, {0.2f, 0});
  wall.setTag("Limited");
  SceneObject& off = make("Off", kStaticSolid, {0, 0.2f});
  // This box covers the query point too. Its absence from each expected list comes from the switch
  // alone.
  off.getComponent<Collider>()->setEnabled(false);
  Collider* h = hit.getComponent<Collider>();
  Collider* w = wall.getComponent<Collider>();

  struct Case {
    const char* label;
    // The first value is a tag, where an empty one matches anything, and the second says whether
    // triggers count. {"Limited", true} asks for that tag among all colliders, {{}, false} for
    // solids of any tag.
    QueryFilter filter;
    std::vector<Collider*> expected;
  };
  const Case cases[] = {
      {"any", {}, {h, w}},
      {"by tag", {"Limited", true}, {w}},
      {"solids only", {{}, false}, {w}},
      {"unknown tag", {"Nobody", true}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The point (0.1, 0.1) is inside all three boxes, so the filter alone decides. The comparison
    // is ordered, with the collider created first coming first.
    EXPECT_THAT(physics().overlapPoint({0.1f, 0.1f}, c.filter), ElementsAreArray(c.expected));
  }
}

TEST_F(PhysicsQueries, QueriesSeeTeleportsWithoutAStep) {
  SceneObject& a = make("A", kKinematicTrigger, {0, 0});
  SceneObject& s = make("S", kStaticSolid, {5, 0});
  // One object has a kinematic body and the other has none, so both ways of placing a collider are
  // moved without a step.
  a.setPosition({-5, 0});
  s.setPosition({-7, 0});
  EXPECT_THAT(physics().overlapPoint({-5, 0}), ElementsAre(a.getComponent<Collider>()));
  EXPECT_THAT(physics().overlapPoint({-7, 0}), ElementsAre(s.getComponent<Collider>()));
  EXPECT_THAT(physics().overlapPoint({0, 0}), IsEmpty());
}

TEST_F(PhysicsQueries, RaycastFindsTheFirstOutline) {
  // Along the x axis the outlines begin at 1 for Ghost, 2.5 for Near and 5.5 for Far, each half a
  // unit before its centre. These are the hitX values in the table.
  SceneObject& near = make("Near", kStaticSolid, {3, 0});
  near.setTag("Crate");
  SceneObject& far = make("Far", kStaticSolid, {6, 0});
  far.setTag("Limited");
  make("Ghost", kStaticTrigger, {1.5f, 0}).setTag("Ghost");

  struct Case {
    const char* label;
    Vec2 origin, direction;
    // The largest distance to search, measured in world units. The length of the direction does
    // not stretch it, so (4, 0) finds the same point as (1, 0).
    float distance;
    QueryFilter filter;
    const char* hit;  // nullptr: none
    float hitX;
  };
  const Case cases[] = {
      {"nearest", {0, 0}, {1, 0}, 10, {}, "Ghost", 1.0f},
      {"solids only", {0, 0}, {1, 0}, 10, {{}, false}, "Near", 2.5f},
      {"direction need not be unit", {0, 0}, {4, 0}, 10, {{}, false}, "Near", 2.5f},
      {"by tag skips nearer", {0, 0}, {1, 0}, 10, {"Limited", true}, "Far", 5.5f},
      {"too short", {0, 0}, {1, 0}, 0.9f, {}, nullptr, 0},
      {"from inside an outline", {3, 0}, {1, 0}, 10, {{}, false}, "Far", 5.5f},
      {"away from everything", {0, 0}, {-1, 0}, 10, {}, nullptr, 0},
      {"zero direction", {0, 0}, {0, 0}, 10, {}, nullptr, 0},
      {"zero distance", {0, 0}, {1, 0}, 0, {}, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto hit = physics().raycast(c.origin, c.direction, c.distance, c.filter);
    // Covers rays that fall short as well as those with no direction or no length, which give an
    // empty result and not an error.
    if (!c.hit) {
      EXPECT_FALSE(hit.has_value());
      continue;
    }
    // Stops the test on a miss, since the lines below read through the optional.
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->object().name(), c.hit);
    EXPECT_NEAR(hit->point.x, c.hitX, 1e-4f);
    EXPECT_NEAR(hit->point.y, 0, 1e-4f);
    // The rays that hit travel towards positive x, so they meet the left side of a box, whose
    // normal points back at them.
    EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
    // Measured from the ray's origin. Starting at x = 3 inside Near, that box is skipped and Far
    // at 5.5 is 2.5 away.
    EXPECT_NEAR(hit->distance, c.hitX - c.origin.x, 1e-4f);
    // The share of the search distance that was used: a hit at 2.5 with a limit of 10 gives 0.25.
    EXPECT_NEAR(hit->fraction, (c.hitX - c.origin.x) / c.distance, 1e-5f);
  }
}

TEST_F(PhysicsQueries, OutlinesWithoutAreaTakeNoPart) {
  log::Capture capture;
  SceneObject& flat = rt.createObject("Flat");
  // A height of zero leaves a line. The other two lose their area in different ways: through a
  // zero radius, and through an object scale that flattens a normal box.
  flat.addComponent<BoxCollider>(Vec2{2, 0});
  SceneObject& dot = rt.createObject("Dot");
  dot.addComponent<CircleCollider>(0.0f);
  SceneObject& squashed = rt.createObject("Squashed");
  squashed.setLocalScale({1, 0, 1});
  squashed.addComponent<BoxCollider>();
  // Lies right across the three empty outlines, so any of them that took part would cause an
  // enter.
  make("Probe", kKinematicTrigger, {0, 0});
  step();
  EXPECT_THAT(take(), IsEmpty());
  EXPECT_EQ(physics().overlapPoint({0, 0}).size(), 1u) << "only the probe";
  // Leaving an outline out is not silent: the log carries a warning with the object's name, so the
  // cause can be found.
  EXPECT_TRUE(capture.contains(log::Level::Warning, "Flat"));
}

}  // namespace
}  // namespace veld
