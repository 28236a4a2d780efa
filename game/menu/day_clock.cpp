/*
 * Turns clock readings into stamps and back, and measures the time since one. Write stores two
 * texts per key, and Elapsed takes the UTC difference when the full text's local part, formatted
 * again, equals the short text; otherwise it subtracts part by part. Stamps should therefore be
 * changed through Write and Erase, which treat the two as a pair. Nothing here saves the store.
 */
#include "game/menu/day_clock.h"

#include <cstdio>
#include <vector>

#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"

namespace DayClock {

namespace {

// Days since 1970-01-01. Years are counted from March, so the leap day comes last and one formula
// gives the day of the year; eras of 400 years have 146097 days each. For 1970-01-01 the year
// becomes 1969, era 4, yoe 369, doy 306 and doe 135080, and 584388 + 135080 - 719468 = 0.
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Accepts exactly `width` digits; a sign, a space or a text that ends too early gives none.
std::optional<int> number(std::string_view text, std::size_t at, std::size_t width) {
  if (at + width > text.size()) return std::nullopt;
  int v = 0;
  for (std::size_t i = at; i < at + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    v = v * 10 + (text[i] - '0');
  }
  return v;
}

}  // namespace

std::string Format(const veld::LocalTime& t) {
  using veld::text::formatInt;
  return formatInt(t.dayOfMonth) + ":" + formatInt(t.hour) + ":" + formatInt(t.minute) + ":" + formatInt(t.second);
}

Parts Parse(std::string_view text) {
  Parts p;
  int* fields[] = {&p.day, &p.hour, &p.minute, &p.second};
  std::size_t start = 0;
  // Stops after four parts, so anything past a fourth colon is ignored. "5:9" gives day 5, hour 9,
  // minute 0, second 0.
  for (int i = 0; i < 4; ++i) {
    if (start > text.size()) break;
    const std::size_t colon = text.find(':', start);
    const std::string_view part =
        text.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start);
    const auto v = veld::text::parseInt(part);
    if (!v) break;
    *fields[i] = *v;
    if (colon == std::string_view::npos) break;
    start = colon + 1;
  }
  return p;
}

// The result is negative when the month turned in between: from the 30th at 23:00 to the 1st at
// 01:00 it is -29 days and -22 hours, or -2584800.
std::int64_t ElapsedByParts(const Parts& from, const veld::LocalTime& now) {
  return (static_cast<std::int64_t>(now.dayOfMonth) - from.day) * 86400 +
         (static_cast<std::int64_t>(now.hour) - from.hour) * 3600 +
         (static_cast<std::int64_t>(now.minute) - from.minute) * 60 +
         (static_cast<std::int64_t>(now.second) - from.second);
}

std::string FullKey(const std::string& key) { return key + "At"; }

std::string FormatFull(const veld::LocalTime& t) {
  const int off = t.utcOffsetMinutes;
  const int a = off < 0 ? -off : off;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", t.year, t.month, t.dayOfMonth, t.hour,
                t.minute, t.second, off < 0 ? '-' : '+', a / 60, a % 60);
  return buf;
}

// The offset is subtracted because local time is UTC plus the offset: 07:00 at +07:00 is 00:00
// UTC.
std::int64_t UtcSeconds(const veld::LocalTime& t) {
  return daysFromCivil(t.year, t.month, t.dayOfMonth) * 86400 + t.hour * 3600 + t.minute * 60 + t.second -
         static_cast<std::int64_t>(t.utcOffsetMinutes) * 60;
}

std::optional<std::int64_t> ParseFull(std::string_view text) {
  // The layout is fixed: 19 characters of local time, the sign at 19, offset hours at 20, a colon
  // at 22 and offset minutes at 23.
  if (text.size() != 25 || (text[19] != '+' && text[19] != '-') || text[22] != ':') return std::nullopt;
  const auto local = veld::parseLocalTime(text.substr(0, 19));
  const auto oh = number(text, 20, 2), om = number(text, 23, 2);
  if (!local || !oh || !om || *om > 59 || *oh > 18) return std::nullopt;
  veld::LocalTime t = *local;
  // The sign covers hours and minutes together: "-03:30" gives -210 minutes, not -150.
  t.utcOffsetMinutes = (text[19] == '-' ? -1 : 1) * (*oh * 60 + *om);
  return UtcSeconds(t);
}

std::string Read(const veld::PreferenceStore& store, const std::string& key) { return store.getString(key, ""); }

void Write(veld::PreferenceStore& store, const std::string& key, const veld::LocalTime& now) {
  store.setString(key, Format(now));
  store.setString(FullKey(key), FormatFull(now));
}

void Erase(veld::PreferenceStore& store, const std::string& key) {
  store.deleteKey(key);
  store.deleteKey(FullKey(key));
}

std::optional<std::int64_t> Elapsed(const veld::PreferenceStore& store, const std::string& key,
                                    const veld::LocalTime& now) {
  const std::string stamp = Read(store, key);
  if (stamp.empty()) return std::nullopt;
  const std::string full = store.getString(FullKey(key), "");
  // The full moment counts only for the stamp it was written with.
  if (const auto at = ParseFull(full); at && full.size() == 25) {
    if (const auto local = veld::parseLocalTime(std::string_view(full).substr(0, 19)); local && Format(*local) == stamp)
      return UtcSeconds(now) - *at;
  }
  return ElapsedByParts(Parse(stamp), now);
}

}  // namespace DayClock
