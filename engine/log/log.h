#pragma once
// Plain log lines at three levels, to the terminal (stderr) and to a log
// file in the data folder. The file keeps every line; the terminal shows
// warnings and errors only unless told to be verbose. Each line carries the
// frame number and the game time once a clock is attached. Tests swap in a
// capturing sink to read the plain text of what was written.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veld::log {

enum class Level { Log, Warning, Error };

struct Line {
  Level level;
  std::string text;  // as written, without the level or the stamp
};

void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void write(Level level, std::string_view text);
// The last lines written (at most `count`, and at most 64 are kept), oldest first.
std::vector<Line> recentLines(std::size_t count);

// Appends every line to this file from now on (empty path: stop).
void setFile(const std::filesystem::path& file);
// Silences stderr (tests and benchmarks keep their output readable).
void setStderr(bool on);
// On: every line reaches stderr; off (the default): warnings and errors only.
void setVerbose(bool on);

// When a line was written: the frame counter and the game's scaled time.
struct Stamp {
  std::uint64_t frame = 0;
  double time = 0;  // seconds
};
// Where stamps come from (the running game's clock); none, or a source that
// gives none, writes lines without a stamp.
void setStampSource(std::function<std::optional<Stamp>()> source);
// "[warning] [frame 12, 0.200 s] text", as the file and the terminal show a line.
std::string format(Level level, std::string_view text, const std::optional<Stamp>& stamp);

// Collects every line while it lives; lines still go to the other sinks.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  bool contains(std::string_view fragment) const;
  bool contains(Level level, std::string_view fragment) const;
  void clear() { lines_.clear(); }

 private:
  friend void write(Level, std::string_view);
  std::vector<Line> lines_;
  Capture* previous_;
};

std::string_view levelName(Level level);

}  // namespace veld::log
