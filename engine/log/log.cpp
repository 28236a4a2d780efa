/*
 * Routes log lines to the terminal, a file, a capture and a short in-memory history, all held in
 * one process-wide Sinks object behind a mutex. write stamps and formats the line for stderr and
 * the file, then stores the bare text for the newest Capture and for recentLines. Captures form a
 * stack through previous_, so they must be destroyed in reverse order of creation.
 */
#include "engine/log/log.h"

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <algorithm>
#include <deque>
#include <mutex>
#include <utility>

namespace veld::log {
namespace {

struct Sinks {
  std::mutex mutex;
  std::ofstream file;
  bool toStderr = true;
  bool verbose = false;
  std::function<std::optional<Stamp>()> stamp;
  Capture* capture = nullptr;
  std::deque<Line> recent;  // the last lines, for an on-screen viewer
};
constexpr std::size_t kRecentLines = 64;

// Built on the first call, so logging from another file's static initialisers finds the sinks
// ready.
Sinks& sinks() {
  static Sinks s;
  return s;
}

}  // namespace

std::string_view levelName(Level level) {
  switch (level) {
    case Level::Log: return "log";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
  }
  return "log";
}

std::string format(Level level, std::string_view text, const std::optional<Stamp>& stamp) {
  std::string out = "[" + std::string(levelName(level)) + "] ";
  if (stamp) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "[frame %" PRIu64 ", %.3f s] ", stamp->frame, stamp->time);
    out += buf;
  }
  out.append(text);
  return out;
}

// The lock covers the whole write, which keeps the sinks in the same line order. The stamp source
// also runs under it, and the mutex is not recursive, so a source must not log or call the setters
// here.
void write(Level level, std::string_view text) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  std::optional<Stamp> stamp;
  if (s.stamp) {
    try {
      stamp = s.stamp();
    } catch (...) {
      // A throwing source costs the line its stamp, not the line itself.
      stamp.reset();
    }
  }
  const bool toTerminal = s.toStderr && (s.verbose || level != Level::Log);
  if (toTerminal || s.file.is_open()) {
    const std::string line = format(level, text, stamp);
    if (toTerminal) std::fprintf(stderr, "%s\n", line.c_str());
    if (s.file.is_open()) {
      s.file << line << '\n';
      s.file.flush();
    }
  }
  if (s.capture) s.capture->lines_.push_back(Line{level, std::string(text)});
  s.recent.push_back(Line{level, std::string(text)});
  // Trimmed after the push: the 65th line drops the first, leaving 64.
  if (s.recent.size() > kRecentLines) s.recent.pop_front();
}

std::vector<Line> recentLines(std::size_t count) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  // Clamped so the start stays inside the deque: with 10 lines held, 3 gives the last three and
  // 100 gives all ten.
  const std::size_t n = std::min(count, s.recent.size());
  return std::vector<Line>(s.recent.end() - static_cast<std::ptrdiff_t>(n), s.recent.end());
}

void info(std::string_view text) { write(Level::Log, text); }
void warning(std::string_view text) { write(Level::Warning, text); }
void error(std::string_view text) { write(Level::Error, text); }

void setFile(const std::filesystem::path& file) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  if (s.file.is_open()) s.file.close();
  // Error bits from the old file would otherwise linger on the stream.
  s.file.clear();
  if (!file.empty()) s.file.open(file, std::ios::app);
}

void setStderr(bool on) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  s.toStderr = on;
}

void setVerbose(bool on) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  s.verbose = on;
}

void setStampSource(std::function<std::optional<Stamp>()> source) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  s.stamp = std::move(source);
}

Capture::Capture() {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  previous_ = s.capture;
  s.capture = this;
}

Capture::~Capture() {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  s.capture = previous_;
}

bool Capture::contains(std::string_view fragment) const {
  for (const Line& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

bool Capture::contains(Level level, std::string_view fragment) const {
  for (const Line& l : lines_)
    if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace veld::log
