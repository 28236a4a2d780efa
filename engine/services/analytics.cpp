/*
 * Records the events the game sends: a collected event goes first into memory and then, when a
 * file is set, onto the end of it as a JSON line. A single mutex covers the switch, the list and
 * the file write, so lines from several threads do not mix.
 */
#include "engine/services/analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"

namespace veld {

void AnalyticsSink::setFile(std::optional<std::filesystem::path> file) {
  std::lock_guard lock(mutex_);
  file_ = std::move(file);
  // A newly set file gets its own warning if it cannot be written.
  fileFailed_ = false;
}

void AnalyticsSink::setCollection(bool on) {
  std::lock_guard lock(mutex_);
  collecting_ = on;
}

bool AnalyticsSink::collecting() const {
  std::lock_guard lock(mutex_);
  return collecting_;
}

void AnalyticsSink::logEvent(const std::string& name, const AnalyticsParams& params) {
  std::lock_guard lock(mutex_);
  if (!collecting_) {
    ++dropped_;
    return;
  }
  events_.push_back({name, params});
  if (!file_) return;
  nlohmann::json line;
  line["event"] = name;
  line["params"] = nlohmann::json::object();
  // A key given twice keeps its last value in the file's line, while events_ holds both.
  for (const auto& [key, value] : params) line["params"][key] = value;
  // Texts from the game are not always valid UTF-8: replace, never throw.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::ofstream out(*file_, std::ios::app | std::ios::binary);
  out << text << '\n';
  // Closing flushes, so a failed write shows in the stream's state before it is tested below.
  out.close();
  if (!out && !fileFailed_) {
    fileFailed_ = true;  // said once, not for every event
    log::warning("Analytics: cannot append to " + file_->string());
  }
}

std::vector<AnalyticsEvent> AnalyticsSink::events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

std::size_t AnalyticsSink::dropped() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

void AnalyticsSink::clear() {
  std::lock_guard lock(mutex_);
  events_.clear();
  dropped_ = 0;
}

AnalyticsSink& analytics() {
  static AnalyticsSink sink;
  return sink;
}

}  // namespace veld
