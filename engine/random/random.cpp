#include "engine/random/random.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

namespace veld {
namespace {

// value() picks one of 2^24 + 1 evenly spaced floats so that both 0 and 1
// come up; every k / 2^24 is exact in a float.
constexpr std::uint64_t kSteps = 1ULL << 24;

}  // namespace

Random::Random(std::uint64_t seed) : state_(seed) {}

void Random::seed(std::uint64_t seed) { state_ = seed; }

// splitmix64: one word of state, fast, and good enough for gameplay.
std::uint64_t Random::next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

float Random::value() {
  if (scripted_) return std::clamp(scripted_(), 0.0f, 1.0f);
  // Multiply-shift on the high 32 bits maps onto 0..2^24 with negligible bias.
  const std::uint64_t step = ((next() >> 32) * (kSteps + 1)) >> 32;
  return static_cast<float>(step) / static_cast<float>(kSteps);
}

float Random::range(float lo, float hi) {
  if (lo > hi) std::swap(lo, hi);
  // lerp gives exactly hi at 1 and never leaves [lo, hi].
  return std::lerp(lo, hi, value());
}

int Random::range(int lo, int hi) {
  if (lo >= hi) return lo;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo);
  // Lemire's bounded draw: rejects the few raw values that would favour low results.
  std::uint64_t product = (next() >> 32) * span;
  auto low = static_cast<std::uint32_t>(product);
  if (low < span) {
    const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
    while (low < threshold) {
      product = (next() >> 32) * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(lo + static_cast<std::int64_t>(product >> 32));
}

void Random::script(std::function<float()> source) { scripted_ = std::move(source); }

std::uint64_t entropySeed() {
  std::random_device device;
  // random_device gives 32 bits a call; two make the whole seed.
  const std::uint64_t high = device(), low = device();
  return (high << 32) ^ low;
}

Random& random() {
  static Random instance;
  return instance;
}

}  // namespace veld
