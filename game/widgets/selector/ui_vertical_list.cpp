/*
 * Runs a scrolling stage list in which the entry nearest a centre mark is enlarged, made
 * interactable and drawn to the centre. Creation collects the entries, the first frame sizes the
 * distance arrays and wires the buttons, and each later frame measures, scales, picks the nearest
 * entry and eases the panel towards it. Snaps and button scrolls only move the panel; the next
 * frame's measurement then decides which entry is current. The story panel follows that choice
 * through ShowStage.
 */
#include "game/widgets/selector/ui_vertical_list.h"

#include "engine/core/links.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/tables/keys.h"
#include "game/menu/hud_menu.h"
#include "game/widgets/selector/stage_pictures.h"

using veld::SceneObject;

namespace {

// Holds a stage number counted from 1, so readers subtract 1 to get an entry index.
const char* const kStoredStage = PlayerConstant::KEYGAME::idEnemy;

veld::UIRect* RectOf(const veld::Handle<SceneObject>& h) { return h ? h->getComponent<veld::UIRect>() : nullptr; }

}  // namespace

float UIVerticalList::WorldY(const SceneObject& obj) {
  const veld::UiLayout l = layoutOf(obj);
  const auto* r = obj.getComponent<veld::UIRect>();
  const float pivot = r ? r->pivot.y : 0.5f;
  return l.toCanvas({0, l.min.y + l.size.y * pivot}).y;
}

// Gives 0 when the list is empty or its first entry has no rectangle; snaps then land on 0 and the
// scroll buttons move nothing.
float UIVerticalList::EntryHeight() const {
  const veld::UIRect* first = _arrayOfElements.empty() ? nullptr : RectOf(_arrayOfElements.front());
  return first ? first->size().y : 0;
}

// ---------------------------------------------------------------- lifecycle

void UIVerticalList::onCreate() {
  veld::ScrollView* view = object().getComponent<veld::ScrollView>();
  scrollRect_ = view;
  if (!_scrollingPanel && view) _scrollingPanel = view->content;
  if (!_center) veld::log::error(kNoCentreLine);
  if (_arrayOfElements.empty() && _scrollingPanel) {
    const SceneObject& content = _scrollingPanel->object();
    for (std::size_t i = 0; i < content.childCount(); ++i) _arrayOfElements.emplace_back(content.child(i));
  }
}

// Runs at each enabling, so a stage stored meanwhile is picked up. Once onFirstFrame has left
// StartingIndex negative (a stored number below 1), a stored stage no longer moves the panel here.
void UIVerticalList::onEnable() {
  const bool stored = veld::prefs().hasKey(kStoredStage);
  if (stored && StartingIndex >= 0) {
    const int id = veld::prefs().getInt(kStoredStage, 0);
    veld::log::info(std::to_string(id));
    SnapToElement(std::min(id - 1, LastEntry()));
  } else if (!stored) {
    SnapToElement(0);
  }
}

void UIVerticalList::onFirstFrame() {
  if (_arrayOfElements.empty()) {
    veld::log::info(kNoEntriesLine);
    return;
  }
  elementLength = static_cast<int>(_arrayOfElements.size());
  distance.assign(_arrayOfElements.size(), 0);
  distReposition.assign(_arrayOfElements.size(), 0);
  // Two thirds of the list's height: 20 entries of 60 give 800. The offset set from it lasts only
  // when the stored number is below 1; otherwise the snap at the end of this method replaces it.
  deltaY = EntryHeight() * static_cast<float>(elementLength) / 3 * 2;
  if (veld::UIRect* panel = _scrollingPanel.get()) panel->anchoredPosition = {panel->anchoredPosition.x, -deltaY};

  for (std::size_t i = 0; i < _arrayOfElements.size(); ++i)
    if (SceneObject* entry = _arrayOfElements[i].get())
      if (auto* button = entry->getComponentInChildren<veld::Button>(true)) AddListener(*button, static_cast<int>(i));
  // The click handlers hold a handle rather than `this`, so a click after the list is gone does
  // nothing.
  const veld::Handle<UIVerticalList> self(this);
  if (SceneObject* up = ScrollUpButton.get())
    if (auto* button = up->getComponent<veld::Button>())
      button->onClick([self] {
        if (self) self->ScrollUp();
      });
  if (SceneObject* down = ScrollDownButton.get())
    if (auto* button = down->getComponent<veld::Button>())
      button->onClick([self] {
        if (self) self->ScrollDown();
      });

  // Replaces the scene's value. With 20 entries, a stored 7 gives index 6, and a stored 25 gives
  // 24, cut to 19 below.
  StartingIndex = veld::prefs().hasKey(kStoredStage) ? veld::prefs().getInt(kStoredStage, 0) - 1 : 0;
  if (StartingIndex >= 0) {
    StartingIndex = std::min(StartingIndex, elementLength - 1);
    SnapToElement(StartingIndex);
  }
}

void UIVerticalList::onFrame() {
  // Without entries (or their arrays) or a centre mark there is nothing to measure.
  const veld::UIRect* centre = _center.get();
  if (!centre || elementLength <= 0 || distance.size() != _arrayOfElements.size()) return;
  const float centreY = WorldY(centre->object());
  for (std::size_t i = 0; i < _arrayOfElements.size(); ++i) {
    SceneObject* entry = _arrayOfElements[i].get();
    if (!entry) continue;
    distReposition[i] = centreY - WorldY(*entry);
    distance[i] = std::fabs(distReposition[i]);
    // Full size at the centre, about 0.67 at a distance of 100, and 0.5 from 200 onwards.
    const float s = std::max(0.5f, 1 / (1 + distance[i] / 200));
    entry->setLocalScale({s, s, 1});
  }
  // Needs the distances of the whole list, hence a second loop for choosing the entry.
  const float nearest = *std::min_element(distance.begin(), distance.end());
  for (std::size_t i = 0; i < _arrayOfElements.size(); ++i) {
    SceneObject* entry = _arrayOfElements[i].get();
    if (!entry) continue;
    auto* group = entry->getComponentInChildren<veld::CanvasGroup>(true);
    if (group) group->interactable = false;
    // Exact comparison works because `nearest` is copied from this same array. Entries that tie
    // all become interactable, and the last of them sets minElementsNum and `result`.
    if (distance[i] != nearest) continue;
    minElementsNum = static_cast<int>(i);
    ShowStage(minElementsNum);
    if (group) group->interactable = true;
    if (auto* text = entry->getComponentInChildren<veld::Text>(true)) result = text->text();
  }
  if (veld::UIRect* nearestRect = RectOf(_arrayOfElements[static_cast<std::size_t>(minElementsNum)]))
    ScrollingElements(-nearestRect->anchoredPosition.y);
}

// ---------------------------------------------------------------- story panel

void UIVerticalList::ShowStage(int entry) {
  const HUDMenu* menu = hudmenu.get();
  const SceneObject* board = menu ? menu->pn_StoryPlay.get() : nullptr;
  if (!board || !board->activeInHierarchy()) return;
  const SceneObject* item = _arrayOfElements[static_cast<std::size_t>(entry)].get();
  const SceneObject* open = item ? item->child(1) : nullptr;
  veld::SpriteRenderer* preview = sprEnemy.get();
  if (!open || !open->activeInHierarchy()) {
    if (preview) preview->setSprite(menu->sprLockChar_Small);
    return;
  }
  // Entry 0 is stage 1. A stage without a picture leaves the preview as it was, but the label is
  // still updated.
  if (const std::string* picture = Trelling::StagePicture(*menu, entry + 1); picture && preview)
    preview->setSprite(*picture);
  SceneObject* holder = itemSTT.get();
  SceneObject* label = holder ? holder->child(0) : nullptr;
  if (auto* text = label ? label->getComponent<veld::Text>() : nullptr) text->setText(std::to_string(entry + 1));
}

// ---------------------------------------------------------------- moving the panel

void UIVerticalList::AddListener(veld::Button& button, int index) {
  const veld::Handle<UIVerticalList> self(this);
  button.onClick(
      [self](int i) {
        if (self) self->DoSomething(i);
      },
      index);
}

// Places the panel at once, without easing: entry 3 at height 60 puts it at y -180. The index is
// not limited here, so callers cap it to the last entry.
void UIVerticalList::SnapToElement(int element) {
  veld::UIRect* panel = _scrollingPanel.get();
  if (!panel || _arrayOfElements.empty()) return;
  panel->anchoredPosition = {panel->anchoredPosition.x, -(EntryHeight() * static_cast<float>(element))};
}

// Lowering the panel brings higher indices to the centre. A height of 60 moves it by 50, more than
// half an entry, so the neighbour becomes nearest and the per-frame glide covers the rest.
void UIVerticalList::ScrollUp() {
  if (veld::UIRect* panel = _scrollingPanel.get()) panel->anchoredPosition.y -= EntryHeight() / 1.2f;
}

void UIVerticalList::ScrollDown() {
  if (veld::UIRect* panel = _scrollingPanel.get()) panel->anchoredPosition.y += EntryHeight() / 1.2f;
}

void UIVerticalList::ScrollingElements(float position) {
  veld::UIRect* panel = _scrollingPanel.get();
  if (!panel) return;
  // The share of the remaining way covered this frame: 0.02 s with 100 units to go moves 2. The
  // cap at 1 keeps a long frame from overshooting the target.
  const float t = std::min(veld::runtime().clock().deltaTime(), 1.0f);
  panel->anchoredPosition.y = panel->anchoredPosition.y + (position - panel->anchoredPosition.y) * t;
}

const veld::LinkTable* UIVerticalList::links() const {
  static const veld::Links<UIVerticalList> table{
      VELD_LINK(_center, "./_center"),
      VELD_LINK(ScrollUpButton, "./ScrollUpButton"),
      VELD_LINK(ScrollDownButton, "./ScrollDownButton"),
      VELD_LINK(itemSTT, "pn_StoryPlay/itemSTT"),
      VELD_LINK(hudmenu, "HUD"),
      VELD_LINK(sprEnemy, "storyPlay_Manager/sprEnemy"),
  };
  return &table;
}
