/*
 * Holds the game's texts to rules of form, mostly without repeating their wording. allTexts pairs
 * each listed text with its field name, and three tests walk that list to check line breaks, outer
 * blanks and size markup. The remaining tests read the tables directly for unlock prices, hero
 * titles and lines, and player handles, with two small counters for words and sentences.
 */
#include "game/core/tables/texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/text/number_text.h"

namespace {

// The field name labels failures and also selects the one exception in the blank check, so it must
// match the member's spelling.
struct NamedText {
  const char* field;
  std::string text;
};

using Shop = GlobalData::InforTextShop;
using Tut = GlobalData::InforTut;
using Up = InforCharacter::InforIncreaseTT;

// Every text a screen shows, by field.
std::vector<NamedText> allTexts() {
  // Kept by hand: a new text escapes the three list-driven tests until it is added here.
  return {
      {"inforOK_BuyHero", Shop::inforOK_BuyHero},
      {"inforOK_Upgrade", Shop::inforOK_Upgrade},
      {"inforOK_BuyTranform", Shop::inforOK_BuyTranform},
      {"inforOK_notEnoughGold", Shop::inforOK_notEnoughGold},
      {"inforOK_notEnoughKC", Shop::inforOK_notEnoughKC},
      {"inforOK_GotoBuyHero", Shop::inforOK_GotoBuyHero},
      {"infor_NotUnlockFightMode", Shop::infor_NotUnlockFightMode},
      {"infor_NotUnlockMultiPlayerMode", Shop::infor_NotUnlockMultiPlayerMode},
      {"infor_notConnectInternet", Shop::infor_notConnectInternet},
      {"infor_ReceivedGift", Shop::infor_ReceivedGift},
      {"infor_TryHeroes", Shop::infor_TryHeroes},
      {"tut_btnNext", Tut::tut_btnNext},
      {"tut_ClickPlay", Tut::tut_ClickPlay},
      {"tut_UpgradeHealth", Tut::tut_UpgradeHealth},
      {"tut_CostGoldUpgradeH", Tut::tut_CostGoldUpgradeH},
      {"tut_CostManaUpgradeM", Tut::tut_CostManaUpgradeM},
      {"tut_OK", Tut::tut_OK},
      {"tut_UpgradeMana", Tut::tut_UpgradeMana},
      {"tut_ShowEquip", Tut::tut_ShowEquip},
      {"tut_EquipDefault", Tut::tut_EquipDefault},
      {"tut_UpgradeItem", Tut::tut_UpgradeItem},
      {"tut_yesItem", Tut::tut_yesItem},
      {"tut_DoneTut", Tut::tut_DoneTut},
      {"tut_Move", Tut::tut_Move},
      {"tut_Skill1", Tut::tut_Skill1},
      {"tut_HoldSkill1", Tut::tut_HoldSkill1},
      {"tut_Skill2", Tut::tut_Skill2},
      {"tut_Skill3", Tut::tut_Skill3},
      {"tut_Skill4", Tut::tut_Skill4},
      {"tut_Dame", Tut::tut_Dame},
      {"tut_VanNC", Tut::tut_VanNC},
      {"tut_Transform", Tut::tut_Transform},
      {"tut_OpenSkill2", Tut::tut_OpenSkill2},
      {"tut_OpenSkill3", Tut::tut_OpenSkill3},
      {"tut_SkillTransform", Tut::tut_SkillTransform},
      {"Health", Up::Health},
      {"Mana", Up::Mana},
      {"Armor", Up::Armor},
      {"Resist", Up::Resist},
      {"Melee", Up::Melee},
      {"Spell", Up::Spell},
      {"Dame", Up::Dame},
      {"ArmorAll", Up::ArmorAll},
  };
}

// The pop-up layout relies on the blank that follows each line break.
TEST(TextTables, EveryLineBreakIsFollowedByABlank) {
  for (const auto& t : allTexts()) {
    SCOPED_TRACE(t.field);
    // The search resumes one character later, so two breaks in a row are both seen, and the first
    // of them fails because no blank follows it.
    for (std::size_t i = t.text.find('\n'); i != std::string::npos; i = t.text.find('\n', i + 1)) {
      // A break as the last character fails here, since nothing can follow it.
      ASSERT_LT(i + 1, t.text.size());
      EXPECT_EQ(t.text[i + 1], ' ');
    }
  }
}

TEST(TextTables, OnlyTheMeleeHintEndsInABlank) {
  for (const auto& t : allTexts()) {
    SCOPED_TRACE(t.field);
    // Must stop the test, because front() and back() are undefined on an empty string.
    ASSERT_FALSE(t.text.empty());
    EXPECT_NE(t.text.front(), ' ');
    // Compares two truth values, so it fails both when tut_Dame loses its final blank and when
    // another text gains one.
    EXPECT_EQ(t.text.back() == ' ', std::string(t.field) == "tut_Dame");
  }
}

TEST(TextTables, SizeMarkupIsBalanced) {
  for (const auto& t : allTexts()) {
    SCOPED_TRACE(t.field);
    // Depth of open tags. Checking it at every step catches a closing tag that comes before its
    // opening one: that pair ends at 0 but dips to -1 on the way.
    int open = 0;
    for (std::size_t i = 0; i < t.text.size(); ++i) {
      // The lengths 6 and 7 must equal those of the literals. Near the end compare() takes a
      // shorter tail, which simply does not match.
      if (t.text.compare(i, 6, "<size=") == 0) ++open;
      if (t.text.compare(i, 7, "</size>") == 0) --open;
      EXPECT_GE(open, 0);
    }
    EXPECT_EQ(open, 0);
  }
}

TEST(TextTables, SkillUnlockHintsNameTheFightPrice) {
  // Built from the price constant with the number formatter, so a price change that misses either
  // hint fails.
  const std::string price = veld::text::formatInt(GlobalData::Price::prSkill);
  EXPECT_EQ(Tut::tut_OpenSkill2, "Unlock skill 2 for " + price + " gold");
  EXPECT_EQ(Tut::tut_OpenSkill3, "Unlock skill 3 for " + price + " gold");
}

// Counts runs of characters between blanks, so "a  b" gives 2. Only ' ' separates: "a\nb" counts
// as one word.
int wordCount(const std::string& s) {
  int words = 0;
  bool inWord = false;
  for (char ch : s) {
    if (ch == ' ')
      inWord = false;
    else if (!inWord)
      inWord = true, ++words;
  }
  return words;
}

// A mark counts only before a blank or at the very end. "Stop. Run!" gives 2, "Wait..." gives 1,
// and the point in "12.5" is ignored.
int sentenceCount(const std::string& s) {
  int n = 0;
  for (std::size_t i = 0; i < s.size(); ++i)
    if ((s[i] == '.' || s[i] == '!' || s[i] == '?') && (i + 1 == s.size() || s[i + 1] == ' ')) ++n;
  return n;
}

TEST(TextTables, HeroTitlesAreShortEpithetsAndLinesOneOrTwoSentences) {
  using Names = InforCharacter::NameHeros;
  for (const char* title : {Names::Aldrake, Names::Gorrath, Names::Threnn}) {
    SCOPED_TRACE(title);
    EXPECT_GE(wordCount(title), 2);
    EXPECT_LE(wordCount(title), 4);
  }
  using Lines = InforCharacter::InforHeros;
  for (const char* line : {Lines::Jinsai, Lines::Brovak, Lines::Ilvane, Lines::Raskel, Lines::Kestrin, Lines::Morcant,
                           Lines::Aldrake, Lines::Pellow, Lines::Gorrath, Lines::Threnn}) {
    SCOPED_TRACE(line);
    // A line with no closing mark counts as 0 sentences and fails here.
    EXPECT_GE(sentenceCount(line), 1);
    EXPECT_LE(sentenceCount(line), 2);
  }
}

TEST(TextTables, FakeHandlesAreDistinctSingleWords) {
  using N = GlobalData::NameMultiPlayer;
  const std::vector<std::string> handles = {N::name1, N::name2, N::name3, N::name4, N::name5, N::name6, N::name7};
  // The set drops duplicates, so equal sizes mean that no handle repeats.
  EXPECT_EQ(std::set<std::string>(handles.begin(), handles.end()).size(), handles.size());
  for (const auto& h : handles) {
    EXPECT_FALSE(h.empty());
    EXPECT_EQ(h.find(' '), std::string::npos) << h;
  }
}

}  // namespace
