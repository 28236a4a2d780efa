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
//
// UI objects are pressed at the centre of their screen rectangle, world
// objects where the camera shows their position.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace veld {

class Runtime;

struct ScriptAction {
  enum class Kind : std::uint8_t { Wait, Tap, Hold, Release, Joystick, JoystickRelease, Key };
  Kind kind = Kind::Wait;
  double seconds = 0;  // Wait
  std::string path;    // Tap, Hold, Release: the object's name or path
  Vec2 stick;          // Joystick: axes, y up
  Key key = Key::Escape;
};

// A malformed script; what() names the source and the action's index.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// `source` names the script in messages. Throws ScriptError.
std::vector<ScriptAction> parseScript(std::string_view text, std::string_view source);
// Reads and parses a file. Throws ScriptError (also when it cannot be read).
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
  // An action could not run (an object it names is not in the scene); error() tells which.
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  // Where on the screen the action's object is; sets the error when it cannot be found.
  std::optional<Vec2> locate(Runtime& rt, const ScriptAction& a);
  void fail(const std::string& why);

  std::vector<ScriptAction> actions_;
  std::string source_;
  std::size_t next_ = 0;
  int step_ = 0;           // progress inside a two-frame action
  double waitUntil_ = -1;  // unscaled time the running wait ends; < 0: none
  Vec2 pressAt_;
  bool stickHeld_ = false;
  Vec2 stickAt_;
  std::string error_;
};

}  // namespace veld
