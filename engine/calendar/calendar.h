#pragma once
// Local date and time, injectable so tests can set the day.
#include <functional>

namespace veld {

struct LocalTime {
  int dayOfMonth = 1;  // 1..31
  int hour = 0;        // 0..23
  int minute = 0;      // 0..59
  int second = 0;      // 0..59
  int dayOfYear = 1;   // 1..366
  int month = 1;       // 1..12
  int year = 2000;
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

}  // namespace veld
