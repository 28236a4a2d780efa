#pragma once
// An emblem record: a snapshot of its "equip" row merged with the stored
// flag, values and level. Every record carries the eight purchase prices,
// taken from the game's price table (GlobalData::Price).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/core/tables/texts.h"

class ItemEquip {
 public:
  std::int64_t id = 0;  // emblem id 1..8 (equipped slot + 1)
  std::string name;
  bool unlock = false;  // owned
  // Bonus labels and values (percent for most emblems)
  std::string tt1;
  float value1 = 0.0f;
  std::string tt2;
  float value2 = 0.0f;
  std::string tt3;  // empty for an emblem with two values
  float value3 = 0.0f;
  float level = 0.0f;  // 0 until the first upgrade
  // Gold prices of emblems 1 to 8
  std::int32_t prItem0 = GlobalData::Price::prItem0;
  std::int32_t prItem1 = GlobalData::Price::prItem1;
  std::int32_t prItem2 = GlobalData::Price::prItem2;
  std::int32_t prItem3 = GlobalData::Price::prItem3;
  std::int32_t prItem4 = GlobalData::Price::prItem4;
  std::int32_t prItem5 = GlobalData::Price::prItem5;
  std::int32_t prItem6 = GlobalData::Price::prItem6;
  std::int32_t prItem7 = GlobalData::Price::prItem7;

  std::int64_t getID() const { return id; }
  void setID(std::int64_t value) { id = value; }
  const std::string& getName() const { return name; }
  void setName(std::string value) { name = std::move(value); }
  bool getUnlock() const { return unlock; }
  void setUnlock(bool value) { unlock = value; }
  const std::string& getTT1() const { return tt1; }
  void setTT1(std::string value) { tt1 = std::move(value); }
  float getValue1() const { return value1; }
  void setValue1(float value) { value1 = value; }
  const std::string& getTT2() const { return tt2; }
  void setTT2(std::string value) { tt2 = std::move(value); }
  float getValue2() const { return value2; }
  void setValue2(float value) { value2 = value; }
  const std::string& getTT3() const { return tt3; }
  void setTT3(std::string value) { tt3 = std::move(value); }
  float getValue3() const { return value3; }
  void setValue3(float value) { value3 = value; }
  float getLevel() const { return level; }
  void setLevel(float value) { level = value; }

  // Appends prItem0..prItem7 in that order.
  void AddPrItem(std::vector<std::int32_t>& lst_pritems) const;
};
