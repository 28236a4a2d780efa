/*
 * Places items around a circle and steps by turning either all of them or a tracker point about
 * the circle's axis. Add builds the circle around zero, then InitMenuPosition shifts it and sets
 * `circleCenter`, on which later turning and angle measuring depend. In a step SlideItems or
 * MoveTracker turns positions, and ScaleItems sets the scales and calls Arrive once a full spacing
 * has been turned. Measured angles stop at 180 degrees, so NextItem also limits a step to one full
 * turn.
 */
#include "game/widgets/selector/radial_selector.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "game/widgets/selector/selector_math.h"

namespace Trelling {

using veld::SceneObject;
using veld::Vec3;

namespace {
// A full turn without arrival: the step can never arrive (a spacing above
// 180 degrees, which the angle at the centre never reaches).
constexpr float kFullTurn = 360;
}  // namespace

// ---------------------------------------------------------------- geometry

Vec3 RadialSelector::SphericalToCartesian(float r, float polar, float elevation) {
  return {r * std::cos(polar) * std::cos(elevation), r * std::sin(elevation),
          r * std::sin(polar) * std::cos(elevation)};
}

// The cross product of parallel vectors is zero, which would put every item on the centre, hence
// the other reference for an upward v. For v (0, 1, 0) the result is (0, 0, -1).
Vec3 RadialSelector::FindPerpendicular(Vec3 v) {
  Vec3 up{0, 1, 0};
  if (RoundTo(Dot(up, v), 3) == 1) up = {-1, 0, 0};
  return Cross(up, v);
}

// Law of cosines on the three side lengths: sides 1 and 1 with a squared chord of 2 give acos(0),
// a right angle. The clamp matters because rounding can push the quotient just past 1 or -1, where
// acos yields NaN.
float RadialSelector::CalculateAngle(Vec3 p1, Vec3 p2, Vec3 p3) {
  const float a = veld::distance(p1, p3), b = veld::distance(p2, p3), c = veld::distance(p1, p2);
  if (a <= 0 || b <= 0) return 0;
  return std::acos(Clamp((a * a + b * b - c * c) / (2 * a * b), -1, 1));
}

// The same law with both sides equal to r, which must not be 0. A chord of 2r gives acos(-1), half
// a turn.
float RadialSelector::CalculateAngle(Vec3 p1, Vec3 p2, float r) {
  const Vec3 d = p2 - p1;
  return std::acos(Clamp((Dot(d, d) - 2 * r * r) / (-2 * r * r), -1, 1));
}

// The length drops out in the normalising, but radius must not be 0, since a zero vector has no
// direction. Horizontal 0 with vertical 90 gives an axis pointing straight up.
Vec3 RadialSelector::Axis() const {
  return Normalized(SphericalToCartesian(radius, rotateHorizontally * kDegToRad, rotateVertically * kDegToRad));
}

// Rodrigues' rotation formula, which needs the unit length that Axis provides. About (0, 1, 0),
// turning (0, 0, -1) by 90 degrees gives (-1, 0, 0).
Vec3 RadialSelector::Turn(Vec3 v, float degrees) const {
  const Vec3 k = Axis();
  const float t = degrees * kDegToRad;
  return v * std::cos(t) + Cross(k, v) * std::sin(t) + k * (Dot(k, v) * (1 - std::cos(t)));
}

Vec3 RadialSelector::CalculatePosition(Vec3 itemPosition, float distance, int direction) const {
  return circleCenter + Turn(itemPosition - circleCenter, static_cast<float>(direction) * distance);
}

float RadialSelector::TurnPerFrame() const { return Clamp(selectorSpeed, 0, spacing); }

// ---------------------------------------------------------------- layout

void RadialSelector::onCreate() {
  angle = GetSelectorAngle();
  // Called here for its log line; the result is not used. A step that moves the selection turns
  // its tracker one degree a pass and does not read selectorSpeed, so 1 is passed in its place.
  RefuseSteps(spacing, slideItems ? selectorSpeed : 1);
  CreateItems(true);
}

void RadialSelector::Add(SceneObject& item) {
  SceneObject* container = itemsTransform.get();
  if (container && item.parent() != container) item.setParent(container);
  const bool start = static_cast<int>(items.size()) == selectedItemIndex;
  item.setLocalScale(MultiplyVector(item.localScale(), Vec3{1, 1, 1} * (start ? maxScale : minScale)));
  // Item i stands i spacings round from the first: with spacing 90, four items stand at 0, 90, 180
  // and 270 degrees.
  const float turn = spacing * static_cast<float>(items.size());
  SetItemPosition(item, Turn(FindPerpendicular(Axis()) * radius, turn));
  items.emplace_back(&item);
}

// Works on the circle as Add built it, still centred on zero. With the container at zero and the
// start item at (0, 0, -5), the offset is (0, 0, 5): the start item moves to zero and the circle's
// centre to (0, 0, 5).
void RadialSelector::InitMenuPosition() {
  SceneObject* start = ItemAt(selectedItemIndex);
  if (!start) return;
  const Vec3 offset = CentrePoint() - ItemPosition(*start);
  for (const auto& h : items)
    if (SceneObject* item = h.get()) SetItemPosition(*item, ItemPosition(*item) + offset);
  circleCenter = CentrePoint() + offset;
}

void RadialSelector::MoveTracker(bool forward) {
  trackerPosition = CalculatePosition(trackerPosition, 1, forward ? -1 : 1);
}

void RadialSelector::FirstToLast() {
  if (items.empty()) return;
  SceneObject* first = items.front().get();
  SceneObject* last = items.back().get();
  if (first && last) SetItemPosition(*first, CalculatePosition(ItemPosition(*last), spacing, 1));
  items.push_back(items.front());
  items.erase(items.begin());
}

void RadialSelector::LastToFirst() {
  if (items.empty()) return;
  SceneObject* first = items.front().get();
  SceneObject* last = items.back().get();
  if (first && last) SetItemPosition(*last, CalculatePosition(ItemPosition(*first), spacing, -1));
  items.insert(items.begin(), items.back());
  items.pop_back();
}

void RadialSelector::UpdateVisibility() {
  const int s = IndexOf(selectedItem.get());
  const int v = visibility;
  const int n = static_cast<int>(items.size());
  for (int i = 0; i < n; ++i) {
    SceneObject* item = items[static_cast<std::size_t>(i)].get();
    if (!item) continue;
    // The second half of each test carries the range over the ends of the list. With 5 items and
    // visibility 2, selected index 4 has 4, 0 and 1 ahead, and selected index 0 has 0, 3 and 4
    // behind.
    const bool ahead = visibilityAnchor != eVisibilityAnchor::Clockwise &&
                       ((s <= i && i <= s + v) || (s + v >= n && i <= (s + v) % n));
    const bool behind = visibilityAnchor != eVisibilityAnchor::CounterClockwise &&
                        ((s - v <= i && i <= s) || (s - v < 0 && i >= s - v + n));
    const bool shown = ahead || behind;
    if (!SwitchRenderer(*item, shown)) veld::log::warning(VisibilityWarning(*item));
    for (std::size_t c = 0; c < item->childCount(); ++c) item->child(c)->setActive(shown);
  }
}

// ---------------------------------------------------------------- steps

veld::Sequence RadialSelector::NextItem(bool forward) {
  if (!selectedItem || !itemIsReady || RefuseSteps(spacing, slideItems ? selectorSpeed : 1)) co_return;
  const StepGuard guard(*this);
  trackerPosition = ItemPosition(*selectedItem);

  if (!slideItems) {
    // The whole step within this frame, one degree of tracker a pass.
    onDeselect.Invoke();
    RecordStepStart();
    int passes = 0;
    if (ScaleItems(!forward, false)) {
      for (;;) {
        // A pass is one degree, so 360 passes cover the whole circle. Without this limit a spacing
        // that cannot be reached would hold the frame in an endless loop.
        if (++passes > static_cast<int>(kFullTurn)) {
          WarnStepGaveUp("the spacing is above 180 degrees");
          break;
        }
        MoveTracker(!forward);
        if (!ScaleItems(!forward, false)) break;
      }
    }
    co_return;
  }

  const int at = IndexOf(selectedItem.get());
  const bool beginning = at == 0 && !forward;
  const bool end = at == static_cast<int>(items.size()) - 1 && forward;
  if ((beginning || end) && !loopItems) co_return;
  if (loopItems) {
    if (beginning) LastToFirst();
    if (end) FirstToLast();
  }
  onDeselect.Invoke();
  RecordStepStart();
  float turned = 0;
  bool gaveUp = false;
  while (SlideItems(forward, true)) {
    // Sums the degrees turned so far. Spacing 200 at 10 degrees a pass gives up after 36 passes.
    turned += TurnPerFrame();
    if (turned >= kFullTurn) {
      WarnStepGaveUp("the spacing is above 180 degrees");
      gaveUp = true;
      break;
    }
    co_await veld::wait(0.01f);
  }
  // A step that gave up has not changed the selection, so there is no new item to bring back to
  // the old index.
  if (loopItems && !gaveUp) {
    if (forward && !end) FirstToLast();
    if (!forward && !beginning) LastToFirst();
  }
  UpdateVisibility();
}

bool RadialSelector::SlideItems(bool forward, bool slideToNext) {
  trackerPosition = CentrePoint();
  const float d = TurnPerFrame();
  for (const auto& h : items)
    if (SceneObject* item = h.get())
      SetItemPosition(*item, CalculatePosition(ItemPosition(*item), d, forward ? -1 : 1));
  return ScaleItems(forward, true) || !slideToNext;
}

bool RadialSelector::ScaleItems(bool forward, bool slide) {
  SceneObject* selected = selectedItem.get();
  if (!selected || !(spacing > 0)) return false;
  bool wrapped = false;
  SceneObject* next = NeighbourOf(selected, forward, wrapped);
  if (!next) return false;

  float nextFactor = maxScale, selectedFactor = minScale;
  if (!wrapped) {
    const float a = Clamp(CalculateAngle(trackerPosition, ItemPosition(*next), circleCenter) * kRadToDeg, 0, spacing);
    // When sliding, `a` shrinks from spacing to 0 as the next item nears the centre point. Min 1,
    // max 2, spacing 40 and a 10 give 1.75 for the next item and 1.25 for the selected one.
    if (slide) {
      nextFactor = maxScale + (minScale - maxScale) * a / spacing;
      selectedFactor = maxScale + (minScale - maxScale) * (spacing - a) / spacing;
    } else {
      nextFactor = minScale + (maxScale - minScale) * a / spacing;
      selectedFactor = minScale + (maxScale - minScale) * (spacing - a) / spacing;
    }
    nextFactor = RoundTo(nextFactor, 3);
    selectedFactor = RoundTo(selectedFactor, 3);
  }
  const Vec3 unit = UnitScale();
  next->setLocalScale(unit * nextFactor);
  selected->setLocalScale(unit * selectedFactor);

  // Progress is the angle the selected item has turned from its recorded start, or the angle the
  // tracker has turned away from the resting item. The small tolerance accepts a result that
  // rounding leaves just under the spacing.
  const Vec3 from = slide ? initialItemPosition : trackerPosition;
  const float b = CalculateAngle(from, ItemPosition(*selected), circleCenter) * kRadToDeg;
  if (b >= spacing || std::fabs(b - spacing) <= 0.01f) {
    Arrive(*next, unit);
    return false;
  }
  return true;
}

}  // namespace Trelling
