#pragma once
// The fight's sounds: the generated clips registered by name, and the clip
// banks (ListSound) filled with them.
#include <string>
#include <vector>

class ListSound;

namespace content::gameplay {

// Registers every generated sound (and the arena music) with the clip registry.
void registerFightClips();
// The generated clip each of the bank's fields plays.
std::string clipForField(const std::string& field);
// Sets all clip fields of a bank.
void fillBank(ListSound& bank);
// The arena music list, one clip per arena.
std::vector<std::string> arenaMusic();

}  // namespace content::gameplay
