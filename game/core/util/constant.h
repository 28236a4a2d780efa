#pragma once
// Fixed values shared across the game.

struct Constant {
  // Alphabet of the text cipher: 62 distinct letters and digits.
  static constexpr const char* RESOURCE = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
};
