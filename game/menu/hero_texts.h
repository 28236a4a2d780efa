#pragma once
// The hero screen's and the fight-mode board's texts of one hero, looked up
// by hero id (0 Jinsai .. 9 Threnn). The text tables declare Kestrin's entry
// after Raskel's, so a lookup by position would swap heroes 3 and 4.
namespace HeroTexts {

// The display name; nullptr for an id outside 0..9.
const char* DisplayName(int heroId);
// The hero's quote line; nullptr for an id outside 0..9.
const char* Quote(int heroId);

}  // namespace HeroTexts
