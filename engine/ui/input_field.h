#pragma once
// A one-line text entry. A click focuses it; typed text goes in up to the
// character limit, Backspace takes the last character, and Enter or a press
// elsewhere ends the edit and tells the end-edit listeners. It draws its
// text (or the placeholder while empty) in its rectangle; its background is
// an Image on the same object, which also makes it hittable.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace veld {

class InputField : public Component, public Drawable {
  VELD_TYPE("veld.InputField")

 public:
  std::string placeholder;  // shown while the text is empty
  float fontSize = 24;      // canvas units
  Color textColor{0, 0, 0, 1};
  Color placeholderColor{0.5f, 0.5f, 0.5f, 1};

  const std::string& text() const { return text_; }
  // Cut to the character limit; no listener is told.
  void setText(std::string text);
  // Characters (code points) allowed; 0: no limit.
  int characterLimit() const { return limit_; }
  void setCharacterLimit(int limit);
  void onEndEdit(std::function<void(const std::string&)> listener) { listeners_.push_back(std::move(listener)); }
  // Told of every edit the player makes (typing or Backspace), not of setText.
  void onValueChanged(std::function<void(const std::string&)> listener) {
    changeListeners_.push_back(std::move(listener));
  }
  void clearListeners() {
    listeners_.clear();
    changeListeners_.clear();
  }

  bool interactable() const;
  void setInteractable(bool on) { interactable_ = on; }
  bool focused() const;

  void draw(DrawList& out) const override;

 protected:
  void onDisable() override;

 private:
  friend class UiSystem;
  void type(std::string_view utf8);
  void backspace();
  void endEdit();
  void changed();

  std::string text_;
  int limit_ = 0;
  bool interactable_ = true;
  std::vector<std::function<void(const std::string&)>> listeners_;
  std::vector<std::function<void(const std::string&)>> changeListeners_;
};

}  // namespace veld
