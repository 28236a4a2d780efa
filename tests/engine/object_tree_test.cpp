// Objects in their tree: activity, lookups, transforms, handles, type names.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/bone_follower.h"
#include "engine/anim/skeleton.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/camera.h"
#include "engine/render/color_shift.h"
#include "engine/render/lightning_arc.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/travel_to_target.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/hold_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "tests/common/runtime_fixture.h"

namespace veld {
namespace {

using test::EventLog;
using test::Probe;

// Both suites share one fixture, and GoogleTest builds a new one for each test, so no object,
// event or registered scene carries over from one test to the next. The empty subclasses only give
// the tests their suite names.
class ObjectTree : public test::RuntimeFixture {};
class Handles : public test::RuntimeFixture {};

// Only one object in the lookup test carries this type, and that object sits under an inactive
// parent. A search by type therefore has no active candidate to fall back on.
class Marker : public Component {
  VELD_TYPE("Veldrun.Test.Marker")
};

// Keeps the order of the input, so comparing the result with a literal list checks the order of a
// lookup as well as its content.
std::vector<std::string> labels(const std::vector<Probe*>& probes) {
  std::vector<std::string> out;
  for (const Probe* p : probes) out.push_back(p->label());
  return out;
}

// Compares axis by axis with a small tolerance, because rotated positions pass through sines and
// cosines and rarely come back as exact floats.
void expectNear(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4);
  EXPECT_NEAR(got.y, want.y, 1e-4);
  EXPECT_NEAR(got.z, want.z, 1e-4);
}

TEST_F(ObjectTree, O1_ActiveInHierarchyNeedsEveryAncestorAndALoadedScene) {
  // Starts as true, so the check for false after the load passes only if the scene's builder
  // really ran and overwrote it.
  bool activeWhileBuilding = true;
  rt.registerScene("Building",
                   [&](Runtime& r, Scene&) { activeWhileBuilding = r.createObject("X").activeInHierarchy(); });
  SceneObject& root = spawn("Root");
  SceneObject& mid = root.createChild("Mid");
  SceneObject& leaf = mid.createChild("Leaf");
  EXPECT_TRUE(leaf.activeInHierarchy());
  root.setActive(false);
  // Switching an ancestor off leaves the object's own flag alone. Only the hierarchy answer
  // changes, which is why root can come back on without touching leaf.
  EXPECT_TRUE(leaf.activeSelf());
  EXPECT_FALSE(mid.activeInHierarchy());
  EXPECT_FALSE(leaf.activeInHierarchy());
  root.setActive(true);
  mid.setActive(false);
  EXPECT_TRUE(root.activeInHierarchy());
  EXPECT_FALSE(leaf.activeInHierarchy());
  mid.setActive(true);
  EXPECT_TRUE(leaf.activeInHierarchy());

  auto loose = detached("Loose");
  EXPECT_TRUE(loose->activeSelf());
  EXPECT_FALSE(loose->activeInHierarchy());  // in no scene

  // leaf is read again after the load, so its root must survive it. Keeping the root carries Mid
  // and Leaf along.
  rt.keepAcrossLoads(root);
  ASSERT_TRUE(rt.loadScene("Building"));
  // While its builder runs, a scene does not yet count as loaded, so X reports inactive there
  // although its own flag is on. The same object is active once loadScene has returned.
  EXPECT_FALSE(activeWhileBuilding);
  EXPECT_TRUE(rt.find("X")->activeInHierarchy());
  EXPECT_TRUE(leaf.activeInHierarchy());  // kept scene is loaded too
}

TEST_F(ObjectTree, O1_LookupsSeeActiveObjectsOnly) {
  // The order of creation in this builder matters: the expected lists below name button, hidden,
  // visible and inmate in exactly this sequence.
  rt.registerScene("Arena", [&](Runtime& r, Scene&) {
    SceneObject& root = r.createObject("Root");
    root.setTag("Stage");
    probe(root.createChild("Panel").createChild("Button"), "button");
    SceneObject& hidden = r.createObject("Hidden");
    hidden.setTag("Enemy");
    hidden.setActive(false);
    probe(hidden, "hidden");
    SceneObject& visible = r.createObject("Visible");
    visible.setTag("Enemy");
    probe(visible, "visible");
    SceneObject& cage = r.createObject("Cage");
    cage.setActive(false);
    // Inmate's own flag stays on and only its parent is off, so a lookup that tested just the
    // object's own flag would wrongly return it.
    SceneObject& inmate = cage.createChild("Inmate");
    inmate.setTag("Enemy");
    probe(inmate, "inmate");
    inmate.addComponent<Marker>();
  });
  // Created before the scene is loaded, yet expected at the end of the result lists: kept objects
  // come after those of the loaded scene, whatever their age.
  SceneObject& keeper = spawn("Keeper", {"keeper"});
  keeper.setTag("Enemy");
  rt.keepAcrossLoads(keeper);
  ASSERT_TRUE(rt.loadScene("Arena"));

  SceneObject* button = rt.find("Button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(rt.find("Root/Panel/Button"), button);
  EXPECT_EQ(rt.find("Root/Panel/Nothing"), nullptr);
  EXPECT_EQ(rt.find("Keeper"), &keeper);
  // Covers an object that is off itself and one that is off through its parent, by plain name and
  // by path.
  for (const char* name : {"Hidden", "Inmate", "Cage", "Cage/Inmate"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(rt.find(name), nullptr);
  }
  EXPECT_EQ(rt.findWithTag("Stage"), rt.find("Root"));
  // Hidden has the same tag and was created earlier, but it is off, so the first match is Visible.
  EXPECT_EQ(rt.findWithTag("Enemy"), rt.find("Visible"));
  EXPECT_EQ(rt.findAllWithTag("Enemy"), (std::vector<SceneObject*>{rt.find("Visible"), &keeper}));  // kept last
  EXPECT_EQ(rt.findWithTag("Nobody"), nullptr);

  EXPECT_EQ(rt.findComponent<Probe>()->label(), "button");
  EXPECT_EQ(labels(rt.findComponents<Probe>()), (std::vector<std::string>{"button", "visible", "keeper"}));
  EXPECT_EQ(rt.findComponent<Marker>(), nullptr);
  // Proves that a Marker exists, so the null result just before comes from the inactive parent and
  // not from a missing component.
  EXPECT_NE(rt.findComponent<Marker>(/*includeInactive=*/true), nullptr);
  EXPECT_EQ(labels(rt.findComponents<Probe>(true)),
            (std::vector<std::string>{"button", "hidden", "visible", "inmate", "keeper"}));

  // Showing brings them back; a destroyed object is gone at once.
  SceneObject* cage = nullptr;
  // find cannot return an inactive object, so the cage is reached by walking all objects with the
  // inactive ones included. The callback returns true until the cage is found, then false to end
  // the walk.
  rt.forEachObject(true, [&](SceneObject& o) {
    if (o.name() == "Cage") cage = &o;
    return cage == nullptr;
  });
  ASSERT_NE(cage, nullptr);
  cage->setActive(true);
  EXPECT_NE(rt.find("Cage/Inmate"), nullptr);
  // Visible, Inmate and Keeper make three. Hidden still has its own flag off and stays out.
  EXPECT_EQ(rt.findAllWithTag("Enemy").size(), 3u);
  rt.destroyNow(*rt.find("Visible"));
  EXPECT_EQ(rt.find("Visible"), nullptr);
  // With Visible gone, Inmate is the first match, because Keeper as a kept object still comes
  // last.
  EXPECT_EQ(rt.findWithTag("Enemy"), rt.find("Inmate"));
}

TEST_F(ObjectTree, O2_ReparentingKeepsTheWorldPosition) {
  struct Case {
    const char* name;
    // A function and not a ready object, so each parent is spawned inside its own round and can be
    // destroyed at the end of it.
    std::function<SceneObject&()> makeParent;
  };
  const Case cases[] = {
      {"translated",
       [&]() -> SceneObject& {
         SceneObject& p = spawn("P");
         p.setPosition({5, -3, 0});
         return p;
       }},
      {"rotated",
       [&]() -> SceneObject& {
         SceneObject& p = spawn("P");
         p.setPosition({1, 1, 0});
         // For this parent the world point (3, 2) lies (2, 1) away from (1, 1). Undoing the
         // quarter turn gives a local position of (1, -2), which must map back to (3, 2).
         p.setLocalEulerAngles({0, 0, 90});
         return p;
       }},
      {"scaled",
       [&]() -> SceneObject& {
         SceneObject& p = spawn("P");
         p.setPosition({0, 4, 0});
         // The scale differs per axis, so a mix-up of axes shows: world (3, 2) becomes local (3 /
         // 2, (2 - 4) / 0.5) = (1.5, -4).
         p.setLocalScale({2, 0.5f, 1});
         return p;
       }},
      {"mirrored",
       [&]() -> SceneObject& {
         SceneObject& p = spawn("P");
         p.setPosition({2, 0, 0});
         // Half a turn about y flips x, so world x = 3 under a parent at x = 2 becomes local x =
         // -1.
         p.setLocalEulerAngles({0, 180, 0});
         return p;
       }},
      {"nested",
       [&]() -> SceneObject& {
         SceneObject& g = spawn("G");
         g.setPosition({-4, 2, 0});
         g.setLocalEulerAngles({0, 0, 30});
         g.setLocalScale({3, 3, 1});
         SceneObject& p = g.createChild("P");
         p.setLocalPosition({1, 1, 0});
         p.setLocalEulerAngles({0, 0, -75});
         // Returns the inner object, so two levels of rotation and one of scale have to be undone
         // together. The outer one is reached later through root().
         return p;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& parent = c.makeParent();
    SceneObject& obj = spawn("Obj");
    obj.setPosition({3, 2, 0});
    obj.setParent(&parent);
    EXPECT_EQ(obj.parent(), &parent);
    expectNear(obj.position(), {3, 2, 0});
    obj.setParent(nullptr);
    EXPECT_EQ(obj.parent(), nullptr);
    // An object without a parent does not fall out of the tree; it becomes a root of the active
    // scene.
    EXPECT_EQ(obj.scene(), &rt.activeScene());
    expectNear(obj.position(), {3, 2, 0});
    // Unless asked not to: then the local position stays and the world one follows the parent.
    obj.setLocalPosition({3, 2, 0});
    obj.setParent(&parent, /*keepWorldPosition=*/false);
    // Exact equality holds here because the local position is left as it was, with no matrix
    // inverse in between.
    EXPECT_EQ(obj.localPosition(), Vec3(3, 2, 0));
    // Under the translated parent, for example, the object lands at (3 + 5, 2 - 3) = (8, -1).
    expectNear(obj.position(), parent.worldMatrix().apply({3, 2, 0}));
    // Destroying the root removes obj with its parent, and in the nested case the outer object
    // too, so the next round starts clean.
    rt.destroyNow(parent.root());
  }
}

TEST_F(ObjectTree, O2_ChildFollowsItsParentsPositionRotationAndScale) {
  SceneObject& parent = spawn("Parent");
  SceneObject& child = parent.createChild("Child");
  child.setLocalPosition({1, 0, 0});
  struct Step {
    // The steps build on each other, so their order is part of the expected values. From (11, 5),
    // the quarter turn carries the child's offset (1, 0) to (0, 1), giving (10, 6); doubling the
    // scale gives (0, 2) and (10, 7); half a turn gives (-2, 0) and (8, 5). Inserting or moving a
    // row changes the results after it.
    const char* what;
    std::function<void()> change;
    Vec3 childWorld;
  };
  const Step steps[] = {
      {"moved",
       [&] {
         parent.setPosition({10, 5, 0});
       },
       {11, 5, 0}},
      {"turned a quarter",
       [&] {
         parent.setLocalEulerAngles({0, 0, 90});
       },
       {10, 6, 0}},
      {"scaled",
       [&] {
         parent.setLocalScale({2, 2, 1});
       },
       {10, 7, 0}},
      {"turned half",
       [&] {
         parent.setLocalEulerAngles({0, 0, 180});
       },
       {8, 5, 0}},
      {"mirrored",
       [&] {
         // This replaces the half turn about z. Flipping x alone also sends the offset (2, 0) to
         // (-2, 0), hence the same expected point as the step before.
         parent.setLocalEulerAngles({0, 180, 0});
       },
       {8, 5, 0}},
      {"back home",
       [&] {
         parent.setPosition({0, 0, 0});
         parent.setLocalEulerAngles({0, 0, 0});
         parent.setLocalScale({1, 1, 1});
       },
       {1, 0, 0}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    expectNear(child.position(), s.childWorld);
  }
}

TEST_F(ObjectTree, O2_ReparentingRunsSwitchStepsAndRefusesCycles) {
  SceneObject& hidden = spawn("Hidden");
  hidden.setActive(false);
  SceneObject& shown = spawn("Shown");
  SceneObject& obj = spawn("Obj", {"o"});
  SceneObject& under = obj.createChild("Under");
  // Clears what spawning logged, so the comparisons below see only what reparenting causes.
  drain();
  obj.setParent(&hidden);
  EXPECT_EQ(events, EventLog{"o:disable"});
  obj.setParent(&shown);
  // The log is not cleared in between, so the second list repeats the first event.
  EXPECT_EQ(events, (EventLog{"o:disable", "o:enable"}));
  // Under has to leave Obj first. Otherwise the next line would itself ask for a cycle and be
  // refused.
  under.setParent(nullptr);
  obj.setParent(&under);
  // Making an object its own parent is ignored, and the parent set one line earlier stays.
  obj.setParent(&obj);
  EXPECT_EQ(obj.parent(), &under);
  under.setParent(&obj);  // would make a cycle
  EXPECT_EQ(under.parent(), nullptr);
}

TEST_F(Handles, O3_HandlesEmptyAtOnceWhenTheirTargetIsDestroyed) {
  SceneObject& obj = spawn("Obj", {"o"});
  SceneObject& child = obj.createChild("Child");
  Probe& cp = probe(child, "c");
  Handle<SceneObject> ho(&obj), hc(&child);
  Handle<Probe> hp(obj.getComponent<Probe>());
  // upcast is built from another handle and not from a pointer, so the test also covers converting
  // a handle to a base type.
  Handle<Component> hcp(&cp), upcast(hp);
  ASSERT_TRUE(ho && hc && hp && hcp && upcast);
  EXPECT_EQ(upcast.get(), static_cast<Component*>(hp.get()));
  rt.destroyNow(obj);
  for (bool present : {static_cast<bool>(ho), static_cast<bool>(hc), static_cast<bool>(hp), static_cast<bool>(hcp),
                       static_cast<bool>(upcast)})
    EXPECT_FALSE(present);
  EXPECT_EQ(ho.get(), nullptr);
  EXPECT_TRUE(hp == nullptr);
  // A handle made from an already destroyed target is empty too.
  SceneObject& late = spawn("Late", {"l"});
  Probe& lp = *late.getComponent<Probe>();
  frames(1);
  // The check has to run inside a frame: there, destroyNow leaves the memory in place until the
  // structural point, so the pointers to late and lp can still be handed to a new handle. Outside
  // a frame they would dangle.
  probe(spawn("Killer"), "k").on(test::Step::Frame, [&] {
    rt.destroyNow(late);
    EXPECT_FALSE(Handle<Component>(&lp));  // the memory lives until the structural point
    EXPECT_FALSE(Handle<SceneObject>(&late));
  });
  frames(1);
}

TEST_F(Handles, O3_HandleToAReusedSlotStaysEmpty) {
  SceneObject& first = spawn("First", {"f"});
  Handle<SceneObject> oldObj(&first);
  Handle<Probe> oldProbe(first.getComponent<Probe>());
  // The slot numbers must be read while the target lives, since afterwards the handle gives no
  // object to ask.
  const std::uint32_t objSlot = first.slotIndex();
  const std::uint32_t probeSlot = oldProbe->slotIndex();
  rt.destroyNow(first);  // outside a frame: freed at once, slots free for reuse

  bool objReused = false, probeReused = false;
  std::vector<Handle<SceneObject>> made;
  // Spawns until both old slots have been taken again, 64 objects at most. Each comparison looks
  // at the new object's slot and its probe's slot, so it holds whether or not objects and
  // components draw from the same slots.
  for (int i = 0; i < 64 && !(objReused && probeReused); ++i) {
    SceneObject& o = spawn("New" + std::to_string(i), {"n"});
    made.emplace_back(&o);
    objReused = objReused || o.slotIndex() == objSlot || o.getComponent<Probe>()->slotIndex() == objSlot;
    probeReused = probeReused || o.slotIndex() == probeSlot || o.getComponent<Probe>()->slotIndex() == probeSlot;
  }
  // Without real reuse the checks below would pass trivially, so the test stops here.
  ASSERT_TRUE(objReused && probeReused) << "the slots were never reused; the test proves nothing";
  EXPECT_FALSE(oldObj);
  EXPECT_FALSE(oldProbe);
  EXPECT_EQ(oldObj.get(), nullptr);
  for (auto& h : made) {
    EXPECT_TRUE(h);
    // One of the new handles may share its slot number with the old one, so the number alone
    // cannot decide whether two handles are equal.
    EXPECT_FALSE(h == oldObj);
  }
}

namespace fighters {
class Brawler : public Component {
  VELD_TYPE("Veldrun.Fighters.Brawler")
};
class HeavyBrawler : public Brawler {};  // declares none: keeps its base's
}  // namespace fighters

TEST_F(ObjectTree, O4_EachClassDeclaresItsFullName) {
  SceneObject& o = spawn("O");
  // Held as Component references, so typeName() has to find the name of the actual class and not
  // of the reference's type.
  Component& brawler = o.addComponent<fighters::Brawler>();
  Component& heavy = o.addComponent<fighters::HeavyBrawler>();
  Component& plain = o.addComponent<Component>();
  EXPECT_EQ(fighters::Brawler::kTypeName, "Veldrun.Fighters.Brawler");
  EXPECT_EQ(brawler.typeName(), "Veldrun.Fighters.Brawler");
  EXPECT_EQ(heavy.typeName(), "Veldrun.Fighters.Brawler");
  // The bare base class reads as "Component", without a prefix.
  EXPECT_EQ(plain.typeName(), "Component");
  EXPECT_EQ(probe(o, "p").typeName(), "Veldrun.Test.Probe");
}

// A collider kind that declares no name of its own reads as its base.
class PlainShape final : public Collider {
  // The function has to be there for the class to be instantiated, but the outline is never used:
  // the test only asks for the name.
  WorldShape worldShape() const override { return {}; }
};

// The runtime's own types share one prefix, so error lines and lookups by
// name never see two spellings.
TEST_F(ObjectTree, O4_RuntimeTypesAreNamedWithTheRuntimePrefix) {
  // The name is read from an instance without an owning object, because this class declares no
  // constant of its own to list.
  const PlainShape plainShape;
  const std::string_view names[] = {
      // animation and sound
      Animator::kTypeName,
      BoneFollower::kTypeName,
      Skeleton::kTypeName,
      SoundSource::kTypeName,
      // physics
      Body::kTypeName,
      BoxCollider::kTypeName,
      CircleCollider::kTypeName,
      plainShape.typeName(),
      // drawing
      Camera::kTypeName,
      ColorShift::kTypeName,
      LightningArc::kTypeName,
      ParticleSystem::kTypeName,
      SpriteRenderer::kTypeName,
      TravelToTarget::kTypeName,
      // screen controls
      Button::kTypeName,
      Canvas::kTypeName,
      CanvasGroup::kTypeName,
      GridLayout::kTypeName,
      HoldTrigger::kTypeName,
      Image::kTypeName,
      InputField::kTypeName,
      Joystick::kTypeName,
      ScrollView::kTypeName,
      Slider::kTypeName,
      Text::kTypeName,
      Toggle::kTypeName,
      UIRect::kTypeName,
  };
  for (std::string_view name : names) {
    SCOPED_TRACE(std::string(name));
    EXPECT_TRUE(name.starts_with("veld.")) << "the runtime's types are named veld.<Class>";
  }
  // The prefix check would accept other names too, so the inherited one is compared in full.
  EXPECT_EQ(plainShape.typeName(), "veld.Collider");
}

}  // namespace
}  // namespace veld
