#pragma once
// The menu's timers store the moment they start as "d:h:m:s" (day of month,
// hour, minute, second, no leading zeros), a text stored files rely on.
// Read on its own that text loses month and year, so beside it we keep the
// full moment ("<key>At": local date-time with its UTC offset) and measure
// from that when it belongs to the same stamp; a stamp without one (or
// rewritten by code that does not know it) is read by its four parts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/calendar/calendar.h"

namespace veld {
class PreferenceStore;
}

namespace DayClock {

struct Parts {
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// "5:9:3:7" for the 5th at 09:03:07.
std::string Format(const veld::LocalTime& t);
// Split at ":"; a part that is missing or does not parse ends the reading:
// it and every later part count as 0, the day as 1. Never fails.
Parts Parse(std::string_view text);
// Seconds from the parts to `now` by the four differences alone.
std::int64_t ElapsedByParts(const Parts& from, const veld::LocalTime& now);

// The key of the full moment kept beside stamp `key`.
std::string FullKey(const std::string& key);
// "YYYY-MM-DDTHH:MM:SS+HH:MM".
std::string FormatFull(const veld::LocalTime& t);
// Seconds since 1970-01-01 UTC of a moment written by FormatFull; none for any other text.
std::optional<std::int64_t> ParseFull(std::string_view text);
std::int64_t UtcSeconds(const veld::LocalTime& t);

// The stamp under `key` as text: empty when absent, empty, or holding another type.
std::string Read(const veld::PreferenceStore& store, const std::string& key);
// Writes the stamp of `now` and its full moment (the caller saves).
void Write(veld::PreferenceStore& store, const std::string& key, const veld::LocalTime& now);
// Deletes the stamp and its full moment.
void Erase(veld::PreferenceStore& store, const std::string& key);
// Seconds elapsed since the stamp under `key`: from the full moment when it
// matches the stored text, else by the parts. None when there is no stamp.
std::optional<std::int64_t> Elapsed(const veld::PreferenceStore& store, const std::string& key,
                                    const veld::LocalTime& now);

}  // namespace DayClock
