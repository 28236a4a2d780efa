// Which template each skill player's field names, with its family, hit tag
// and colour. A field's template is "Skill/Player/" or "Skill/Enemy/" and the
// field's own name.
#include "content/gameplay/skill_templates.h"

#include <memory>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "game/skills/skill_enemy_manager.h"
#include "game/skills/skill_player_manager.h"

namespace content::gameplay {

namespace {

using Veldrun::Manager::SkillEnemyManager;
using Veldrun::Manager::SkillPlayerManager;
using F = SkillFamily;

// The heroes' skill colours.
namespace Hue {
// Every row tagged "player_transform" uses Ultimate in place of the hero's own hue, and so does
// the untagged eff_SkillUltimate flash. No opponent row uses it.
constexpr veld::Color Kestrin{0.55f, 0.8f, 1, 1}, Brovak{1, 0.55f, 0.2f, 1}, Pellow{0.5f, 1, 0.55f, 1},
    Harvik{1, 0.85f, 0.3f, 1}, Aldrake{1, 0.3f, 0.35f, 1}, Morcant{0.75f, 0.45f, 1, 1}, Jinsai{0.4f, 1, 0.95f, 1},
    Ilvane{1, 0.55f, 0.9f, 1}, Threnn{0.9f, 0.95f, 0.5f, 1}, Raskel{1, 0.4f, 0.1f, 1}, Ultimate{1, 0.95f, 0.55f, 1};
}

// One table line for a skill player of type M. It is a plain aggregate filled by position, so
// reordering the members means reordering every row.
template <class M>
struct Row {
  // A pointer to a member, not to a string: the row names the field without needing a skill
  // player, and wireSkillPlayers applies it to the instance it is given.
  std::string M::*field;
  const char* name;
  SkillFamily family;
  // Copied as a bare pointer into the SkillTemplate and from there into the registered factories,
  // so it must point at text that lives as long as the program, as the literals in the rows do.
  const char* tag;
  veld::Color color;
  float size;
  // Left out in all rows but the opponent's HARVIK_Skill1. Its 0.45 makes buildHoming hold the
  // copy for 0.45 s after arrival, not 0.15 s, and set no hit tags.
  float linger = 0;
};
// Fills the first two members of a Row from one spelling: VELD_SKILL_FIELD(P, eff_Boom) becomes
// &P::eff_Boom, "eff_Boom". A field the class lacks fails to compile, and renaming a field also
// renames its template.
#define VELD_SKILL_FIELD(M, f) &M::f, #f

using P = SkillPlayerManager;
using E = SkillEnemyManager;

// The tag does not always follow the number in the field's name: PELLOW_Skill2 carries
// "skillPlayer3". A field without a row gets neither a template nor a value from wireSkillPlayers.
const Row<P> kPlayerRows[] = {
    {VELD_SKILL_FIELD(P, objSkill1), F::Arc, "Untagged", Hue::Kestrin, 1.0f},
    {VELD_SKILL_FIELD(P, objSkill2), F::Drop, "skillPlayer2", Hue::Kestrin, 1.6f},
    {VELD_SKILL_FIELD(P, objSkill3), F::Shot, "skillPlayer3", Hue::Kestrin, 0.8f},
    {VELD_SKILL_FIELD(P, eff_HandSkill), F::Flash, "Untagged", Hue::Kestrin, 1.4f},
    {VELD_SKILL_FIELD(P, Brovak_Skill1), F::Homing, "skillPlayer1", Hue::Brovak, 0.9f},
    {VELD_SKILL_FIELD(P, Brovak_Skill2), F::Homing, "skillPlayer2", Hue::Brovak, 1.1f},
    {VELD_SKILL_FIELD(P, Brovak_Skill3), F::Shot, "skillPlayer3", Hue::Brovak, 0.8f},
    {VELD_SKILL_FIELD(P, ultimate_SkillBrovak), F::Shot, "player_transform", Hue::Ultimate, 1.2f},
    {VELD_SKILL_FIELD(P, PELLOW_Skill2), F::Homing, "skillPlayer3", Hue::Pellow, 0.8f},
    {VELD_SKILL_FIELD(P, PELLOW_Ultimate), F::Homing, "player_transform", Hue::Ultimate, 1.1f},
    {VELD_SKILL_FIELD(P, HARVIK_Skill1), F::Homing, "skillPlayer1", Hue::Harvik, 1.2f},
    {VELD_SKILL_FIELD(P, HARVIK_Skill2), F::Homing, "skillPlayer2", Hue::Harvik, 1.2f},
    {VELD_SKILL_FIELD(P, HARVIK_Skill3), F::Homing, "skillPlayer3", Hue::Harvik, 0.7f},
    {VELD_SKILL_FIELD(P, ALDRAKE_Skill1), F::Arc, "Untagged", Hue::Aldrake, 1.0f},
    {VELD_SKILL_FIELD(P, ALDRAKE_Skill2), F::Homing, "skillPlayer2", Hue::Aldrake, 0.7f},
    {VELD_SKILL_FIELD(P, ALDRAKE_Skill3), F::Placed, "skillPlayer3", Hue::Aldrake, 2.6f},
    {VELD_SKILL_FIELD(P, MORCANT_Skill2), F::Homing, "skillPlayer2", Hue::Morcant, 1.0f},
    {VELD_SKILL_FIELD(P, MORCANT_Skill3), F::Shot, "skillPlayer3", Hue::Morcant, 0.9f},
    {VELD_SKILL_FIELD(P, MORCANT_Ultimate), F::Shot, "player_transform", Hue::Ultimate, 1.1f},
    {VELD_SKILL_FIELD(P, JINSAI_Skill2), F::Arc, "Untagged", Hue::Jinsai, 1.0f},
    {VELD_SKILL_FIELD(P, eff_SkillUltimate), F::Flash, "Untagged", Hue::Ultimate, 2.4f},
    {VELD_SKILL_FIELD(P, ILVANE_Skill1), F::Arc, "Untagged", Hue::Ilvane, 1.0f},
    {VELD_SKILL_FIELD(P, ILVANE_Skill2), F::Placed, "skillPlayer2", Hue::Ilvane, 2.2f},
    {VELD_SKILL_FIELD(P, ILVANE_Skill3), F::Shot, "skillPlayer3", Hue::Ilvane, 0.8f},
    {VELD_SKILL_FIELD(P, THRENN_SKill2), F::Homing, "skillPlayer2", Hue::Threnn, 1.1f},
    {VELD_SKILL_FIELD(P, THRENN_Skill3), F::Homing, "skillPlayer3", Hue::Threnn, 0.7f},
    {VELD_SKILL_FIELD(P, RASKEL_Skill2), F::Homing, "skillPlayer2", Hue::Raskel, 1.1f},
    {VELD_SKILL_FIELD(P, RASKEL_Ultimate), F::Homing, "player_transform", Hue::Ultimate, 1.3f},
    {VELD_SKILL_FIELD(P, RASKEL_Skill3), F::Homing, "skillPlayer3", Hue::Raskel, 1.2f},
    {VELD_SKILL_FIELD(P, eff_Boom), F::Flash, "Untagged", Hue::Raskel, 2.2f},
    {VELD_SKILL_FIELD(P, powerUp_skill2), F::Flash, "Untagged", Hue::Raskel, 1.6f},
};

// These rows are not a mirror of the player's: ILVANE_Skill3 is a Shot there and Homing here.
// eff_Boom is in both tables, and only the name prefix keeps the two templates apart.
const Row<E> kEnemyRows[] = {
    {VELD_SKILL_FIELD(E, KESTRIN_Skill1), F::Arc, "Untagged", Hue::Kestrin, 1.0f},
    {VELD_SKILL_FIELD(E, KESTRIN_Skill2), F::Shot, "skillBoss2", Hue::Kestrin, 1.6f},
    {VELD_SKILL_FIELD(E, KESTRIN_Skill3), F::Shot, "skillBoss3", Hue::Kestrin, 0.8f},
    {VELD_SKILL_FIELD(E, eff_HandKestrin), F::Flash, "Untagged", Hue::Kestrin, 1.4f},
    {VELD_SKILL_FIELD(E, ALDRAKE_Skill1), F::Arc, "Untagged", Hue::Aldrake, 1.0f},
    {VELD_SKILL_FIELD(E, ALDRAKE_Skill2), F::Homing, "skillBoss2", Hue::Aldrake, 0.7f},
    {VELD_SKILL_FIELD(E, ALDRAKE_Skill3), F::Placed, "skillBoss3", Hue::Aldrake, 2.6f},
    {VELD_SKILL_FIELD(E, JINSAI_Skill2), F::Arc, "Untagged", Hue::Jinsai, 1.0f},
    {VELD_SKILL_FIELD(E, RASKEL_Skill2), F::Homing, "skillBoss2", Hue::Raskel, 1.1f},
    {VELD_SKILL_FIELD(E, RASKEL_Skill3), F::Homing, "skillBoss3", Hue::Raskel, 1.2f},
    {VELD_SKILL_FIELD(E, PowerUp), F::Flash, "Untagged", Hue::Raskel, 1.6f},
    {VELD_SKILL_FIELD(E, eff_Boom), F::Flash, "Untagged", Hue::Raskel, 2.2f},
    // The strike appears on the hero's anchor, its target.
    {VELD_SKILL_FIELD(E, HARVIK_Skill1), F::Homing, "skillBoss1", Hue::Harvik, 1.2f, 0.45f},
    {VELD_SKILL_FIELD(E, HARVIK_Skill2), F::Homing, "skillBoss2", Hue::Harvik, 1.2f},
    {VELD_SKILL_FIELD(E, HARVIK_Skill3), F::Homing, "skillBoss3", Hue::Harvik, 0.7f},
    {VELD_SKILL_FIELD(E, MORCANT_Skill2), F::Homing, "skillBoss2", Hue::Morcant, 1.0f},
    {VELD_SKILL_FIELD(E, MORCANT_Skill3), F::Shot, "skillBoss3", Hue::Morcant, 0.9f},
    {VELD_SKILL_FIELD(E, ILVANE_Skill1), F::Arc, "Untagged", Hue::Ilvane, 1.0f},
    {VELD_SKILL_FIELD(E, ILVANE_Skill2), F::Placed, "skillBoss2", Hue::Ilvane, 2.2f},
    {VELD_SKILL_FIELD(E, ILVANE_Skill3), F::Homing, "skillBoss3", Hue::Ilvane, 0.8f},
    {VELD_SKILL_FIELD(E, PELLOW_Skill2), F::Homing, "skillBoss3", Hue::Pellow, 0.8f},
    {VELD_SKILL_FIELD(E, THRENN_Skill2), F::Homing, "skillBoss2", Hue::Threnn, 1.1f},
    {VELD_SKILL_FIELD(E, THRENN_Skill3), F::Homing, "skillBoss3", Hue::Threnn, 0.7f},
    {VELD_SKILL_FIELD(E, BROVAK_Skill1), F::Homing, "skillBoss1", Hue::Brovak, 0.9f},
    {VELD_SKILL_FIELD(E, BROVAK_Skill2), F::Homing, "skillBoss2", Hue::Brovak, 1.1f},
    {VELD_SKILL_FIELD(E, BROVAK_Skill3), F::Shot, "skillBoss3", Hue::Brovak, 0.8f},
};
#undef VELD_SKILL_FIELD

// Taking the array by reference lets the compiler deduce N, so a new row needs no count changed.
// The player flag picks the prefix and is also stored, since buildHoming reads it to choose which
// side ends the flight.
template <class M, std::size_t N>
void addRows(std::vector<SkillTemplate>& out, const Row<M> (&rows)[N], bool player) {
  for (const Row<M>& r : rows)
    out.push_back({std::string(player ? "Skill/Player/" : "Skill/Enemy/") + r.name, r.family, player, r.tag, r.color,
                   r.size, r.linger});
}

}  // namespace

// The list is built on the first call and kept, so later calls return the same vector and
// references to its elements stay valid.
const std::vector<SkillTemplate>& SkillTemplates() {
  static const std::vector<SkillTemplate> all = [] {
    std::vector<SkillTemplate> out;
    addRows(out, kPlayerRows, true);
    addRows(out, kEnemyRows, false);
    return out;
  }();
  return all;
}

void registerSkillTemplates(veld::Runtime& rt) {
  for (const SkillTemplate& t : SkillTemplates()) {
    // The factory captures its own copy of t, so it depends on neither the loop variable nor the
    // list. Each call builds a new tree and hands its ownership to the caller.
    rt.registerTemplate(t.name, [t](veld::Runtime&) -> std::unique_ptr<veld::SceneObject> {
      switch (t.family) {
        case F::Arc: return buildArc(t);
        case F::Homing: return buildHoming(t);
        // Shot and Drop share one builder, as do Placed and Flash below; the whole t is passed, so
        // the builder can still read the family.
        case F::Shot:
        case F::Drop: return buildShot(t);
        case F::Placed:
        case F::Flash: return buildPlaced(t);
      }
      // Reached only when no case matches. A family added to the enum without a case here would
      // yield a null template.
      return nullptr;
    });
  }
}

// Writes names only and builds nothing. The prefixes must match those in addRows, or a field would
// name a template that was never registered: objSkill1 gets "Skill/Player/objSkill1" in both
// places.
void wireSkillPlayers(SkillPlayerManager& player, SkillEnemyManager& enemy) {
  for (const Row<P>& r : kPlayerRows) player.*r.field = std::string("Skill/Player/") + r.name;
  for (const Row<E>& r : kEnemyRows) enemy.*r.field = std::string("Skill/Enemy/") + r.name;
}

}  // namespace content::gameplay
