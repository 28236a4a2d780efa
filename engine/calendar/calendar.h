#pragma once
// Local date and time, injectable so tests and scripted runs can set the day.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace veld {

struct LocalTime {
  int dayOfMonth = 1;  // 1..31
  int hour = 0;        // 0..23
  int minute = 0;      // 0..59
  int second = 0;      // 0..59
  int dayOfYear = 1;   // 1..366
  int month = 1;       // 1..12
  int year = 2000;
  int utcOffsetMinutes = 0;  // local time minus UTC (daylight saving included); 0 when injected
};

class Calendar {
 public:
  // The local wall clock of the machine.
  LocalTime now() const;
  // Tests: a fixed or scripted moment instead of the wall clock (empty: wall clock again).
  void inject(std::function<LocalTime()> source);

 private:
  std::function<LocalTime()> injected_;
};

Calendar& calendar();

// "YYYY-MM-DDTHH:MM:SS" (years 1..9999) as a local moment; none for any
// other text or a moment that does not exist (a 30 February, a 24th hour).
std::optional<LocalTime> parseLocalTime(std::string_view text);
// "YYYY-MM-DDTHH:MM:SS".
std::string formatLocalTime(const LocalTime& t);
// The moment whole `seconds` later (earlier when negative), by the calendar
// alone: local days of 86,400 seconds, leap years counted.
LocalTime addSeconds(const LocalTime& t, std::int64_t seconds);
// A source for Calendar::inject that starts at `start` and runs on by
// `elapsed()`, the seconds passed since then (whole seconds count).
std::function<LocalTime()> runningFrom(LocalTime start, std::function<double()> elapsed);

}  // namespace veld
