// The day-clock stamp: its text, the parse rule for damaged parts, the
// elapsed time by the four parts, and the full moment kept beside it that
// carries a stamp across a month, a year and a daylight-saving shift.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/preference_store.h"
#include "game/menu/day_clock.h"

namespace {

veld::LocalTime at(int year, int month, int day, int h, int m, int s, int offsetMinutes = 0) {
  veld::LocalTime t;
  t.year = year;
  t.month = month;
  t.dayOfMonth = day;
  t.hour = h;
  t.minute = m;
  t.second = s;
  t.utcOffsetMinutes = offsetMinutes;
  return t;
}

TEST(DayClock, TheStampIsFourNumbersWithoutLeadingZeros) {
  EXPECT_EQ(DayClock::Format(at(2026, 3, 5, 9, 3, 7)), "5:9:3:7");
  EXPECT_EQ(DayClock::Format(at(2026, 12, 31, 23, 59, 59)), "31:23:59:59");
  EXPECT_EQ(DayClock::Format(at(2026, 1, 1, 0, 0, 0)), "1:0:0:0");
}

TEST(DayClock, AMissingOrDamagedPartEndsTheReading) {
  struct Row {
    const char* text;
    int d, h, m, s;
  };
  const std::vector<Row> rows = {
      {"5:9:3:7", 5, 9, 3, 7},
      {"5:9", 5, 9, 0, 0},
      {"x:1:2:3", 1, 0, 0, 0},
      {"5:x:3:7", 5, 0, 0, 0},
      {"", 1, 0, 0, 0},
      {"12", 12, 0, 0, 0},
      {"5:9:3:7:99", 5, 9, 3, 7},
      {"5::3:7", 5, 0, 0, 0},
      {" 6 : 7 :8:9", 6, 7, 8, 9},
      {"5:9:3:", 5, 9, 3, 0},
      {"99999999999:1", 1, 0, 0, 0},
  };
  for (const Row& r : rows) {
    const DayClock::Parts p = DayClock::Parse(r.text);
    EXPECT_EQ(p.day, r.d) << "'" << r.text << "'";
    EXPECT_EQ(p.hour, r.h) << "'" << r.text << "'";
    EXPECT_EQ(p.minute, r.m) << "'" << r.text << "'";
    EXPECT_EQ(p.second, r.s) << "'" << r.text << "'";
  }
}

TEST(DayClock, ElapsedByThePartsIsTheWeightedDifference) {
  const auto now = at(2026, 2, 1, 10, 0, 30);
  EXPECT_EQ(DayClock::ElapsedByParts(DayClock::Parse("1:10:0:20"), now), 10);
  EXPECT_EQ(DayClock::ElapsedByParts(DayClock::Parse("1:9:0:30"), now), 3600);
  EXPECT_EQ(DayClock::ElapsedByParts(DayClock::Parse("31:23:59:0"), now), -30 * 86400 - 13 * 3600 - 59 * 60 + 30);
}

struct DayClockStore : ::testing::Test {
  std::filesystem::path file = std::filesystem::temp_directory_path() / "veldrun_day_clock_test.json";
  veld::PreferenceStore store{file};
  ~DayClockStore() override { std::filesystem::remove(file); }
};

TEST_F(DayClockStore, AnAbsentStampOrOneOfAnotherTypeIsNoStamp) {
  const auto now = at(2026, 1, 1, 12, 0, 0);
  EXPECT_FALSE(DayClock::Elapsed(store, "start_time", now));
  store.setInt("start_time", 7);
  EXPECT_FALSE(DayClock::Elapsed(store, "start_time", now));
  store.setString("start_time", "");
  EXPECT_FALSE(DayClock::Elapsed(store, "start_time", now));
}

struct Span {
  const char* name;
  veld::LocalTime from, to;
  std::int64_t full;   // with the full moment kept
  std::int64_t parts;  // by the four parts alone
};

TEST_F(DayClockStore, TheFullMomentMeasuresAcrossMonthsYearsAndClockShifts) {
  const std::vector<Span> rows = {
      {"same day", at(2026, 5, 5, 9, 0, 0), at(2026, 5, 5, 9, 10, 0), 600, 600},
      {"31st to the 1st", at(2026, 1, 31, 23, 59, 0), at(2026, 2, 1, 0, 0, 30), 90, -30 * 86400 - 86310},
      {"new year", at(2025, 12, 31, 23, 0, 0), at(2026, 1, 1, 1, 0, 0), 7200, -30 * 86400 - 22 * 3600},
      {"a month later on the same day", at(2026, 3, 10, 8, 0, 0), at(2026, 4, 10, 8, 0, 0), 31 * 86400, 0},
      // Clocks go forward an hour at 02:00: an hour of the wall clock is no time at all.
      {"daylight saving starts", at(2026, 3, 29, 1, 30, 0, 60), at(2026, 3, 29, 3, 30, 0, 120), 3600, 7200},
      {"daylight saving ends", at(2026, 10, 25, 2, 30, 0, 120), at(2026, 10, 25, 2, 30, 0, 60), 3600, 0},
  };
  for (const Span& r : rows) {
    DayClock::Write(store, "start_timeSpin", r.from);
    EXPECT_EQ(store.getString("start_timeSpin"), DayClock::Format(r.from))
        << r.name << ": the stored text is as before";
    EXPECT_EQ(DayClock::Elapsed(store, "start_timeSpin", r.to).value_or(-999999), r.full) << r.name;
    // A stamp written without its full moment (an older store) reads as before.
    store.deleteKey(DayClock::FullKey("start_timeSpin"));
    EXPECT_EQ(DayClock::Elapsed(store, "start_timeSpin", r.to).value_or(-999999), r.parts) << r.name;
  }
}

// Code that rewrites the stamp without its full moment leaves a full moment
// of another stamp behind: that one no longer counts.
TEST_F(DayClockStore, AFullMomentOfAnotherStampIsIgnored) {
  DayClock::Write(store, "start_timeSaleHeroes", at(2026, 1, 3, 8, 0, 0));
  store.setString("start_timeSaleHeroes", "5:8:0:0");
  EXPECT_EQ(DayClock::Elapsed(store, "start_timeSaleHeroes", at(2026, 1, 5, 8, 0, 10)).value_or(-1), 10);
  store.setString(DayClock::FullKey("start_timeSaleHeroes"), "garbage");
  EXPECT_EQ(DayClock::Elapsed(store, "start_timeSaleHeroes", at(2026, 1, 5, 8, 0, 10)).value_or(-1), 10);
  DayClock::Erase(store, "start_timeSaleHeroes");
  EXPECT_FALSE(store.hasKey("start_timeSaleHeroes"));
  EXPECT_FALSE(store.hasKey(DayClock::FullKey("start_timeSaleHeroes")));
}

TEST(DayClock, TheFullMomentReadsBackOnlyFromItsOwnForm) {
  EXPECT_EQ(DayClock::FormatFull(at(2026, 3, 29, 3, 30, 0, 120)), "2026-03-29T03:30:00+02:00");
  EXPECT_EQ(DayClock::FormatFull(at(2026, 1, 2, 3, 4, 5, -330)), "2026-01-02T03:04:05-05:30");
  EXPECT_EQ(DayClock::ParseFull("2026-03-29T03:30:00+02:00"), DayClock::ParseFull("2026-03-29T01:30:00+00:00"));
  for (const char* bad : {"", "2026-03-29T03:30:00", "2026-02-30T03:30:00+00:00", "2026-03-29T03:30:00+02:61",
                          "2026-03-29 03:30:00+02:00", "2026-03-29T03:30:00+99:00"})
    EXPECT_FALSE(DayClock::ParseFull(bad)) << bad;
}

}  // namespace
