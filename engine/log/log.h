#pragma once
// Plain log lines at three levels, to stderr and to a log file in the data
// folder. Tests swap in a capturing sink to read what was written.
#include <functional>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace veld::log {

enum class Level { Log, Warning, Error };

struct Line {
  Level level;
  std::string text;
};

void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void write(Level level, std::string_view text);

// Appends every line to this file from now on (empty path: stop).
void setFile(const std::filesystem::path& file);
// Silences stderr (tests and benchmarks keep their output readable).
void setStderr(bool on);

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
