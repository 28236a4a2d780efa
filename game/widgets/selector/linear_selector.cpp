/*
 * Lays items out in a straight row and moves the selection by one neighbour a step, with an
 * optional link to the menu's story panel. NextItem runs a step as a sequence: SlideItems or
 * MoveTracker changes positions, then ScaleItems turns distances into scales and detects arrival.
 * Arrive in the base then changes the selection and fires onSelect, which brings OnSelect to the
 * panel. These methods share `trackerPosition` and the start position and scale kept by
 * RecordStepStart.
 */
#include "game/widgets/selector/linear_selector.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preference_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/tables/keys.h"
#include "game/menu/hud_menu.h"
#include "game/widgets/selector/selector_math.h"
#include "game/widgets/selector/stage_pictures.h"

namespace Trelling {

using veld::SceneObject;
using veld::Vec3;

namespace {

// Stages count from 1 and items from 0, so callers subtract 1. With nothing stored the index
// becomes -1, which ScrollTo turns down.
int StoredStage() { return veld::prefs().getInt(PlayerConstant::KEYGAME::idEnemy, 0); }

// Child 1 of a stage object says whether it takes part in the preview and label.
bool StageOpen(const SceneObject& item) {
  const SceneObject* marker = item.child(1);
  return marker && marker->activeInHierarchy();
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void LinearSelector::FindStoryPanel() {
  SceneObject* hud = veld::runtime().find("HUD");
  HUDMenu* menu = hud ? hud->getComponent<HUDMenu>() : nullptr;
  hudmenu = menu;
  if (!menu) {
    veld::log::error(kNoMenuLine);
    return;
  }
  SceneObject* stage = menu->storyPlay_Manager.get();
  SceneObject* preview = stage ? stage->child(2) : nullptr;
  sprEnemy = preview ? preview->getComponent<veld::SpriteRenderer>() : nullptr;
}

// The order matters: ShowOpenStages needs the panel links, Add reads `angle`, and Add compares
// each index with `selectedItemIndex` to scale the start item, so that index is clamped before
// InitItems.
void LinearSelector::onCreate() {
  if (storyPicker) FindStoryPanel();
  angle = GetSelectorAngle();
  StepRefused();  // a spacing or speed that cannot step is reported at once
  ClampStartIndex(GetItemCount());
  InitItems();
  if (storyPicker) ShowOpenStages();
  SelectStartItem(true);
}

void LinearSelector::onEnable() {
  Selector::onEnable();
  if (storyPicker) MoveTo(StoredStage() - 1);
}

void LinearSelector::onFirstFrame() {
  if (storyPicker) selectedItemIndex = StoredStage() - 1;
  onSelect.Invoke();
}

// ---------------------------------------------------------------- the story picker

veld::Text* LinearSelector::StageLabel() const {
  const HUDMenu* menu = hudmenu.get();
  SceneObject* board = menu ? menu->pn_StoryPlay.get() : nullptr;
  SceneObject* holder = board ? board->child(6) : nullptr;
  SceneObject* label = holder ? holder->child(0) : nullptr;
  return label ? label->getComponent<veld::Text>() : nullptr;
}

void LinearSelector::ShowStage(int stage, bool withPicture) {
  if (veld::Text* label = StageLabel()) label->setText(std::to_string(stage));
  if (!withPicture) return;
  const HUDMenu* menu = hudmenu.get();
  const std::string* picture = menu ? StagePicture(*menu, stage) : nullptr;
  if (veld::SpriteRenderer* preview = sprEnemy.get(); preview && picture) preview->setSprite(*picture);
}

void LinearSelector::ShowOpenStages() {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const SceneObject* item = items[i].get();
    if (item && StageOpen(*item)) ShowStage(static_cast<int>(i) + 1, i < kStagePicture.size());
  }
}

void LinearSelector::OnSelect() {
  if (!storyPicker) return;
  const SceneObject* item = selectedItem.get();
  if (!item) return;
  // The number comes from the name and not from the list index, because a looping row rotates
  // `items` as it steps.
  const int stage = StageOfName(item->name());
  if (!StageOpen(*item)) return;
  ShowStage(stage, true);
}

// ---------------------------------------------------------------- layout

void LinearSelector::Add(SceneObject& item) {
  SceneObject* container = itemsTransform.get();
  if (container && item.parent() != container) item.setParent(container);
  const bool start = static_cast<int>(items.size()) == selectedItemIndex;
  item.setLocalScale(MultiplyVector(item.localScale(), Vec3{1, 1, 1} * (start ? maxScale : minScale)));
  const SceneObject* last = items.empty() ? nullptr : items.back().get();
  // Each item lands one `angle` past the one before, the first one past the container. With
  // `angle` (100, 0, 0) and the container at zero, three items sit at 100, 200 and 300; start
  // index 1 then makes InitMenuPosition shift them to -100, 0 and 100.
  const Vec3 from = last ? ItemPosition(*last) : (container ? ItemPosition(*container) : Vec3{});
  SetItemPosition(item, from + angle);
  items.emplace_back(&item);
}

// The clamp keeps a pass from moving further than one item. Speed 50 with spacing 100 gives 5
// units a pass, about 20 passes a step.
float LinearSelector::StepPerFrame() const { return Clamp(selectorSpeed / 10, 0, spacing); }

void LinearSelector::MoveTracker(bool forward) {
  trackerPosition = trackerPosition + Normalized(angle) * (StepPerFrame() * (forward ? 1.0f : -1.0f));
}

// The position changes together with the list order, so neighbours in `items` stay one `angle`
// apart.
void LinearSelector::FirstToLast() {
  if (items.size() < 1) return;
  SceneObject* first = items.front().get();
  SceneObject* last = items.back().get();
  if (first && last) SetItemPosition(*first, ItemPosition(*last) + angle);
  items.push_back(items.front());
  items.erase(items.begin());
}

void LinearSelector::LastToFirst() {
  if (items.size() < 1) return;
  SceneObject* first = items.front().get();
  SceneObject* last = items.back().get();
  if (first && last) SetItemPosition(*last, ItemPosition(*first) - angle);
  items.insert(items.begin(), items.back());
  items.pop_back();
}

// With selected index 3 and visibility 2, None shows items 1 to 5, Left 1 to 3 and Right 3 to 5.
// The range does not wrap round the ends.
void LinearSelector::UpdateVisibility() {
  const int s = IndexOf(selectedItem.get());
  const int v = visibility;
  for (std::size_t n = 0; n < items.size(); ++n) {
    SceneObject* item = items[n].get();
    if (!item) continue;
    const int i = static_cast<int>(n);
    const bool shown = (s <= i && i <= s + v && visibilityAnchor != eVisibilityAnchor::Left) ||
                       (s - v <= i && i <= s && visibilityAnchor != eVisibilityAnchor::Right);
    if (!SwitchRenderer(*item, shown)) veld::log::warning(VisibilityWarning(*item));
  }
}

// ---------------------------------------------------------------- steps

veld::Sequence LinearSelector::NextItem(bool forward) {
  if (!selectedItem || !itemIsReady || StepRefused()) co_return;
  const StepGuard guard(*this);
  trackerPosition = ItemPosition(*selectedItem);

  if (!slideItems) {
    onDeselect.Invoke();
    RecordStepStart();
    while (ScaleItems(forward, false)) {
      MoveTracker(forward);
      co_await veld::wait(0.01f);
    }
    co_return;
  }

  const int at = IndexOf(selectedItem.get());
  const bool beginning = at == 0 && !forward;
  const bool end = at == static_cast<int>(items.size()) - 1 && forward;
  if ((beginning || end) && !loopItems) co_return;
  // At an edge the far item is brought round before the slide, so that ScaleItems finds a
  // neighbour one spacing away.
  if (loopItems) {
    if (beginning) LastToFirst();
    if (end) FirstToLast();
  }
  onDeselect.Invoke();
  RecordStepStart();
  while (SlideItems(forward, true)) co_await veld::wait(0.01f);
  // Away from an edge the list is rotated after the slide, which keeps the selected item at the
  // same index. With A B C D E and C selected, a forward step selects D at index 3; FirstToLast
  // then gives B C D E A, with D at index 2.
  if (loopItems) {
    if (forward && !end) FirstToLast();
    if (!forward && !beginning) LastToFirst();
  }
  UpdateVisibility();
}

bool LinearSelector::SlideItems(bool forward, bool slideToNext) {
  trackerPosition = CentrePoint();
  const Vec3 move = Normalized(angle) * (StepPerFrame() * (forward ? -1.0f : 1.0f));
  for (const auto& h : items)
    if (SceneObject* item = h.get()) SetItemPosition(*item, ItemPosition(*item) + move);
  if (ScaleItems(forward, true) || !slideToNext) return true;
  // Arrive has just put `trackerPosition` on the new item, so the shift takes out any overshoot.
  // From a start at 0, spacing 100 and 30 units a pass leave the new item at -20 after four
  // passes, and this returns it to 0.
  for (const auto& h : items)
    if (SceneObject* item = h.get()) SetItemPosition(*item, ItemPosition(*item) - trackerPosition);
  return false;
}

bool LinearSelector::ScaleItems(bool forward, bool slide) {
  SceneObject* selected = selectedItem.get();
  if (!selected || !(spacing > 0)) return false;
  bool wrapped = false;
  SceneObject* next = NeighbourOf(selected, forward, wrapped);
  if (!next) return false;

  float nextFactor = maxScale, selectedFactor = minScale;
  // A wrapped neighbour lies at the far end of the row, where its distance says nothing about
  // progress, so both items take their final scales at once. Otherwise scale follows distance: min
  // 1, max 2, spacing 100 and c 25 give 1.75 for the next item and 1.25 for the selected one.
  if (!wrapped) {
    const float c = Clamp(RoundTo(veld::distance(trackerPosition, ItemPosition(*next)), 5), 0, spacing);
    nextFactor = RoundTo(minScale + (maxScale - minScale) * (spacing - c) / spacing, 2);
    selectedFactor = RoundTo(minScale + (maxScale - minScale) * c / spacing, 2);
  }
  const Vec3 unit = UnitScale();
  next->setLocalScale(unit * nextFactor);
  selected->setLocalScale(unit * selectedFactor);

  const Vec3 dir = Normalized(angle);
  const Vec3 target = initialItemPosition + dir * (spacing * (forward ? -1.0f : 1.0f));
  const Vec3 selectedAt = ItemPosition(*selected);
  // `moved` ends a step that reaches or passes its goal, wrapped ones included; `gap` ends one
  // that rounding leaves just short, as at 99.995 of 100.
  const float moved = veld::distance(initialItemPosition, slide ? selectedAt : trackerPosition);
  const float gap = slide ? veld::distance(target, selectedAt) : veld::distance(trackerPosition, ItemPosition(*next));
  if (moved >= spacing || gap <= 0.01f) {
    Arrive(*next, unit);
    return false;
  }
  return true;
}

}  // namespace Trelling
