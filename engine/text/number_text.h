#pragma once
// Numbers to text and back, the same in every locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veld::text {

// Shortest text that reads back to the same float: 0.1f -> "0.1", 3.0f -> "3".
std::string formatFloat(float value);
std::string formatDouble(double value);
std::string formatInt(std::int64_t value);
// Fixed decimals: formatFixed(1.005, 2) -> "1.00" or "1.01" as the binary value rounds.
std::string formatFixed(double value, int decimals);

// Whole-text parses after trimming white space (space, tab, CR, LF); empty
// on any other text, on values out of range, and on nan/inf. A leading '+'
// is allowed like a '-'.
std::optional<std::int32_t> parseInt(std::string_view text);
std::optional<std::int64_t> parseLong(std::string_view text);
// Accepts an optional sign, digits, a point, an exponent; never locale commas.
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

std::string_view trim(std::string_view text);

}  // namespace veld::text
