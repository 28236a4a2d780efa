#pragma once
// A headless stage for the selector tests: frames at 1/60 s with scripted
// pointer, key and axis input, selectors built from a few items, and a
// record of the events they raise ("deselect:Item0", "select:Item1").
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/platform/systems.h"
#include "engine/store/preference_store.h"
#include "game/widgets/selector/selector.h"

namespace selector_test {

inline constexpr float kFrame = 1.0f / 60;
// The middle of the reference screen, where drags start.
inline constexpr veld::Vec2 kMiddle{640, 360};

struct SelectorStage : ::testing::Test {
  veld::PreferenceStore store;
  veld::log::Capture lines;
  veld::Runtime rt;
  std::vector<std::string> events;

  SelectorStage() {
    veld::installPrefs(&store);
    veld::log::setStderr(false);
    veld::installRuntimeSystems(rt);
  }
  ~SelectorStage() override {
    veld::log::setStderr(true);
    veld::installPrefs(nullptr);
  }

  // One frame, with this frame's input fed first.
  void frame(const std::function<void(veld::Input&)>& feed = {}) {
    veld::Input& in = veld::input();
    in.beginFrame();
    if (feed) feed(in);
    rt.frame(kFrame);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void press(veld::Vec2 at) {
    frame([at](veld::Input& in) { in.pointerDown(at); });
  }
  void moveTo(veld::Vec2 at) {
    frame([at](veld::Input& in) { in.pointerMove(at); });
  }
  void release() {
    frame([](veld::Input& in) { in.pointerUp(in.pointerPosition()); });
  }
  // Press, move by `by` (screen pixels, y down) on the next frame, release.
  void drag(veld::Vec2 by) {
    press(kMiddle);
    moveTo(kMiddle + by);
    release();
  }
  // Holds the stick at `value` on `axis` for one frame.
  void stick(const char* axis, float value) {
    frame([&](veld::Input& in) { in.setAxis(axis, value); });
  }
  void keyDown(veld::Key k) {
    frame([k](veld::Input& in) { in.keyDown(k); });
  }
  void keyUp(veld::Key k) {
    frame([k](veld::Input& in) { in.keyUp(k); });
  }
  // Down on one frame, up on the next.
  void tapKey(veld::Key k) {
    keyDown(k);
    keyUp(k);
  }

  // Records the selector's events by the name of the item selected at the time.
  void listen(Trelling::Selector& s) {
    const auto name = [&s] { return s.GetSelectedItem() ? s.GetSelectedItem()->name() : std::string("none"); };
    s.onSelect.Bind(veld::Named{"record", [this, name] { events.push_back("select:" + name()); }});
    s.onDeselect.Bind(veld::Named{"record", [this, name] { events.push_back("deselect:" + name()); }});
  }
  std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

  // A selector object with `count` children "Item0".. under "Items", each
  // dressed by the caller; it is shown (creation runs) once configured.
  template <class S>
  S& row(int count, const std::function<void(S&)>& configure,
         const std::function<void(veld::SceneObject&, int)>& dress = {}) {
    veld::SceneObject& obj = rt.createObject("Selector");
    obj.setActive(false);
    veld::SceneObject& container = obj.createChild("Items");
    for (int i = 0; i < count; ++i) {
      veld::SceneObject& item = container.createChild("Item" + std::to_string(i));
      if (dress) dress(item, i);
    }
    S& s = obj.addComponent<S>();
    if (configure) configure(s);
    listen(s);
    obj.setActive(true);
    return s;
  }

  static std::string nameOf(const veld::SceneObject* o) { return o ? o->name() : "none"; }
  // The selected item's index among the container's children (not the list).
  static int childIndexOf(const veld::SceneObject* o) { return o ? static_cast<int>(o->siblingIndex()) : -1; }
};

}  // namespace selector_test
