#include "engine/calendar/calendar.h"

#include <algorithm>
#include <ctime>
#include <utility>

namespace veld {

LocalTime Calendar::now() const {
  if (injected_) return injected_();
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  LocalTime result;
  if (localtime_r(&seconds, &local) == nullptr) return result;
  result.dayOfMonth = local.tm_mday;
  result.hour = local.tm_hour;
  result.minute = local.tm_min;
  result.second = std::min(local.tm_sec, 59);  // a leap second reads as :59
  result.dayOfYear = local.tm_yday + 1;
  result.month = local.tm_mon + 1;
  result.year = local.tm_year + 1900;
  return result;
}

void Calendar::inject(std::function<LocalTime()> source) { injected_ = std::move(source); }

Calendar& calendar() {
  static Calendar instance;
  return instance;
}

}  // namespace veld
