/*
 * Reads, writes and shifts local moments by converting dates to a count of days and back. The
 * process-wide calendar returns the machine's clock unless a source has been injected, and
 * runningFrom builds such a source from a start moment and an elapsed-seconds function. Parsing
 * checks its fields before computing the day of the year, while addSeconds takes the fields it is
 * given and works without time zones.
 */
#include "engine/calendar/calendar.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <utility>

namespace veld {

namespace {

bool leap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysIn(std::int64_t year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leap(year) ? 29 : kDays[month - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back
// (the era-based conversion: exact for every year, no time zone involved).
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
  // The year is counted from March so that a leap day falls at its end; January and February
  // belong to the year before. For 1970-01-01 this gives y = 1969, era 4, yoe 369, doy 306 and doe
  // 135080, and 4 * 146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void civilFromDays(std::int64_t z, std::int64_t& y, int& m, int& d) {
  z += 719468;
  // Integer division truncates towards zero, so a negative z is first lowered by 146096 to round
  // down; doe then stays within 0..146096.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = yoe + era * 400 + (m <= 2);
}

int dayOfYear(std::int64_t y, int m, int d) {
  return static_cast<int>(daysFromCivil(y, m, d) - daysFromCivil(y, 1, 1)) + 1;
}

// Exactly `width` decimal digits at `at`.
std::optional<int> digits(std::string_view text, std::size_t at, std::size_t width) {
  if (at + width > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + width; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

LocalTime Calendar::now() const {
  if (injected_) return injected_();
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  LocalTime result;
  // If the conversion fails, the caller gets the default moment, 2000-01-01 00:00:00.
  if (localtime_r(&seconds, &local) == nullptr) return result;
  result.dayOfMonth = local.tm_mday;
  result.hour = local.tm_hour;
  result.minute = local.tm_min;
  result.second = std::min(local.tm_sec, 59);  // a leap second reads as :59
  result.dayOfYear = local.tm_yday + 1;
  result.month = local.tm_mon + 1;
  result.year = local.tm_year + 1900;
  result.utcOffsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
  return result;
}

void Calendar::inject(std::function<LocalTime()> source) { injected_ = std::move(source); }

Calendar& calendar() {
  static Calendar instance;
  return instance;
}

std::optional<LocalTime> parseLocalTime(std::string_view text) {
  // YYYY-MM-DDTHH:MM:SS
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  const auto y = digits(text, 0, 4), mo = digits(text, 5, 2), d = digits(text, 8, 2);
  const auto h = digits(text, 11, 2), mi = digits(text, 14, 2), s = digits(text, 17, 2);
  if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
  // The month is tested before daysIn uses it as a table index. 2023-02-29 is turned down here,
  // 2024-02-29 passes.
  if (*y < 1 || *mo < 1 || *mo > 12 || *d < 1 || *d > daysIn(*y, *mo) || *h > 23 || *mi > 59 || *s > 59)
    return std::nullopt;
  LocalTime t;
  t.year = *y;
  t.month = *mo;
  t.dayOfMonth = *d;
  t.hour = *h;
  t.minute = *mi;
  t.second = *s;
  t.dayOfYear = dayOfYear(*y, *mo, *d);
  return t;
}

std::string formatLocalTime(const LocalTime& t) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.dayOfMonth, t.hour, t.minute,
                t.second);
  return buf;
}

LocalTime addSeconds(const LocalTime& t, std::int64_t seconds) {
  constexpr std::int64_t kDay = 86400;
  const std::int64_t start =
      daysFromCivil(t.year, t.month, t.dayOfMonth) * kDay + t.hour * 3600 + t.minute * 60 + t.second;
  const std::int64_t at = start + seconds;
  // Floor division: a moment before 1970 still splits into a day and a time of day.
  std::int64_t days = at / kDay, rest = at % kDay;
  // One second before 1970-01-01 00:00:00 gives at = -1, so days = 0 and rest = -1; the correction
  // makes them -1 and 86399, which is 1969-12-31 23:59:59.
  if (rest < 0) {
    rest += kDay;
    --days;
  }
  std::int64_t y = 0;
  int m = 1, d = 1;
  civilFromDays(days, y, m, d);
  LocalTime out;
  out.year = static_cast<int>(y);
  out.month = m;
  out.dayOfMonth = d;
  out.dayOfYear = dayOfYear(y, m, d);
  out.hour = static_cast<int>(rest / 3600);
  out.minute = static_cast<int>(rest / 60 % 60);
  out.second = static_cast<int>(rest % 60);
  return out;
}

std::function<LocalTime()> runningFrom(LocalTime start, std::function<double()> elapsed) {
  return [start, elapsed = std::move(elapsed)] {
    // Without an elapsed function the source stays at its start. Rounding goes down, so 2.9 counts
    // as 2 and -0.5 as -1. The clamp comes before the cast because converting a double outside the
    // range of int64 is undefined.
    const double passed = elapsed ? elapsed() : 0.0;
    // A broken clock reading stands still rather than jumping.
    const std::int64_t whole =
        std::isfinite(passed) ? static_cast<std::int64_t>(std::floor(std::clamp(passed, -1e12, 1e12))) : 0;
    return addSeconds(start, whole);
  };
}

}  // namespace veld
