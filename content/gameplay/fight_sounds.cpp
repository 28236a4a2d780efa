/*
 * Registers the fight's clips by name and gives each sound field of a bank the name of the clip it
 * plays. Banks receive names and not clips: clipForField chooses one from the field's own name,
 * and fillBank writes it through the member pointers ListSound lists. A name in kNamed or returned
 * by clipForField therefore needs its row in kGenerated, which registerFightClips turns into
 * registry entries.
 */
#include "content/gameplay/fight_sounds.h"

#include <string_view>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "game/core/audio/list_sound.h"

namespace content::gameplay {

namespace {

// The sounds tools/assetgen synthesises, with their lengths in seconds.
constexpr std::pair<const char*, float> kGenerated[] = {
    {"back", 0.09f},   {"block", 0.25f},    {"buy", 0.41f},     {"cast", 0.45f},      {"charge", 0.9f},
    {"click", 0.035f}, {"coin", 0.35f},     {"combo", 0.22f},   {"countdown", 0.18f}, {"dash", 0.16f},
    {"error", 0.32f},  {"explosion", 0.9f}, {"fight", 1.2f},    {"fireball", 0.55f},  {"gem", 0.4f},
    {"heal", 0.7f},    {"hit", 0.14f},      {"hurt", 0.18f},    {"jump", 0.14f},      {"kick", 0.22f},
    {"ko", 0.7f},      {"land", 0.1f},      {"levelup", 0.42f}, {"lose", 0.96f},      {"pause", 0.24f},
    {"punch", 0.16f},  {"ready", 0.3f},     {"reward", 0.54f},  {"select", 0.16f},    {"shield", 0.45f},
    {"slash", 0.22f},  {"spin", 1.722f},    {"swing", 0.2f},    {"tap", 0.025f},      {"thunder", 1.1f},
    {"unlock", 0.45f}, {"whoosh", 0.32f},   {"win", 0.96f},
};

// No music is generated: each arena gets a long generated sound as its theme.
constexpr std::pair<const char*, const char*> kMusic[] = {
    {"arena1", "spin"}, {"arena2", "thunder"}, {"arena3", "charge"}, {"arena4", "explosion"}};

// Fields named outright; the rest follow the rules in clipForField.
constexpr std::pair<std::string_view, const char*> kNamed[] = {
    {"hit1", "punch"},
    {"hit2", "hit"},
    {"hit_man", "hurt"},
    {"hit_women", "hurt"},
    {"dash", "dash"},
    {"meleeMan", "swing"},
    {"meleeWomen", "swing"},
    {"vanNC", "charge"},
    {"skillMulti", "combo"},
    {"bienhinh", "levelup"},
    {"meleeDame", "kick"},
    {"voice_Fight", "fight"},
    {"voice_Lose", "lose"},
    {"voice_Win", "win"},
    {"soundClick", "click"},
    {"soundWin", "reward"},
    {"sounddie_Male", "ko"},
    {"sounddie_Female", "ko"},
    {"soundHit_Male", "hurt"},
    {"soundHit_Female", "hurt"},
    {"skillVosh", "whoosh"},
    {"tuVosh", "charge"},
    {"power_ultimate", "spin"},
    {"kestrin_skill2", "thunder"},
    {"kestrin_skill3", "thunder"},
    {"audio_ThrennSkill2", "whoosh"},
};

bool has(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

}  // namespace

void registerFightClips() {
  for (const auto& [name, length] : kGenerated)
    veld::audioClips().add({name, length, std::string("Sounds/") + name + ".wav"});
  // Runs second because find looks up clips the loop above has added. "arena1" takes 1.722 seconds
  // and Sounds/spin.wav from "spin"; a source that isn't found leaves the length at 1 second.
  for (const auto& [name, file] : kMusic) {
    const veld::AudioClip* source = veld::audioClips().find(file);
    veld::audioClips().add({name, source ? source->length : 1.0f, std::string("Sounds/") + file + ".wav"});
  }
}

std::string clipForField(const std::string& field) {
  // Exact names win over the patterns below: "power_ultimate" gives "spin" although it starts with
  // "power", and "kestrin_skill2" gives "thunder" where its number alone would give "fireball".
  for (const auto& [name, clip] : kNamed)
    if (field == name) return clip;
  // Wind-ups ("tu...", "power...") charge; releases sound by skill number.
  if (field.rfind("tu", 0) == 0 || field.rfind("power", 0) == 0) return "charge";
  const std::string_view f(field);
  // The tests look anywhere in the name, so "kill1" is found in both "skill1" and "Skill1". A name
  // that matches no test ends as "cast".
  if (has(f, "kill1") || has(f, "Skill1")) return "slash";
  if (has(f, "kill2") || has(f, "Skill2")) return "fireball";
  if (has(f, "kill3") || has(f, "Skill3") || has(f, "Kill3")) return "explosion";
  return "cast";
}

void fillBank(ListSound& bank) {
  for (const auto& [name, member] : ListSound::ClipFields()) bank.*member = clipForField(name);
}

std::vector<std::string> arenaMusic() {
  std::vector<std::string> out;
  // Yields the clip names "arena1" to "arena4" in table order, not the files behind them.
  for (const auto& [name, file] : kMusic) out.emplace_back(name);
  return out;
}

}  // namespace content::gameplay
