#pragma once
// The runtime's one seeded random source; tests inject a seed or a script.
#include <cstdint>
#include <functional>

namespace veld {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed5eedULL);
  void seed(std::uint64_t seed);

  // Uniform in [0, 1], both ends included.
  float value();
  // Uniform in [lo, hi], both ends included (lo > hi: the bounds are swapped).
  float range(float lo, float hi);
  // Uniform integer in [lo, hi): the upper bound excluded; lo >= hi gives lo.
  int range(int lo, int hi);

  // Test hook: every value() (and float range) draws from this instead.
  void script(std::function<float()> source);

 private:
  std::uint64_t state_;
  std::function<float()> scripted_;
  std::uint64_t next();
};

// A seed from the system's entropy source, for a run that should not repeat
// the last one (the program's start; --seed fixes it instead).
std::uint64_t entropySeed();

// The process-wide source the game draws from.
Random& random();

}  // namespace veld
