/*
 * Drives a set of demo screens of which one is current: showing a screen switches its objects on,
 * the others' off, and updates the tabs and the hint. Smaller components caption the selected item
 * and tint an image while an animator is in its clicked state. The free functions at the end place
 * interface boxes and convert screen pixels to world positions.
 */
#include "content/selectors/demo_parts.h"

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/widgets/selector/selector.h"

namespace content::selectors {

namespace {
const veld::Color kTabOn{1, 0.82f, 0.35f, 1};
const veld::Color kTabOff{0.55f, 0.6f, 0.75f, 1};
}  // namespace

// Accepts any index and wraps it, negative ones too: with 4 screens, 5 gives 1, and -1 gives (-1 +
// 4) % 4 = 3. With no screens it returns before the modulo could divide by zero.
void SelectorsDemo::Show(int screen) {
  if (screens.empty()) return;
  current_ = ((screen % static_cast<int>(screens.size())) + static_cast<int>(screens.size())) %
             static_cast<int>(screens.size());
  const DemoScreen& on = screens[static_cast<std::size_t>(current_)];
  // Objects may be listed by several screens; one that the new screen also lists is left on
  // instead of being switched off and on again.
  const auto isShown = [&](const veld::SceneObject* o) {
    for (const auto& h : on.shown)
      if (h.get() == o) return true;
    return false;
  };
  // Hide first, so a selector never runs beside another one.
  for (const DemoScreen& s : screens)
    for (const auto& h : s.shown)
      if (veld::SceneObject* o = h.get(); o && !isShown(o)) o->setActive(false);
  for (const auto& h : on.shown)
    if (veld::SceneObject* o = h.get()) o->setActive(true);
  // Tab i stands for screen i, so both lists need the same order.
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (veld::Image* tab = tabs[i].get()) tab->color = static_cast<int>(i) == current_ ? kTabOn : kTabOff;
  if (veld::Text* t = hint.get()) t->setText(on.hint);
}

void SelectorsDemo::onFrame() {
  // Stepping past the last screen wraps to the first inside Show.
  if (veld::input().keyPressed(veld::Key::Enter)) Show(current_ + 1);
}

// A missing selector and an empty selection both read as "nothing" after the prefix.
void SelectionCaption::ShowSelected() {
  const Trelling::Selector* s = selector.get();
  const veld::SceneObject* item = s ? s->GetSelectedItem() : nullptr;
  if (veld::Text* t = text.get()) t->setText(prefix + (item ? item->name() : std::string("nothing")));
}

void LevelPulse::onStateEnter(veld::Animator&, std::string_view state) {
  if (state != kClicked) return;
  if (auto* image = object().getComponent<veld::Image>()) image->color = {1, 0.45f, 0.4f, 1};
}

// Resets to plain white, not to the colour the image had before the click.
void LevelPulse::onStateExit(veld::Animator&, std::string_view state) {
  if (state != kClicked) return;
  if (auto* image = object().getComponent<veld::Image>()) image->color = {1, 1, 1, 1};
}

// Pixels count down from the top left, world units up from the centre: (640, 360) maps to the
// origin, (1000, 0) to (5, 5).
veld::Vec3 worldAt(veld::Vec2 pixel) {
  constexpr float kPixelsPerUnit = 72;  // 720 pixels over an orthographic height of 10
  return {(pixel.x - 640) / kPixelsPerUnit, (360 - pixel.y) / kPixelsPerUnit, 0};
}

// Anchored to the parent's top left corner; y is negated so callers can count downwards.
Node uiBox(Node parent, std::string name, veld::Vec2 center, veld::Vec2 size) {
  Node n = parent.child(std::move(name));
  auto& r = n.component<veld::UIRect>();
  r.anchorMin = r.anchorMax = {0, 1};
  r.anchoredPosition = {center.x, -center.y};
  r.sizeDelta = size;
  return n;
}

veld::Text& uiText(Node parent, std::string name, veld::Vec2 center, veld::Vec2 size, const std::string& text,
                   float fontSize, veld::Color color) {
  Node n = uiBox(parent, std::move(name), center, size);
  auto& t = n.component<veld::Text>();
  t.setText(text);
  t.fontSize = fontSize;
  t.color = color;
  return t;
}

// Here the offset starts at the parent's centre and y is not negated, so a positive y moves up,
// unlike in uiBox.
veld::UIRect& centred(Node n, veld::Vec2 size, veld::Vec2 offset) {
  auto& r = n.component<veld::UIRect>();
  r.anchorMin = r.anchorMax = {0.5f, 0.5f};
  r.anchoredPosition = offset;
  r.sizeDelta = size;
  return r;
}

}  // namespace content::selectors
