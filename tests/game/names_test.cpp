#include "game/core/util/names.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random/random.h"

namespace {

std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t blank = text.find(' ', start);
    out.emplace_back(text.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
    if (blank == std::string_view::npos) return out;
    start = blank + 1;
  }
}

struct ListCase {
  const char* name;
  std::string_view list;
  std::size_t size;
};

TEST(UtilsNames, BuiltInListsHaveTheirSizesAndCleanEntries) {
  const std::vector<ListCase> cases = {
      {"given names", UtilsNames::GivenNames, 1000},
      {"surnames", UtilsNames::Surnames, 991},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto names = words(c.list);
    EXPECT_EQ(names.size(), c.size);
    std::set<std::string> seen;
    for (const auto& n : names) {
      ASSERT_FALSE(n.empty()) << "empty entry: a doubled, leading or trailing blank";
      EXPECT_TRUE(std::isupper(static_cast<unsigned char>(n[0]))) << n;
      for (char ch : n) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(ch))) << n;
      EXPECT_TRUE(seen.insert(n).second) << "duplicate " << n;
    }
  }
}

struct DrawCase {
  const char* name;
  std::string_view given;
  std::string_view surnames;
  std::set<std::string> possible;  // every result is one of these, and each shows up
};

TEST(UtilsNames, RandomNameNeverDrawsTheLastEntries) {
  const std::vector<DrawCase> cases = {
      {"two each: only the first can be drawn", "Ann Bea", "Cole Dunn", {"Ann Cole"}},
      {"three each", "Ann Bea Cid", "Cole Dunn Eyre", {"Ann Cole", "Ann Dunn", "Bea Cole", "Bea Dunn"}},
      {"a single entry is drawn", "Ann", "Cole", {"Ann Cole"}},
      {"empty lists give a bare blank, not a crash", "", "", {" "}},
  };
  veld::random().seed(20240601);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<std::string> seen;
    for (int i = 0; i < 400; ++i) {
      const std::string name = UtilsNames::RandomName(c.given, c.surnames);
      EXPECT_TRUE(c.possible.count(name)) << name;
      seen.insert(name);
    }
    EXPECT_EQ(seen, c.possible);
  }
}

TEST(UtilsNames, BuiltInRandomNameIsGivenBlankSurname) {
  const auto given = words(UtilsNames::GivenNames);
  const auto family = words(UtilsNames::Surnames);
  const std::set<std::string> givenSet(given.begin(), given.end() - 1);
  const std::set<std::string> familySet(family.begin(), family.end() - 1);
  veld::random().seed(7);
  std::set<std::string> firstParts;
  for (int i = 0; i < 5000; ++i) {
    const std::string name = UtilsNames::RandomName();
    const std::size_t blank = name.find(' ');
    ASSERT_NE(blank, std::string::npos) << name;
    const std::string first = name.substr(0, blank);
    const std::string last = name.substr(blank + 1);
    EXPECT_TRUE(givenSet.count(first)) << "not a given name, or the last one: " << first;
    EXPECT_TRUE(familySet.count(last)) << "not a surname, or the last one: " << last;
    firstParts.insert(first);
  }
  // A draw that ignored most of the list would show far fewer distinct names.
  EXPECT_GT(firstParts.size(), 900u);
}

}  // namespace
