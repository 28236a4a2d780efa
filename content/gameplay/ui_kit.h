#pragma once
// Small layout helpers for the fight's screen: rectangles placed by their
// centre in pixels of the 1280x720 reference screen (y down, as one reads a
// mock-up), images, labels and labelled buttons.
#include <string>

#include "content/builder.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace content::gameplay {

// Centre and size in reference pixels, relative to a full-screen parent.
inline veld::UIRect& placeBox(Node n, veld::Vec2 center, veld::Vec2 size) {
  auto& r = n.component<veld::UIRect>();
  r.anchorMin = r.anchorMax = {0, 1};
  r.anchoredPosition = {center.x, -center.y};
  r.sizeDelta = size;
  return r;
}

// Centre and size relative to the parent's own centre (y down).
inline veld::UIRect& placeIn(Node n, veld::Vec2 offset, veld::Vec2 size) {
  auto& r = n.component<veld::UIRect>();
  r.anchorMin = r.anchorMax = {0.5f, 0.5f};
  r.anchoredPosition = {offset.x, -offset.y};
  r.sizeDelta = size;
  return r;
}

inline void stretch(Node n) {
  auto& r = n.component<veld::UIRect>();
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  r.sizeDelta = {0, 0};
  r.anchoredPosition = {0, 0};
}

inline veld::Image& imageOn(Node n, std::string sprite, veld::Color color = {}, bool catchesPointer = false) {
  auto& i = n.component<veld::Image>();
  i.sprite = std::move(sprite);
  i.color = color;
  i.raycastTarget = catchesPointer;
  return i;
}

inline veld::Text& textOn(Node n, const std::string& text, float fontSize, veld::Color color = {},
                          veld::TextAlign align = veld::TextAlign::Center) {
  auto& t = n.component<veld::Text>();
  t.setText(text);
  t.fontSize = fontSize;
  t.color = color;
  t.alignment = align;
  return t;
}

// A label child filling its parent.
inline veld::Text& caption(Node parent, const std::string& text, float fontSize, veld::Color color = {}) {
  Node c = parent.child("Caption");
  stretch(c);
  return textOn(c, text, fontSize, color);
}

// A button with its image and, when `text` is not empty, a caption.
inline veld::Button& buttonOn(Node n, std::string sprite, veld::Color color, const std::string& text = {},
                              float fontSize = 26, veld::Color textColor = {0.12f, 0.08f, 0.04f, 1}) {
  imageOn(n, std::move(sprite), color, true);
  auto& b = n.component<veld::Button>();
  if (!text.empty()) caption(n, text, fontSize, textColor);
  return b;
}

}  // namespace content::gameplay
