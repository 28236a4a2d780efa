#pragma once
// A local analytics sink: every event the game sends is recorded with its
// parameters (tests read them) and, when a file is set, appended to it as
// one JSON object a line: {"event": name, "params": {key: value, ...}}.
// Collection is on unless switched off; events sent while it is off are
// dropped. Safe to call from any thread (the push client's start-up
// switches collection from its worker).
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace veld {

using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

struct AnalyticsEvent {
  std::string name;
  AnalyticsParams params;
  bool operator==(const AnalyticsEvent&) const = default;
};

class AnalyticsSink {
 public:
  void setFile(std::optional<std::filesystem::path> file);
  void setCollection(bool on);
  bool collecting() const;
  void logEvent(const std::string& name, const AnalyticsParams& params = {});
  std::vector<AnalyticsEvent> events() const;
  std::size_t dropped() const;
  // Forgets the recorded events (tests); the file and the switch stay.
  void clear();

 private:
  mutable std::mutex mutex_;
  std::optional<std::filesystem::path> file_;
  bool collecting_ = true;
  bool fileFailed_ = false;
  std::vector<AnalyticsEvent> events_;
  std::size_t dropped_ = 0;
};

AnalyticsSink& analytics();

}  // namespace veld
