/*
 * Checks the start-up of push messaging and the recording of analytics events through two services
 * shared across the tests, veld::pushClient() and veld::analytics(). The push tests configure the
 * client, load a scene holding a QV_Analytics, run one frame to begin its availability check and
 * usually join the worker before reading handlers, topics and log lines. The sink tests send
 * events and compare the in-memory list with a temporary JSON-lines file. Since the services
 * outlive a test, the fixtures set their state on the way in and again on the way out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/services/analytics.h"
#include "engine/services/push_client.h"
#include "game/menu/menu_analytics.h"
#include "game/platform/qv_analytics.h"

namespace {

using Lines = std::vector<std::string>;

// Members are destroyed in reverse order, so the runtime goes before `lines` and the capture still
// exists while the scene is torn down.
struct PushStart : ::testing::Test {
  PushStart() {
    veld::log::setStderr(false);
    veld::pushClient().reset();
    // Collection starts off so that collecting() turning true can be credited to the availability
    // check and not to leftover state.
    veld::analytics().setCollection(false);
    veld::analytics().clear();
    rt.registerScene("Menu",
                     [](veld::Runtime& r, veld::Scene&) { r.createObject("Platform").addComponent<QV_Analytics>(); });
  }
  ~PushStart() override {
    veld::pushClient().reset();
    veld::analytics().setCollection(true);
  }
  // Loads the scene, runs its first frame (the check starts) and waits for the check's thread.
  void startAndJoin(double delay, const std::string& status) {
    // The delay and status have to be in place before the first frame, because the check starts
    // there.
    veld::pushClient().configure(delay, status);
    rt.loadScene("Menu");
    rt.frame(1.0f / 60);
    // Joining replaces a sleep: once it returns, the worker has finished and the assertions read a
    // settled state.
    veld::pushClient().join();
  }
  veld::log::Capture lines;
  veld::Runtime rt;
};

TEST_F(PushStart, AnAvailableClientIsSubscribedWithBothHandlersAndCollectionOn) {
  startAndJoin(0.01, "available");
  EXPECT_TRUE(veld::analytics().collecting());
  EXPECT_EQ(veld::pushClient().handlerCount(), 2u);
  EXPECT_EQ(veld::pushClient().topics(), (std::set<std::string>{"topic"}));
  EXPECT_TRUE(lines.contains("QV_Analytics: messaging is ready"));
  EXPECT_TRUE(lines.contains("QV_Analytics: received a registration token"));
  const std::string token = veld::pushClient().token();
  // An empty token has to stop the test here, since find("") returns 0 and the loop below would
  // then fail on every line. The loop itself shows that the token does not appear in the captured
  // log.
  ASSERT_EQ(token.size(), 32u);
  for (const veld::log::Line& l : lines.lines()) EXPECT_EQ(l.text.find(token), std::string::npos) << l.text;

  // Destroyed: the handlers go, the subscription stays.
  rt.destroyNow(*rt.find("Platform"));
  EXPECT_EQ(veld::pushClient().handlerCount(), 0u);
  EXPECT_EQ(veld::pushClient().topics(), (std::set<std::string>{"topic"}));
}

TEST_F(PushStart, AnotherStatusIsOneErrorLineAndNothingElse) {
  startAndJoin(0.01, "missing dependencies");
  EXPECT_TRUE(lines.contains(veld::log::Level::Error, "missing dependencies"));
  EXPECT_FALSE(veld::analytics().collecting());
  EXPECT_EQ(veld::pushClient().handlerCount(), 0u);
  EXPECT_TRUE(veld::pushClient().topics().empty());
}

TEST_F(PushStart, NothingHappensBeforeTheDelayAndADestroyedStarterStopsTheCheck) {
  veld::pushClient().configure(30, "available");
  rt.loadScene("Menu");
  rt.frame(1.0f / 60);
  EXPECT_EQ(veld::pushClient().handlerCount(), 0u);
  rt.destroyNow(*rt.find("Platform"));  // waits for the worker: stopped at once, not after 30 s
  EXPECT_EQ(veld::pushClient().handlerCount(), 0u);
  EXPECT_TRUE(veld::pushClient().topics().empty());
  EXPECT_FALSE(lines.contains("messaging is ready"));
}

TEST_F(PushStart, MessagesAreWrittenToTheLogLineByLine) {
  startAndJoin(0, "available");
  struct Case {
    const char* label;
    veld::PushMessage message;
    Lines lines;
  };
  // Absent parts produce no line: an empty sender gives no "from:" and an empty map no "data:".
  // Entries are indented by two spaces under their heading, so {a, b} becomes "  a: b".
  const Case cases[] = {
      {"empty", {}, {"Received a new message"}},
      {"data only", {std::nullopt, "", std::nullopt, {{"a", "b"}}}, {"Received a new message", "data:", "  a: b"}},
      {"everything",
       {veld::PushNotification{"Hi", "New arena"},
        "sender-1",
        std::string("https://x.example/"),
        {{"k", "v"}, {"n", "2"}}},
       {"Received a new message", "title: Hi", "body: New arena", "from: sender-1", "link: https://x.example/",
        "data:", "  k: v", "  n: 2"}},
  };
  for (const Case& c : cases) {
    // Drops the start-up lines and those of the previous case, so comparing the full list below
    // also catches extra or reordered lines.
    lines.clear();
    veld::pushClient().inject(c.message);
    Lines got;
    for (const veld::log::Line& l : lines.lines()) got.push_back(l.text);
    EXPECT_EQ(got, c.lines) << c.label;
  }
}

TEST_F(PushStart, SubscribeAndUnsubscribeTheirTopic) {
  startAndJoin(0, "available");
  QV_Analytics* a = rt.find("Platform")->getComponent<QV_Analytics>();
  // The start already subscribed to "topic", and changing the field afterwards does not undo that.
  // Subscribe adds "news" beside it, and unsubscribing takes away "news" alone.
  a->topic = "news";
  a->Subscribe();
  EXPECT_TRUE(lines.contains("Subscribed to news"));
  EXPECT_EQ(veld::pushClient().topics(), (std::set<std::string>{"news", "topic"}));
  a->UnSubcribe();
  EXPECT_TRUE(lines.contains("Unsubscribed from news"));
  EXPECT_EQ(veld::pushClient().topics(), (std::set<std::string>{"topic"}));
}

// ---------------------------------------------------------------- the analytics sink

struct AnalyticsFile : ::testing::Test {
  AnalyticsFile() {
    veld::log::setStderr(false);
    veld::analytics().clear();
    veld::analytics().setCollection(true);
    file = std::filesystem::temp_directory_path() /
           ("veldrun-analytics-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".jsonl");
    std::filesystem::remove(file);
  }
  ~AnalyticsFile() override {
    // The sink lets go of the path before the file is removed, so a later event cannot create it
    // again.
    veld::analytics().setFile(std::nullopt);
    veld::analytics().clear();
    std::filesystem::remove(file);
  }
  std::vector<nlohmann::json> fileLines() const {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    // Each line is parsed alone and parse throws on incomplete JSON, so an event split over two
    // lines fails the test.
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }
  std::filesystem::path file;
};

TEST_F(AnalyticsFile, TheMenusEventsAreRecordedWithTheirParametersAndAppendedAsJsonLines) {
  veld::analytics().setFile(file);
  MenuAnalytics::Send("Boss Unlocked Max", {{"boss", "7"}});
  MenuAnalytics::Send("Buy Hero 2 Success");
  const std::vector<veld::AnalyticsEvent> want = {{"Boss Unlocked Max", {{"boss", "7"}}}, {"Buy Hero 2 Success", {}}};
  EXPECT_EQ(veld::analytics().events(), want);
  const auto json = fileLines();
  ASSERT_EQ(json.size(), 2u);
  EXPECT_EQ(json[0], nlohmann::json::parse(R"({"event": "Boss Unlocked Max", "params": {"boss": "7"}})"));
  EXPECT_EQ(json[1], nlohmann::json::parse(R"({"event": "Buy Hero 2 Success", "params": {}})"));
}

TEST_F(AnalyticsFile, OddTextStaysOneLineAndCollectionOffDropsEvents) {
  veld::analytics().setFile(file);
  // The newline must be escaped to keep one event per line. The bytes ff fe are not valid UTF-8,
  // which nlohmann's dump rejects with an exception by default, yet the event still has to reach
  // the file.
  veld::analytics().logEvent("line\nbreak \"quoted\"", {{"bad utf8", std::string("\xff\xfe")}});
  veld::analytics().setCollection(false);
  veld::analytics().logEvent("dropped");
  const auto json = fileLines();
  ASSERT_EQ(json.size(), 1u);
  EXPECT_EQ(json[0]["event"], "line\nbreak \"quoted\"");
  EXPECT_EQ(veld::analytics().events().size(), 1u);
  EXPECT_EQ(veld::analytics().dropped(), 1u);
}

TEST_F(AnalyticsFile, AFileThatCannotBeWrittenIsOneWarningAndTheEventsAreStillRecorded) {
  veld::log::Capture lines;
  // The parent folder does not exist, so appending fails for both events while the in-memory list
  // keeps growing.
  veld::analytics().setFile(std::filesystem::temp_directory_path() / "no-such-folder-veldrun" / "a.jsonl");
  veld::analytics().logEvent("one");
  veld::analytics().logEvent("two");
  EXPECT_EQ(veld::analytics().events().size(), 2u);
  std::size_t warnings = 0;
  for (const veld::log::Line& l : lines.lines()) warnings += l.text.find("cannot append") != std::string::npos;
  EXPECT_EQ(warnings, 1u);
}

}  // namespace
