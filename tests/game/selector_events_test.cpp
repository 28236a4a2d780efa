// The four sample event scripts, each on a small scene of its own with its
// handlers bound to the selector's events as a scene would bind them: this
// is how the selectors' events are seen end to end, from keys and drags to
// pictures, colours, texts, a moving frame and a sound.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/audio/sound_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/widgets/selector/grid_selector.h"
#include "game/widgets/selector/inventory_events.h"
#include "game/widgets/selector/level_events.h"
#include "game/widgets/selector/linear_selector.h"
#include "game/widgets/selector/skill_events.h"
#include "game/widgets/selector/skill_grid_events.h"
#include "tests/game/selector_support.h"

namespace {

using Trelling::GridSelector;
using Trelling::LinearSelector;
using Trelling::Selector;
using veld::Key;
using veld::SceneObject;
using veld::Vec3;

// Stage for the four tests: it installs a recording audio backend and a canvas, and each test
// builds its own selector on it. The tests set up their object inactive, bind the script's
// handlers, activate it and run a frame, so that even the first selection reaches the script.
struct EventScene : selector_test::SelectorStage {
  veld::RecordingAudioBackend* audio = nullptr;
  SceneObject* canvas = nullptr;

  EventScene() {
    auto backend = std::make_unique<veld::RecordingAudioBackend>();
    // The raw pointer is taken before the move, because setAudioBackend takes over the unique_ptr.
    // It can be read until the destructor replaces the backend.
    audio = backend.get();
    veld::setAudioBackend(std::move(backend));
    veld::audioClips().add({"pick", 0.2f, ""});
    canvas = &rt.createObject("Canvas");
    canvas->addComponent<veld::Canvas>();
  }
  // The backend is global, so without this reset the recorder would stay installed for whatever
  // test runs next.
  ~EventScene() override { veld::setAudioBackend(nullptr); }

  // A 3-column grid of `count` cells of 100 x 100, hidden until shown; each
  // cell dressed by the caller.
  SceneObject& gridObject(int count, const std::function<void(SceneObject&, int)>& dress) {
    SceneObject& obj = canvas->createChild("Grid");
    // Inactive while it is put together, so the caller can still set fields and bind handlers
    // before the selector starts.
    obj.setActive(false);
    obj.addComponent<veld::UIRect>().sizeDelta = {300, 300};
    // Three columns of 100 fill the width of 300 exactly. The column count is set on the selector
    // below, not on the layout.
    obj.addComponent<veld::GridLayout>().cellSize = {100, 100};
    for (int i = 0; i < count; ++i) {
      SceneObject& cell = obj.createChild("Cell" + std::to_string(i));
      cell.addComponent<veld::UIRect>();
      cell.addComponent<veld::Image>();
      // Calling an empty std::function throws, hence the check; the cells then stay as built.
      if (dress) dress(cell, i);
    }
    auto& g = obj.addComponent<GridSelector>();
    g.columns = 3;
    g.mouse = g.touch = false;
    return obj;
  }
  veld::Text& textBox(const std::string& name) {
    SceneObject& box = canvas->createChild(name);
    box.addComponent<veld::UIRect>();
    return box.addComponent<veld::Text>();
  }
  // Dereferences without a check, so it fits only objects that carry a GridSelector, such as those
  // from gridObject.
  static GridSelector& selectorOf(SceneObject& obj) { return *obj.getComponent<GridSelector>(); }
  static veld::Image& imageOf(SceneObject& obj, int child) {
    return *obj.child(static_cast<std::size_t>(child))->getComponent<veld::Image>();
  }
};

// ---------------------------------------------------------------- LevelEvents

TEST_F(EventScene, LevelEventsShowsTheSelectedPictureAndGivesEachItsOwnBack) {
  SceneObject& obj = gridObject(6, [](SceneObject& cell, int i) {
    // Every cell has a picture of its own, so one given back to the wrong cell would show in the
    // comparisons.
    cell.getComponent<veld::Image>()->sprite = "Sprites/Levels/" + std::to_string(i);
    cell.addComponent<veld::Animator>();
  });
  auto& events = obj.addComponent<LevelEvents>();
  events.sprite = "Sprites/Icons/star";
  selectorOf(obj).onSelect.Bind(events, VELD_NAMED_FOR(events, SelectItem));
  selectorOf(obj).onDeselect.Bind(events, VELD_NAMED_FOR(events, DeselectItem));
  obj.setActive(true);
  frame();
  EXPECT_EQ(imageOf(obj, 0).sprite, "Sprites/Icons/star");

  keyDown(Key::Right);
  EXPECT_EQ(imageOf(obj, 0).sprite, "Sprites/Levels/0");
  EXPECT_EQ(imageOf(obj, 1).sprite, "Sprites/Icons/star");
  keyUp(Key::Right);
  keyDown(Key::Down);  // to cell 4, and back up to 1
  keyUp(Key::Down);
  keyDown(Key::Up);
  keyUp(Key::Up);
  // Down went from 1 to 1 + 3 = 4 and Up back to 1, so cells 0 and 4 have each been selected and
  // left once.
  for (int i : {0, 4}) EXPECT_EQ(imageOf(obj, i).sprite, "Sprites/Levels/" + std::to_string(i)) << i;
  EXPECT_EQ(imageOf(obj, 1).sprite, "Sprites/Icons/star");

  keyDown(Key::Space);
  EXPECT_TRUE(obj.child(1)->getComponent<veld::Animator>()->isTriggerSet(LevelEvents::kClick));
  EXPECT_FALSE(obj.child(0)->getComponent<veld::Animator>()->isTriggerSet(LevelEvents::kClick));
}

// ---------------------------------------------------------------- InventoryEvents

TEST_F(EventScene, InventoryEventsColoursTheSlotAndNamesWhatItHolds) {
  SceneObject& obj = gridObject(4, [](SceneObject& cell, int i) {
    // Only cell 0 holds a child. The script's text names that child, not the cell, and a slot
    // without one reads as no item.
    if (i == 0) cell.createChild("Sword");
  });
  auto& events = obj.addComponent<InventoryEvents>();
  veld::Text& label = textBox("Label");
  events.textBox = &label.object();
  selectorOf(obj).onSelect.Bind(events, VELD_NAMED_FOR(events, SelectItem));
  selectorOf(obj).onDeselect.Bind(events, VELD_NAMED_FOR(events, DeselectItem));
  obj.setActive(true);
  frame();
  // White is both the colour a left slot is given and the one an untouched image has, as the last
  // check on cell 2 shows.
  const veld::Color green{0, 1, 0, 1}, white{1, 1, 1, 1};
  EXPECT_EQ(imageOf(obj, 0).color, green);

  keyDown(Key::Space);
  EXPECT_EQ(label.text(), "Sword selected.");
  keyUp(Key::Space);

  keyDown(Key::Right);
  EXPECT_EQ(imageOf(obj, 0).color, white);
  EXPECT_EQ(imageOf(obj, 1).color, green);
  keyDown(Key::Space);
  EXPECT_EQ(label.text(), "No Item selected.");
  keyUp(Key::Space);
  keyUp(Key::Right);

  // A script removed from the scene is no longer called by the events bound to it.
  rt.destroyNow(events);
  frame();
  keyDown(Key::Right);
  // The selector itself still steps from cell 1 to cell 2. With the handlers gone, cell 1 is not
  // turned back to white and cell 2 is not turned green.
  EXPECT_EQ(nameOf(selectorOf(obj).GetSelectedItem()), "Cell2");
  EXPECT_EQ(imageOf(obj, 1).color, green);
  EXPECT_EQ(imageOf(obj, 2).color, white);
}

// ---------------------------------------------------------------- SkillGridEvents

TEST_F(EventScene, SkillGridEventsMovesItsFrameWithASoundAndNamesPicturedCells) {
  SceneObject& obj = gridObject(6, [](SceneObject& cell, int i) {
    // Cell 2 is left without a picture: here the picture, not a child, decides whether Space names
    // the cell.
    if (i != 2) cell.getComponent<veld::Image>()->sprite = "Sprites/Icons/emblem" + std::to_string(i + 1);
  });
  obj.addComponent<veld::SoundSource>().setClip("pick");
  auto& events = obj.addComponent<SkillGridEvents>();
  // The frame lies in a layer of the grid's size, so the cells' positions fit it.
  SceneObject& layer = canvas->createChild("Overlay");
  layer.addComponent<veld::UIRect>().sizeDelta = {300, 300};
  SceneObject& frameObj = layer.createChild("Frame");
  auto& frameRect = frameObj.addComponent<veld::UIRect>();
  // Anchored to the layer's top left corner, so the frame's position is measured from the same
  // corner as the cells'.
  frameRect.anchorMin = frameRect.anchorMax = {0, 1};
  events.target = &frameObj;
  veld::Text& label = textBox("Label");
  events.textBox = &label.object();
  selectorOf(obj).onSelect.Bind(events, VELD_NAMED_FOR(events, SelectItem));
  obj.setActive(true);
  // Bigger cells arrive before the first frame; the script lays the grid
  // out again before it places its frame.
  obj.getComponent<veld::GridLayout>()->cellSize = {120, 120};
  frame();
  const Vec3 start = Selector::ItemPosition(*obj.child(0));
  // Half of a 120 cell: 60 to the right and 60 down. Cells of 100 would give 50 and -50, so this
  // shows that the new size was laid out.
  EXPECT_EQ(start, (Vec3{60, -60, 0}));
  EXPECT_EQ(Selector::ItemPosition(frameObj), start);

  // Drops what was recorded up to now, so the first event found below belongs to the step to the
  // right.
  audio->clearEvents();
  keyDown(Key::Right);
  EXPECT_EQ(Selector::ItemPosition(frameObj), Selector::ItemPosition(*obj.child(1)));
  ASSERT_FALSE(audio->events().empty());
  EXPECT_EQ(audio->events().front().clip, "pick");
  keyUp(Key::Right);

  keyDown(Key::Space);
  EXPECT_EQ(label.text(), "Cell1 selected.");
  keyUp(Key::Space);
  keyDown(Key::Right);
  keyUp(Key::Right);
  keyDown(Key::Space);
  EXPECT_EQ(label.text(), "No Item selected.");
}

// ---------------------------------------------------------------- SkillEvents

TEST_F(EventScene, SkillEventsDrawsTheSelectedSkillOpaqueAndTheLeftOneHalfTransparent) {
  SceneObject& obj = rt.createObject("Skills");
  obj.setActive(false);
  SceneObject& container = obj.createChild("Items");
  for (int i = 0; i < 3; ++i) {
    auto& r = container.createChild("Skill" + std::to_string(i)).addComponent<veld::SpriteRenderer>();
    // The starting alpha of 0.3 differs from both 1 and 0.5, so an untouched sprite can be told
    // from a selected or a left one.
    r.setColor({0.2f, 0.4f, 0.6f, 0.3f});
  }
  auto& row = obj.addComponent<LinearSelector>();
  row.storyPicker = false;
  row.spacing = 2;
  row.selectorSpeed = 20;
  row.controller = false;
  auto& events = obj.addComponent<SkillEvents>();
  row.onSelect.Bind(events, VELD_NAMED_FOR(events, SelectSkill));
  row.onDeselect.Bind(events, VELD_NAMED_FOR(events, DeselectSkill));
  obj.setActive(true);
  frame();
  const auto colour = [&](int i) {
    return container.child(static_cast<std::size_t>(i))->getComponent<veld::SpriteRenderer>()->color();
  };
  EXPECT_EQ(colour(0), (veld::Color{0.2f, 0.4f, 0.6f, 1}));

  // Dragging left by 40 pixels brings in the next item, number 1, and the three frames let that
  // step finish.
  drag({-40, 0});
  frames(3);
  EXPECT_EQ(colour(0), (veld::Color{0.2f, 0.4f, 0.6f, 0.5f}));
  EXPECT_EQ(colour(1), (veld::Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_EQ(colour(2).a, 0.3f);  // untouched until selected
}

}  // namespace
