/*
 * Sends each event to the analytics service and logs the same data as one line, such as
 * "Analytics: Open page=2" for one parameter.
 */
#include "game/menu/menu_analytics.h"

#include "engine/log/log.h"
#include "engine/services/analytics.h"

namespace MenuAnalytics {

std::string Line(const std::string& name, const Params& params) {
  std::string line = "Analytics: " + name;
  for (const auto& [key, value] : params) line += " " + key + "=" + value;
  return line;
}

void Send(const std::string& name, const Params& params) {
  veld::analytics().logEvent(name, params);
  veld::log::info(Line(name, params));
}

}  // namespace MenuAnalytics
