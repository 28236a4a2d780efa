#include "engine/platform/script.h"

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/joystick.h"
#include "engine/json/json.h"
#include "engine/render/camera.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/ui_rect.h"

namespace veld {

namespace {

constexpr std::array<std::pair<std::string_view, Key>, 14> kKeyNames{{
    {"Escape", Key::Escape}, {"Space", Key::Space}, {"R", Key::R},   {"Left", Key::Left},   {"Right", Key::Right},
    {"Up", Key::Up},         {"Down", Key::Down},   {"W", Key::W},   {"A", Key::A},         {"S", Key::S},
    {"D", Key::D},           {"F11", Key::F11},     {"Enter", Key::Enter}, {"Backspace", Key::Backspace},
}};

std::string kindName(ScriptAction::Kind k) {
  switch (k) {
    case ScriptAction::Kind::Wait: return "wait";
    case ScriptAction::Kind::Tap: return "tap";
    case ScriptAction::Kind::Hold: return "hold";
    case ScriptAction::Kind::Release: return "release";
    case ScriptAction::Kind::Joystick: return "joystick";
    case ScriptAction::Kind::JoystickRelease: return "joystickRelease";
    case ScriptAction::Kind::Key: return "key";
  }
  return "?";
}

ScriptAction parseAction(const json::Value& v, const std::string& where) {
  const auto bad = [&](const std::string& why) { return ScriptError(where + ": " + why); };
  if (!v.isObject() || v.size() != 1)
    throw bad("an action is an object with one member, such as {\"wait\": 1} or {\"tap\": \"Canvas/Play\"}");
  const std::string name = v.keys().front();
  const json::Value& arg = v.at(name);
  ScriptAction a;
  if (name == "wait") {
    a.kind = ScriptAction::Kind::Wait;
    if (!arg.isNumber() || !std::isfinite(arg.asNumber()) || arg.asNumber() < 0)
      throw bad("\"wait\" needs a number of seconds, 0 or more");
    a.seconds = arg.asNumber();
  } else if (name == "tap" || name == "hold" || name == "release") {
    a.kind = name == "tap" ? ScriptAction::Kind::Tap : name == "hold" ? ScriptAction::Kind::Hold : ScriptAction::Kind::Release;
    if (!arg.isString() || arg.asString().empty()) throw bad("\"" + name + "\" needs the path of an object in the scene");
    a.path = arg.asString();
  } else if (name == "joystick") {
    a.kind = ScriptAction::Kind::Joystick;
    const auto axis = [&](std::size_t i) {
      const json::Value& c = arg[i];
      if (!c.isNumber() || !(std::fabs(c.asNumber()) <= 1)) throw bad("\"joystick\" axes run from -1 to 1");
      return static_cast<float>(c.asNumber());
    };
    if (!arg.isArray() || arg.size() != 2) throw bad("\"joystick\" needs two axes, [x, y]");
    a.stick = {axis(0), axis(1)};
  } else if (name == "joystickRelease") {
    a.kind = ScriptAction::Kind::JoystickRelease;
    if (!arg.isBool() || !arg.asBool()) throw bad("\"joystickRelease\" takes true");
  } else if (name == "key") {
    a.kind = ScriptAction::Kind::Key;
    std::optional<Key> k = arg.isString() ? keyFromName(arg.asString()) : std::nullopt;
    if (!k) {
      std::string known;
      for (const auto& [n, key] : kKeyNames) known += (known.empty() ? "" : ", ") + std::string(n);
      throw bad("\"key\" needs one of " + known);
    }
    a.key = *k;
  } else {
    throw bad("unknown action \"" + name + "\" (wait, tap, hold, release, joystick, joystickRelease, key)");
  }
  return a;
}

}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
  for (const auto& [n, k] : kKeyNames)
    if (n == name) return k;
  return std::nullopt;
}

std::vector<ScriptAction> parseScript(std::string_view text, std::string_view source) {
  const std::string src(source);
  std::optional<json::Document> doc;
  try {
    doc.emplace(json::Document::parse(text, source));
  } catch (const json::ParseError& e) {
    throw ScriptError(std::string("script ") + e.what());
  }
  const json::Value& root = doc->root();
  if (!root.isArray()) throw ScriptError("script '" + src + "': a script is a JSON list of actions");
  std::vector<ScriptAction> out;
  out.reserve(root.size());
  for (std::size_t i = 0; i < root.size(); ++i)
    out.push_back(parseAction(root[i], "script '" + src + "', action [" + std::to_string(i) + "]"));
  return out;
}

std::vector<ScriptAction> loadScript(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) throw ScriptError("script '" + file.string() + "': cannot be read");
  return parseScript(text.str(), file.string());
}

ScriptRunner::ScriptRunner(std::vector<ScriptAction> actions, std::string source)
    : actions_(std::move(actions)), source_(std::move(source)) {}

void ScriptRunner::fail(const std::string& why) {
  error_ = "script '" + source_ + "', action [" + std::to_string(next_) + "] (" + kindName(actions_[next_].kind) + "): " + why;
}

std::optional<Vec2> ScriptRunner::locate(Runtime& rt, const ScriptAction& a) {
  SceneObject* obj = rt.find(a.path);
  if (!obj) {
    fail("no active object '" + a.path + "' in the scene");
    return std::nullopt;
  }
  if (canvasOf(*obj)) return screenRectOf(*obj).center();
  const Camera* cam = Camera::current();
  if (!cam) {
    fail("'" + a.path + "' is a world object and no camera shows it");
    return std::nullopt;
  }
  return worldToScreen(cam->view(), obj->position());
}

void ScriptRunner::beforeFrame(Runtime& rt) {
  Input& in = input();
  const double now = rt.clock().unscaledTimePrecise();
  // Waits take no frame of their own; any other action feeds one frame's input and returns.
  while (!finished()) {
    const ScriptAction& a = actions_[next_];
    switch (a.kind) {
      case ScriptAction::Kind::Wait:
        if (waitUntil_ < 0) waitUntil_ = now + a.seconds;
        if (now + 1e-9 < waitUntil_) return;
        waitUntil_ = -1;
        ++next_;
        continue;
      case ScriptAction::Kind::Tap:
        if (step_ == 0) {
          const auto at = locate(rt, a);
          if (!at) return;
          pressAt_ = *at;
          in.pointerDown(pressAt_);
          step_ = 1;
        } else {
          in.pointerUp(pressAt_);
          step_ = 0;
          ++next_;
        }
        return;
      case ScriptAction::Kind::Hold:
      case ScriptAction::Kind::Release: {
        const auto at = locate(rt, a);
        if (!at) return;
        if (a.kind == ScriptAction::Kind::Hold)
          in.pointerDown(*at);
        else
          in.pointerUp(*at);
        ++next_;
        return;
      }
      case ScriptAction::Kind::Key:
        if (step_ == 0) {
          in.keyDown(a.key);
          step_ = 1;
        } else {
          in.keyUp(a.key);
          step_ = 0;
          ++next_;
        }
        return;
      case ScriptAction::Kind::Joystick: {
        const Joystick* stick = rt.findComponent<Joystick>();
        if (!stick) {
          fail("no active Joystick in the scene");
          return;
        }
        const ScreenRect rect = screenRectOf(stick->object());
        if (!stickHeld_) {
          // The stick takes a press on its rectangle; the push follows a frame later.
          stickAt_ = rect.center();
          in.pointerDown(stickAt_);
          stickHeld_ = true;
          return;
        }
        // The same reach the stick itself measures: its radius in screen pixels.
        const float canvasWidth = layoutOf(stick->object()).size.x;
        const float perUnit = canvasWidth > 1e-6f ? rect.size.x / canvasWidth : 0;
        const float r = stick->radius > 0 ? stick->radius * perUnit : std::min(rect.size.x, rect.size.y) * 0.5f;
        stickAt_ = {rect.center().x + a.stick.x * r, rect.center().y - a.stick.y * r};
        in.pointerMove(stickAt_);
        ++next_;
        return;
      }
      case ScriptAction::Kind::JoystickRelease:
        if (stickHeld_) in.pointerUp(stickAt_);
        stickHeld_ = false;
        ++next_;
        return;
    }
  }
}

}  // namespace veld
