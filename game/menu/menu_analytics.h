#pragma once
// Named analytics events of the menu with their key-value parameters: each
// goes to the analytics sink (engine/services/analytics.h) and is written
// to the log as "Analytics: <name> key=value ...".
#include <string>
#include <utility>
#include <vector>

namespace MenuAnalytics {

using Params = std::vector<std::pair<std::string, std::string>>;
void Send(const std::string& name, const Params& params = {});
// The line Send writes.
std::string Line(const std::string& name, const Params& params = {});

}  // namespace MenuAnalytics
