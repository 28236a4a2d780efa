#include "engine/ui/input_field.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/listeners.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/utf8.h"

namespace veld {

void InputField::setText(std::string text) {
  text_ = std::move(text);
  if (limit_ > 0) text_ = std::string(utf8::prefix(text_, static_cast<std::size_t>(limit_)));
}

void InputField::setCharacterLimit(int limit) {
  limit_ = limit < 0 ? 0 : limit;
  setText(std::move(text_));
}

bool InputField::interactable() const { return interactable_ && isActiveAndEnabled() && groupsInteractable(object()); }

bool InputField::focused() const {
  const UiSystem* s = Runtime::current().system<UiSystem>();
  return s && s->focusedField() == this;
}

void InputField::onDisable() {
  if (focused()) ui().focus(nullptr);
}

void InputField::type(std::string_view utf8) {
  const std::string before = text_;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t n = utf8::pointLength(utf8, i);
    const std::string_view point = utf8.substr(i, n);
    i += n;
    if (n == 1 && static_cast<unsigned char>(point[0]) < 0x20) continue;  // control characters
    if (limit_ > 0 && utf8::count(text_) >= static_cast<std::size_t>(limit_)) break;
    text_.append(point);
  }
  if (text_ != before) changed();
}

void InputField::backspace() {
  const std::size_t before = text_.size();
  text_ = std::string(utf8::dropLast(text_));
  if (text_.size() != before) changed();
}

void InputField::changed() {
  detail::callListeners<const std::string&>("InputField '" + object().name() + "' change", changeListeners_, text_);
}

void InputField::endEdit() {
  detail::callListeners<const std::string&>("InputField '" + object().name() + "' end edit", listeners_, text_);
}

void InputField::draw(DrawList& out) const {
  const UiPlacement at = placeUi(object());
  if (!at.shown) return;
  const bool caret = focused();
  const bool showPlaceholder = text_.empty() && !caret;
  Color c = showPlaceholder ? placeholderColor : textColor;
  c.a *= groupAlpha(object());
  if (c.a <= 0 || (showPlaceholder && placeholder.empty())) return;
  DrawItem item;
  item.kind = DrawKind::Text;
  item.space = at.space;
  item.center = at.center;
  item.size = at.size;
  item.color = c;
  item.text = caret ? text_ + "|" : showPlaceholder ? placeholder : text_;
  item.fontSize = fontSize * at.unit;
  item.align = 0;
  out.add(std::move(item));
}

}  // namespace veld
