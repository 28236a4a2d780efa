#include "engine/log/log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace veld::log {
namespace {

struct Sinks {
  std::mutex mutex;
  std::ofstream file;
  bool toStderr = true;
  Capture* capture = nullptr;
};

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

void write(Level level, std::string_view text) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  if (s.toStderr) {
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(levelName(level).size()), levelName(level).data(),
                 static_cast<int>(text.size()), text.data());
  }
  if (s.file.is_open()) {
    s.file << '[' << levelName(level) << "] " << text << '\n';
    s.file.flush();
  }
  if (s.capture) s.capture->lines_.push_back(Line{level, std::string(text)});
}

void info(std::string_view text) { write(Level::Log, text); }
void warning(std::string_view text) { write(Level::Warning, text); }
void error(std::string_view text) { write(Level::Error, text); }

void setFile(const std::filesystem::path& file) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  if (s.file.is_open()) s.file.close();
  if (!file.empty()) s.file.open(file, std::ios::app);
}

void setStderr(bool on) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  s.toStderr = on;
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
