/*
 * Steps through the source frames at intervals of the pitch and blends the two frames around each
 * position, channel by channel.
 */
#include "engine/audio/resample.h"

#include <cmath>

namespace veld {

std::vector<std::int16_t> resampleForPitch(std::span<const std::int16_t> samples, int channels, float pitch) {
  std::vector<std::int16_t> out;
  if (channels < 1) return out;
  const auto ch = static_cast<std::size_t>(channels);
  const std::size_t frames = samples.size() / ch;
  if (!std::isfinite(pitch) || pitch <= 0) pitch = 1;
  if (frames == 0) return out;
  // Frame k of the result reads the source at k * pitch.
  const auto count = static_cast<std::size_t>(std::floor(static_cast<double>(frames - 1) / pitch)) + 1;
  out.resize(count * ch);
  for (std::size_t k = 0; k < count; ++k) {
    const double at = static_cast<double>(k) * pitch;
    const auto i = static_cast<std::size_t>(at);
    const double f = at - static_cast<double>(i);
    // The last frame has no successor and is blended with itself instead of reading past the end.
    const std::size_t j = i + 1 < frames ? i + 1 : i;
    for (std::size_t c = 0; c < ch; ++c) {
      const double a = samples[i * ch + c], b = samples[j * ch + c];
      out[k * ch + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * f));
    }
  }
  return out;
}

}  // namespace veld
