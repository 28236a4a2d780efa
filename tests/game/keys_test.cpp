#include <gtest/gtest.h>

#include <string>

#include "data_test_support.h"
#include "game/core/data/character_services.h"
#include "game/core/tables/keys.h"

namespace {

class KeyTables : public datatest::DataTest {};

TEST_F(KeyTables, ModeKeyIsTheEmptyTextAndWorksLikeAnyOther) {
  using Game = PlayerConstant::KEYGAME;
  EXPECT_EQ(store.getString(Game::modeGame), "");  // no mode yet: the tutorial fight
  store.setString(Game::modeGame, Game::modeStoryPlay);
  EXPECT_EQ(store.getString(Game::modeGame), "storyPlay");
  EXPECT_TRUE(store.hasKey(""));

  // Keys compare exactly, letter case included; countLose is one value for both tables.
  store.setInt(Game::idHero, 4);
  EXPECT_FALSE(store.hasKey("idhero"));
  store.setInt(GlobalData::KEYDATA::countLose, 3);
  EXPECT_EQ(store.getInt(Game::countLose), 3);
}

TEST_F(KeyTables, PerRecordKeysArePrefixAndDecimalId) {
  UsePackagedAssets();
  CharacterServices().getCharacterByID(0);
  EXPECT_TRUE(store.hasKey("charLevel0"));
  EXPECT_TRUE(store.hasKey("characterUnlock0"));
  EXPECT_TRUE(store.hasKey("charhealthDefault0"));
}

}  // namespace
