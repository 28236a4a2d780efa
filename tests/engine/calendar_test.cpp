/*
 * Checks a calendar that reads the wall clock or an injected time source, along with the text form
 * of its moments and the adding of seconds. Wall clock readings are compared with UTC shifted by a
 * known offset, so the expected value never passes through the local time code under test. Two
 * pieces of state outlive a statement here, the TZ variable and the source injected into the
 * shared calendar, and each is put back by the code that changed it.
 */
#include "engine/calendar/calendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace veld {
namespace {

// Day of year is compared too, so a reading with the right month and day but a wrong dayOfYear
// still counts as different.
bool same(const LocalTime& a, const LocalTime& b) {
  return a.year == b.year && a.month == b.month && a.dayOfMonth == b.dayOfMonth && a.dayOfYear == b.dayOfYear &&
         a.hour == b.hour && a.minute == b.minute && a.second == b.second;
}

std::string describe(const LocalTime& t) {
  return std::to_string(t.year) + "-" + std::to_string(t.month) + "-" + std::to_string(t.dayOfMonth) + " (day " +
         std::to_string(t.dayOfYear) + ") " + std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":" +
         std::to_string(t.second);
}

// UTC shifted by a fixed offset, worked out without the local time functions.
LocalTime shiftedUtc(std::time_t at, long offsetSeconds) {
  // A positive offset lies east of UTC. For fourteen hours east 50400 seconds are added, and the
  // UTC fields of the shifted moment are then the local fields of the first one.
  const std::time_t shifted = at + offsetSeconds;
  std::tm utc{};
  gmtime_r(&shifted, &utc);
  LocalTime t;
  // tm counts years from 1900 and both months and days of the year from 0, while LocalTime counts
  // from 1. 25 December 2031 arrives as 131, 11 and 358 and leaves as 2031, 12 and 359.
  t.year = utc.tm_year + 1900;
  t.month = utc.tm_mon + 1;
  t.dayOfMonth = utc.tm_mday;
  t.dayOfYear = utc.tm_yday + 1;
  t.hour = utc.tm_hour;
  t.minute = utc.tm_min;
  // tm_sec may be 60 for a leap second, a value that the parser below refuses, so it is held at
  // 59.
  t.second = std::min(utc.tm_sec, 59);
  return t;
}

// Holds TZ at the given zone for its own lifetime. The variable belongs to the whole process, so
// everything that reads local time meanwhile sees the override.
class ZoneOverride {
 public:
  explicit ZoneOverride(const char* zone) {
    // The old value is copied before setenv runs, because setenv may invalidate the pointer that
    // getenv returned.
    if (const char* old = std::getenv("TZ")) saved_ = old;
    setenv("TZ", zone, 1);
    // The C library need not look at TZ again by itself, so tzset follows each change, here and in
    // the destructor.
    tzset();
  }
  ~ZoneOverride() {
    // A variable that was not set before is removed again, not left behind with some value.
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

::testing::AssertionResult readsWallClock(const Calendar& calendar, const char* zone, long offset) {
  ZoneOverride override(zone);
  // The second may tick over while the calendar is being read. Reading the clock on both sides and
  // accepting a match with either one keeps the test from failing at that boundary.
  const std::time_t before = std::time(nullptr);
  const LocalTime now = calendar.now();
  const std::time_t after = std::time(nullptr);
  if (same(now, shiftedUtc(before, offset)) || same(now, shiftedUtc(after, offset))) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << zone << ": read " << describe(now) << ", expected "
                                       << describe(shiftedUtc(before, offset));
}

TEST(Calendar, WallClockIsLocalTime) {
  // POSIX zones: "XXX-14" is fourteen hours east of UTC, "XXX+10" ten west;
  // a day apart, so a UTC reading or a wrong sign shows in the date.
  Calendar calendar;
  EXPECT_TRUE(readsWallClock(calendar, "VLE-14", 14 * 3600L));
  EXPECT_TRUE(readsWallClock(calendar, "VLW+10", -10 * 3600L));
}

TEST(Calendar, InjectedMomentReplacesTheClockUntilCleared) {
  LocalTime christmas;
  christmas.year = 2031;
  christmas.month = 12;
  christmas.dayOfMonth = 25;
  christmas.dayOfYear = 359;
  christmas.hour = 23;
  christmas.minute = 59;
  christmas.second = 58;

  Calendar& shared = calendar();
  // The source holds a reference to a local variable, so it has to be cleared before this test
  // returns. The inject(nullptr) at the end does that.
  shared.inject([&] { return christmas; });
  EXPECT_TRUE(same(calendar().now(), christmas)) << describe(calendar().now());

  // A scripted source is asked on every reading.
  int calls = 0;
  shared.inject([&] {
    LocalTime t = christmas;
    t.second = calls++;
    return t;
  });
  // A calendar that kept its first reading would give 0 twice. The counter shows one call of the
  // source for each now().
  EXPECT_EQ(shared.now().second, 0);
  EXPECT_EQ(shared.now().second, 1);

  shared.inject(nullptr);
  EXPECT_TRUE(readsWallClock(shared, "UTC0", 0));
}

// The day of the year is passed in by hand, not worked out from the date, so the parser's own
// calculation is checked against an independent number.
LocalTime at(int year, int month, int day, int hour, int minute, int second, int dayOfYear) {
  LocalTime t;
  t.year = year;
  t.month = month;
  t.dayOfMonth = day;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  t.dayOfYear = dayOfYear;
  return t;
}

TEST(LocalTimeText, ReadsOnlyMomentsThatExist) {
  const std::pair<const char*, std::optional<LocalTime>> cases[] = {
      {"2031-12-25T23:59:58", at(2031, 12, 25, 23, 59, 58, 359)},
      {"2024-02-29T00:00:00", at(2024, 2, 29, 0, 0, 0, 60)},
      {"2024-12-31T12:00:00", at(2024, 12, 31, 12, 0, 0, 366)},
      {"2023-02-29T00:00:00", std::nullopt},  // not a leap year
      {"1900-02-29T00:00:00", std::nullopt},  // a century, not a leap year
      {"2031-04-31T10:00:00", std::nullopt},
      {"2031-13-01T10:00:00", std::nullopt},
      {"2031-00-10T10:00:00", std::nullopt},
      {"2031-01-00T10:00:00", std::nullopt},
      {"2031-01-01T24:00:00", std::nullopt},
      {"2031-01-01T10:60:00", std::nullopt},
      {"2031-01-01T10:00:60", std::nullopt},
      {"0000-01-01T00:00:00", std::nullopt},
      {"2031-1-01T10:00:00", std::nullopt},
      {"2031-01-01 10:00:00", std::nullopt},
      {"2031-01-01T10:00:00Z", std::nullopt},
      {"2031-01-01T10:00", std::nullopt},
      {"+031-01-01T10:00:00", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    const auto got = parseLocalTime(text);
    // ASSERT ends the test on a mismatch, so below this point a value in got means there is one in
    // expected as well.
    ASSERT_EQ(got.has_value(), expected.has_value()) << text;
    if (got) {
      EXPECT_TRUE(same(*got, *expected)) << text << " read as " << describe(*got);
      // Writing the moment must give back the very text it was read from, leading zeros included.
      EXPECT_EQ(formatLocalTime(*got), text);
    }
  }
}

TEST(LocalTimeText, SecondsCarryIntoMinutesDaysMonthsAndYears) {
  struct Case {
    const char* from;
    std::int64_t seconds;
    const char* to;
    int dayOfYear;
  };
  // The last row crosses 29 February 2032, so 365 days from 15 June 2031 end on 14 June 2032. Both
  // are day 166, as the leap day makes up for the earlier date.
  const Case cases[] = {
      {"2031-12-31T23:59:58", 1, "2031-12-31T23:59:59", 365},
      {"2031-12-31T23:59:58", 2, "2032-01-01T00:00:00", 1},
      {"2024-02-28T23:00:00", 3600, "2024-02-29T00:00:00", 60},
      {"2023-02-28T23:00:00", 3600, "2023-03-01T00:00:00", 60},
      {"2024-03-01T00:00:00", -1, "2024-02-29T23:59:59", 60},
      {"1970-01-01T00:00:00", -1, "1969-12-31T23:59:59", 365},
      {"2031-06-15T08:30:00", 0, "2031-06-15T08:30:00", 166},
      {"2031-06-15T08:30:00", 86400 * 365, "2032-06-14T08:30:00", 166},
  };
  for (const Case& c : cases) {
    // The parsed moment is dereferenced unchecked, so every from text in the table must be a
    // moment that exists.
    const LocalTime t = addSeconds(*parseLocalTime(c.from), c.seconds);
    EXPECT_EQ(formatLocalTime(t), c.to) << c.from << " + " << c.seconds;
    EXPECT_EQ(t.dayOfYear, c.dayOfYear) << c.from << " + " << c.seconds;
  }
}

// A run started at a given moment: the calendar goes on with the elapsed
// frame time, in whole seconds.
TEST(LocalTimeText, ARunningCalendarStartsAtTheMomentAndRunsOn) {
  // The source reads this variable by reference, so assigning to it is how the test lets time
  // pass.
  double elapsed = 0;
  Calendar c;
  c.inject(runningFrom(*parseLocalTime("2031-12-31T23:59:00"), [&] { return elapsed; }));
  EXPECT_EQ(formatLocalTime(c.now()), "2031-12-31T23:59:00");
  // Part seconds are dropped, not rounded: 59.99 counts as 59, and midnight comes only at a full
  // 60.
  elapsed = 59.99;
  EXPECT_EQ(formatLocalTime(c.now()), "2031-12-31T23:59:59");
  elapsed = 60.0;
  EXPECT_EQ(formatLocalTime(c.now()), "2032-01-01T00:00:00");
  EXPECT_EQ(c.now().dayOfYear, 1);
  // Converting NaN to an integer is undefined in C++, so a broken elapsed time has to be caught
  // first. It reads as the starting moment.
  elapsed = std::nan("");
  EXPECT_EQ(formatLocalTime(c.now()), "2031-12-31T23:59:00");
}

}  // namespace
}  // namespace veld
