// The packaged tables as the game ships them: ids, starting ownership, a
// ladder that grows harder step by step, emblem labels that say what the
// fight applies, and a highlight for every tutorial step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_test_support.h"
#include "game/core/data/character_services.h"
#include "game/core/data/enemy_services.h"
#include "game/core/data/item_services.h"
#include "game/core/data/tutorial_services.h"
#include "game/core/util/utils.h"

namespace {

// Cuts the text at each dash, so 50-70 gives 50 and 70. The dash is always a separator, which
// rules out negative numbers. A text without a dash gives one entry, and an empty text still gives
// one, so the result is never empty.
std::vector<int> Ints(const std::string& text) {
  std::vector<int> out;
  std::size_t start = 0;
  for (;;) {
    const auto dash = text.find('-', start);
    // On the last piece dash is npos, and the huge length is clipped by substr to the end of the
    // text. After a trailing dash start equals the size, which substr still accepts.
    out.push_back(Utils::GetInt(text.substr(start, dash - start)));
    if (dash == std::string::npos) return out;
    start = dash + 1;
  }
}

std::vector<float> Floats(const std::string& text) {
  std::vector<float> out;
  std::size_t start = 0;
  for (;;) {
    const auto dash = text.find('-', start);
    const std::string part = text.substr(start, dash - start);
    // Reports a piece that is no number together with the whole text, then carries on, so one run
    // can show several bad pieces.
    EXPECT_TRUE(Utils::IsFloat(part)) << text;
    out.push_back(Utils::GetFloat(part));
    if (dash == std::string::npos) return out;
    start = dash + 1;
  }
}

// Accepts cuts that stay within 0 to 100 and never fall; equal neighbours pass. 15, 30, 45, 70 is
// accepted, 50, 40 is refused at the second entry, and an empty list is accepted.
bool Ascending(const std::vector<int>& cuts) {
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    // The first cut has no neighbour and is compared with 0, which also refuses a negative start.
    if (cuts[i] < (i ? cuts[i - 1] : 0) || cuts[i] > 100) return false;
  }
  return true;
}

class PackagedTables : public datatest::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    UsePackagedAssets();
  }
};

TEST_F(PackagedTables, TenHeroesInMenuOrderWithOnlyTheFirstOwned) {
  // The position in this array is the hero's id, so reordering rows or names breaks the check.
  const char* names[] = {"Jinsai",  "Brovak",  "Ilvane", "Kestrin", "Raskel",
                         "Morcant", "Aldrake", "Pellow", "Gorrath", "Threnn"};
  CharacterServices services;
  EXPECT_EQ(services.getIDCharacterByUnlock(), std::vector<std::string>{"0"});
  EXPECT_EQ(services.getIDCharNotUnlock(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // Parentheses matter here: this is ten entries of 1, while braces would make the two entries 10
  // and 1.
  EXPECT_EQ(services.getLevelallCharacter(), std::vector<std::int32_t>(10, 1));

  const Character starter = services.getCharacterByID(0);
  for (std::int64_t id = 0; id < 10; ++id) {
    const Character c = services.getCharacterByID(id);
    EXPECT_EQ(c.id, id);
    EXPECT_EQ(c.Name, names[id]);
    EXPECT_FALSE(c.nameSkill1.empty() || c.nameSkill2.empty() || c.nameSkill3.empty()) << c.Name;
    EXPECT_FALSE(c.unlockTranform) << c.Name;
    // The menu's level counts upgrades over the starting stats.
    EXPECT_EQ(c.pointDefault, static_cast<int>(c.Health + c.Mana + c.Armor + c.Resist + c.Melee + c.Spell)) << c.Name;
    EXPECT_GT(c.dameSkill1, 0) << c.Name;
    EXPECT_GT(c.dameMelee, 0) << c.Name;
    EXPECT_LT(c.Armor, 50) << c.Name;
    EXPECT_LT(c.Resist, 50) << c.Name;
    // The comparisons below are strict, so the starter would fail against itself.
    if (id == 0) continue;
    // Every hero for sale is worth more than the free one.
    EXPECT_GT(c.pointDefault, starter.pointDefault) << c.Name;
    EXPECT_GT(c.dameSkill1 + c.dameSkill2 + c.dameSkill3, starter.dameSkill1 + starter.dameSkill2 + starter.dameSkill3)
        << c.Name;
  }
}

TEST_F(PackagedTables, LadderOpensAtTheFirstOpponentAndGrowsHarder) {
  EnemyServices services;
  EXPECT_EQ(services.getIDEnemyByUnlock(), std::vector<std::string>{"1"});
  // Holds the step below the current one. It is filled at id 1 and replaced at the end of every
  // later pass, so each opponent is compared with its direct predecessor.
  Enemy previous;
  for (std::int64_t id = 1; id <= 20; ++id) {
    const Enemy e = services.GetEnemyByID(id);
    // Stops the test at a missing row, which would come back with id 0 and empty texts. The size
    // checks below stop it for the same reason: the later indexing and iterator ranges would run
    // past a list that is too short.
    ASSERT_EQ(e.id, id);
    EXPECT_FALSE(e.isFighted);
    const auto rate = Floats(e.rate);
    const auto dame = Floats(e.dame);
    const auto move = Ints(e.move);
    const auto attack = Ints(e.attack);
    const auto aigent = Ints(e.aigent);
    ASSERT_GE(rate.size(), 5u);
    ASSERT_GE(dame.size(), 4u);
    ASSERT_GE(move.size(), 8u);
    ASSERT_GE(attack.size(), 4u);
    ASSERT_GE(aigent.size(), 2u);
    // The eight move cuts are two separate groups of four. In 15-30-45-70-40-55-70-85 the drop
    // from 70 to 40 is fine, because order is only required within a group.
    EXPECT_TRUE(Ascending({move.begin(), move.begin() + 4})) << e.move;
    EXPECT_TRUE(Ascending({move.begin() + 4, move.begin() + 8})) << e.move;
    // Only the first three attack cuts are checked for order and range; the fourth merely has to
    // exist.
    EXPECT_TRUE(Ascending({attack.begin(), attack.begin() + 3})) << e.attack;
    EXPECT_GT(Utils::GetInt(e.health), 0);
    EXPECT_GT(e.goldFirst, e.goldDefault);
    for (float wait : rate) EXPECT_GT(wait, 0.0f) << e.rate;
    if (id == 1) {
      previous = e;
      continue;
    }
    // Health must rise at every step, while the first-win gold, the waits and the damages may stay
    // level but not move the easier way.
    EXPECT_GT(Utils::GetInt(e.health), Utils::GetInt(previous.health)) << id;
    EXPECT_GE(e.goldFirst, previous.goldFirst) << id;
    const auto prevRate = Floats(previous.rate);
    const auto prevDame = Floats(previous.dame);
    // Compares the first three waits only; later entries may differ freely between opponents as
    // long as they stay above zero.
    for (int k = 0; k < 3; ++k) EXPECT_LE(rate[k], prevRate[k]) << "waits shrink, id " << id;
    for (int k = 0; k < 4; ++k) EXPECT_GE(dame[k], prevDame[k]) << "damage grows, id " << id;
    EXPECT_LE(aigent[1], Ints(previous.aigent)[1]) << "attacks more often, id " << id;
    previous = e;
  }
  // The ladder ends at 20: the next id has no row and gives the empty record.
  EXPECT_EQ(services.GetEnemyByID(21).id, 0);
}

TEST_F(PackagedTables, EmblemLabelsNameTheStatsTheFightRaises) {
  struct Labels {
    const char* tt1;  // nullptr: value 1 has no effect in the fight
    const char* tt2;
    const char* tt3;
  };
  // Entry 0 belongs to emblem 1, hence the id - 1 below. An empty label means the emblem has no
  // third stat, which differs from nullptr, where the label is not compared at all.
  const Labels bySlot[] = {
      {"mana", "melee", "spell"}, {"health", "armor", "resist"}, {"mana", "armor", ""}, {"health", "resist", ""},
      {"health", "melee", ""},    {"mana", "spell", ""},         {nullptr, "mana", ""}, {"crit rate", "crit power", ""},
  };
  ItemServices services;
  EXPECT_EQ(services.getIDItemByUnlock(), std::vector<std::int64_t>{1});
  for (std::int64_t id = 1; id <= 8; ++id) {
    const ItemEquip item = services.getItemEquipById(id);
    const Labels& want = bySlot[id - 1];
    ASSERT_EQ(item.id, id);
    EXPECT_FALSE(item.name.empty());
    // A null label asks for value 1 to be zero, so the emblem does not promise a bonus that the
    // fight would not apply.
    if (want.tt1 != nullptr) {
      EXPECT_EQ(item.tt1, want.tt1) << id;
      EXPECT_GT(item.value1, 0.0f) << id;
    } else {
      EXPECT_EQ(item.value1, 0.0f) << id;
    }
    EXPECT_EQ(item.tt2, want.tt2) << id;
    EXPECT_EQ(item.tt3, want.tt3) << id;
    EXPECT_GT(item.value2, 0.0f) << id;
    // Checks both directions at once: a third label needs a value above zero, and an emblem
    // without that label must not carry one.
    EXPECT_EQ(item.value3 > 0.0f, *want.tt3 != '\0') << id;
    EXPECT_EQ(item.level, 0.0f) << id;
  }
}

TEST_F(PackagedTables, EveryTutorialStepHasAHighlight) {
  CoreV1::Session::TutorialServices services;
  for (std::int64_t id = 1; id <= 11; ++id) {
    const auto t = services.getTutorialByID(id);
    // Matching the id shows that the row was found before its size is judged.
    EXPECT_EQ(t.id, id);
    EXPECT_GT(t.width, 0) << id;
    EXPECT_GT(t.height, 0) << id;
  }
}

}  // namespace
