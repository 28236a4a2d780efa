#pragma once
// Scripted play for the program's --script: a JSON list of timed actions
// run on the frame clock, feeding the Input as a player would. A script
// names only scene objects and keys; it cannot reach files or commands.
//
//   {"wait": 0.5}            wait this many seconds of unscaled frame time
//   {"tap": "Canvas/Play"}   press and, a frame later, release on the object
//   {"hold": path}           press on the object and keep it held
//   {"release": path}        release over the object
//   {"joystick": [x, y]}     hold the on-screen stick, pushed to axes x, y (-1..1, y up)
//   {"joystickRelease": true}
//   {"key": "Escape"}        press and, a frame later, release a key
//   {"try": {"tap": path}}   the inner tap, hold, release or joystick push,
//                            skipped when its object (or stick) is not shown
//   {"expect": {...}}        check the state now; the first that fails stops the script
//       {"path": p, "active": true}     the object is (or is not) shown
//       {"path": p, "text": "90"}       its label reads this
//       {"path": p, "fill": 0.5}        its image's fill amount (within 0.001)
//       {"path": p, "interactable": false}  its button takes taps (or not)
//       {"store": "keygold", "equals": 100}  a store value (an int, a float or a text)
//     Paths of expectations are scene paths (engine/core/scene_path.h):
//     names or "#k" child indices, hidden objects too.
//
// UI objects are pressed at the centre of their screen rectangle, world
// objects where the camera shows their position. Waits and expectations take
// no frame of their own.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace veld {

class Runtime;

// What an expect action checks: an object's state or a store value.
struct Expectation {
  std::string path;                                        // the object (empty: a store check)
  std::optional<bool> active;                              // shown: active in its hierarchy
  std::optional<std::string> text;                         // the text of its label
  std::optional<double> fill;                              // its image's fill amount
  std::optional<bool> interactable;                        // its button takes taps
  std::string store;                                       // a store key (empty: an object check)
  std::variant<std::int64_t, double, std::string> equals;  // the store value
};

struct ScriptAction {
  enum class Kind : std::uint8_t { Wait, Tap, Hold, Release, Joystick, JoystickRelease, Key, Expect };
  Kind kind = Kind::Wait;
  double seconds = 0;  // Wait
  std::string path;    // Tap, Hold, Release: the object's name or path
  Vec2 stick;          // Joystick: axes, y up
  Key key = Key::Escape;
  bool optional = false;  // written inside "try": skipped when its object is not shown
  Expectation expect;     // Expect
};

// Script files larger than this are refused rather than read.
inline constexpr std::size_t kMaxScriptBytes = 4u << 20;

// A malformed script; what() names the source and the action's index.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// `source` names the script in messages. Throws ScriptError.
std::vector<ScriptAction> parseScript(std::string_view text, std::string_view source);
// Reads and parses a regular file of at most kMaxScriptBytes. Throws
// ScriptError (also when it cannot be read, is a folder, a pipe or a device,
// or is too large).
std::vector<ScriptAction> loadScript(const std::filesystem::path& file);

// A key's name as scripts write it ("Escape", "Space", "Left", "W", ...).
std::optional<Key> keyFromName(std::string_view name);

class ScriptRunner {
 public:
  ScriptRunner(std::vector<ScriptAction> actions, std::string source);

  // Before each frame, after Input::beginFrame: feeds this frame's scripted input.
  void beforeFrame(Runtime& rt);
  // Every action has run (or the script failed).
  bool finished() const { return failed() || next_ >= actions_.size(); }
  // An action could not run (an object it names is not in the scene) or an
  // expectation did not hold; error() tells which.
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  // The failure is an expectation that did not hold (rather than an action that could not run).
  bool expectationFailed() const { return expectationFailed_; }

 private:
  // Where on the screen the action's object is; sets the error when it cannot be found.
  std::optional<Vec2> locate(Runtime& rt, const ScriptAction& a);
  void fail(const std::string& why);
  // Passes over an optional action whose object is not shown (a log line says so).
  void skip(const ScriptAction& a);
  // Empty when the expectation holds, else what was found instead.
  std::string check(Runtime& rt, const Expectation& e) const;

  std::vector<ScriptAction> actions_;
  std::string source_;
  std::size_t next_ = 0;
  int step_ = 0;           // progress inside a two-frame action
  double waitUntil_ = -1;  // unscaled time the running wait ends; < 0: none
  Vec2 pressAt_;
  bool stickHeld_ = false;
  Vec2 stickAt_;
  std::string error_;
  bool expectationFailed_ = false;
};

}  // namespace veld
