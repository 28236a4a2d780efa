// The two story tabs: the menu's story board with its stage picker as a row
// (a linear selector) and as a vertical list, on a menu controller of their
// own on "HUD". Both write the stage label and the opponent preview. Stages
// 1 to 12 are open; the rest carry a lock.
#include <string>

#include "content/selectors/demo_parts.h"
#include "engine/core/links.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/menu/hud_menu.h"
#include "game/widgets/selector/linear_selector.h"
#include "game/widgets/selector/ui_vertical_list.h"

namespace content::selectors {

namespace {

// The menu controller as far as the story pickers read it: the demo has no
// menu around it, so this one keeps only the story board's links and none
// of the menu's own steps (wallet, switches, back key, write-back).
class StoryPickerMenu final : public HUDMenu {
  VELD_TYPE("Selectors.StoryPickerMenu")

 public:
  const veld::LinkTable* links() const override {
    static const veld::Links<StoryPickerMenu> table{
        VELD_LINK(pn_StoryPlay),
        VELD_LINK(storyPlay_Manager),
    };
    return &table;
  }

 protected:
  void onCreate() override {}
  void onFirstFrame() override {}
  void onFrame() override {}
  void onDisable() override {}
  void onDestroy() override {}
};

using veld::Color;
using veld::Vec2;

constexpr int kStages = 20;
constexpr int kOpenStages = 12;
const Color kColumn{0.07f, 0.08f, 0.13f, 1};

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

Node icon(Node parent, std::string name, std::string sprite, Vec2 size, Vec2 offset, bool shown) {
  Node n = parent.child(std::move(name));
  centred(n, size, offset);
  auto& image = n.component<veld::Image>();
  image.sprite = std::move(sprite);
  image.raycastTarget = false;
  n.active(shown);
  return n;
}

veld::Text& centredText(Node parent, std::string name, Vec2 size, const std::string& text, float fontSize,
                        Color color = {1, 1, 1, 1}) {
  Node n = parent.child(std::move(name));
  centred(n, size);
  auto& t = n.component<veld::Text>();
  t.setText(text);
  t.fontSize = fontSize;
  t.color = color;
  return t;
}

// The row form: stage badges "St01".."St20" sliding under the centre.
Node stageRow(Node board) {
  Node row = uiBox(board, "StoryRow", {640, 585}, {1280, 150}).active(false);
  Node items = row.child("Items");
  centred(items, {1280, 150});
  for (int stage = 1; stage <= kStages; ++stage) {
    const bool open = stage <= kOpenStages;
    Node badge = items.child("St" + twoDigits(stage));
    centred(badge, {100, 100});
    auto& image = badge.component<veld::Image>();
    image.sprite = "Sprites/UI/button_round";
    image.color = open ? Color{1, 0.78f, 0.38f, 1} : Color{0.42f, 0.44f, 0.52f, 1};
    image.raycastTarget = false;
    centredText(badge, "Number", {100, 60}, std::to_string(stage), 38, {0.12f, 0.08f, 0.04f, 1});
    icon(badge, "Open", "Sprites/Icons/star", {36, 36}, {36, 36}, open);  // child 1: takes part
    icon(badge, "Lock", "Sprites/Icons/lock", {40, 40}, {36, 36}, !open);
  }
  auto& picker = row.component<Trelling::LinearSelector>();
  picker.spacing = 130;
  picker.selectorSpeed = 130;  // 13 units a frame: ten frames a stage
  picker.slideItems = true;
  picker.visibility = kStages;
  picker.maxScale = 1.3f;
  picker.minScale = 0.8f;
  return row;
}

// The list form: entries going up from stage 1, a gold centre mark, and
// covers above and below the window so the list shows only through it.
Node stageList(Node board) {
  Node list = uiBox(board, "StoryList", {640, 400}, {360, 440}).active(false);
  Node back = list.child("ListBack");
  centred(back, {400, 440});
  back.component<veld::Image>().color = kColumn;  // catches the pointer, so a drag anywhere scrolls

  Node centre = list.child("_center");
  centred(centre, {340, 112});
  centre.component<veld::Image>().sprite = "Sprites/UI/panel";
  centre.component<veld::Image>().color = {1, 0.8f, 0.3f, 1};
  centre.component<veld::Image>().raycastTarget = false;

  Node content = list.child("Content");
  centred(content, {300, 100});
  for (int stage = 1; stage <= kStages; ++stage) {
    const bool open = stage <= kOpenStages;
    Node entry = content.child("Entry" + twoDigits(stage));
    centred(entry, {300, 100}, {0, 100.0f * static_cast<float>(stage - 1)});
    auto& image = entry.component<veld::Image>();
    image.sprite = "Sprites/UI/button";
    image.color = open ? Color{0.55f, 0.75f, 1, 1} : Color{0.4f, 0.42f, 0.5f, 1};
    entry.component<veld::CanvasGroup>();
    entry.component<veld::Button>();
    centredText(entry, "Text", {220, 60}, "Stage " + std::to_string(stage), 34, {0.08f, 0.08f, 0.12f, 1});
    icon(entry, "Open", "Sprites/Icons/star", {44, 44}, {118, 0}, open);  // child 1: the stage is open
    icon(entry, "Lock", "Sprites/Icons/lock", {44, 44}, {118, 0}, !open);
  }

  for (const bool top : {true, false}) {
    Node cover = list.child(top ? "CoverTop" : "CoverBottom");
    auto& r = cover.component<veld::UIRect>();
    r.anchorMin = r.anchorMax = {0.5f, top ? 1.0f : 0.0f};
    r.pivot = {0.5f, top ? 0.0f : 1.0f};
    r.sizeDelta = {400, 420};
    cover.component<veld::Image>().color = kColumn;
  }

  auto buttonAt = [&](std::string name, Vec2 offset, const std::string& text) {
    Node b = list.child(std::move(name));
    centred(b, {120, 64}, offset);
    b.component<veld::Image>().sprite = "Sprites/UI/button";
    b.component<veld::Image>().color = {0.5f, 0.9f, 0.6f, 1};
    b.component<veld::Button>();
    centredText(b, "Caption", {120, 64}, text, 26, {0.08f, 0.1f, 0.06f, 1});
    return b;
  };
  buttonAt("ScrollUpButton", {260, 80}, "UP");
  buttonAt("ScrollDownButton", {260, -80}, "DOWN");

  auto& view = list.component<veld::ScrollView>();
  view.content = &content.component<veld::UIRect>();
  view.horizontal = false;
  list.component<UIVerticalList>();  // its links are its own table's
  return list;
}

}  // namespace

std::vector<DemoScreen> buildStoryScreens(DemoContext& c) {
  // The menu controller the pickers read.
  Node hud = root(c.rt, "HUD");
  auto& menu = hud.component<StoryPickerMenu>();
  for (int id = 0; id < 10; ++id) menu.lstSpriHeros.push_back("Sprites/Heroes/" + std::to_string(id) + "/avatar");
  menu.sprLockChar_Small = "Sprites/Icons/lock";

  // The story stage in the world; child 2 is the opponent preview.
  Node stage = root(c.rt, "storyPlay_Manager").active(false);
  stage.child("Pedestal").at(worldAt({1090, 330})).with<veld::SpriteRenderer>([](veld::SpriteRenderer& s) {
    s.setSprite("Sprites/Effects/glow");
    s.setSize({4, 4});
    s.setColor({1, 0.55f, 0.3f, 0.6f});
    s.setSorting(1, 0);
  });
  stage.child("Shadow").at(worldAt({1090, 425})).with<veld::SpriteRenderer>([](veld::SpriteRenderer& s) {
    s.setSprite("Sprites/Effects/glow");
    s.setSize({3, 0.5f});
    s.setColor({0, 0, 0, 0.7f});
    s.setSorting(1, 1);
  });
  Node sprEnemy = stage.child("sprEnemy").at(worldAt({1090, 320}));
  auto& preview = sprEnemy.component<veld::SpriteRenderer>();
  preview.setSize({2.6f, 2.6f});
  preview.setSprite(menu.lstSpriHeros[3]);  // stage 1's opponent until a picker writes
  preview.setSorting(2, 0);

  // The story board; its children are found by index.
  Node board = c.screens.child("pn_StoryPlay").active(false);
  auto& boardRect = board.component<veld::UIRect>();
  boardRect.anchorMin = {0, 0};
  boardRect.anchorMax = {1, 1};
  boardRect.sizeDelta = {0, 0};
  Node row = stageRow(board);                                                                    // child 0
  Node list = stageList(board);                                                                  // child 1
  uiText(board, "Title", {640, 170}, {1000, 44}, "STORY STAGE PICKER", 26);                      // child 2
  uiText(board, "OpponentCaption", {1090, 470}, {320, 40}, "OPPONENT", 26, {1, 0.7f, 0.5f, 1});  // child 3
  uiText(board, "StageCaption", {250, 250}, {320, 40}, "STAGE", 30, {1, 0.85f, 0.45f, 1});       // child 4
  uiText(board, "Note", {250, 440}, {360, 70}, "Stars mark open stages,\nlocks the closed ones.", 22,
         {0.8f, 0.85f, 1, 1});                                     // child 5
  Node itemSTT = uiBox(board, "itemSTT", {250, 330}, {320, 130});  // child 6
  centredText(itemSTT, "Label", {320, 130}, "", 110, {1, 0.9f, 0.55f, 1});

  return {
      {"Story",
       "The row: drag or use the arrow keys. It opens at the stored story opponent (\"idEnemy\").",
       {&stage.object(), &board.object(), &row.object()}},
      {"Story list",
       "The list: drag it, or press UP and DOWN. The stage nearest the gold mark is shown.",
       {&stage.object(), &board.object(), &list.object()}},
  };
}

}  // namespace content::selectors
