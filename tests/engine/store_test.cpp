// The preference store: typed values, durable save, load with fallback to the
// backup, the file format (docs/store-format.md), and a SIGKILL test.
#include "engine/store/preference_store.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <locale>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/store/store_codec.h"

namespace veld {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// "prefix" + number (a plain string + std::to_string trips a GCC 12 -O3
// -Wrestrict false positive).
std::string numbered(std::string_view prefix, long long n) {
  std::string s(prefix);
  s += std::to_string(n);
  return s;
}

// Reads raw bytes with no newline translation. A file that cannot be opened gives an empty string,
// so tests that must tell a missing file from an empty one check existence or use snapshotOf.
std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces whatever file stood there, byte for byte, embedded zeros included. The stream closes on
// return, so the bytes are there for the next reader.
void writeBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Comparing bits tells -0.0 from 0.0, which == does not. memcpy is the defined way to look at a
// float's bytes as an integer.
std::uint32_t bitsOf(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

// Names directly inside the folder, not below it. A set makes the comparison independent of
// directory order and shows leftover temporary files at once.
std::set<std::string> listFolder(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

// Warnings do not count here. Loading from a backup when the main file is missing is a warning,
// and tests rely on the difference.
bool hasErrors(const log::Capture& cap) {
  return std::any_of(cap.lines().begin(), cap.lines().end(),
                     [](const log::Line& l) { return l.level == log::Level::Error; });
}

// Printed with failed expectations, so the log the test captured can be read in its output.
std::string allLines(const log::Capture& cap) {
  std::string s;
  for (const auto& l : cap.lines()) s += std::string(log::levelName(l.level)) + ": " + l.text + "\n";
  return s;
}

// A fresh folder per test (ctest runs tests in parallel processes).
class StoreFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    log::setStderr(false);
    // The process id separates tests running in parallel processes, and the serial separates tests
    // run one after another in the same process.
    static std::atomic<int> serial{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised test names contain a slash, which would split the folder name into two levels;
    // everything but letters and digits becomes an underscore. The cast is needed because isalnum
    // is undefined for negative char values.
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    dir_ = fs::path(::testing::TempDir()) /
           (numbered("veldrun-store-", ::getpid()) + numbered("-", serial++) + "-" + name);
    // Process ids are reused, so a folder left by an earlier run could have the same name.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // Just a path: the file does not exist until a test saves or writes it.
    file_ = dir_ / "prefs.json";
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code form does not throw on a file system error, so cleanup trouble cannot turn
    // into a test failure.
    fs::remove_all(dir_, ec);
    log::setStderr(true);
  }

  // The suffix is appended to the whole name, giving prefs.json.bak; replace_extension would give
  // prefs.bak.
  fs::path bak() const { return fs::path(file_.string() + ".bak"); }

  fs::path dir_;
  fs::path file_;
};

// ---------------------------------------------------------------- values

// Keeps the expected error lines of these tests off stderr.
class PreferenceStoreValues : public ::testing::Test {
 protected:
  void SetUp() override { log::setStderr(false); }
  void TearDown() override { log::setStderr(true); }
};

// One write and what the three getters must then see. The optional that is filled marks the type
// written; the two left empty mean "expect the default".
struct TypedRow {
  const char* name;
  std::string key;
  std::function<void(PreferenceStore&)> set;
  std::optional<std::int32_t> asInt;
  std::optional<float> asFloat;
  std::optional<std::string> asText;
};

TEST_F(PreferenceStoreValues, TypedGetSetTable) {
  const std::vector<TypedRow> rows = {
      {"int", "keygold", [](PreferenceStore& s) { s.setInt("keygold", 5000); }, 5000, {}, {}},
      {"int zero", "z", [](PreferenceStore& s) { s.setInt("z", 0); }, 0, {}, {}},
      {"int min", "lo", [](PreferenceStore& s) { s.setInt("lo", INT32_MIN); }, INT32_MIN, {}, {}},
      {"int max", "hi", [](PreferenceStore& s) { s.setInt("hi", INT32_MAX); }, INT32_MAX, {}, {}},
      {"float", "x", [](PreferenceStore& s) { s.setFloat("x", 0.5f); }, {}, 0.5f, {}},
      {"float zero", "fz", [](PreferenceStore& s) { s.setFloat("fz", 0.0f); }, {}, 0.0f, {}},
      {"float max", "fm", [](PreferenceStore& s) { s.setFloat("fm", -FLT_MAX); }, {}, -FLT_MAX, {}},
      {"text", "SOUND", [](PreferenceStore& s) { s.setString("SOUND", "True"); }, {}, {}, "True"},
      {"empty text", "t", [](PreferenceStore& s) { s.setString("t", ""); }, {}, {}, ""},
      {"number-like text", "n", [](PreferenceStore& s) { s.setString("n", "5000"); }, {}, {}, "5000"},
      {"empty key", "", [](PreferenceStore& s) { s.setString("", "versus"); }, {}, {}, "versus"},
      {"empty key int", "", [](PreferenceStore& s) { s.setInt("", 3); }, 3, {}, {}},
  };
  for (const TypedRow& row : rows) {
    SCOPED_TRACE(row.name);
    // A new store per row keeps rows apart, so size() must be exactly 1 even where two rows use
    // the same key.
    PreferenceStore s;
    log::Capture cap;
    row.set(s);
    EXPECT_FALSE(hasErrors(cap));
    EXPECT_TRUE(s.hasKey(row.key));
    EXPECT_EQ(s.size(), 1u);
    // Own type gives the value; the others give the default (built-in or the caller's).
    EXPECT_EQ(s.getInt(row.key), row.asInt.value_or(0));
    // Types are not converted. For the text "5000" getInt gives the caller's 77, not 5000, and for
    // the int 5000 getString gives "fb".
    EXPECT_EQ(s.getInt(row.key, 77), row.asInt.value_or(77));
    EXPECT_EQ(bitsOf(s.getFloat(row.key)), bitsOf(row.asFloat.value_or(0.0f)));
    EXPECT_EQ(bitsOf(s.getFloat(row.key, 2.5f)), bitsOf(row.asFloat.value_or(2.5f)));
    EXPECT_EQ(s.getString(row.key), row.asText.value_or(""));
    EXPECT_EQ(s.getString(row.key, "fb"), row.asText.value_or("fb"));
  }
}

TEST_F(PreferenceStoreValues, AbsentKeyGivesDefaults) {
  PreferenceStore s;
  EXPECT_FALSE(s.hasKey("nope"));
  EXPECT_FALSE(s.hasKey(""));
  EXPECT_EQ(s.getInt("nope"), 0);
  EXPECT_EQ(s.getInt("nope", -4), -4);
  EXPECT_EQ(s.getFloat("nope"), 0.0f);
  EXPECT_EQ(s.getFloat("nope", 1.25f), 1.25f);
  EXPECT_EQ(s.getString("nope"), "");
  EXPECT_EQ(s.getString("nope", "d"), "d");
  // Reading a missing key with a default must not create it.
  EXPECT_EQ(s.size(), 0u);
}

TEST_F(PreferenceStoreValues, WriteReplacesValueAndType) {
  PreferenceStore s;
  s.setInt("a", 1);
  s.setInt("a", 2);
  EXPECT_EQ(s.getInt("a"), 2);
  // A key holds one value of one type, so writing text removes the number. getInt then gives the
  // caller's 9 rather than the old 2, and the count stays at 1.
  s.setString("a", "x");
  EXPECT_EQ(s.getInt("a", 9), 9);
  EXPECT_EQ(s.getString("a"), "x");
  s.setFloat("a", 1.5f);
  EXPECT_EQ(s.getString("a", "d"), "d");
  EXPECT_EQ(s.getFloat("a"), 1.5f);
  EXPECT_EQ(s.size(), 1u);
}

// Keys are neither trimmed nor case-folded, so these six are different entries. The empty string
// is an ordinary key, not "no key".
TEST_F(PreferenceStoreValues, KeysAreExactAndCaseSensitive) {
  PreferenceStore s;
  s.setInt("Key", 1);
  s.setInt("key", 2);
  s.setInt("KEY", 3);
  s.setInt(" key", 4);
  s.setInt("key ", 5);
  s.setInt("", 6);
  EXPECT_EQ(s.size(), 6u);
  EXPECT_EQ(s.getInt("Key"), 1);
  EXPECT_EQ(s.getInt("key"), 2);
  EXPECT_EQ(s.getInt("KEY"), 3);
  EXPECT_EQ(s.getInt(" key"), 4);
  EXPECT_EQ(s.getInt("key "), 5);
  EXPECT_EQ(s.getInt(""), 6);
  EXPECT_FALSE(s.hasKey("kEy"));
  EXPECT_FALSE(s.hasKey(" "));
  s.deleteKey("key");
  EXPECT_FALSE(s.hasKey("key"));
  EXPECT_TRUE(s.hasKey("Key"));
  EXPECT_TRUE(s.hasKey(""));
}

TEST_F(PreferenceStoreValues, DeleteKeyAndDeleteAll) {
  PreferenceStore s;
  s.setInt("a", 1);
  s.setFloat("b", 2.0f);
  s.setString("", "mode");
  s.deleteKey("missing");  // no effect
  EXPECT_EQ(s.size(), 3u);
  // Deleting the empty key removes that one entry. It must not be taken as "delete everything",
  // hence the count of 2 afterwards.
  s.deleteKey("");
  EXPECT_FALSE(s.hasKey(""));
  EXPECT_EQ(s.getString("", "none"), "none");
  EXPECT_EQ(s.size(), 2u);
  s.deleteKey("a");
  EXPECT_FALSE(s.hasKey("a"));
  EXPECT_EQ(s.getInt("a"), 0);
  s.deleteAll();
  EXPECT_EQ(s.size(), 0u);
  EXPECT_FALSE(s.hasKey("b"));
  s.setInt("a", 3);  // usable after deleteAll
  EXPECT_EQ(s.getInt("a"), 3);
}

TEST_F(PreferenceStoreValues, NonFiniteFloatIsRejected) {
  PreferenceStore s;
  s.setFloat("f", 1.0f);
  // Checks both sides of a refusal: "f" keeps the 1.0 it had, and "g", which did not exist, is not
  // created.
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity()}) {
    log::Capture cap;
    s.setFloat("f", bad);
    s.setFloat("g", bad);
    EXPECT_TRUE(cap.contains(log::Level::Error, "non-finite"));
  }
  EXPECT_EQ(s.getFloat("f"), 1.0f);
  EXPECT_FALSE(s.hasKey("g"));
}

TEST_F(PreferenceStoreValues, InvalidUtf8IsRejected) {
  PreferenceStore s;
  const std::vector<std::string> bad = {"\xff", "a\xc3", "\xc0\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82"};
  for (const std::string& b : bad) {
    log::Capture cap;
    // The bad text is tried as a value under a good key, then as the key for each of the three
    // types. The log check needs just one error per round; the final size of 0 shows that none of
    // the four writes got in.
    s.setString("k", b);
    s.setInt(b, 1);
    s.setFloat(b, 1.0f);
    s.setString(b, "v");
    EXPECT_TRUE(cap.contains(log::Level::Error, "UTF-8"));
  }
  EXPECT_EQ(s.size(), 0u);
  s.setString("k", "\xc3\xa9\xf0\x9f\x98\x80");  // é and an emoji are fine
  EXPECT_EQ(s.getString("k"), "\xc3\xa9\xf0\x9f\x98\x80");
}

// Without a path there is nowhere to save to or load from. Both calls return false, and the failed
// load leaves the contents alone.
TEST_F(PreferenceStoreValues, InMemoryStoreHasNoFile) {
  PreferenceStore s;
  s.setInt("a", 1);
  EXPECT_TRUE(s.file().empty());
  EXPECT_FALSE(s.save());
  EXPECT_FALSE(s.load());
  EXPECT_EQ(s.getInt("a"), 1);
}

// ---------------------------------------------------------------- prefs()

TEST(PreferenceStoreGlobal, InMemoryUntilInstalled) {
  // Start from the built-in store whatever ran before in this process.
  installPrefs(nullptr);
  PreferenceStore& memory = prefs();
  EXPECT_TRUE(memory.file().empty());
  memory.setInt("global-test", 7);
  EXPECT_EQ(&prefs(), &memory);

  // Installing a store makes prefs() refer to it without copying: the write through prefs() shows
  // up in mine. Nothing is saved here, so the folder need not exist.
  PreferenceStore mine(fs::path("/nonexistent/prefs.json"));
  installPrefs(&mine);
  EXPECT_EQ(&prefs(), &mine);
  EXPECT_FALSE(prefs().hasKey("global-test"));
  prefs().setInt("global-test", 8);
  EXPECT_EQ(mine.getInt("global-test"), 8);

  // mine is a local that the global access still points to, so it has to be uninstalled before it
  // goes out of scope.
  installPrefs(nullptr);
  EXPECT_EQ(&prefs(), &memory);
  EXPECT_EQ(prefs().getInt("global-test"), 7);
  // The built-in store outlives the test, so the key is removed to keep it from later tests in the
  // process.
  memory.deleteKey("global-test");
}

// ---------------------------------------------------------------- document form

TEST(PreferenceStoreJson, ToJsonHasTheDocumentedShape) {
  PreferenceStore s;
  s.setInt("keygold", 5000);
  s.setString("SOUND", "True");
  s.setFloat("x", 0.5f);
  s.setString("", "arcade");
  const json expected =
      json::parse(R"({"format":"veldrun-store","version":1,"values":{"keygold":{"int":5000},"SOUND":{"text":"True"},)"
                  R"("x":{"float":0.5},"":{"text":"arcade"}}})");
  // Compared as JSON values, so the order of members does not matter. Each entry is an object with
  // one member, whose name gives the type; that is how 5000 as int differs from "5000" as text.
  EXPECT_EQ(s.toJson(), expected);
  EXPECT_EQ(PreferenceStore().toJson(), json::parse(R"({"format":"veldrun-store","version":1,"values":{}})"));
}

TEST(PreferenceStoreJson, FromJsonReplacesContents) {
  PreferenceStore s;
  s.setInt("old", 1);
  ASSERT_TRUE(s.fromJson(json::parse(
      R"({"format":"veldrun-store","version":1,"values":{"a":{"int":-3},"b":{"float":0.1},"c":{"text":"q\"\n"},"d":{"float":2}}})")));
  EXPECT_FALSE(s.hasKey("old"));
  EXPECT_EQ(s.getInt("a"), -3);
  // The document's 0.1 is parsed as a double and narrowed to the nearest float, which is 0.1f.
  EXPECT_EQ(s.getFloat("b"), 0.1f);
  EXPECT_EQ(s.getString("c"), "q\"\n");
  EXPECT_EQ(s.getFloat("d"), 2.0f);  // an integer number is accepted for a float
  EXPECT_EQ(s.size(), 4u);

  PreferenceStore copy;
  ASSERT_TRUE(copy.fromJson(s.toJson()));
  EXPECT_EQ(copy.toJson(), s.toJson());
}

// A refused document changes nothing: contents are replaced as a whole or not at all. The list
// covers a wrong top-level kind, a wrong or missing format, version or values, and entries with a
// bad type or range. The last four are built in code because JSON text cannot carry NaN or
// infinity, and the parser itself would refuse the bad bytes before fromJson saw them.
TEST(PreferenceStoreJson, FromJsonRejectsInvalidDocumentsAndKeepsContents) {
  const std::vector<json> bad = {
      json(),
      json::array(),
      json(5),
      json::parse(R"({"version":1,"values":{}})"),
      json::parse(R"({"format":"other","version":1,"values":{}})"),
      json::parse(R"({"format":"veldrun-store","version":2,"values":{}})"),
      json::parse(R"({"format":"veldrun-store","version":"1","values":{}})"),
      json::parse(R"({"format":"veldrun-store","version":1})"),
      json::parse(R"({"format":"veldrun-store","version":1,"values":[]})"),
      json::parse(R"({"format":"veldrun-store","version":1,"values":{"a":5}})"),
      json::parse(R"({"format":"veldrun-store","version":1,"values":{"a":{}}})"),
      json::parse(R"({"format":"veldrun-store","version":1,"values":{"a":{"int":1,"text":"x"}}})"),
      json::parse(R"({"format":"veldrun-store","version":1,"values":{"a":{"bool":true}}})"),
      json::parse(R"({"format":"veldrun-store","version":1,"values":{"a":{"int":1.5}}})"),
      json::parse(R"({"format":"veldrun-store","version":1,"values":{"a":{"int":2147483648}}})"),
      json::parse(R"({"format":"veldrun-store","version":1,"values":{"a":{"float":"1"}}})"),
      json::parse(R"({"format":"veldrun-store","version":1,"values":{"a":{"float":1e39}}})"),
      json::parse(R"({"format":"veldrun-store","version":1,"values":{"a":{"text":null}}})"),
      json{{"format", "veldrun-store"}, {"version", 1}, {"values", {{"a", {{"float", std::nan("")}}}}}},
      json{{"format", "veldrun-store"}, {"version", 1}, {"values", {{"a", {{"float", HUGE_VAL}}}}}},
      json{{"format", "veldrun-store"}, {"version", 1}, {"values", {{"a", {{"text", "\xff"}}}}}},
      json{{"format", "veldrun-store"}, {"version", 1}, {"values", {{"\xff", {{"int", 1}}}}}},
  };
  for (std::size_t i = 0; i < bad.size(); ++i) {
    SCOPED_TRACE(i);
    PreferenceStore s;
    // The store starts with one known value, which must be the whole contents after the refusal.
    s.setInt("kept", 42);
    EXPECT_FALSE(s.fromJson(bad[i]));
    EXPECT_EQ(s.size(), 1u);
    EXPECT_EQ(s.getInt("kept"), 42);
  }
}

TEST(PreferenceStoreJson, FloatRangeEdges) {
  PreferenceStore s;
  // Just above FLT_MAX but rounding to it is FLT_MAX; beyond the rounding range is rejected.
  ASSERT_TRUE(s.fromJson(json::parse(
      R"({"format":"veldrun-store","version":1,"values":{"m":{"float":3.4028235e38},"n":{"float":-3.40282356e38},"d":{"float":1e-46}}})")));
  EXPECT_EQ(s.getFloat("m"), FLT_MAX);
  EXPECT_EQ(s.getFloat("n"), -FLT_MAX);
  EXPECT_EQ(s.getFloat("d"), 0.0f);
  EXPECT_FALSE(
      s.fromJson(json::parse(R"({"format":"veldrun-store","version":1,"values":{"m":{"float":3.40282357e38}}})")));
  // -1e300 is a fine double, so the check has to be made against the float range.
  EXPECT_FALSE(s.fromJson(json::parse(R"({"format":"veldrun-store","version":1,"values":{"m":{"float":-1e300}}})")));
}

// ---------------------------------------------------------------- save + load

class PreferenceStoreFile : public StoreFolder {};

TEST_F(PreferenceStoreFile, SaveAndLoadRoundTrip) {
  PreferenceStore s(file_);
  s.setInt("keygold", 5000);
  s.setInt("neg", INT32_MIN);
  s.setString("SOUND", "True");
  s.setFloat("x", 0.5f);
  s.setString("", "versus");
  s.setString("empty", "");
  // The capture stays open through the load below, so it covers errors from both directions.
  log::Capture cap;
  ASSERT_TRUE(s.save());
  EXPECT_FALSE(hasErrors(cap)) << allLines(cap);

  // A second store object makes sure the values come from the disk and not from memory.
  PreferenceStore back(file_);
  ASSERT_TRUE(back.load());
  EXPECT_FALSE(hasErrors(cap)) << allLines(cap);
  EXPECT_EQ(back.toJson(), s.toJson());
  EXPECT_EQ(back.getInt("keygold"), 5000);
  EXPECT_EQ(back.getInt("neg"), INT32_MIN);
  EXPECT_EQ(back.getString("SOUND"), "True");
  EXPECT_EQ(back.getFloat("x"), 0.5f);
  EXPECT_EQ(back.getString(""), "versus");
  // getString would give "" for a missing key too, so hasKey is what shows that the empty text was
  // stored.
  EXPECT_TRUE(back.hasKey("empty"));
  // The file itself is a plain JSON document of the documented shape.
  EXPECT_EQ(json::parse(readBytes(file_)), s.toJson());
}

TEST_F(PreferenceStoreFile, FloatsRoundTripExactly) {
  std::vector<float> floats = {0.0f,
                               -0.0f,
                               0.1f,
                               -0.1f,
                               1.0f / 3.0f,
                               2.0f / 3.0f,
                               0.3f,
                               1e-7f,
                               123456.789f,
                               16777216.0f,
                               16777215.0f,
                               1e20f,
                               3.14159265f,
                               FLT_MAX,
                               -FLT_MAX,
                               FLT_MIN,
                               FLT_EPSILON,
                               std::numeric_limits<float>::denorm_min(),
                               -std::numeric_limits<float>::denorm_min(),
                               std::nextafter(FLT_MIN, 0.0f),
                               std::nextafter(1.0f, 2.0f),
                               std::nextafter(1.0f, 0.0f)};
  // After the hand-picked edges, random bit patterns fill the list up to 20000. They spread over
  // all exponents, unlike random values from a range. The fixed seed gives the same list each run,
  // so a failure can be repeated.
  std::mt19937 rng(12345);
  while (floats.size() < 20000) {
    const std::uint32_t u = rng();
    float f;
    std::memcpy(&f, &u, sizeof f);
    // NaN and infinity are left out because setFloat refuses them, and the size check below would
    // then fail.
    if (std::isfinite(f)) floats.push_back(f);
  }
  PreferenceStore s(file_);
  for (std::size_t i = 0; i < floats.size(); ++i) s.setFloat(numbered("f", i), floats[i]);
  ASSERT_EQ(s.size(), floats.size());
  ASSERT_TRUE(s.save());

  PreferenceStore back(file_);
  ASSERT_TRUE(back.load());
  // A second way out of the store: the general JSON dump instead of the text that save() writes.
  // Both must give back the same bits.
  PreferenceStore viaJson;
  ASSERT_TRUE(viaJson.fromJson(json::parse(s.toJson().dump())));
  for (std::size_t i = 0; i < floats.size(); ++i) {
    const std::string key = numbered("f", i);
    // The default of 7.0 makes a lost key show up as a mismatch, where a default of 0 could hide
    // it behind a real zero. ASSERT stops at the first bad value instead of printing thousands.
    ASSERT_EQ(bitsOf(back.getFloat(key, 7.0f)), bitsOf(floats[i])) << key << " = " << floats[i];
    ASSERT_EQ(bitsOf(viaJson.getFloat(key, 7.0f)), bitsOf(floats[i])) << key << " = " << floats[i];
  }
  // Short decimals stay short in the file.
  PreferenceStore small(dir_ / "small.json");
  small.setFloat("a", 0.1f);
  small.setFloat("b", -0.0f);
  small.setFloat("c", 2.0f);
  small.setFloat("d", FLT_MAX);
  ASSERT_TRUE(small.save());
  const std::string text = readBytes(dir_ / "small.json");
  // Widened to double, 0.1f would print as 0.10000000149011612. The short form is enough because
  // it still rounds back to the same float.
  EXPECT_NE(text.find("{\"float\":0.1}"), std::string::npos) << text;
  // Losing the sign would still pass a == comparison, so the text itself is checked.
  EXPECT_NE(text.find("{\"float\":-0.0}"), std::string::npos) << text;
  EXPECT_NE(text.find("{\"float\":2.0}"), std::string::npos) << text;
  EXPECT_NE(text.find("{\"float\":3.4028235e+38}"), std::string::npos) << text;
}

// German locales write a decimal comma. A writer or reader that followed the locale would produce
// "0,5", which is not JSON, or would stop reading at the point.
TEST_F(PreferenceStoreFile, FloatsAreLocaleIndependent) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // Copied at once, because the returned text may be overwritten by the next setlocale call.
  const std::string saved = previous ? previous : "C";
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE.utf8"))
    GTEST_SKIP() << "no de_DE locale installed";
  // The C++ locale is set as well, since streams follow it and not the C one. Its constructor
  // throws when it does not support the name; the test then goes on with the C locale alone.
  try {
    std::locale::global(std::locale(std::setlocale(LC_ALL, nullptr)));
  } catch (...) {
  }
  PreferenceStore s(file_);
  s.setFloat("x", 0.5f);
  s.setFloat("y", 1234.125f);
  const bool ok = s.save();
  PreferenceStore back(file_);
  const bool loaded = back.load();
  // Restore before the first ASSERT, which would leave the function and keep the German locale for
  // later tests. The order matters too: setting the classic C++ locale also resets the C locale to
  // "C", so the saved name goes in last.
  std::locale::global(std::locale::classic());
  std::setlocale(LC_ALL, saved.c_str());
  ASSERT_TRUE(ok);
  ASSERT_TRUE(loaded);
  const std::string text = readBytes(file_);
  EXPECT_NE(text.find("0.5"), std::string::npos) << text;
  EXPECT_EQ(text.find("0,5"), std::string::npos) << text;
  EXPECT_EQ(back.getFloat("x"), 0.5f);
  EXPECT_EQ(back.getFloat("y"), 1234.125f);
}

// The strings cover quoting, escapes, line ends, control characters, text that looks like JSON,
// several scripts and a long run. Where a string holds a zero byte its length is given, since a
// plain literal would end there.
TEST_F(PreferenceStoreFile, OddTextsAndKeysRoundTrip) {
  const std::vector<std::string> odd = {
      "",
      "\"",
      "\"quoted\" and 'single'",
      "back\\slash \\\" \\n",
      "line1\nline2\r\nline3\n",
      "tab\there",
      std::string("nul\0inside", 10),
      std::string("\x01\x02\x1f\x7f", 4),
      "{\"int\":5}",
      "</script><!-- -->",
      "\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xe6\x97\xa5\xe6\x9c\xac",
      "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xe2\x80\xae rtl",
      "\xe2\x80\xa8\xe2\x80\xa9",  // U+2028 U+2029
      "\xef\xbb\xbf"
      "bom",
      "\xf4\x8f\xbf\xbf",  // U+10FFFF
      std::string(100000, 'x'),
  };
  PreferenceStore s(file_);
  for (std::size_t i = 0; i < odd.size(); ++i) {
    s.setString(numbered("text", i), odd[i]);
    // Keys are written by the same rules as values, so they need the same escapes. None of the odd
    // strings equals a "textN" key, which is why the count is exactly double.
    s.setInt(odd[i], static_cast<std::int32_t>(i));  // the same strings as keys
  }
  ASSERT_EQ(s.size(), odd.size() * 2);
  log::Capture cap;
  ASSERT_TRUE(s.save());
  PreferenceStore back(file_);
  ASSERT_TRUE(back.load());
  EXPECT_FALSE(hasErrors(cap)) << allLines(cap);
  for (std::size_t i = 0; i < odd.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(back.getString(numbered("text", i)), odd[i]);
    // The default -1 is not an index, so a lost key cannot look right.
    EXPECT_EQ(back.getInt(odd[i], -1), static_cast<std::int32_t>(i));
  }
  EXPECT_EQ(back.size(), s.size());
}

TEST_F(PreferenceStoreFile, SaveKeepsThePreviousFileAsBackup) {
  for (const auto mode : {PreferenceStore::Backup::HardLink, PreferenceStore::Backup::Rename}) {
    SCOPED_TRACE(mode == PreferenceStore::Backup::HardLink ? "hard link" : "rename");
    // Clear both files so the second mode also begins with a first save.
    fs::remove(file_);
    fs::remove(bak());
    PreferenceStore s(file_, mode);
    s.setInt("n", 1);
    ASSERT_TRUE(s.save());
    const std::string first = readBytes(file_);
    EXPECT_FALSE(fs::exists(bak()));  // nothing to keep on the first save
    s.setInt("n", 2);
    ASSERT_TRUE(s.save());
    // The backup is the exact previous main file, not a fresh encoding: after saving 2 it holds
    // the bytes saved with 1, and after saving 3 those saved with 2.
    EXPECT_EQ(readBytes(bak()), first);
    const std::string second = readBytes(file_);
    s.setInt("n", 3);
    ASSERT_TRUE(s.save());
    EXPECT_EQ(readBytes(bak()), second);

    PreferenceStore back(file_);
    ASSERT_TRUE(back.load());
    EXPECT_EQ(back.getInt("n"), 3);
    // Only the main file and the backup remain; no temporary files.
    EXPECT_EQ(listFolder(dir_), (std::set<std::string>{"prefs.json", "prefs.json.bak"}));
  }
}

TEST_F(PreferenceStoreFile, SaveCreatesMissingFolders) {
  // Three folder levels are missing, so creating just the last one would not be enough.
  const fs::path deep = dir_ / "a" / "b" / "c" / "prefs.json";
  PreferenceStore s(deep);
  s.setString("", "story");
  log::Capture cap;
  ASSERT_TRUE(s.save());
  EXPECT_FALSE(hasErrors(cap));
  PreferenceStore back(deep);
  ASSERT_TRUE(back.load());
  EXPECT_EQ(back.getString(""), "story");
}

TEST_F(PreferenceStoreFile, RelativePathsWork) {
  const fs::path previous = fs::current_path();
  fs::current_path(dir_);
  // A bare file name has an empty parent path, which is a special case for any step that opens or
  // creates the folder.
  PreferenceStore s(fs::path("prefs.json"));
  s.setInt("a", 1);
  const bool saved = s.save();
  s.setInt("a", 2);
  // The second save also takes the backup step with the relative path; the first has nothing to
  // keep.
  const bool savedAgain = s.save();
  PreferenceStore back(fs::path("prefs.json"));
  const bool loaded = back.load();
  // The working folder belongs to the whole process, so the results are collected first and
  // checked after it is back.
  fs::current_path(previous);
  EXPECT_TRUE(saved);
  EXPECT_TRUE(savedAgain);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(back.getInt("a"), 2);
  EXPECT_EQ(listFolder(dir_), (std::set<std::string>{"prefs.json", "prefs.json.bak"}));
}

TEST_F(PreferenceStoreFile, TooLargeToReadBackIsNotSaved) {
  PreferenceStore s(file_);
  s.setInt("a", 1);
  ASSERT_TRUE(s.save());
  const std::string before = readBytes(file_);
  // One byte over 64 MiB in the text alone, so the whole document is over the limit too. Writing
  // it would leave a file that load() then refuses.
  s.setString("big", std::string((64u << 20) + 1, 'x'));
  log::Capture cap;
  EXPECT_FALSE(s.save());
  EXPECT_TRUE(cap.contains(log::Level::Error, file_.string())) << allLines(cap);
  EXPECT_EQ(readBytes(file_), before);
  // No backup and no temporary file either: the refusal comes without a trace in the folder, and
  // the earlier save stays the main file.
  EXPECT_EQ(listFolder(dir_), std::set<std::string>{"prefs.json"});
}

TEST_F(PreferenceStoreFile, SaveFailureLogsTheFileAndLosesNothing) {
  // The folder cannot be created: a file stands where it should be.
  writeBytes(dir_ / "blocker", "not a folder");
  const fs::path blocked = dir_ / "blocker" / "prefs.json";
  PreferenceStore s(blocked);
  s.setInt("a", 1);
  {
    log::Capture cap;
    EXPECT_FALSE(s.save());
    EXPECT_TRUE(cap.contains(log::Level::Error, blocked.string())) << allLines(cap);
  }
  // The change stays in memory after a failed save, so a later save can still write it.
  EXPECT_EQ(s.getInt("a"), 1);
  EXPECT_EQ(readBytes(dir_ / "blocker"), "not a folder");

  // The main path is a folder: it is not replaced, moved or emptied.
  fs::create_directories(file_);
  // A file inside shows that the folder was neither swapped for a file nor emptied.
  writeBytes(file_ / "inside", "keep");
  PreferenceStore t(file_);
  t.setInt("b", 2);
  {
    log::Capture cap;
    EXPECT_FALSE(t.save());
    EXPECT_TRUE(cap.contains(log::Level::Error, file_.string())) << allLines(cap);
  }
  EXPECT_EQ(t.getInt("b"), 2);
  EXPECT_EQ(readBytes(file_ / "inside"), "keep");
  // The folder was not moved aside either, as a damaged file would be on a save after load().
  EXPECT_EQ(listFolder(dir_), (std::set<std::string>{"blocker", "prefs.json"}));
}

TEST_F(PreferenceStoreFile, LoadWithNoFilesStartsEmptyQuietly) {
  PreferenceStore s(file_);
  s.setInt("stale", 1);
  log::Capture cap;
  // No files at all is the normal first start: load() returns true, drops what the store held and
  // logs nothing. Files that exist but cannot be used give false instead.
  EXPECT_TRUE(s.load());
  EXPECT_EQ(s.size(), 0u);
  EXPECT_TRUE(cap.lines().empty()) << allLines(cap);
  EXPECT_TRUE(listFolder(dir_).empty());
}

TEST_F(PreferenceStoreFile, LoadWithOnlyTheBackupUsesIt) {
  PreferenceStore s(file_);
  s.setInt("n", 1);
  ASSERT_TRUE(s.save());
  // Builds the state a rename-style save leaves if it stops between moving the old file away and
  // putting the new one in. It counts as a successful load with a warning, not an error.
  fs::rename(file_, bak());
  PreferenceStore back(file_);
  log::Capture cap;
  EXPECT_TRUE(back.load());
  EXPECT_EQ(back.getInt("n"), 1);
  EXPECT_FALSE(hasErrors(cap));
  EXPECT_TRUE(cap.contains(log::Level::Warning, file_.string()));
}

TEST_F(PreferenceStoreFile, HandWrittenDocumentsLoad) {
  // What a tool or test may write before a run (docs/store-format.md).
  writeBytes(
      file_,
      R"({"format":"veldrun-store","version":1,"values":{"keygold":{"int":5000},"SOUND":{"text":"True"},"x":{"float":0.5}}})");
  PreferenceStore s(file_);
  ASSERT_TRUE(s.load());
  EXPECT_EQ(s.getInt("keygold"), 5000);
  EXPECT_EQ(s.getString("SOUND"), "True");
  EXPECT_EQ(s.getFloat("x"), 0.5f);

  // What a person or another tool may produce: a leading byte order mark, spaces and line breaks,
  // members in another order, an unknown member, a whole number for a float, and characters
  // written as escapes.
  writeBytes(file_,
             "\xef\xbb\xbf{\n  \"values\": {\n    \"\": {\"text\": \"arcade\"},\n    \"f\": {\"float\": 1},\n"
             "    \"g\": {\"float\": -2.5e-3},\n    \"u\": {\"text\": \"\\u00e9\\ud83d\\ude00\"}\n  },\n"
             "  \"version\": 1, \"format\": \"veldrun-store\", \"note\": \"extra members are ignored\"\n}\n");
  ASSERT_TRUE(s.load());
  EXPECT_EQ(s.getString(""), "arcade");
  EXPECT_EQ(s.getFloat("f"), 1.0f);
  EXPECT_EQ(s.getFloat("g"), -2.5e-3f);
  EXPECT_EQ(s.getString("u"), "\xc3\xa9\xf0\x9f\x98\x80");
  // Four entries, all from the second document: those of the first load are gone.
  EXPECT_EQ(s.size(), 4u);
}

// Saving normally turns the old main file into the backup. After a damaged load that would replace
// the one good copy with the damaged file, so this save has to leave the backup alone.
TEST_F(PreferenceStoreFile, SaveAfterADamagedLoadKeepsTheGoodBackup) {
  PreferenceStore good(file_);
  good.setInt("n", 1);
  ASSERT_TRUE(good.save());
  good.setInt("n", 2);
  ASSERT_TRUE(good.save());  // main holds 2, backup 1
  const std::string goodBackup = readBytes(bak());
  // The document is cut off in the middle of a member name, as by an unfinished write.
  writeBytes(file_, "{\"format\":\"veldrun-store\",\"vers");

  PreferenceStore s(file_);
  ASSERT_TRUE(s.load());
  // 1 is the backup's value; the main file had held 2 before it was damaged.
  EXPECT_EQ(s.getInt("n"), 1);
  s.setInt("n", 3);
  ASSERT_TRUE(s.save());
  // The damaged file is moved aside unchanged; the backup is still the last good one.
  EXPECT_EQ(readBytes(fs::path(file_.string() + ".damaged")), "{\"format\":\"veldrun-store\",\"vers");
  EXPECT_EQ(readBytes(bak()), goodBackup);
  PreferenceStore back(file_);
  ASSERT_TRUE(back.load());
  EXPECT_EQ(back.getInt("n"), 3);
  // From now on saves keep the new main file as the backup again.
  back.setInt("n", 4);
  ASSERT_TRUE(back.save());
  // A store opened on the backup's own path reads it as a main file, which checks that the backup
  // is a complete document by itself.
  PreferenceStore fromBackup(bak());
  ASSERT_TRUE(fromBackup.load());
  EXPECT_EQ(fromBackup.getInt("n"), 3);
}

// ---------------------------------------------------------------- damaged files

// What stands at a path, for comparing before and after: the bytes of a
// file, or what kind of thing it is.
std::string snapshotOf(const fs::path& p) {
  // Looks at the kind first, without following links or opening anything. Opening a FIFO that has
  // no writer would block the test.
  const fs::file_status st = fs::symlink_status(p);
  if (!fs::exists(st)) return "<missing>";
  if (fs::is_directory(st)) return "<dir>";
  if (fs::is_fifo(st)) return "<fifo>";
  // Size and contents for files under 16 MiB, the size alone above that, so the 64 MiB case is not
  // read into memory and printed.
  return std::to_string(fs::file_size(p)) + ":" + (fs::file_size(p) < (1u << 24) ? readBytes(p) : "");
}

// write puts the damage at the path it is given, so one case can serve for the main file and the
// backup. The name becomes part of the test's name and must be letters, digits and underscores.
struct DamagedCase {
  std::string name;
  std::function<void(const fs::path&)> write;
};

// Puts the entries in as raw text without checking them, so a case can be broken in exactly one
// place inside an otherwise correct document.
std::string docWith(const std::string& entries) {
  return R"({"format":"veldrun-store","version":1,"values":{)" + entries + "}}";
}

DamagedCase bytesCase(std::string name, std::string bytes) {
  // The bytes are captured by value, because the case is kept by the test framework long after
  // this call returns.
  return {std::move(name), [bytes](const fs::path& p) { writeBytes(p, bytes); }};
}

// Files that load() must refuse. Groups, in order: cut or overwritten bytes, the wrong kind of
// document, a bad header, bad entries, numbers out of range, extreme nesting, bad text, something
// extra around a valid document, and things that cannot be read as a file of normal size.
std::vector<DamagedCase> damagedCases() {
  const std::string valid = docWith(R"("a":{"int":1},"b":{"text":"two"},"c":{"float":0.25})");
  std::vector<DamagedCase> c;
  c.push_back(bytesCase("empty_file", ""));
  c.push_back(bytesCase("truncated_half", valid.substr(0, valid.size() / 2)));
  c.push_back(bytesCase("truncated_last_brace", valid.substr(0, valid.size() - 1)));
  c.push_back(bytesCase("zero_filled", std::string(4096, '\0')));
  c.push_back(bytesCase("zero_filled_tail", valid.substr(0, 20) + std::string(512, '\0')));
  // A complete document followed by zeros is refused as well: the file must end where the document
  // ends, apart from white space.
  c.push_back(bytesCase("zeros_after_valid", valid + std::string(4096, '\0')));
  c.push_back(bytesCase("zero_then_garbage_after_valid", valid + std::string(1, '\0') + "garbage"));
  c.push_back(bytesCase("not_json", "hello, this is not a store"));
  // The length is given because the literal contains zero bytes.
  c.push_back(bytesCase("binary_garbage", std::string("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\xff\xfe", 18)));
  c.push_back(bytesCase("whitespace_only", "  \n\t \n"));
  c.push_back(bytesCase("json_array", "[1,2,3]"));
  c.push_back(bytesCase("json_string", "\"veldrun-store\""));
  c.push_back(bytesCase("json_null", "null"));
  c.push_back(bytesCase("json_number", "42"));
  c.push_back(bytesCase("empty_object", "{}"));
  c.push_back(bytesCase("no_format", R"({"version":1,"values":{"a":{"int":1}}})"));
  c.push_back(bytesCase("wrong_format", R"({"format":"other","version":1,"values":{}})"));
  c.push_back(bytesCase("format_not_text", R"({"format":7,"version":1,"values":{}})"));
  c.push_back(bytesCase("future_version", R"({"format":"veldrun-store","version":2,"values":{}})"));
  c.push_back(bytesCase("version_text", R"({"format":"veldrun-store","version":"1","values":{}})"));
  // The version has to be a whole number in the text; 1.0 is refused although it equals 1.
  c.push_back(bytesCase("version_float", R"({"format":"veldrun-store","version":1.0,"values":{}})"));
  c.push_back(bytesCase("version_negative", R"({"format":"veldrun-store","version":-1,"values":{}})"));
  c.push_back(bytesCase("no_values", R"({"format":"veldrun-store","version":1})"));
  c.push_back(bytesCase("values_array", R"({"format":"veldrun-store","version":1,"values":[]})"));
  c.push_back(bytesCase("values_null", R"({"format":"veldrun-store","version":1,"values":null})"));
  // "a" is fine and "b" is not. One bad entry makes the whole file unusable, so a load cannot
  // quietly lose part of the contents.
  c.push_back(bytesCase("entry_bare_number", docWith(R"("a":{"int":1},"b":5)")));
  c.push_back(bytesCase("entry_null", docWith(R"("a":null)")));
  c.push_back(bytesCase("entry_empty", docWith(R"("a":{})")));
  c.push_back(bytesCase("entry_two_types", docWith(R"("a":{"int":1,"text":"1"})")));
  c.push_back(bytesCase("entry_unknown_type", docWith(R"("a":{"int":1},"b":{"bool":true})")));
  c.push_back(bytesCase("entry_type_case", docWith(R"("a":{"Int":1})")));
  c.push_back(bytesCase("int_as_text", docWith(R"("a":{"int":"5"})")));
  c.push_back(bytesCase("int_as_float", docWith(R"("a":{"int":5.5})")));
  c.push_back(bytesCase("int_as_bool", docWith(R"("a":{"int":true})")));
  c.push_back(bytesCase("float_as_text", docWith(R"("a":{"float":"0.5"})")));
  c.push_back(bytesCase("float_as_array", docWith(R"("a":{"float":[0.5]})")));
  c.push_back(bytesCase("text_as_number", docWith(R"("a":{"text":5})")));
  c.push_back(bytesCase("text_as_object", docWith(R"("a":{"text":{"t":"x"}})")));
  // One above INT32_MAX, and in the next case one below INT32_MIN. Wrapping would turn both into
  // believable numbers.
  c.push_back(bytesCase("int_too_big", docWith(R"("a":{"int":2147483648})")));
  c.push_back(bytesCase("int_too_small", docWith(R"("a":{"int":-2147483649})")));
  c.push_back(bytesCase("int_huge", docWith(R"("a":{"int":99999999999999999999999999999})")));
  c.push_back(bytesCase("int_uint64_max", docWith(R"("a":{"int":18446744073709551615})")));
  // 1e39 fits a double but not a float; 1e400 in the next case does not even fit a double. The two
  // fail at different stages of reading.
  c.push_back(bytesCase("float_too_big", docWith(R"("a":{"float":1e39})")));
  c.push_back(bytesCase("float_overflow", docWith(R"("a":{"float":1e400})")));
  c.push_back(bytesCase("float_negative_overflow", docWith(R"("a":{"float":-1e99999})")));
  c.push_back(bytesCase("float_nan_literal", docWith(R"("a":{"float":NaN})")));
  c.push_back(bytesCase("float_infinity_literal", docWith(R"("a":{"float":Infinity})")));
  c.push_back(bytesCase("huge_digit_run", docWith("\"a\":{\"float\":1" + std::string(100000, '0') + "}")));
  // A parser that calls itself for each level could run out of stack here, so depth has to end in
  // an ordinary error. The next case is balanced, and the objects below nest through members
  // instead of arrays.
  c.push_back(bytesCase("deeply_nested_arrays", std::string(200000, '[')));
  c.push_back(bytesCase("deeply_nested_closed", std::string(5000, '[') + std::string(5000, ']')));
  {
    std::string deep;
    for (int i = 0; i < 20000; ++i) deep += "{\"a\":";
    deep += "1";
    deep += std::string(20000, '}');
    c.push_back(bytesCase("deeply_nested_objects", deep));
  }
  c.push_back(bytesCase("nested_inside_text",
                        docWith("\"a\":{\"text\":" + std::string(1000, '[') + std::string(1000, ']') + "}")));
  c.push_back(bytesCase("invalid_utf8_in_text", docWith("\"a\":{\"text\":\"\xff\xfe\"}")));
  c.push_back(bytesCase("invalid_utf8_in_key", docWith("\"\xc0\x80\":{\"int\":1}")));
  c.push_back(bytesCase("lone_surrogate_escape", docWith(R"("a":{"text":"\ud800"})")));
  c.push_back(bytesCase("raw_control_in_text", docWith("\"a\":{\"text\":\"line\nbreak\"}")));
  c.push_back(bytesCase("bad_escape", docWith(R"("a":{"text":"\q"})")));
  // Swaps the single byte at index 30 for a zero and keeps the length the same.
  c.push_back(bytesCase("nul_inside", valid.substr(0, 30) + std::string(1, '\0') + valid.substr(31)));
  c.push_back(bytesCase("trailing_garbage", valid + "garbage"));
  c.push_back(bytesCase("two_documents", valid + valid));
  c.push_back(bytesCase("comment", "// store\n" + valid));
  c.push_back(bytesCase("trailing_comma", docWith(R"("a":{"int":1},)")));
  c.push_back(bytesCase("single_quotes", "{'format':'veldrun-store','version':1,'values':{}}"));
  c.push_back({"directory_instead_of_file", [](const fs::path& p) { fs::create_directories(p / "sub"); }});
  c.push_back({"too_large_sparse_file", [](const fs::path& p) {
                 writeBytes(p, "{");
                 // Growing the file by resize leaves a hole, so on most file systems it takes
                 // almost no disk space while its size is one byte over the 64 MiB limit.
                 fs::resize_file(p, (64u << 20) + 1);
               }});
  return c;
}

class PreferenceStoreDamaged : public StoreFolder, public ::testing::WithParamInterface<DamagedCase> {
 protected:
  void writeGoodBackup() {
    // Saves through a store whose main file is the backup path. It is the first save there, so no
    // backup of the backup appears. The three values are what the tests expect after the fallback.
    PreferenceStore s(bak());
    s.setInt("gold", 77);
    s.setString("", "arcade");
    s.setFloat("vol", 0.75f);
    ASSERT_TRUE(s.save());
    backupBytes_ = readBytes(bak());
  }
  std::string snapshot(const fs::path& p) const { return snapshotOf(p); }
  std::string backupBytes_;
};

TEST_P(PreferenceStoreDamaged, FallsBackToTheBackup) {
  writeGoodBackup();
  GetParam().write(file_);
  const std::string before = snapshot(file_);
  // Taken before load(), which must not create, remove or rename anything, not even the damaged
  // file.
  const auto folder = listFolder(dir_);

  PreferenceStore s(file_);
  // A value set before load() must be gone afterwards; contents are replaced, not merged.
  s.setInt("stale", 1);
  log::Capture cap;
  EXPECT_TRUE(s.load());
  // The load succeeds through the backup, but the damage is still logged as an error naming the
  // main file.
  EXPECT_TRUE(cap.contains(log::Level::Error, file_.string())) << allLines(cap);
  EXPECT_EQ(s.size(), 3u);
  EXPECT_EQ(s.getInt("gold"), 77);
  EXPECT_EQ(s.getString(""), "arcade");
  EXPECT_EQ(s.getFloat("vol"), 0.75f);
  EXPECT_FALSE(s.hasKey("stale"));
  // Load left every file as it was.
  EXPECT_EQ(snapshot(file_), before);
  EXPECT_EQ(readBytes(bak()), backupBytes_);
  EXPECT_EQ(listFolder(dir_), folder);
}

TEST_P(PreferenceStoreDamaged, StartsEmptyWithoutABackup) {
  GetParam().write(file_);
  const std::string before = snapshot(file_);

  PreferenceStore s(file_);
  s.setInt("stale", 1);
  log::Capture cap;
  // Damaged with nothing to fall back on gives false, in contrast to a folder with no files, where
  // load() returns true.
  EXPECT_FALSE(s.load());
  EXPECT_TRUE(cap.contains(log::Level::Error, file_.string())) << allLines(cap);
  EXPECT_EQ(s.size(), 0u);
  EXPECT_EQ(snapshot(file_), before);
  EXPECT_EQ(listFolder(dir_), std::set<std::string>{"prefs.json"});
}

TEST_P(PreferenceStoreDamaged, BothFilesDamaged) {
  GetParam().write(file_);
  // The same damage at both paths, so one snapshot describes both files.
  GetParam().write(bak());
  const std::string before = snapshot(file_);
  const fs::path aside(file_.string() + ".damaged");
  {
    PreferenceStore s(file_);
    log::Capture cap;
    EXPECT_FALSE(s.load());
    EXPECT_TRUE(cap.contains(log::Level::Error, file_.string())) << allLines(cap);
    EXPECT_TRUE(cap.contains(log::Level::Error, bak().string())) << allLines(cap);
    EXPECT_EQ(s.size(), 0u);
    EXPECT_EQ(snapshot(file_), before);
    EXPECT_EQ(snapshot(bak()), before);
  }

  // Runs that save nothing they made (the start's saves) write nothing:
  // the next run finds the same files, and no save ends up over the backup.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(numbered("unchanged run ", run));
    PreferenceStore s(file_);
    EXPECT_FALSE(s.load());
    // save() returns true with nothing to write: the store is empty after the failed load and was
    // not changed, so the damaged files stay available for rescue.
    EXPECT_TRUE(s.save());
    EXPECT_TRUE(s.save());
    EXPECT_EQ(snapshot(file_), before);
    EXPECT_EQ(snapshot(bak()), before);
    EXPECT_EQ(listFolder(dir_), (std::set<std::string>{"prefs.json", "prefs.json.bak"}));
  }

  // A change is the player's: it is saved, the damaged main file moved aside
  // and the damaged backup kept.
  PreferenceStore s(file_);
  EXPECT_FALSE(s.load());
  s.setInt("gold", 5);
  // The first real change does reach the disk. The damaged main file moves to the .damaged name,
  // and the backup stays because what was the main file is not good enough to replace it.
  ASSERT_TRUE(s.save());
  EXPECT_EQ(snapshot(aside), before);
  EXPECT_EQ(snapshot(bak()), before);
  PreferenceStore first(file_);
  ASSERT_TRUE(first.load());
  EXPECT_EQ(first.getInt("gold"), 5);
  EXPECT_EQ(first.size(), 1u);

  // Once that state is saved the damaged copies may go: the next save keeps
  // it as the backup (a folder at the backup's path is never replaced).
  s.setInt("gold", 6);
  ASSERT_TRUE(s.save());
  // The second save does not touch the file set aside earlier.
  EXPECT_EQ(snapshot(aside), before);
  PreferenceStore second(file_);
  ASSERT_TRUE(second.load());
  EXPECT_EQ(second.getInt("gold"), 6);
  if (before == "<dir>") {
    EXPECT_EQ(snapshot(bak()), before);
  } else {
    // The backup now holds 5, the value of the first good save, while the main file holds 6.
    PreferenceStore fromBackup(bak());
    ASSERT_TRUE(fromBackup.load());
    EXPECT_EQ(fromBackup.getInt("gold"), 5);
  }
}

INSTANTIATE_TEST_SUITE_P(PreferenceStoreFiles, PreferenceStoreDamaged, ::testing::ValuesIn(damagedCases()),
                         [](const ::testing::TestParamInfo<DamagedCase>& param) { return param.param.name; });

// ---------------------------------------------------------------- FIFOs and folders

// Runs `body` in a child process; false when it has not ended within
// `limit` (the child is then killed). Guards calls that could block for ever.
bool endsWithin(std::chrono::milliseconds limit, const std::function<void()>& body) {
  const pid_t pid = ::fork();
  // A failed fork counts as "did not end", so the caller's assertion fails instead of passing
  // without a check.
  if (pid < 0) return false;
  if (pid == 0) {
    // The body's expected errors are kept out of the output. The child leaves by _exit, so it does
    // not run the parent's exit handlers or flush its copied buffers.
    log::setStderr(false);
    body();
    ::_exit(0);
  }
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  // WNOHANG polls every 5 ms instead of waiting for good. After a kill the plain waitpid collects
  // the child, so no zombie is left.
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // True says that the child ended in time, whatever its exit status.
  return true;
}

// What is put at a path before the load. Fifo and Folder exist but are not regular files, so there
// is nothing in them to read as a store.
enum class At { Missing, Good, Damaged, Fifo, Folder };

// Where both files are good sources, gold tells which one was read: the main file is made with 1
// and the backup with 2.
struct OddCase {
  const char* name;
  At main;
  At backup;
  bool loads;  // what load() returns
  int gold;    // the loaded "gold" (0: started empty)
};

class PreferenceStoreOddFiles : public StoreFolder {
 protected:
  void make(const fs::path& p, At what, std::int32_t gold) {
    switch (what) {
      case At::Missing: break;
      case At::Good: {
        PreferenceStore s(p);
        s.setInt("gold", gold);
        // ASSERT in a helper leaves just the helper, so the test checks HasFatalFailure after
        // calling make().
        ASSERT_TRUE(s.save());
        break;
      }
      case At::Damaged:
        // Cut inside the value, right after a 9. A reader that accepted partial input would show
        // 9, which no case expects.
        writeBytes(p, "{\"format\":\"veldrun-store\",\"version\":1,\"values\":{\"gold\":{\"int\":9");
        break;
      // No process writes to the FIFO, so a plain open for reading would wait for ever.
      case At::Fifo: ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0) << std::strerror(errno); break;
      case At::Folder:
        fs::create_directories(p);
        writeBytes(p / "inside", "keep");
        break;
    }
  }
};

// Nothing but a regular file is read; a FIFO is never waited on, and what is
// not a file is left where it is. The main file load() found unusable goes
// aside on the first save of a change; something at the backup's path that
// is not a file stays, and saves keep no backup meanwhile.
TEST_F(PreferenceStoreOddFiles, FifosAndFoldersAreNeitherWaitedOnNorReplaced) {
  const OddCase cases[] = {
      {"fifo main, good backup", At::Fifo, At::Good, true, 2},
      {"good main, fifo backup", At::Good, At::Fifo, true, 1},
      {"damaged main, fifo backup", At::Damaged, At::Fifo, false, 0},
      {"missing main, fifo backup", At::Missing, At::Fifo, false, 0},
      {"fifo main, fifo backup", At::Fifo, At::Fifo, false, 0},
      {"fifo main, no backup", At::Fifo, At::Missing, false, 0},
      {"good main, folder backup", At::Good, At::Folder, true, 1},
      {"damaged main, folder backup", At::Damaged, At::Folder, false, 0},
      {"fifo main, folder backup", At::Fifo, At::Folder, false, 0},
  };
  const fs::path aside(file_.string() + ".damaged");
  for (const OddCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one folder, so it is rebuilt for each and nothing set aside by the last case
    // remains.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    make(bak(), c.backup, 2);
    make(file_, c.main, 1);
    if (HasFatalFailure()) return;
    const std::string mainBefore = snapshotOf(file_);
    const std::string backupBefore = snapshotOf(bak());

    // Tried in a child first: if load() blocked on the FIFO, the test would fail after 5 s rather
    // than hang. The load below then runs in this process, where its result can be checked.
    ASSERT_TRUE(endsWithin(std::chrono::seconds(5), [&] {
      PreferenceStore probe(file_);
      probe.load();
    })) << "load() blocked";

    PreferenceStore s(file_);
    {
      log::Capture cap;
      EXPECT_EQ(s.load(), c.loads) << allLines(cap);
      EXPECT_EQ(s.getInt("gold"), c.gold);
      // An unusable main file is an error; a missing one is not, so that case is left out.
      if (c.main == At::Fifo || c.main == At::Damaged) {
        EXPECT_TRUE(cap.contains(log::Level::Error, file_.string())) << allLines(cap);
      }
      // The backup is reported when load() had to turn to it and could not use it. With a good
      // main file it does not matter here.
      if (!c.loads && c.backup != At::Missing) {
        EXPECT_TRUE(cap.contains(log::Level::Error, bak().string())) << allLines(cap);
      }
      EXPECT_EQ(snapshotOf(file_), mainBefore);
      EXPECT_EQ(snapshotOf(bak()), backupBefore);
    }
    // Succeeds in every row, even where the load failed, because there is no change to write.
    ASSERT_TRUE(s.save());
    if (!c.loads) {
      // Nothing loaded and nothing changed: nothing is written.
      EXPECT_EQ(snapshotOf(file_), mainBefore);
      EXPECT_EQ(snapshotOf(bak()), backupBefore);
    }

    // Two saves of changes: the progress is in the main file each time.
    const bool oddBackup = c.backup == At::Fifo || c.backup == At::Folder;
    // The first pass is the first change after the load, the second an ordinary later save. With a
    // FIFO as main and a good backup, saving 10 leaves the backup at 2, and saving 11 replaces it
    // with the file that held 10.
    for (int n = 10; n <= 11; ++n) {
      SCOPED_TRACE(numbered("save of ", n));
      // A good main file stands there before this save (not the one load() refused).
      const bool goodMainBefore = n == 11 || c.main == At::Good;
      const std::string mainBeforeSave = goodMainBefore ? readBytes(file_) : "";
      s.setInt("gold", n);
      log::Capture cap;
      ASSERT_TRUE(s.save()) << allLines(cap);
      PreferenceStore back(file_);
      ASSERT_TRUE(back.load());
      EXPECT_EQ(back.getInt("gold"), n);
      if (oddBackup) {
        // What stands at the backup path is not a file, so it is left there and the save goes on
        // without a backup. That is logged as an error once there was a good main file to keep,
        // yet save() still returns true.
        EXPECT_EQ(snapshotOf(bak()), backupBefore);
        if (goodMainBefore) {
          EXPECT_TRUE(cap.contains(log::Level::Error, bak().string())) << allLines(cap);
        }
      } else if (goodMainBefore) {
        EXPECT_EQ(readBytes(bak()), mainBeforeSave);
      } else {
        // No good main file stood there, so there was nothing to keep and the backup stays as it
        // was.
        EXPECT_EQ(snapshotOf(bak()), backupBefore);
      }
    }
    if (c.main == At::Fifo || c.main == At::Damaged) {
      // The thing set aside is the very one found at the start, and the second save has not
      // replaced it. A FIFO is moved as a FIFO, without being opened.
      EXPECT_EQ(snapshotOf(aside), mainBefore);
    }
    if (c.backup == At::Folder) {
      EXPECT_EQ(readBytes(bak() / "inside"), "keep");
    }
  }
}

class PreferenceStoreCorruption : public StoreFolder {};

TEST_F(PreferenceStoreCorruption, EveryTruncationFallsBackToTheBackup) {
  PreferenceStore good(file_);
  good.setInt("a", 1);
  good.setString("", "text with \"quotes\"\nand lines");
  good.setFloat("f", 0.1f);
  good.setInt("b", -20);
  ASSERT_TRUE(good.save());
  const std::string full = readBytes(file_);
  // The good document becomes the backup, and the main path is free for the cut versions.
  fs::rename(file_, bak());
  // Trailing spaces and line ends are not counted: without them the document is still complete and
  // would load without an error. The cuts run from an empty file up to a missing last brace.
  const std::size_t meaningful = full.find_last_not_of(" \n") + 1;
  for (std::size_t n = 0; n < meaningful; ++n) {
    SCOPED_TRACE(n);
    writeBytes(file_, full.substr(0, n));
    PreferenceStore s(file_);
    log::Capture cap;
    ASSERT_TRUE(s.load());
    ASSERT_TRUE(cap.contains(log::Level::Error, file_.string()));
    ASSERT_EQ(s.toJson(), good.toJson());
    // load() does not repair the file; that is left to the next save.
    ASSERT_EQ(readBytes(file_), full.substr(0, n));
  }
}

TEST_F(PreferenceStoreCorruption, RandomByteDamageNeverCrashes) {
  PreferenceStore good(file_);
  for (int i = 0; i < 20; ++i) {
    good.setInt(numbered("i", i), i * 1000);
    good.setFloat(numbered("f", i), static_cast<float>(i) / 7.0f);
    good.setString(numbered("s", i), numbered("value \"", i) + "\"\n");
  }
  ASSERT_TRUE(good.save());
  const std::string full = readBytes(file_);
  fs::rename(file_, bak());
  // A fixed seed, so a failing round comes back on the next run.
  std::mt19937 rng(4242);
  int usedBackup = 0;
  for (int round = 0; round < 1000; ++round) {
    std::string damaged = full;
    const int flips = 1 + static_cast<int>(rng() % 4);
    // Changes one to four bytes. The same place may be hit twice, or a byte may get the value it
    // had, so a round can leave the file undamaged.
    for (int k = 0; k < flips; ++k) damaged[rng() % damaged.size()] = static_cast<char>(rng() & 0xFF);
    fs::remove(file_);  // a fresh file each round (truncating one makes ext4 flush it)
    writeBytes(file_, damaged);
    PreferenceStore s(file_);
    log::Capture cap;
    ASSERT_TRUE(s.load());
    // Errors in the log tell the two outcomes apart. With errors, the contents must equal the
    // backup exactly, with no mix of damaged and good values.
    if (hasErrors(cap)) {
      ++usedBackup;
      ASSERT_TRUE(cap.contains(log::Level::Error, file_.string()));
      ASSERT_EQ(s.toJson(), good.toJson());
    } else {
      // Still a valid document (say a digit changed): whatever it holds is typed and writable.
      PreferenceStore copy;
      ASSERT_TRUE(copy.fromJson(s.toJson()));
      // dump() throws on text that is not valid UTF-8, so this shows that no bad bytes got through
      // the load.
      ASSERT_NO_THROW(static_cast<void>(copy.toJson().dump()));
    }
    ASSERT_EQ(readBytes(file_), damaged);
  }
  // Keeps the test meaningful: if nearly every damaged file loaded without an error, the fallback
  // would hardly have been tried.
  EXPECT_GT(usedBackup, 100);
}

// ---------------------------------------------------------------- SIGKILL during saves

constexpr int kDerivedKeys = 300;

// Everything the saver child writes for one counter value, into a store or
// (through ValuesTarget) straight into the values a save encodes.
template <class Target>
void fillForCounter(Target& s, std::int32_t counter) {
  // Every value depends on the counter, so a file mixed from two saves cannot match either. For
  // counter 2, k0 is the int 6, k1 the float 2.25 and k2 a text with a line break and quotes,
  // which also exercises escaping.
  s.setInt("counter", counter);
  for (int i = 0; i < kDerivedKeys; ++i) {
    const std::string key = numbered("k", i);
    switch (i % 3) {
      case 0: s.setInt(key, counter * 3 + i); break;
      case 1: s.setFloat(key, static_cast<float>(counter) + static_cast<float>(i) * 0.25f); break;
      default: s.setString(key, numbered("v", counter) + numbered("\n\"", i) + "\""); break;
    }
  }
  // This key comes and goes with each save, so entries that should have been removed are noticed
  // too: 302 entries for odd counters, 301 for even ones.
  if (counter % 2)
    s.setInt("odd", counter);
  else
    s.deleteKey("odd");
}

// Has the same setters as PreferenceStore, which is all fillForCounter asks for, and writes
// straight into a map. It holds a reference, so the map must outlive it.
struct ValuesTarget {
  store::Values& values;
  void setInt(const std::string& key, std::int32_t v) { values.insert_or_assign(key, PreferenceStore::Value(v)); }
  void setFloat(const std::string& key, float v) { values.insert_or_assign(key, PreferenceStore::Value(v)); }
  void setString(const std::string& key, const std::string& v) {
    values.insert_or_assign(key, PreferenceStore::Value(v));
  }
  void deleteKey(const std::string& key) { values.erase(key); }
};

// The contents save number `counter` must have, worked out without a store. The checks compare
// files and loaded stores with this.
store::Values savedValues(std::int32_t counter) {
  store::Values values;
  ValuesTarget target{values};
  fillForCounter(target, counter);
  return values;
}

// Runs until it is killed. The exit codes tell the parent what stopped it early: 3 a failed load,
// 4 a failed save, 5 an exception.
[[noreturn]] void saverChild(const fs::path& file, PreferenceStore::Backup mode, int progressFd) {
  // No gtest here, and _exit only: the child never returns into the test
  // runner and runs no exit handlers (LeakSanitizer included).
  try {
    log::setStderr(false);
    PreferenceStore s(file, mode);
    if (!s.load()) ::_exit(3);
    // Goes on from the state the last round left behind, or from 0 when there is none, so the
    // counter grows over the rounds.
    std::int32_t counter = s.getInt("counter");
    for (;;) {
      ++counter;
      fillForCounter(s, counter);
      // The report is written after save() has returned. A counter the parent reads therefore
      // belongs to a finished save, while a save killed before its report may be one ahead.
      if (!s.save()) ::_exit(4);
      // Reports each finished save's counter. Four bytes go into a pipe whole;
      // the pipe holds far more reports than a round makes.
      [[maybe_unused]] const ssize_t n = ::write(progressFd, &counter, sizeof counter);
    }
  } catch (...) {
    ::_exit(5);
  }
}

// The saver's reports of finished saves, read as they come.
class SaveReports {
 public:
  // Does not own the descriptor; the test's Reaper closes it.
  explicit SaveReports(int fd) : fd_(fd) {}
  // Waits for at least one more report; false after `timeout`.
  bool waitForOne(std::chrono::milliseconds timeout) {
    // Counts whole four-byte reports, including those that came with earlier reads, and waits
    // until the number grows.
    const std::size_t before = bytes_.size() / sizeof(std::int32_t);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (bytes_.size() / sizeof(std::int32_t) == before) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      // The time left is worked out anew on each pass, so several short reads cannot stretch the
      // wait beyond the timeout. A failed poll counts as no report.
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
      // False here is the end of the pipe or a read error: no more reports will come.
      if (!readSome()) return false;
    }
    return true;
  }
  // After the saver is dead: everything it wrote, and the last counter
  // reported (or `none` when it finished no save).
  std::int32_t lastFinished(std::int32_t none) {
    // Reads to the end of the pipe. That end is reached only when no write end is open, so the
    // parent must have closed its copy and the saver must be dead; otherwise this would wait.
    while (readSome()) {
    }
    const std::size_t count = bytes_.size() / sizeof(std::int32_t);
    // A round killed before its first finished save leaves the state it began with, so the caller
    // passes the last known counter.
    if (count == 0) return none;
    std::int32_t last;
    // memcpy, because the position in the byte string need not be aligned for an int.
    std::memcpy(&last, bytes_.data() + (count - 1) * sizeof last, sizeof last);
    return last;
  }

 private:
  bool readSome() {
    char buf[4096];
    const ssize_t n = ::read(fd_, buf, sizeof buf);
    if (n <= 0) return false;
    bytes_.append(buf, static_cast<std::size_t>(n));
    return true;
  }
  int fd_;
  // Bytes of all reports so far; they are kept after being counted, since the last one is needed
  // at the end.
  std::string bytes_;
};

// The counter of the save a store file holds, -1 when there is no file.
// Fails the test unless the file is, byte for byte, what one save writes.
std::int32_t wholeSave(const fs::path& p) {
  if (!fs::exists(p)) return -1;
  const std::string text = readBytes(p);
  // Finds the counter in the raw text without the store's own reader, so a lenient load could not
  // hide a broken file. In "counter":{"int":17} atoi stops at the brace and gives 17.
  constexpr std::string_view kCounter = "\"counter\":{\"int\":";
  const std::size_t at = text.find(kCounter);
  // -2 marks a file without a counter, which then fails the check below, while -1 means that no
  // file is there.
  const std::int32_t counter = at == std::string::npos ? -2 : std::atoi(text.c_str() + at + kCounter.size());
  // Encoding the expected values again and comparing the full text catches a cut, a mix of two
  // saves and stray bytes alike.
  EXPECT_TRUE(counter >= 0 && text == store::encodeText(savedValues(counter)))
      << p << " is not whole save " << counter << " (" << text.size() << " bytes)";
  return counter;
}

class PreferenceStoreKill : public StoreFolder, public ::testing::WithParamInterface<PreferenceStore::Backup> {};

// A child saves a counter and 300 keys derived from it in a tight loop,
// reporting each finished save; the test SIGKILLs it at random moments and
// then reads both files itself. Every file present is one whole save; the
// main file holds the last finished save or the one in flight; the backup
// holds the save before the main file's or the same one (the moment between
// keeping the backup and renaming the new file in). Only the rename fallback
// leaves a moment with no main file, and the backup is then the last
// finished save. A load sees the main file's state without an error. Odd
// rounds wait for a finished save first, so the counter must advance.
TEST_P(PreferenceStoreKill, StateIsWholeAfterSigkillDuringSaves) {
  const PreferenceStore::Backup mode = GetParam();
  // A new seed each run tries other moments. It is recorded and traced, though the exact timing
  // still depends on the machine.
  const unsigned seed = std::random_device{}();
  RecordProperty("seed", static_cast<int>(seed));
  SCOPED_TRACE(numbered("seed ", seed));
  std::mt19937 rng(seed);
  // Up to 20 ms after the fork, so the kill may come before the first save, even during the load.
  // The second range starts from a finished save and reaches up to 6 ms into those that follow.
  std::uniform_int_distribution<int> anyMomentUs(0, 20000);
  std::uniform_int_distribution<int> afterSaveUs(0, 6000);
  // A killed save may leave its temporary files behind, unlike a finished one. Other names, such
  // as a file set aside as damaged, must not appear.
  const std::set<std::string> allowed = {"prefs.json", "prefs.json.bak", "prefs.json.tmp", "prefs.json.bak.tmp"};

  const auto start = std::chrono::steady_clock::now();
  std::int32_t last = 0;  // the state the next saver starts from
  int rounds = 0;
  int advanced = 0;
  int noMainFile = 0;
  // 100 rounds, or what 4 s allow; a slow build (the sanitizers) goes on to
  // 40 rounds, up to 12 s.
  for (; rounds < 100; ++rounds) {
    const auto spent = std::chrono::steady_clock::now() - start;
    // After 4 s the loop stops once 40 rounds are done, and after 12 s however many there are. A
    // fast machine does all 100.
    if ((spent > std::chrono::seconds(4) && rounds >= 40) || spent > std::chrono::seconds(12)) break;
    SCOPED_TRACE(numbered("round ", rounds));
    int progress[2];
    // A new pipe per round, so reports from one saver cannot mix with the next. Its write end does
    // not block: a full pipe must not hold up the saver.
    ASSERT_EQ(::pipe(progress), 0);
    ::fcntl(progress[1], F_SETFL, O_NONBLOCK);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0) << "fork failed";
    if (pid == 0) {
      ::close(progress[0]);
      saverChild(file_, mode, progress[1]);
    }
    ::close(progress[1]);
    // Never leave a saver running or a pipe open, whatever assertion fails below.
    struct Reaper {
      // A pid of -1 means already collected. The struct cleans up on each way out of the round,
      // including a return from a failed ASSERT.
      pid_t pid;
      int fd;
      ~Reaper() {
        if (pid > 0) {
          ::kill(pid, SIGKILL);
          ::waitpid(pid, nullptr, 0);
        }
        ::close(fd);
      }
    } reaper{pid, progress[0]};
    SaveReports reports(progress[0]);

    const bool mustAdvance = rounds % 2 == 1;
    if (mustAdvance) {
      // Without this wait a slow machine might kill each saver before its first save, and the test
      // would pass without having checked a save.
      ASSERT_TRUE(reports.waitForOne(std::chrono::seconds(5))) << "no save finished within 5 s";
      std::this_thread::sleep_for(std::chrono::microseconds(afterSaveUs(rng)));
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(anyMomentUs(rng)));
    }
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // The child has been collected and its pid may be given to another process, so the Reaper must
    // no longer send a signal to it.
    reaper.pid = -1;
    // The saver must have died from the signal. An exit by itself means that its load or save
    // failed, and the code says which.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the saver stopped by itself, exit code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    const std::int32_t finished = reports.lastFinished(last);
    if (mustAdvance) {
      ASSERT_GT(finished, last) << "a save was reported but the count did not move";
    }

    const std::int32_t main = wholeSave(file_);
    const std::int32_t backup = wholeSave(bak());
    // wholeSave uses EXPECT, which does not stop the test, so a file that is not whole ends it
    // here, before the next round changes the evidence.
    ASSERT_FALSE(HasFailure());
    for (const std::string& name : listFolder(dir_)) ASSERT_TRUE(allowed.count(name)) << name;
    if (main >= 0) {
      // With 17 as the last report, the main file may hold 17, or 18 when the kill came after the
      // new file was put in place but before the report.
      ASSERT_TRUE(main == finished || main == finished + 1)
          << "main file holds save " << main << ", the last finished is " << finished;
      if (backup >= 0) {
        // One less than the main file is the normal state. Equal means the backup had been made
        // from the main file but the new one was not yet in place.
        ASSERT_TRUE(backup == main - 1 || backup == main) << "backup " << backup << ", main " << main;
      } else {
        ASSERT_EQ(main, 1) << "only the first save has no backup";
      }
    } else if (backup >= 0) {
      // In hard-link mode the main name keeps pointing at a whole file throughout, so a missing
      // one is allowed in rename mode alone.
      ASSERT_EQ(mode, PreferenceStore::Backup::Rename) << "no main file while hard links keep it in place";
      ASSERT_EQ(backup, finished) << "with the main file renamed away, the backup is the last finished save";
      ++noMainFile;
    } else {
      // With neither file, no save can ever have finished; finished falls back to last, which
      // starts at 0.
      ASSERT_EQ(finished, 0) << "no file at all after a finished save";
    }

    PreferenceStore s(file_);
    log::Capture cap;
    // Leftover temporary files and a missing main file must not disturb the load. It is made with
    // the same files the next saver will start from.
    ASSERT_TRUE(s.load()) << allLines(cap);
    ASSERT_FALSE(hasErrors(cap)) << allLines(cap);
    const std::int32_t counter = s.getInt("counter");
    // The main file, when present, is at least as new as the backup, so the highest of the three
    // is the main file's counter, the backup's, or 0 for an empty start.
    ASSERT_EQ(counter, std::max<std::int32_t>({main, backup, 0}));
    if (counter > 0) {
      // A right counter is not enough: the other keys have to come from that same save.
      ASSERT_EQ(s.toJson(), store::encodeJson(savedValues(counter))) << "keys from different saves";
    } else {
      ASSERT_EQ(s.size(), 0u);
    }
    if (counter > last) ++advanced;
    // The next saver counts on from here, and the next round compares its reports with this value.
    last = counter;
  }
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  RecordProperty("rounds", rounds);
  RecordProperty("final_counter", last);
  std::printf("[ kill test ] %s: %d rounds, %d advanced, %d without a main file, final counter %d, %.1f s\n",
              mode == PreferenceStore::Backup::HardLink ? "hard link" : "rename", rounds, advanced, noMainFile,
              static_cast<int>(last), seconds);
  // Lower than the 40 rounds aimed for, since the 12 s limit may end a slow run earlier.
  EXPECT_GE(rounds, 20);
  // Every odd round has to advance, and among rounds 0 to n - 1 there are n / 2 odd ones: 20 of
  // 41. Even rounds that happen to advance come on top.
  EXPECT_GE(advanced, rounds / 2);
}

INSTANTIATE_TEST_SUITE_P(Backups, PreferenceStoreKill,
                         ::testing::Values(PreferenceStore::Backup::HardLink, PreferenceStore::Backup::Rename),
                         [](const ::testing::TestParamInfo<PreferenceStore::Backup>& param) {
                           // Gives the two runs readable test names instead of 0 and 1.
                           return param.param == PreferenceStore::Backup::HardLink ? std::string("HardLink")
                                                                                   : std::string("Rename");
                         });

}  // namespace
}  // namespace veld
