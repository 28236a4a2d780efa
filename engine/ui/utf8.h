#pragma once
// Code-point counting for text limits and width estimates; bytes of a
// broken sequence count one each, so no input can stall the loops.
#include <cstddef>
#include <string>
#include <string_view>

namespace veld::utf8 {

// Length in bytes of the code point starting at s[i].
inline std::size_t pointLength(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  if (i + n > s.size()) return 1;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

inline std::size_t count(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); i += pointLength(s, i)) ++n;
  return n;
}

// The first `points` code points of s.
inline std::string_view prefix(std::string_view s, std::size_t points) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < points && i < s.size(); ++n) i += pointLength(s, i);
  return s.substr(0, i);
}

// s without its last code point.
inline std::string_view dropLast(std::string_view s) {
  std::size_t last = 0;
  for (std::size_t i = 0; i < s.size(); i += pointLength(s, i)) last = i;
  return s.substr(0, last);
}

}  // namespace veld::utf8
