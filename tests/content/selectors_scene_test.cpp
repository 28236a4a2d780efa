// The "Selectors" demo scene as built: every object its widgets reach by
// name or child index exists with the components they need, one tab's
// selectors run at a time, and keys, taps and Space drive each tab's
// selector and event script as a person would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/content.h"
#include "content/selectors/demo_parts.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_path.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preference_store.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/tables/keys.h"
#include "game/menu/hud_menu.h"
#include "game/widgets/selector/grid_selector.h"
#include "game/widgets/selector/inventory_events.h"
#include "game/widgets/selector/level_events.h"
#include "game/widgets/selector/linear_selector.h"
#include "game/widgets/selector/radial_selector.h"
#include "game/widgets/selector/skill_events.h"
#include "game/widgets/selector/skill_grid_events.h"
#include "game/widgets/selector/ui_vertical_list.h"

namespace {

using content::selectors::SelectorsDemo;
using veld::Key;
using veld::SceneObject;

// Runtime advances by this fixed step, so frame counts below read as time: 30 frames are half a
// second, 240 are four seconds.
constexpr float kFrame = 1.0f / 60;
// The order must match demo().screens, because a value here both indexes that vector and is
// compared with demo().current(). The tab loop also relies on kRow being first and kStoryList last
// with no gaps.
enum Tab { kRow, kRing, kLevels, kInventory, kSkills, kStory, kStoryList };

// Members are destroyed in reverse order, so the runtime goes before the log capture and the store
// it was used with.
struct SelectorsScene : ::testing::Test {
  veld::PreferenceStore store;
  veld::log::Capture lines;
  veld::Runtime rt;

  void SetUp() override {
    // The installed pointer refers to a fixture member, so it has to be taken back before the
    // fixture dies.
    veld::installPrefs(&store);
    veld::log::setStderr(false);
    veld::setAudioBackend(std::make_unique<veld::RecordingAudioBackend>());
    veld::assets().setRoot(std::string(VELDRUN_BINARY_DIR) + "/assets");
    content::registerAll(rt);
  }
  // Runs before the fixture's members are destroyed, so no global still points at the store when
  // it goes.
  void TearDown() override {
    veld::log::setStderr(true);
    veld::installPrefs(nullptr);
    veld::setAudioBackend(nullptr);
  }

  // Values a test wants the scene to load with must be in the store before this call. A failed
  // load leaves only this helper, not the test.
  void start() {
    ASSERT_TRUE(rt.loadScene("Selectors"));
    frame();
  }
  // The feed runs between beginFrame and the runtime's frame, so the scene sees the events in that
  // same frame. Without a feed the frame carries no new input.
  void frame(const std::function<void(veld::Input&)>& feed = {}) {
    veld::input().beginFrame();
    if (feed) feed(veld::input());
    rt.frame(kFrame);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Press and release fall in separate frames, so one call advances the scene by two frames and
  // leaves no key down for the next step.
  void key(Key k) {
    frame([k](veld::Input& in) { in.keyDown(k); });
    frame([k](veld::Input& in) { in.keyUp(k); });
  }
  // Taps a UI object at the middle of its rectangle.
  void tap(std::string_view path) {
    SceneObject* o = at(path);
    ASSERT_NE(o, nullptr) << path;
    // The centre is read once, before the press, so both events land on the same point even if the
    // press moves the object.
    const veld::Vec2 p = veld::screenRectOf(*o).center();
    frame([p](veld::Input& in) { in.pointerDown(p); });
    frame([p](veld::Input& in) { in.pointerUp(p); });
  }

  SceneObject* at(std::string_view path) const { return veld::findPath(rt, path); }
  template <class T>
  T* comp(std::string_view path) const {
    // A missing object and a missing component both give null, so callers that dereference the
    // result rely on the scene contract checked in the first test.
    SceneObject* o = at(path);
    return o ? o->getComponent<T>() : nullptr;
  }
  SelectorsDemo& demo() const { return *comp<SelectorsDemo>("Demo"); }
  // A null selector or an empty selection becomes "none", so a comparison fails with a readable
  // name instead of crashing.
  static std::string selected(const Trelling::Selector* s) {
    return s && s->GetSelectedItem() ? s->GetSelectedItem()->name() : "none";
  }
  std::string text(std::string_view path) const {
    auto* t = comp<veld::Text>(path);
    return t ? t->text() : "<no text>";
  }
};

TEST_F(SelectorsScene, EveryObjectTheWidgetsReachIsThereWithItsComponents) {
  start();
  // The story pickers' menu controller and the children they find by index.
  auto* menu = comp<HUDMenu>("HUD");
  ASSERT_NE(menu, nullptr);
  // Ten pictures at least are needed; the story test below reads entries 0 and 5 without checking
  // the size.
  ASSERT_GE(menu->lstSpriHeros.size(), 10u);
  EXPECT_FALSE(menu->sprLockChar_Small.empty());
  for (const std::string& picture : menu->lstSpriHeros) EXPECT_TRUE(veld::assets().hasSprite(picture)) << picture;
  ASSERT_EQ(menu->storyPlay_Manager.get(), at("storyPlay_Manager"));
  ASSERT_EQ(menu->pn_StoryPlay.get(), at("pn_StoryPlay"));
  EXPECT_NE(at("storyPlay_Manager/#2")->getComponent<veld::SpriteRenderer>(), nullptr);
  EXPECT_NE(at("pn_StoryPlay/#6/#0")->getComponent<veld::Text>(), nullptr);
  auto* list = comp<UIVerticalList>("pn_StoryPlay/#1");
  ASSERT_NE(list, nullptr);
  EXPECT_NE(at("pn_StoryPlay/#1")->getComponent<veld::ScrollView>(), nullptr);
  EXPECT_EQ(list->itemSTT.get(), at("pn_StoryPlay/#6"));
  EXPECT_EQ(list->sprEnemy.get(), at("storyPlay_Manager/#2")->getComponent<veld::SpriteRenderer>());
  EXPECT_NE(list->_center.get(), nullptr);

  // Stage items: their names carry the stage, child 1 the open marker.
  SceneObject* stages = at("StoryRow/Items");
  ASSERT_NE(stages, nullptr);
  ASSERT_EQ(stages->childCount(), 20u);
  for (std::size_t i = 0; i < stages->childCount(); ++i) {
    const std::string name = stages->child(i)->name();
    // Characters 2 and 3 are the stage number padded to two digits: i = 3 gives "0" + "4",
    // matching "St04", and i = 9 gives "10" with no padding.
    EXPECT_EQ(name.substr(2, 2), (i < 9 ? "0" : "") + std::to_string(i + 1));
    EXPECT_NE(stages->child(i)->child(1), nullptr);
  }

  // Each selector with its container or grid, and each script with its links.
  EXPECT_NE(at("SkillRow/Items"), nullptr);
  EXPECT_NE(at("SkillRow")->getComponent<SkillEvents>(), nullptr);
  EXPECT_NE(at("HeroRing/Items"), nullptr);
  for (const char* grid : {"LevelGrid", "Inventory", "SkillGrid"}) {
    EXPECT_NE(comp<veld::GridLayout>(grid), nullptr) << grid;
    EXPECT_NE(comp<Trelling::GridSelector>(grid), nullptr) << grid;
  }
  EXPECT_NE(comp<LevelEvents>("LevelGrid"), nullptr);
  EXPECT_NE(comp<InventoryEvents>("Inventory")->textBox.get(), nullptr);
  auto* skills = comp<SkillGridEvents>("SkillGrid");
  EXPECT_EQ(skills->target.get(), at("target"));
  EXPECT_NE(skills->textBox.get(), nullptr);
  // One screen for each value of Tab.
  EXPECT_EQ(demo().screens.size(), 7u);
}

TEST_F(SelectorsScene, OneTabRunsAtATimeWithoutAnErrorLine) {
  store.setInt(PlayerConstant::KEYGAME::idEnemy, 4);
  start();
  for (int tab = kRow; tab <= kStoryList; ++tab) {
    SCOPED_TRACE(demo().screens[static_cast<std::size_t>(tab)].tab);
    tap("Canvas/TopBar/" + demo().screens[static_cast<std::size_t>(tab)].tab);
    EXPECT_EQ(demo().current(), tab);
    EXPECT_EQ(text("Canvas/TopBar/Hint"), demo().screens[static_cast<std::size_t>(tab)].hint);
    frames(30);
    int running = 0;
    for (auto* s : rt.findComponents<Trelling::Selector>()) running += s->isActiveAndEnabled();
    // Lists are counted as found, without an enabled check, so a total of 1 on a selector tab also
    // requires the search to return no list there.
    running += static_cast<int>(rt.findComponents<UIVerticalList>().size());
    EXPECT_EQ(running, 1);
  }
  key(Key::Enter);  // past the last tab, back to the first
  EXPECT_EQ(demo().current(), kRow);
  for (const auto& line : lines.lines()) EXPECT_NE(line.level, veld::log::Level::Error) << line.text;
}

TEST_F(SelectorsScene, KeysStepTheRowAndTheRingAndTheirCaptionsFollow) {
  start();
  auto* row = comp<Trelling::LinearSelector>("SkillRow");
  EXPECT_EQ(text("RowCaptions/Selected"), "Skill: Gale Step");
  key(Key::Right);
  // Half a second lets the move and the fade finish; the alpha checks below compare exact end
  // values.
  frames(30);
  EXPECT_EQ(selected(row), "Night Veil");
  EXPECT_EQ(text("RowCaptions/Selected"), "Skill: Night Veil");
  EXPECT_EQ(row->GetSelectedItem()->getComponent<veld::SpriteRenderer>()->alpha(), 1);
  EXPECT_EQ(row->GetPriorSelectedItem()->getComponent<veld::SpriteRenderer>()->alpha(), 0.5f);

  demo().Show(kRing);
  // One frame with the new tab shown passes before the key arrives, so the press is not its first
  // frame.
  frame();
  auto* ring = comp<Trelling::RadialSelector>("HeroRing");
  key(Key::Left);
  frames(30);
  EXPECT_EQ(selected(ring), "Threnn");  // backward from the first hero wraps to the last
  EXPECT_EQ(text("RingCaptions/Selected"), "Hero: Threnn");
  EXPECT_EQ(selected(row), "Night Veil");  // the hidden row did not move
}

TEST_F(SelectorsScene, TheGridTabsReactToKeysAndSpace) {
  start();
  demo().Show(kLevels);
  frame();
  key(Key::Right);
  EXPECT_EQ(selected(comp<Trelling::GridSelector>("LevelGrid")), "Level 2");
  EXPECT_EQ(at("LevelGrid/Level 2")->getComponent<veld::Image>()->sprite, "Sprites/Icons/star");
  // The item left behind must get its plain picture back, not just the new one its star.
  EXPECT_EQ(at("LevelGrid/Level 1")->getComponent<veld::Image>()->sprite, "Sprites/Icons/emblem1");

  demo().Show(kInventory);
  frame();
  key(Key::Space);
  EXPECT_EQ(text("textBox"), "Gold selected.");
  key(Key::Right);
  key(Key::Space);
  EXPECT_EQ(text("textBox"), "No Item selected.");
  // An empty slot can still be selected: it takes the colour although Space reports no item.
  EXPECT_EQ(at("Inventory/Slot 2")->getComponent<veld::Image>()->color, (veld::Color{0, 1, 0, 1}));

  demo().Show(kSkills);
  frame();
  key(Key::Down);
  key(Key::Space);
  EXPECT_EQ(text("SkillsScreen/textBox"), "Stone Fist selected.");
  // The marker must sit on the chosen skill; both positions go through ItemPosition so they are
  // measured alike.
  EXPECT_EQ(Trelling::Selector::ItemPosition(*at("target")),
            Trelling::Selector::ItemPosition(*at("SkillGrid/Stone Fist")));
}

TEST_F(SelectorsScene, TheStoryTabsOpenAtTheStoredOpponentAndShowItsStage) {
  // Stored before start() so that the scene loads with opponent 4.
  store.setInt(PlayerConstant::KEYGAME::idEnemy, 4);
  start();
  auto* menu = comp<HUDMenu>("HUD");
  auto* preview = comp<veld::SpriteRenderer>("storyPlay_Manager/#2");
  demo().Show(kStory);
  frames(60);
  EXPECT_EQ(selected(comp<Trelling::LinearSelector>("StoryRow")), "St04");
  EXPECT_EQ(text("pn_StoryPlay/#6/#0"), "4");
  EXPECT_EQ(preview->sprite(), menu->lstSpriHeros[0]);  // stage 4's opponent is hero 0

  demo().Show(kStoryList);
  frames(60);
  // The list counts from zero while the caption counts from one: index 3 is stage 4, and after one
  // tap index 4 shows "5".
  EXPECT_EQ(comp<UIVerticalList>("StoryList")->minElementsNum, 3);
  tap("ScrollUpButton");
  // The list gets four seconds to scroll and settle before its index is read.
  frames(240);
  EXPECT_EQ(comp<UIVerticalList>("StoryList")->minElementsNum, 4);
  EXPECT_EQ(text("pn_StoryPlay/#6/#0"), "5");
  // Stage 5 shows picture 5 while stage 4 showed picture 0, so the picture does not simply follow
  // the stage index.
  EXPECT_EQ(preview->sprite(), menu->lstSpriHeros[5]);
}

}  // namespace
