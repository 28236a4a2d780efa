/*
 * Tests the tutorial lookup, which copies the packaged table text into the preference store on
 * first use and answers later calls from that copy. The tests then change the asset, remove it or
 * damage the stored text, and tell from the returned sizes which of the two was read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data_test_support.h"
#include "engine/assets/assets.h"
#include "engine/log/log.h"
#include "game/core/data/tutorial_services.h"

namespace {

using CoreV1::DataObject::Tutorial;

// Holds the odd rows on purpose: a second id 1 whose width of 10 must never come back, a
// fractional width, and an id that is no number.
const std::string kTable = R"({"tutorials": [
  {"id": 1, "posX": -460.5, "posY": "12", "w": 320, "h": 300},
  {"id": 2, "posX": 1, "posY": 2, "w": 120.5, "h": 80},
  {"id": 1, "posX": 0, "posY": 0, "w": 10, "h": 10},
  {"id": "x", "posX": 0, "posY": 0, "w": 55, "h": 66}
]})";

class TutorialServicesTest : public datatest::DataTest {
 protected:
  // The base set-up goes first, as it points the assets at the folder this table is written to.
  void SetUp() override {
    DataTest::SetUp();
    WriteAsset("tutorial", kTable);
  }
  Tutorial Get(std::int64_t id) { return local->getTutorialByID(id); }

  // Built before SetUp runs, so the service must not read the table until its first lookup.
  std::unique_ptr<CoreV1::ServicesLocal::TutorialServicesLocal> local =
      std::make_unique<CoreV1::Session::TutorialServices>();
};

TEST_F(TutorialServicesTest, FirstUseCopiesThePackagedTextAndSavesIt) {
  const Tutorial t = Get(1);
  EXPECT_EQ(store.getString("tutorial"), kTable);
  EXPECT_EQ(saved().getString("tutorial"), kTable);

  // The first matching row wins.
  EXPECT_EQ(t.id, 1);
  EXPECT_FLOAT_EQ(t.posX, -460.5f);
  EXPECT_FLOAT_EQ(t.posY, 12.0f);
  EXPECT_EQ(t.width, 320);
  EXPECT_EQ(t.height, 300);
}

TEST_F(TutorialServicesTest, LaterCallsReadOnlyTheStoredCopy) {
  // Makes the stored copy; without this call the next lookup would read the new asset and give
  // 999.
  Get(1);
  WriteAsset("tutorial", R"({"tutorials": [{"id": 1, "posX": 0, "posY": 0, "w": 999, "h": 999}]})");
  EXPECT_EQ(Get(1).width, 320);
  EXPECT_EQ(store.getString("tutorial"), kTable);
  // Not even a missing packaged table is noticed once the copy exists.
  veld::assets().setRoot(dir / "nowhere");
  EXPECT_EQ(Get(2).height, 80);
}

TEST_F(TutorialServicesTest, OddRowsReadAsZero) {
  const Tutorial fractional = Get(2);
  EXPECT_EQ(fractional.width, 0);  // "w" of 120.5 is not a whole number
  EXPECT_EQ(fractional.height, 80);
  const Tutorial unknown = Get(12);
  EXPECT_EQ(unknown.id, 0);
  EXPECT_EQ(unknown.width, 0);
  EXPECT_EQ(unknown.height, 0);
  const Tutorial unparsedId = Get(0);  // the row whose id does not parse counts as id 0
  EXPECT_EQ(unparsedId.width, 55);
}

TEST_F(TutorialServicesTest, DamagedStoredCopyIsReplacedByThePackagedText) {
  const char* damaged[] = {"{\"tutorials\": [", "", "{}", "{\"tutorials\": 3}", "[1, 2]"};
  for (const char* text : damaged) {
    store.setString("tutorial", text);
    // Created anew for each text, after the damage, so the warning must come from this round's
    // lookup.
    veld::log::Capture capture;
    EXPECT_EQ(Get(1).width, 320) << text;
    EXPECT_EQ(store.getString("tutorial"), kTable) << text;
    EXPECT_TRUE(capture.contains(veld::log::Level::Warning, "tutorial")) << text;
  }
  store.setInt("tutorial", 5);  // a value of another type is no table either
  EXPECT_EQ(Get(1).width, 320);
  EXPECT_EQ(store.getString("tutorial"), kTable);
}

TEST_F(TutorialServicesTest, MissingPackagedTableRaisesOnFirstUse) {
  veld::assets().setRoot(dir / "nowhere");
  EXPECT_THROW(Get(1), veld::MissingResource);
  // A failed first read leaves no entry behind.
  EXPECT_FALSE(store.hasKey("tutorial"));
}

}  // namespace
