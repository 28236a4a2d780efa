/*
 * Turns a JSON list into ScriptActions and plays them against a running scene, frame by frame.
 * loadScript() reads a bounded file, parseScript() hands each element to parseAction(), and a
 * malformed action ends the load with a ScriptError before anything is played.
 * ScriptRunner::beforeFrame() then feeds the Input from the action at next_, which only moves
 * forward; step_, waitUntil_ and stickHeld_ carry an action that spans several frames over to the
 * next call. Problems met while playing do not throw: fail() stores a text in error_, and since
 * finished() tests it, no later action runs.
 */
#include "engine/platform/script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_path.h"
#include "engine/ui/joystick.h"
#include "engine/json/json.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace veld {

namespace {

// The one table behind keyFromName() and the list of known names in the "key" error, which shows
// them in this order. Keep the array size equal to the rows: a size too large leaves an entry with
// an empty name, which an empty string would then match.
constexpr std::array<std::pair<std::string_view, Key>, 14> kKeyNames{{
    {"Escape", Key::Escape},
    {"Space", Key::Space},
    {"R", Key::R},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"W", Key::W},
    {"A", Key::A},
    {"S", Key::S},
    {"D", Key::D},
    {"F11", Key::F11},
    {"Enter", Key::Enter},
    {"Backspace", Key::Backspace},
}};

std::string kindName(ScriptAction::Kind k) {
  // No default case, so a compiler that checks enum switches can point here when a Kind is added.
  // The names match the script's spelling, so messages show the word its writer used.
  switch (k) {
    case ScriptAction::Kind::Wait: return "wait";
    case ScriptAction::Kind::Tap: return "tap";
    case ScriptAction::Kind::Hold: return "hold";
    case ScriptAction::Kind::Release: return "release";
    case ScriptAction::Kind::Joystick: return "joystick";
    case ScriptAction::Kind::JoystickRelease: return "joystickRelease";
    case ScriptAction::Kind::Key: return "key";
    case ScriptAction::Kind::Expect: return "expect";
  }
  return "?";
}

// `bad` comes from parseAction() and puts the source and action index before each message. Members
// may come in any order, so each is checked alone in the loop and their combinations only after
// it.
Expectation parseExpectation(const json::Value& arg, const std::function<ScriptError(const std::string&)>& bad) {
  if (!arg.isObject() || arg.size() == 0)
    throw bad(
        "\"expect\" needs an object such as {\"path\": \"txt_roundTime\", \"text\": \"90\"} or "
        "{\"store\": \"keygold\", \"equals\": 100}");
  Expectation e;
  for (const std::string& key : arg.keys()) {
    const json::Value& v = arg.at(key);
    if (key == "path") {
      if (!v.isString() || v.asString().empty()) throw bad("\"expect\": \"path\" needs the path of an object");
      e.path = v.asString();
    } else if (key == "active" || key == "interactable") {
      if (!v.isBool()) throw bad("\"expect\": \"" + key + "\" takes true or false");
      (key == "active" ? e.active : e.interactable) = v.asBool();
    } else if (key == "text") {
      if (!v.isString()) throw bad("\"expect\": \"text\" takes a text");
      e.text = v.asString();
    } else if (key == "fill") {
      // Only a finite number passes: NaN compares false with everything, so a check against it in
      // check() could never fail.
      if (!v.isNumber() || !std::isfinite(v.asNumber())) throw bad("\"expect\": \"fill\" takes a number");
      e.fill = v.asNumber();
    } else if (key == "store") {
      if (!v.isString()) throw bad("\"expect\": \"store\" needs a store key");
      e.store = v.asString();
    } else if (key == "equals") {
      if (v.isString()) {
        e.equals = v.asString();
      } else if (v.isNumber() && std::isfinite(v.asNumber())) {
        // Whole numbers stay exact as int64, where a double would round those above 2^53. The
        // parse must use up the entire text: "100" becomes the integer 100, while "100.0" and
        // "1e2" stop early and become doubles. A number too large for int64 sets `ec` and becomes
        // a double too.
        const std::string lexeme = v.text();
        std::int64_t whole = 0;
        const auto [end, ec] = std::from_chars(lexeme.data(), lexeme.data() + lexeme.size(), whole);
        if (ec == std::errc() && end == lexeme.data() + lexeme.size())
          e.equals = whole;
        else
          e.equals = v.asNumber();
      } else {
        throw bad("\"expect\": \"equals\" takes a number or a text");
      }
    } else {
      throw bad("\"expect\": unknown member \"" + key +
                "\" (path with active, text, fill, interactable; or store with equals)");
    }
  }
  // The two tests differ on purpose: an empty path was refused above, so a non-empty one proves
  // the member was given, but a store key may be the empty string and has to be looked up in
  // `arg`. Equal results mean both or neither were given.
  const bool objectCheck = !e.path.empty();
  const bool storeCheck = arg.has("store");
  if (objectCheck == storeCheck)
    throw bad("\"expect\" checks either an object (\"path\") or a store value (\"store\")");
  // A path alone would check nothing beyond the object's existence, so at least one state is
  // required.
  if (objectCheck && !e.active && !e.text && !e.fill && !e.interactable)
    throw bad("\"expect\": say what must hold of the object (active, text, fill or interactable)");
  if (storeCheck && !arg.has("equals")) throw bad("\"expect\": a store check needs \"equals\"");
  if (objectCheck && arg.has("equals")) throw bad("\"expect\": \"equals\" goes with \"store\"");
  return e;
}

// Reads one action. `where` opens each error message, and `inTry` is set only by the recursive
// call for "try", so the recursion goes one level deep at most.
ScriptAction parseAction(const json::Value& v, const std::string& where, bool inTry = false) {
  const auto bad = [&](const std::string& why) { return ScriptError(where + ": " + why); };
  if (!v.isObject() || v.size() != 1)
    throw bad("an action is an object with one member, such as {\"wait\": 1} or {\"tap\": \"Canvas/Play\"}");
  const std::string name = v.keys().front();
  const json::Value& arg = v.at(name);
  ScriptAction a;
  // "try" itself is not on this list, which is what ends the recursion; neither are wait, key,
  // joystickRelease and expect, as none of them needs an object to be shown in order to run.
  if (inTry && name != "tap" && name != "hold" && name != "release" && name != "joystick")
    throw bad("\"try\" takes a tap, hold, release or joystick action");
  if (name == "try") {
    // The result keeps the inner action's kind, so the runner has no "try" case and only looks at
    // `optional`.
    a = parseAction(arg, where, true);
    a.optional = true;
    return a;
  }
  if (name == "expect") {
    a.kind = ScriptAction::Kind::Expect;
    a.expect = parseExpectation(arg, bad);
    return a;
  }
  if (name == "wait") {
    a.kind = ScriptAction::Kind::Wait;
    if (!arg.isNumber() || !std::isfinite(arg.asNumber()) || arg.asNumber() < 0)
      throw bad("\"wait\" needs a number of seconds, 0 or more");
    a.seconds = arg.asNumber();
  } else if (name == "tap" || name == "hold" || name == "release") {
    a.kind = name == "tap"    ? ScriptAction::Kind::Tap
             : name == "hold" ? ScriptAction::Kind::Hold
                              : ScriptAction::Kind::Release;
    if (!arg.isString() || arg.asString().empty())
      throw bad("\"" + name + "\" needs the path of an object in the scene");
    a.path = arg.asString();
  } else if (name == "joystick") {
    a.kind = ScriptAction::Kind::Joystick;
    // Called only after the array and its size have been checked below. The negated comparison
    // also refuses NaN, for which `<= 1` is false.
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
    // A value that is not a string takes the same path as an unknown name, so both get the message
    // that lists the keys.
    std::optional<Key> k = arg.isString() ? keyFromName(arg.asString()) : std::nullopt;
    if (!k) {
      std::string known;
      for (const auto& [n, key] : kKeyNames) known += (known.empty() ? "" : ", ") + std::string(n);
      throw bad("\"key\" needs one of " + known);
    }
    a.key = *k;
  } else {
    throw bad("unknown action \"" + name +
              "\" (wait, tap, hold, release, joystick, joystickRelease, key, try, expect)");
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
  // Declared outside the try block because `root` refers into the document, which has to live
  // until the last action is parsed.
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
  // The index counts from 0, as in the runner's messages, so "action [2]" is the third element.
  // The first bad action throws, and the ones already parsed are dropped with `out`.
  for (std::size_t i = 0; i < root.size(); ++i)
    out.push_back(parseAction(root[i], "script '" + src + "', action [" + std::to_string(i) + "]"));
  return out;
}

std::vector<ScriptAction> loadScript(const std::filesystem::path& file) {
  const std::string name = file.string();
  const auto cannot = [&](const std::string& why) {
    return ScriptError("script '" + name + "': cannot be read: " + why);
  };
  // Opened without waiting, so a pipe with no writer is refused instead of blocking for ever.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw cannot(std::strerror(errno));
  // Closes the descriptor on every way out, including the throws below and those from
  // parseScript().
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  // Asks about the open descriptor rather than the path, so the checks hold for the very file that
  // is read, even if the path is replaced meanwhile. Opening a folder read-only succeeds, which is
  // why it has to be refused here.
  if (::fstat(fd, &st) != 0) throw cannot(std::strerror(errno));
  if (S_ISDIR(st.st_mode)) throw cannot("it is a folder");
  if (!S_ISREG(st.st_mode)) throw cannot("it is not a regular file (a pipe, a device or a socket)");
  const std::string limit = text::formatInt(static_cast<std::int64_t>(kMaxScriptBytes >> 20)) + " MiB";
  // Refuses a file already known to be too large before the buffer is allocated and filled.
  if (static_cast<std::uint64_t>(st.st_size) > kMaxScriptBytes) throw cannot("it is larger than " + limit);
  // The size may change under us: read at most one byte past the limit to tell.
  std::string text;
  // With a limit of 4 MiB the buffer holds 4194305 bytes. A file that grew past the limit after
  // fstat() fills that last byte and is refused below, while one of exactly 4194304 bytes passes.
  text.resize(kMaxScriptBytes + 1);
  std::size_t got = 0;
  while (got < text.size()) {
    const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    // A signal may interrupt the read before any byte arrives; that is no error, so it is tried
    // again. Short reads are fine too, as `got` adds them up until read() gives 0 at the end.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw cannot(std::strerror(errno));
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > kMaxScriptBytes) throw cannot("it is larger than " + limit);
  text.resize(got);
  return parseScript(text, name);
}

ScriptRunner::ScriptRunner(std::vector<ScriptAction> actions, std::string source)
    : actions_(std::move(actions)), source_(std::move(source)) {}

// Reads actions_[next_], so it has to run before next_ moves on and while it is in range. The text
// is never empty, which is what makes failed() and finished() true.
void ScriptRunner::fail(const std::string& why) {
  error_ = "script '" + source_ + "', action [" + std::to_string(next_) + "] (" + kindName(actions_[next_].kind) +
           "): " + why;
}

// An empty result has two meanings: with no error set, an optional action's object is not shown
// and the caller may skip it; with one set, the script has failed. Callers tell them apart with
// failed().
std::optional<Vec2> ScriptRunner::locate(Runtime& rt, const ScriptAction& a) {
  SceneObject* obj = rt.find(a.path);
  if (!obj) {
    if (!a.optional) fail("no active object '" + a.path + "' in the scene");
    return std::nullopt;
  }
  if (canvasOf(*obj)) return screenRectOf(*obj).center();
  const Camera* cam = Camera::current();
  if (!cam) {
    // Fails even for an optional action: the object was found, so there is nothing to skip, only
    // no way to place it on the screen.
    fail("'" + a.path + "' is a world object and no camera shows it");
    return std::nullopt;
  }
  return worldToScreen(cam->view(), obj->position());
}

void ScriptRunner::skip(const ScriptAction& a) {
  log::info("script '" + source_ + "', action [" + std::to_string(next_) + "] (" + kindName(a.kind) + "): skipped, '" +
            (a.path.empty() ? std::string("the joystick") : a.path) + "' is not shown");
  ++next_;
}

namespace {

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

std::string describeStored(const nlohmann::json& entry) {
  if (entry.contains("int")) return "the int " + entry["int"].dump();
  if (entry.contains("float")) return "the float " + entry["float"].dump();
  if (entry.contains("text")) return "the text " + entry["text"].dump();
  return entry.dump();
}

}  // namespace

// The result is worded to follow "expected ", as beforeFrame() joins them: expected store key
// "keygold" to hold 100, but it holds the int 90. For an object the states are tested in turn and
// the first mismatch is reported.
std::string ScriptRunner::check(Runtime& rt, const Expectation& e) const {
  // An empty path also means a store check, which covers a store key that is itself the empty
  // string.
  if (!e.store.empty() || e.path.empty()) {
    const nlohmann::json values = prefs().toJson()["values"];
    const auto it = values.find(e.store);
    std::string wanted;
    bool holds = false;
    // A whole number accepts either stored form: 100 holds for an int 100 and for a float 100.0. A
    // number written with a decimal point takes the next branch and needs a float entry.
    if (const auto* i = std::get_if<std::int64_t>(&e.equals)) {
      wanted = std::to_string(*i);
      holds =
          it != values.end() && ((it->contains("int") && (*it)["int"].get<std::int64_t>() == *i) ||
                                 (it->contains("float") && (*it)["float"].get<double>() == static_cast<double>(*i)));
    } else if (const auto* d = std::get_if<double>(&e.equals)) {
      wanted = text::formatDouble(*d);
      // Both sides are narrowed to float first. A 0.1 that was kept as a float widens to about
      // 0.1000000015, which differs from the double 0.1, yet both narrow to the same float.
      holds = it != values.end() && it->contains("float") &&
              static_cast<float>((*it)["float"].get<double>()) == static_cast<float>(*d);
    } else {
      const std::string& t = std::get<std::string>(e.equals);
      wanted = "the text " + quoted(t);
      holds = it != values.end() && it->contains("text") && (*it)["text"].get<std::string>() == t;
    }
    if (holds) return {};
    return "store key " + quoted(e.store) + " to hold " + wanted + ", but it " +
           (it == values.end() ? std::string("is not in the store") : "holds " + describeStored(*it));
  }
  SceneObject* o = findPath(rt, e.path);
  if (!o) return "an object at '" + e.path + "', but there is none";
  const std::string at = "'" + e.path + "' ";
  if (e.active && o->activeInHierarchy() != *e.active)
    return at + (*e.active ? "to be shown, but it is hidden" : "to be hidden, but it is shown");
  if (e.text) {
    const Text* t = o->getComponent<Text>();
    if (!t) return at + "to have a label reading " + quoted(*e.text) + ", but it has no label";
    if (t->text() != *e.text) return at + "to read " + quoted(*e.text) + ", but it reads " + quoted(t->text());
  }
  if (e.fill) {
    const Image* i = o->getComponent<Image>();
    if (!i) return at + "to have an image filled to " + text::formatDouble(*e.fill) + ", but it has no image";
    // The tolerance lets a script write a rounded value: 0.333 holds for an image filled to a
    // third, which is about 0.00033 away.
    if (std::fabs(i->fillAmount() - *e.fill) > 1e-3)
      return at + "to be filled to " + text::formatDouble(*e.fill) + ", but it is filled to " +
             text::formatDouble(i->fillAmount());
  }
  if (e.interactable) {
    const Button* b = o->getComponent<Button>();
    if (!b) return at + "to be a button, but it has none";
    if (b->interactable() != *e.interactable)
      return at + (*e.interactable ? "to take taps, but it is not interactable"
                                   : "not to take taps, but it is interactable");
  }
  return {};
}

// In this loop `continue` goes on to the next action within the same frame, and `return` ends the
// frame's input. Every press and its release must fall in different calls, or the game would get
// both in one frame.
void ScriptRunner::beforeFrame(Runtime& rt) {
  Input& in = input();
  const double now = rt.clock().unscaledTimePrecise();
  // Waits take no frame of their own; any other action feeds one frame's input and returns.
  while (!finished()) {
    const ScriptAction& a = actions_[next_];
    switch (a.kind) {
      case ScriptAction::Kind::Wait:
        // The end is fixed once, when the wait is first reached: at time 2.0 a wait of 0.5 ends at
        // 2.5. The next wait counts from the frame that gets past this one, not from 2.5.
        if (waitUntil_ < 0) waitUntil_ = now + a.seconds;
        // The tiny margin keeps rounding in the summed frame times from costing an extra frame. A
        // wait of 0 passes at once.
        if (now + 1e-9 < waitUntil_) return;
        waitUntil_ = -1;
        ++next_;
        continue;
      case ScriptAction::Kind::Expect: {
        const std::string why = check(rt, a.expect);
        if (!why.empty()) {
          fail("expected " + why);
          expectationFailed_ = true;
          return;
        }
        ++next_;
        continue;
      }
      case ScriptAction::Kind::Tap:
        if (step_ == 0) {
          const auto at = locate(rt, a);
          // Only the press looks for the object. If a tap makes it vanish, the second step still
          // runs and the pointer is not left down.
          if (!at && a.optional && !failed()) {
            skip(a);
            continue;
          }
          if (!at) return;
          // Kept for the release, so both land on the same point even when the object moves in
          // between.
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
        // Looked up anew for each of the two, so a hold on one object and a release on another
        // drags between them.
        const auto at = locate(rt, a);
        if (!at && a.optional && !failed()) {
          skip(a);
          continue;
        }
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
        if (!stick && a.optional) {
          skip(a);
          continue;
        }
        if (!stick) {
          fail("no active Joystick in the scene");
          return;
        }
        const ScreenRect rect = screenRectOf(stick->object());
        // The first frame only presses and leaves next_ alone, so this same action runs again next
        // frame and then pushes. When an earlier joystick action still holds the stick, the push
        // happens at once.
        if (!stickHeld_) {
          // The stick takes a press on its rectangle; the push follows a frame later.
          stickAt_ = rect.center();
          in.pointerDown(stickAt_);
          stickHeld_ = true;
          return;
        }
        // The same reach the stick itself measures: its radius in screen pixels.
        const float canvasWidth = layoutOf(stick->object()).size.x;
        // Pixels per layout unit: a stick 200 units wide that covers 400 pixels gives 2, so a
        // radius of 50 units reaches 100 pixels. The width test avoids a division by zero.
        const float perUnit = canvasWidth > 1e-6f ? rect.size.x / canvasWidth : 0;
        const float r = stick->radius > 0 ? stick->radius * perUnit : std::min(rect.size.x, rect.size.y) * 0.5f;
        // Script axes have y up and screen y grows downwards, hence the minus. With the centre at
        // (300, 500) and a reach of 100, axes [0.5, 1] give (350, 400).
        stickAt_ = {rect.center().x + a.stick.x * r, rect.center().y - a.stick.y * r};
        in.pointerMove(stickAt_);
        ++next_;
        return;
      }
      case ScriptAction::Kind::JoystickRelease:
        // Released where the last push left it. Without a held stick this sends nothing, but it
        // still takes its frame.
        if (stickHeld_) in.pointerUp(stickAt_);
        stickHeld_ = false;
        ++next_;
        return;
    }
  }
}

}  // namespace veld
