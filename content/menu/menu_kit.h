#pragma once
// Layout helpers shared by the menu's screen builders: boxes placed by their
// centre in pixels of the 1280x720 screen (y down), labels, buttons bound to
// a component's method, hidden objects, and world points of the stages.
#include <string>
#include <utility>

#include "content/builder.h"
#include "content/gameplay/ui_kit.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace content::menu {

using gameplay::buttonOn;
using gameplay::caption;
using gameplay::imageOn;
using gameplay::placeBox;
using gameplay::placeIn;
using gameplay::stretch;
using gameplay::textOn;

// Palette of the menu's placeholder art.
inline constexpr veld::Color kGold{1, 0.82f, 0.3f, 1};
inline constexpr veld::Color kInk{0.1f, 0.07f, 0.04f, 1};
inline constexpr veld::Color kPaper{0.95f, 0.95f, 1, 1};
inline constexpr veld::Color kPanel{1, 1, 1, 0.96f};
inline constexpr veld::Color kGreen{0.55f, 0.9f, 0.55f, 1};
inline constexpr veld::Color kBlue{0.55f, 0.75f, 1, 1};
inline constexpr veld::Color kRed{1, 0.5f, 0.45f, 1};
inline constexpr veld::Color kGrey{0.6f, 0.62f, 0.7f, 1};

// The world point under a screen pixel (camera at the origin, half height 5).
inline veld::Vec3 worldAt(veld::Vec2 pixel) {
  constexpr float kPixelsPerUnit = 72;
  return {(pixel.x - 640) / kPixelsPerUnit, (360 - pixel.y) / kPixelsPerUnit, 0};
}

// A rectangle child filling its parent.
inline Node fill(Node parent, std::string name) {
  Node n = parent.child(std::move(name));
  stretch(n);
  return n;
}

// A child placed on the screen (for full-screen parents) or in its parent (centre offsets).
inline Node box(Node parent, std::string name, veld::Vec2 center, veld::Vec2 size) {
  Node n = parent.child(std::move(name));
  placeBox(n, center, size);
  return n;
}
inline Node inBox(Node parent, std::string name, veld::Vec2 offset, veld::Vec2 size) {
  Node n = parent.child(std::move(name));
  placeIn(n, offset, size);
  return n;
}

inline veld::Text& label(Node parent, std::string name, veld::Vec2 offset, veld::Vec2 size, const std::string& text,
                         float fontSize, veld::Color color = kPaper) {
  return textOn(inBox(parent, std::move(name), offset, size), text, fontSize, color);
}
inline veld::Text& screenLabel(Node parent, std::string name, veld::Vec2 center, veld::Vec2 size,
                               const std::string& text, float fontSize, veld::Color color = kPaper) {
  return textOn(box(parent, std::move(name), center, size), text, fontSize, color);
}

inline veld::Image& picture(Node parent, std::string name, veld::Vec2 offset, veld::Vec2 size, std::string sprite,
                            veld::Color color = {}) {
  return imageOn(inBox(parent, std::move(name), offset, size), std::move(sprite), color);
}

inline Node hidden(Node n) {
  n.active(false);
  return n;
}

// Calls `method` of `target` on a click, while the target lives.
template <class T, class M>
void bind(veld::Button& b, T& target, M method) {
  const veld::Handle<T> h(&target);
  b.onClick([h, method] {
    if (T* t = h.get()) (t->*method)();
  });
}
template <class T, class M>
void bindArg(veld::Button& b, T& target, M method, int argument) {
  const veld::Handle<T> h(&target);
  b.onClick([h, method, argument] {
    if (T* t = h.get()) (t->*method)(argument);
  });
}

// A labelled button child placed in its parent.
inline veld::Button& button(Node parent, std::string name, veld::Vec2 offset, veld::Vec2 size, const std::string& text,
                            veld::Color color = kGreen, float fontSize = 26) {
  Node n = inBox(parent, std::move(name), offset, size);
  return buttonOn(n, "Sprites/UI/button", color, text, fontSize);
}
// The same placed on the screen.
inline veld::Button& screenButton(Node parent, std::string name, veld::Vec2 center, veld::Vec2 size,
                                  const std::string& text, veld::Color color = kGreen, float fontSize = 26) {
  Node n = box(parent, std::move(name), center, size);
  return buttonOn(n, "Sprites/UI/button", color, text, fontSize);
}

// A panel backdrop child filling its parent.
inline veld::Image& backdrop(Node parent, std::string name = "Backdrop", veld::Color color = kPanel) {
  return imageOn(fill(parent, std::move(name)), "Sprites/UI/panel", color, true);
}

}  // namespace content::menu
