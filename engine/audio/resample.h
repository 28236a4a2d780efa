#pragma once
// A clip played at another pitch: the samples read `pitch` times as fast,
// so the clip is shorter (pitch above 1) and higher, or longer and lower.
// For backends that cannot change a voice's speed themselves.
#include <cstdint>
#include <span>
#include <vector>

namespace veld {

// Interleaved 16-bit frames of `channels` channels, read at `pitch` times
// the speed with linear interpolation between neighbouring frames. A pitch
// that is not a positive finite number counts as 1; a trailing partial
// frame is dropped.
std::vector<std::int16_t> resampleForPitch(std::span<const std::int16_t> samples, int channels, float pitch);

}  // namespace veld
