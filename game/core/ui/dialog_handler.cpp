/*
 * Starts position and scale tweens for a menu panel and runs an action when one ends. The RunAni
 * family takes the action as a name, which is looked up in listHandler only when the tween
 * completes, so AddAction has to come before that moment. The panel's own tweens change
 * rectTransform; the Object variants change the rectangle passed in.
 */
#include "game/core/ui/dialog_handler.h"

#include "engine/core/object.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"

namespace {
// Tweens here keep no id; an absent action is simply skipped.
void finish(veld::TweenRef t, DialogHandler::Action action) {
  if (action) t.onComplete(std::move(action));
}
}  // namespace

void DialogHandler::onCreate() {
  // A rectangle assigned beforehand is kept; the object's own one is only the fallback.
  if (!rectTransform) rectTransform = object().getComponent<veld::UIRect>();
}

void DialogHandler::AddAction(HandlerEvent evt) {
  if (listHandler.count(evt.name))
    throw DuplicateAction("An item with the same key has already been added. Key: " + evt.name);
  // Copied first, since the next line moves evt, and its name with it, into the map.
  std::string key = evt.name;
  listHandler.emplace(std::move(key), std::move(evt));
}

void DialogHandler::RemoveAction(const HandlerEvent& evt) { listHandler.erase(evt.name); }

void DialogHandler::Run(const std::string& key) {
  auto it = listHandler.find(key);
  if (it == listHandler.end()) return;
  // Runs a copy, so an action that removes its own entry from listHandler doesn't destroy the
  // function being executed.
  auto fn = it->second.fn;
  fn();
}

DialogHandler::Action DialogHandler::named(const std::string& key) {
  // Method names are never empty, so the empty key names no action.
  if (key.empty()) return {};
  // The tween may outlast the panel, so the completion holds a handle and checks it before calling
  // Run.
  veld::Handle<DialogHandler> self(this);
  return [self, key] {
    if (self) self->Run(key);
  };
}

void DialogHandler::RunScaleY(float end, float duration, Action action) {
  // Without a rectTransform no tween starts, so the action never runs either.
  if (rectTransform) finish(veld::tweenScaleY(*rectTransform, end, duration), std::move(action));
}
void DialogHandler::RunScaleXObject(veld::UIRect& rec, float end, float duration, Action action) {
  finish(veld::tweenScaleX(rec, end, duration), std::move(action));
}
void DialogHandler::RunAnimation(veld::Vec2 end, float duration, Action action) {
  if (rectTransform) finish(veld::tweenAnchoredPosition(*rectTransform, end, duration), std::move(action));
}
void DialogHandler::RunAnimationX(float end, float duration, Action action) {
  if (rectTransform) finish(veld::tweenAnchoredX(*rectTransform, end, duration), std::move(action));
}
void DialogHandler::RunAnimationY(float end, float duration, Action action) {
  if (rectTransform) finish(veld::tweenAnchoredY(*rectTransform, end, duration), std::move(action));
}
void DialogHandler::RunAnimationYObject(veld::UIRect& rec, float end, float duration, Action action) {
  finish(veld::tweenAnchoredY(rec, end, duration), std::move(action));
}
void DialogHandler::RunAnimationXObject(veld::UIRect& rec, float end, float duration, Action action) {
  finish(veld::tweenAnchoredX(rec, end, duration), std::move(action));
}
void DialogHandler::RunAni(veld::Vec2 end, float duration, const std::string& key) {
  RunAnimation(end, duration, named(key));
}
void DialogHandler::RunAniX(float end, float duration, const std::string& key) {
  RunAnimationX(end, duration, named(key));
}
void DialogHandler::RunAniY(float end, float duration, const std::string& key) {
  RunAnimationY(end, duration, named(key));
}
