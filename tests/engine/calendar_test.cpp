#include "engine/calendar/calendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace veld {
namespace {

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
  const std::time_t shifted = at + offsetSeconds;
  std::tm utc{};
  gmtime_r(&shifted, &utc);
  LocalTime t;
  t.year = utc.tm_year + 1900;
  t.month = utc.tm_mon + 1;
  t.dayOfMonth = utc.tm_mday;
  t.dayOfYear = utc.tm_yday + 1;
  t.hour = utc.tm_hour;
  t.minute = utc.tm_min;
  t.second = std::min(utc.tm_sec, 59);
  return t;
}

class ZoneOverride {
 public:
  explicit ZoneOverride(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneOverride() {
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
  shared.inject([&] { return christmas; });
  EXPECT_TRUE(same(calendar().now(), christmas)) << describe(calendar().now());

  // A scripted source is asked on every reading.
  int calls = 0;
  shared.inject([&] {
    LocalTime t = christmas;
    t.second = calls++;
    return t;
  });
  EXPECT_EQ(shared.now().second, 0);
  EXPECT_EQ(shared.now().second, 1);

  shared.inject(nullptr);
  EXPECT_TRUE(readsWallClock(shared, "UTC0", 0));
}

}  // namespace
}  // namespace veld
