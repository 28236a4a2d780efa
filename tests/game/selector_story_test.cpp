// The two story stage pickers on a menu cut down to what they read: the
// menu controller on "HUD" with its story board, stage and hero pictures.
// The row picker opens at the stored opponent and follows its stages; the
// vertical list enlarges, glides to and shows the stage nearest its centre.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/tables/keys.h"
#include "game/menu/hud_menu.h"
#include "game/widgets/selector/linear_selector.h"
#include "game/widgets/selector/stage_pictures.h"
#include "game/widgets/selector/ui_vertical_list.h"
#include "tests/common/named_cases.h"
#include "tests/game/selector_support.h"

namespace {

using Trelling::LinearSelector;
using veld::SceneObject;
using veld::Vec2;
using veld::test::PrintTo;

// The stored value counts opponents from 1, so opponent 5 corresponds to index 4 in the row and in
// the list.
const char* const kIdEnemy = PlayerConstant::KEYGAME::idEnemy;

// Ties a picture to its index: the path for hero id is what the fixture stores at position id in
// the menu's table, so a test can name the expected picture by number.
std::string hero(int id) { return "Sprites/Heroes/" + std::to_string(id) + "/avatar"; }
constexpr const char* kLock = "Sprites/Icons/lock";
// Marks a label or preview that has not been written since it was last reset, so a test can tell
// an absent write from a repeated one.
constexpr const char* kUnset = "unset";

struct StoryStage : selector_test::SelectorStage {
  HUDMenu* menu = nullptr;
  SceneObject* board = nullptr;
  veld::Text* label = nullptr;
  veld::SpriteRenderer* preview = nullptr;

  // Builds the menu before any picker or list exists, because a picker looks it up while it is
  // being created. The menu fields point into objects the runtime owns.
  StoryStage() {
    SceneObject& hud = rt.createObject("HUD");
    menu = &hud.addComponent<HUDMenu>();
    // Ten entries, one for each picture index from 0 to 9 that the stage table refers to.
    for (int i = 0; i < 10; ++i) menu->lstSpriHeros.push_back(hero(i));
    menu->sprLockChar_Small = kLock;

    SceneObject& canvas = rt.createObject("Canvas");
    canvas.addComponent<veld::Canvas>();
    board = &canvas.createChild("pn_StoryPlay");
    board->addComponent<veld::UIRect>().anchorMax = {1, 1};
    board->getComponent<veld::UIRect>()->anchorMin = {0, 0};
    board->getComponent<veld::UIRect>()->sizeDelta = {0, 0};
    // The parts are addressed by position: part 6 holds the stage label, and the list tests use
    // parts 0 and 1 as parents. Adding a part in front would shift them all.
    for (int i = 0; i < 7; ++i) board->createChild("Part" + std::to_string(i)).addComponent<veld::UIRect>();
    label = &board->child(6)->createChild("Stage").addComponent<veld::Text>();
    label->setText(kUnset);
    menu->pn_StoryPlay = board;

    SceneObject& stage = rt.createObject("StoryStage");
    for (int i = 0; i < 3; ++i) stage.createChild("Spot" + std::to_string(i));
    // The preview is found through the third child, so the two spots before it have to exist.
    preview = &stage.child(2)->addComponent<veld::SpriteRenderer>();
    preview->setSprite(kUnset);
    menu->storyPlay_Manager = &stage;
  }

  // Stage items "St01".. with child 0 the number and child 1 the open marker.
  LinearSelector& picker(int count, const std::function<bool(int)>& open = {},
                         const std::function<void(LinearSelector&)>& more = {}) {
    // Unlike plainRow in the linear tests, this leaves storyPicker at its default, and that is
    // what makes the row write the label and the preview.
    return row<LinearSelector>(
        count,
        [&](LinearSelector& s) {
          s.spacing = 2;
          s.selectorSpeed = 20;
          s.controller = false;
          if (more) more(s);
        },
        [&](SceneObject& item, int i) {
          const int stage = i + 1;
          // The number is padded to two digits because the stage is read from the third and fourth
          // characters: index 4 becomes "St05", which reads as 5.
          item.setName(std::string("St") + (stage < 10 ? "0" : "") + std::to_string(stage));
          item.addComponent<veld::SpriteRenderer>();
          item.createChild("Number");
          // Created after Number so that it becomes child 1, the place of the open marker. Without
          // an open function all stages count as open.
          item.createChild("Open").setActive(!open || open(i));
        });
  }
};

// ---------------------------------------------------------------- the tables

TEST(StagePictures, StagesShareTheirOpponentsPictures) {
  HUDMenu menu;
  for (int i = 0; i < 10; ++i) menu.lstSpriHeros.push_back(hero(i));
  struct Pair {
    int stage, twin, picture;
  };
  const Pair pairs[] = {{1, 14, 3}, {2, 13, 1}, {3, 18, 9}, {4, 11, 0}, {5, 12, 5},
                        {6, 16, 7}, {7, 20, 2}, {8, 15, 4}, {9, 19, 8}, {10, 17, 6}};
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.stage);
    ASSERT_NE(Trelling::StagePicture(menu, p.stage), nullptr);
    EXPECT_EQ(*Trelling::StagePicture(menu, p.stage), hero(p.picture));
    EXPECT_EQ(*Trelling::StagePicture(menu, p.twin), hero(p.picture));
  }
  EXPECT_EQ(Trelling::StagePicture(menu, 0), nullptr);
  EXPECT_EQ(Trelling::StagePicture(menu, 21), nullptr);
  menu.lstSpriHeros.resize(3);  // too short for stage 3's hero 9
  EXPECT_EQ(Trelling::StagePicture(menu, 3), nullptr);
}

TEST(StagePictures, TheStageIsReadFromTheThirdAndFourthCharacters) {
  struct Case {
    const char* name;
    int stage;
  };
  // Exactly two characters are read: "St12extra" gives 12, and "St 7" gives 7 because a blank in
  // front of the digit is accepted. "St5" is one character short and "Stage12" has "ag" in that
  // place, so both give 0.
  const Case cases[] = {{"St05", 5}, {"St20", 20}, {"St12extra", 12}, {"St 7", 7},   {"St5", 0},
                        {"S", 0},    {"", 0},      {"Stab", 0},       {"Stage12", 0}};
  for (const Case& c : cases) EXPECT_EQ(Trelling::StageOfName(c.name), c.stage) << c.name;
}

// ---------------------------------------------------------------- the row picker

TEST_F(StoryStage, AtCreationTheLastOpenStageWritesTheLabelAndOnlyTwentyHavePictures) {
  struct Case {
    const char* name;
    int count;
    int openUpTo;  // stages 1..openUpTo are open
    const char* label;
    std::string picture;
  };
  const Case cases[] = {
      {"twenty-two open: beyond twenty only the label", 22, 22, "22", hero(2)},
      {"open up to five", 22, 5, "5", hero(5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The label and preview belong to the fixture and outlive each picker, so they are reset to
    // keep one case's result out of the next.
    label->setText(kUnset);
    preview->setSprite(kUnset);
    LinearSelector& s = picker(c.count, [&](int i) { return i < c.openUpTo; });
    EXPECT_EQ(s.hudmenu.get(), menu);
    EXPECT_EQ(s.sprEnemy.get(), preview);
    EXPECT_EQ(label->text(), c.label);
    EXPECT_EQ(preview->sprite(), c.picture);
    rt.destroyNow(s.object());
  }
}

TEST_F(StoryStage, ThePickerRunsToTheStoredOpponentAndTheLabelFollows) {
  // Stored before the picker is built, because the first step towards the opponent already starts
  // when the picker is enabled.
  store.setInt(kIdEnemy, 5);
  LinearSelector& s = picker(20);
  std::vector<std::string> labels;
  // Added at run time, it hears each select after the picker's own listener.
  s.onSelect.AddListener(veld::Named{"watch", [&] { labels.push_back(label->text()); }});
  std::vector<int> arrivals;
  for (int f = 1; f <= 60; ++f) {
    // Comparing the count before and after each frame finds the frames that raised a select,
    // however many they raised.
    const std::size_t before = labels.size();
    frame();
    if (labels.size() > before) arrivals.push_back(f);
  }
  EXPECT_EQ(s.selectedItemIndex, 4);
  EXPECT_EQ(nameOf(s.GetSelectedItem()), "St05");
  EXPECT_EQ(label->text(), "5");
  EXPECT_EQ(preview->sprite(), hero(5));
  // The first frame's select, then one step every 0.1 s (the first step,
  // started when the picker was enabled, arrives on that same first frame).
  EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  // Five labels but four frames, since "1" and "2" both come on the first. At sixty frames a
  // second, 0.1 s is six frames, with one frame of slack for rounding.
  ASSERT_EQ(arrivals.size(), 4u);
  EXPECT_EQ(arrivals[0], 1);
  for (std::size_t i = 1; i < arrivals.size(); ++i) EXPECT_NEAR(arrivals[i] - arrivals[i - 1], 6, 1);
}

// The index is the stored number minus one, so no stored number leaves -1. That is not a place in
// the row, and the selection itself stays on the first item. Thirty frames would be enough for
// several steps.
TEST_F(StoryStage, WithoutAStoredOpponentThePickerStaysAndItsIndexIsMinusOne) {
  LinearSelector& s = picker(20);
  frames(30);
  EXPECT_EQ(s.selectedItemIndex, -1);
  EXPECT_EQ(nameOf(s.GetSelectedItem()), "St01");
  EXPECT_EQ(label->text(), "1");
}

TEST_F(StoryStage, AClosedStageChangesNeitherLabelNorPreview) {
  LinearSelector& s = picker(4, [](int i) { return i != 1; });
  EXPECT_EQ(label->text(), "4");  // the last open stage at creation
  // The first frame raises a select for St01 and overwrites what creation left, so the resets
  // below have to come after it.
  frame();
  ASSERT_EQ(label->text(), "1");  // the first frame's select
  label->setText(kUnset);
  preview->setSprite(kUnset);
  drag({-40, 0});  // onto stage 2, closed
  frames(3);
  // A closed stage can still be selected; what is held back is the writing of its number and
  // picture. The assert makes sure the step really took place before the untouched label is taken
  // as proof.
  ASSERT_EQ(nameOf(s.GetSelectedItem()), "St02");
  EXPECT_EQ(label->text(), kUnset);
  EXPECT_EQ(preview->sprite(), kUnset);
  drag({-40, 0});  // stage 3, open
  frames(3);
  EXPECT_EQ(label->text(), "3");
  EXPECT_EQ(preview->sprite(), hero(9));
}

TEST_F(StoryStage, AShortNameReadsAsStageZeroAndKeepsThePreview) {
  LinearSelector& s = picker(2);
  frame();
  // Renamed after creation, so the short name is first read when the step arrives. Two characters
  // are too few for a stage number; stage 0 is still written to the label but has no picture.
  s.items[1]->setName("S2");
  preview->setSprite(kUnset);
  drag({-40, 0});
  frames(3);
  ASSERT_EQ(nameOf(s.GetSelectedItem()), "S2");
  EXPECT_EQ(label->text(), "0");
  EXPECT_EQ(preview->sprite(), kUnset);
}

TEST_F(StoryStage, ASwitchedOffPickerNoLongerWritesTheLabel) {
  LinearSelector& s = picker(3);
  frame();
  // The event is then raised by hand, so the check covers the picker's listener alone, without any
  // stepping. Enabling it again must bring the listener back, and the selected St01 writes "1".
  s.setEnabled(false);
  label->setText(kUnset);
  s.onSelect.Invoke();
  EXPECT_EQ(label->text(), kUnset);
  s.setEnabled(true);
  s.onSelect.Invoke();
  EXPECT_EQ(label->text(), "1");
}

// The run to the stored opponent does not depend on the menu. With opponent 3 the picker still
// takes its two steps; just the label has no way to be reached.
TEST_F(StoryStage, WithoutTheMenuThePickerSaysSoAndStillSteps) {
  // Removed before the picker is built, so that its lookup at creation finds no menu.
  rt.destroyNow(menu->object());
  frame();
  store.setInt(kIdEnemy, 3);
  LinearSelector& s = picker(4);
  EXPECT_TRUE(lines.contains(veld::log::Level::Error, LinearSelector::kNoMenuLine));
  frames(30);
  EXPECT_EQ(nameOf(s.GetSelectedItem()), "St03");
  EXPECT_EQ(label->text(), kUnset);
}

// ---------------------------------------------------------------- the vertical list

// Entries of height 100 go up the list from stage 1 at the bottom: entry i
// sits 100 * i above the content's origin, so the panel at -100 * i brings
// it onto the centre mark.
struct ListStage : StoryStage {
  UIVerticalList* list = nullptr;
  veld::UIRect* panel = nullptr;
  veld::Text* listLabel = nullptr;

  // Puts a complete list under parent or, without one, under the board's part 1. The last two
  // parameters exist for the tests that need a list without a centre mark or outside the board.
  UIVerticalList& buildList(int count, const std::function<bool(int)>& open = {}, bool withCentre = true,
                            SceneObject* parent = nullptr) {
    SceneObject& holder = parent ? *parent : *board->child(1);
    SceneObject& obj = holder.createChild("StoryList");
    // Kept inactive while it is being put together. The list snaps to its entry as soon as it is
    // enabled, and by then it needs its content, centre and menu fields in place.
    obj.setActive(false);
    obj.addComponent<veld::UIRect>().sizeDelta = {300, 500};
    SceneObject& content = obj.createChild("Content");
    panel = &content.addComponent<veld::UIRect>();
    panel->sizeDelta = {200, 100};
    for (int i = 0; i < count; ++i) {
      SceneObject& entry = content.createChild("Entry" + std::to_string(i + 1));
      auto& r = entry.addComponent<veld::UIRect>();
      r.anchoredPosition = {0, 100.0f * static_cast<float>(i)};
      entry.addComponent<veld::CanvasGroup>();
      entry.addComponent<veld::Image>();
      entry.addComponent<veld::Button>();
      // Text comes first and Open second, the same child order as in the row picker's items.
      // GetResults hands back this text for the nearest entry.
      entry.createChild("Text").addComponent<veld::Text>().setText("Stage " + std::to_string(i + 1));
      entry.createChild("Open").setActive(!open || open(i));
    }
    obj.addComponent<veld::ScrollView>().content = panel;
    list = &obj.addComponent<UIVerticalList>();
    // Leaving _center unset is how the test for a missing centre gets its error line.
    if (withCentre) {
      SceneObject& mark = obj.createChild("Centre");
      list->_center = &mark.addComponent<veld::UIRect>();
    }
    list->hudmenu = menu;
    list->sprEnemy = preview;
    // The label is a child of this part, so the list reaches the same text that the row picker
    // writes.
    list->itemSTT = board->child(6);
    listLabel = label;
    obj.setActive(true);
    return *list;
  }
  float panelY() const { return panel->anchoredPosition.y; }
  // Counts from 0, although the objects are named from 1: entry(2) is "Entry3" and stands for
  // stage 3.
  veld::SceneObject& entry(int i) const { return *panel->object().child(static_cast<std::size_t>(i)); }
};

// With entry 2 centred, entries 1 and 3 are 100 away and shrink to two thirds. At 200 the scale
// reaches one half, and entry 6, 400 away, stays there.
TEST_F(ListStage, EntriesShrinkWithTheirDistanceFromTheCentreToHalfSize) {
  buildList(8);
  // The first frame sets the panel to its starting entry, so the tests move the panel after it.
  frame();
  panel->anchoredPosition.y = -200;  // entry 2 on the centre
  frame();
  struct Expect {
    int entry;
    float scale;
  };
  const Expect expected[] = {{2, 1}, {1, 2.0f / 3}, {3, 2.0f / 3}, {0, 0.5f}, {4, 0.5f}, {6, 0.5f}};
  for (const Expect& e : expected) {
    EXPECT_NEAR(entry(e.entry).localScale().x, e.scale, 1e-4f) << e.entry;
    EXPECT_EQ(entry(e.entry).localScale().z, 1);
  }
  EXPECT_NEAR(list->distance[6], 400, 1e-3f);
}

// At -230, entry 2 is 30 from the centre and entry 3 is 70, so entry 2 is the nearest and the one
// allowed to react to clicks.
TEST_F(ListStage, TheNearestEntryIsShownInteractableAndTheListGlidesToIt) {
  buildList(8, [](int i) { return i != 4; });
  frame();
  panel->anchoredPosition.y = -230;  // entry 2 is 30 away
  frame();
  EXPECT_EQ(list->minElementsNum, 2);
  EXPECT_EQ(list->GetResults(), "Stage 3");
  EXPECT_EQ(listLabel->text(), "3");
  EXPECT_EQ(preview->sprite(), hero(9));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(entry(i).getComponent<veld::CanvasGroup>()->interactable, i == 2) << i;
  EXPECT_NEAR(panelY(), -230 + 30.0f / 60, 1e-3f);  // a sixtieth of the way in one frame
  // Each frame leaves 59/60 of the gap, so after 300 frames about 0.2 of the 30 units remain. The
  // glide nears the entry without landing on it exactly, hence the wide tolerance.
  frames(300);
  EXPECT_NEAR(panelY(), -200, 0.5f);

  // A closed stage shows the small lock and leaves the label.
  panel->anchoredPosition.y = -400;
  frame();
  // Entry 4 is stage 5, the closed one. It still counts as the nearest, but the label keeps the
  // number of the last open stage shown.
  EXPECT_EQ(list->minElementsNum, 4);
  EXPECT_EQ(preview->sprite(), kLock);
  EXPECT_EQ(listLabel->text(), "3");
}

// At -250, entries 2 and 3 are both 50 from the centre. Both match the smallest distance, so both
// become interactable, while the index and pictures come from the later match, entry 3, which is
// stage 4.
TEST_F(ListStage, TwoEntriesAtTheSameDistanceAreBothInteractableAndTheLaterOneWins) {
  buildList(6);
  frame();
  panel->anchoredPosition.y = -250;
  frame();
  EXPECT_TRUE(entry(2).getComponent<veld::CanvasGroup>()->interactable);
  EXPECT_TRUE(entry(3).getComponent<veld::CanvasGroup>()->interactable);
  EXPECT_EQ(list->minElementsNum, 3);
  EXPECT_EQ(listLabel->text(), "4");
  EXPECT_EQ(preview->sprite(), hero(0));
}

struct SnapCase {
  const char* name;
  int stored;  // -1: no key
  float panel;
};

// Opponent n goes to entry n - 1, at -100 * (n - 1): 5 gives -400. Opponent 21 would need entry
// 20, which a list of twenty does not have, so it stops at entry 19 and -1900.
TEST_F(ListStage, TheListSnapsToTheStoredOpponentClampedToTheLastEntry) {
  const SnapCase cases[] = {
      {"no stored opponent: the first entry", -1, 0},
      {"opponent 5", 5, -400},
      {"opponent 21 of 20: the last entry", 21, -1900},
  };
  for (const SnapCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The store is shared by the cases, so the key has to be removed for the one that expects
    // none.
    store.deleteAll();
    if (c.stored >= 0) store.setInt(kIdEnemy, c.stored);
    lines.clear();
    UIVerticalList& l = buildList(20);
    // Checked before any frame runs, so this position comes from enabling the list alone.
    EXPECT_EQ(panelY(), c.panel);  // when enabled
    frame();                       // the first frame starts from its offset, then snaps again
    EXPECT_NEAR(panelY(), c.panel, 1e-3f);
    if (c.stored >= 0) {
      EXPECT_TRUE(lines.contains(std::to_string(c.stored)));
    }
    l.object().setActive(false);  // snaps back to the first entry
    EXPECT_EQ(panelY(), 0);
    rt.destroyNow(l.object());
  }
}

TEST_F(ListStage, ButtonsStepTheListAndAnEntrysClickNamesItsIndex) {
  UIVerticalList& l = buildList(6);
  SceneObject& up = board->child(0)->createChild("Up");
  up.addComponent<veld::Button>();
  l.ScrollUpButton = &up;
  frame();
  std::vector<int> clicked;
  l.ButtonClicked.Bind(veld::Named{"watch", [&](int i) { clicked.push_back(i); }});
  // An entry takes clicks while it is the nearest one, so entry 3 is brought to the centre first.
  // The frame after it lets the list update which entry is interactable before the press.
  l.SnapToElement(3);
  frame();
  const Vec2 at = veld::screenRectOf(entry(3)).center();
  press(at);
  release();
  EXPECT_EQ(clicked, (std::vector<int>{3}));

  const float before = panelY();
  l.ScrollUp();
  // One step is an entry's height of 100 divided by 1.2, about 83.3, so from -300 the panel goes
  // to about -383.3. ScrollDown adds the same amount and returns it to the start.
  EXPECT_NEAR(panelY(), before - 100 / 1.2f, 1e-3f);
  l.ScrollDown();
  EXPECT_NEAR(panelY(), before, 1e-3f);
  l.SnapToElement(4);
  EXPECT_EQ(panelY(), -400);
}

// Covers two separate gaps, a list without a centre mark and one without entries. Both have to
// survive several frames after reporting. The label is not reset between them, so the last check
// holds for both lists.
TEST_F(ListStage, MissingCentreOrEntriesAreReportedAndNothingBreaks) {
  buildList(3, {}, false);
  EXPECT_TRUE(lines.contains(veld::log::Level::Error, UIVerticalList::kNoCentreLine));
  frames(3);
  rt.destroyNow(list->object());

  lines.clear();
  buildList(0);
  frames(3);
  EXPECT_TRUE(lines.contains(UIVerticalList::kNoEntriesLine));
  EXPECT_EQ(label->text(), kUnset);
}

// The list lives outside the board here, so hiding the board does not stop it from running. Any
// write to the label would then be visible, and none may come until the board is shown again.
TEST_F(ListStage, TheStoryPanelIsWrittenOnlyWhileTheBoardIsShown) {
  SceneObject& elsewhere = rt.createObject("Elsewhere");
  elsewhere.addComponent<veld::UIRect>();
  buildList(4, {}, true, &elsewhere);
  board->setActive(false);
  frames(3);
  EXPECT_EQ(label->text(), kUnset);
  EXPECT_EQ(preview->sprite(), kUnset);
  board->setActive(true);
  frame();
  // One frame is enough after the board returns. No opponent is stored, so the list stands at its
  // first entry and writes stage 1.
  EXPECT_EQ(label->text(), "1");
}

}  // namespace
