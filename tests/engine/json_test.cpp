/*
 * Checks a strict JSON reader that keeps the spelling of numbers and the order of members, and
 * that reports where bad text went wrong. Document::parse builds a tree of Values owned by the
 * Document, and root(), at() and [] give access into it. Text that cannot be read raises
 * ParseError, while asking a Value for something it does not hold raises AccessError; both
 * messages carry the source name given to parse. Changing the process locale must not alter how
 * numbers are read or written.
 */
#include "engine/json/json.h"
#include "engine/platform/script.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace veld::json {
namespace {

// Switches LC_ALL to a locale that writes a decimal comma, if one is installed.
class CommaLocale {
 public:
  // With a null name setlocale only reports the current locale. The result is copied because later
  // setlocale calls may overwrite the text it points to.
  CommaLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8", "it_IT.UTF-8",
                             "es_ES.UTF-8", "ru_RU.UTF-8", "pt_BR.UTF-8"}) {
      // A locale that is not installed returns null and changes nothing. One that is installed
      // must also really use a comma, so its decimal point is checked before it is accepted.
      if (std::setlocale(LC_ALL, name) != nullptr && std::string(std::localeconv()->decimal_point) == ",") {
        active_ = true;
        return;
      }
    }
    // A candidate may have been switched on and then turned down for its decimal point, so the
    // saved locale is put back when none fits.
    std::setlocale(LC_ALL, saved_.c_str());
  }
  ~CommaLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
  bool active() const { return active_; }

 private:
  std::string saved_;
  bool active_ = false;
};

// One literal with its two readings: what text() returns and what dump() writes.
struct TextCase {
  const char* literal;
  const char* text;
  const char* dumped = nullptr;  // when the dump differs from the literal
};

TEST(JsonText, ValuesReadBackAsWritten) {
  const TextCase cases[] = {
      {R"("hello")", "hello"},
      {R"("")", ""},
      {R"("a\nb\t\"q\"")", "a\nb\t\"q\""},
      {R"("caf\u00e9 \ud83d\ude00")", "caf\xc3\xa9 \xf0\x9f\x98\x80", "\"caf\xc3\xa9 \xf0\x9f\x98\x80\""},
      {R"("10")", "10"},
      {"10", "10"},
      {"0", "0"},
      {"-0", "-0"},
      {"-7", "-7"},
      {"1.50", "1.50"},
      {"1.0", "1.0"},
      {"0.10", "0.10"},
      {"-2.500", "-2.500"},
      {"-0.0", "-0.0"},
      {"1e3", "1e3"},
      {"1E-3", "1E-3"},
      {"2.5e+10", "2.5e+10"},
      {"-9223372036854775808", "-9223372036854775808"},
      {"18446744073709551615", "18446744073709551615"},
      {"123456789012345678901234567890", "123456789012345678901234567890"},
      {"true", "True"},
      {"false", "False"},
  };
  for (const TextCase& c : cases) {
    const std::string source = std::string(R"({"v": )") + c.literal + "}";
    const Document doc = Document::parse(source, "case.json");
    EXPECT_EQ(doc.root().at("v").text(), c.text) << c.literal;
    EXPECT_EQ(doc.root().at("v").dump(), c.dumped ? c.dumped : c.literal) << c.literal;
  }
}

TEST(JsonText, NumbersAlsoReadAsValues) {
  struct NumberCase {
    const char* literal;
    double value;
  };
  // 18446744073709551615 is one below 2 to the 64th and has no exact double. The reader must round
  // it just as the compiler rounds the expected literal, since the comparison allows no tolerance.
  const NumberCase cases[] = {
      {"1.50", 1.5}, {"1e3", 1000.0}, {"-7", -7.0}, {"18446744073709551615", 18446744073709551615.0}, {"0.1", 0.1},
  };
  for (const NumberCase& c : cases) {
    const Document doc = Document::parse(std::string("[") + c.literal + "]", "n.json");
    EXPECT_EQ(doc.root()[0].asNumber(), c.value) << c.literal;
  }
  const Document zero = Document::parse("[-0, 0]", "n.json");
  // -0 and 0 compare equal, so only the sign bit can tell whether the minus was kept.
  EXPECT_TRUE(std::signbit(zero.root()[0].asNumber()));
  EXPECT_FALSE(std::signbit(zero.root()[1].asNumber()));
}

TEST(JsonText, DecimalCommaLocaleDoesNotLeakIntoNumbers) {
  // The locale has to be switched before the parse and stay so until the last dump. A conversion
  // that follows the locale would stop at the point and read 1.50 as 1.
  CommaLocale comma;
  if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma is installed";
  const Document doc = Document::parse(R"({"speed": 1.50, "scale": -2.5e1})", "locale.json");
  EXPECT_EQ(doc.root().at("speed").text(), "1.50");
  EXPECT_EQ(doc.root().at("speed").asNumber(), 1.5);
  EXPECT_EQ(doc.root().at("scale").asNumber(), -25.0);
  EXPECT_EQ(doc.root().dump(), R"({"speed":1.50,"scale":-2.5e1})");
}

TEST(JsonDocument, ShapeAndMemberOrder) {
  const Document doc =
      Document::parse(R"({"zeta": 1, "alpha": [true, null, "x"], "mid": {"inner": false}})", "shape.json");
  const Value& root = doc.root();
  EXPECT_EQ(doc.source(), "shape.json");
  ASSERT_TRUE(root.isObject());
  EXPECT_EQ(root.size(), 3u);
  // Members come in the order they were written; sorted, alpha would be first.
  EXPECT_EQ(root.keys(), (std::vector<std::string>{"zeta", "alpha", "mid"}));
  EXPECT_TRUE(root.has("mid"));
  // Only direct members count, so a key inside mid is not found from the root.
  EXPECT_FALSE(root.has("inner"));
  // Asking a number for a member is a plain no and raises nothing, just as its size below is 0.
  // Only reading through at() or an index raises an error.
  EXPECT_FALSE(root.at("zeta").has("zeta"));

  const Value& alpha = root.at("alpha");
  ASSERT_TRUE(alpha.isArray());
  EXPECT_EQ(alpha.size(), 3u);
  EXPECT_TRUE(alpha[0].asBool());
  EXPECT_TRUE(alpha[1].isNull());
  EXPECT_EQ(alpha[2].asString(), "x");
  EXPECT_FALSE(root.at("mid").at("inner").asBool());
  EXPECT_EQ(root.at("zeta").size(), 0u);
}

TEST(JsonDocument, DumpKeepsOrderNumbersAndEscapes) {
  const Document doc = Document::parse(
      "{ \"b\" : [1.50, -0, 1e3, true, false, null],\n \"a\": \"q\\\"uote\\n\\u0001\", \"c\": {}, \"d\": [] }",
      "d.json");
  const std::string dumped = doc.root().dump();
  // The spaces and the line break between members are gone, while the control character inside the
  // string stays an escape, because JSON forbids it in raw form.
  EXPECT_EQ(dumped, R"({"b":[1.50,-0,1e3,true,false,null],"a":"q\"uote\n\u0001","c":{},"d":[]})");
  // Reading the dump and dumping it again must change nothing, so the compact form is stable.
  EXPECT_EQ(Document::parse(dumped, "again.json").root().dump(), dumped);
}

// Used both to write the documents and to check them, so the two sides cannot drift apart.
std::string fighterName(int i) {
  std::string name = "F";
  name += std::to_string(i);
  return name;
}

TEST(JsonDocument, ValuesOutliveMovesOfTheirDocument) {
  std::vector<Document> docs;
  std::vector<const Value*> names;
  for (int i = 0; i < 50; ++i) {
    std::string text = R"({"fighter": {"name": ")";
    text += fighterName(i);
    text += "\"}}";
    docs.push_back(Document::parse(text, "f.json"));
    // The pointer goes into the tree of a document held in a growing vector. Later push_backs move
    // the documents to new storage, so the values must keep their own addresses when their owner
    // moves.
    names.push_back(&docs.back().root().at("fighter").at("name"));
  }
  for (int i = 0; i < 50; ++i) EXPECT_EQ(names[i]->text(), fighterName(i));

  Document moved(std::move(docs[3]));
  Document assigned = Document::parse("[]", "other.json");
  // Move assignment has to replace the tree that assigned already holds. The pointer taken at the
  // start must still reach the same value after both moves, and the source name travels along.
  assigned = std::move(moved);
  EXPECT_EQ(names[3]->text(), "F3");
  EXPECT_EQ(assigned.root().at("fighter").at("name").text(), "F3");
  EXPECT_EQ(assigned.source(), "f.json");
}

struct AccessCase {
  const char* what;
  // Performs one bad read on the root value; its result is thrown away, as only the exception
  // matters.
  std::function<void(const Value&)> read;
  const char* named;  // the message must name this
};

TEST(JsonErrors, BadReadsRaiseAccessErrorNamingWhatWasAsked) {
  const Document doc = Document::parse(
      R"({"name": "Vel", "hp": 100, "moves": [1, 2], "nothing": null, "stats": {}, "alive": true})", "roster.json");
  // For an absent key or a wrong index the message must repeat what was asked for. For a value of
  // the wrong kind it must contain a kind, such as null or number.
  const AccessCase cases[] = {
      {"absent key", [](const Value& v) { v.at("stamina"); }, "stamina"},
      {"member of an array", [](const Value& v) { v.at("moves").at("first"); }, "first"},
      {"index past the end", [](const Value& v) { v.at("moves")[2]; }, "2"},
      {"index of an object", [](const Value& v) { v.at("stats")[0]; }, "array"},
      {"index of a string", [](const Value& v) { v.at("name")[0]; }, "string"},
      {"null as text", [](const Value& v) { v.at("nothing").text(); }, "null"},
      {"array as text", [](const Value& v) { v.at("moves").text(); }, "array"},
      {"object as text", [](const Value& v) { v.at("stats").text(); }, "object"},
      {"number as string", [](const Value& v) { v.at("hp").asString(); }, "number"},
      {"string as number", [](const Value& v) { v.at("name").asNumber(); }, "string"},
      {"number as bool", [](const Value& v) { v.at("hp").asBool(); }, "number"},
      {"bool as string", [](const Value& v) { v.at("alive").asString(); }, "boolean"},
  };
  for (const AccessCase& c : cases) {
    try {
      c.read(doc.root());
      // Reached only when the read raised nothing. The failure is recorded without leaving the
      // loop, so the remaining cases still run.
      ADD_FAILURE() << c.what << ": no AccessError";
    } catch (const AccessError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(c.named), std::string::npos) << c.what << ": " << message;
      // The read is made through a Value, yet the message must still name the source the document
      // was parsed from.
      EXPECT_NE(message.find("roster.json"), std::string::npos) << c.what << ": " << message;
    }
  }
}

// Returns the message of the ParseError raised for the text. An exception of another type is not
// caught and fails the calling test.
std::string parseErrorOf(const std::string& text) {
  try {
    Document::parse(text, "bad.json");
  } catch (const ParseError& e) {
    return e.what();
  }
  return "";
}

TEST(JsonErrors, MalformedTextNamesSourceLineAndColumn) {
  struct Case {
    std::string text;
    const char* where;
  };
  // Lines and columns count from 1. A trailing comma is reported at the bracket after it, an
  // unclosed string one past its last character, and a repeated member at its second key. In the
  // last row that key starts in column 13, and the two keys match although they contain an escaped
  // quote.
  const Case cases[] = {
      {"", "line 1, column 1"},
      {"   ", "line 1, column 4"},
      {R"({"a" 1})", "line 1, column 6"},
      {"[1 2]", "line 1, column 4"},
      {"[1,\n 2,\n ]", "line 3, column 2"},
      {"\n\n  @", "line 3, column 3"},
      {"{\"a\": 1}\n x", "line 2, column 2"},
      {R"(["abc)", "line 1, column 6"},
      {"{\"hp\": 1,\n \"hp\": 2}", "line 2, column 2"},
      {"{\"a\\\"b\": 1, \"a\\\"b\": 2}", "line 1, column 13"},
  };
  for (const Case& c : cases) {
    const std::string message = parseErrorOf(c.text);
    EXPECT_NE(message.find("bad.json"), std::string::npos) << c.text << " -> " << message;
    EXPECT_NE(message.find(c.where), std::string::npos) << c.text << " -> " << message;
  }
  // A repeated member is an error and does not quietly replace the first one.
  EXPECT_NE(parseErrorOf("{\"hp\": 1,\n \"hp\": 2}").find("duplicate member \"hp\""), std::string::npos);
}

TEST(JsonErrors, RejectsWhatIsNotStrictJson) {
  // The first entry is well formed by the grammar but too large for a double, so it is refused as
  // well. The others break the rules themselves: leading zeros, comments, a raw tab in a string,
  // bytes that are not UTF-8 or a second value after the first.
  const std::string texts[] = {
      "[1e999]",      "[01]",        "[1.]",  "[.5]",    "{'a': 1}",      "[1,]",
      "{\"a\": 1,}",  "nul",         "[NaN]", "\"\\x\"", "[] []",         "\"tab\there\"",
      "\"\xff\xfe\"", "// note\n{}", "[+1]",  "{1:2}",   "[\"a\" \"b\"]",
  };
  for (const std::string& text : texts) {
    EXPECT_THROW(Document::parse(text, "bad.json"), ParseError) << text;
  }
}

// JSON text never holds a raw NUL byte. The reader would take one as the end
// of the input, so a table with junk after a NUL would pass for the part
// before it.
TEST(JsonErrors, NulByteIsRejectedNamingSourceAndOffset) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    const char* where;
  };
  // The s suffix keeps the bytes after a NUL, where a plain literal converted to a string would
  // end at the first one. Offsets count bytes from 0: {"a": 1} fills 0 to 7, so the NUL behind it
  // is at 8. When several follow, the first one is named.
  const Case cases[] = {
      {"{\"a\": 1}\0junk"s, "offset 8"}, {"{\"a\": 1}\0"s, "offset 8"},      {"[1, 2]\n\0\0\0"s, "offset 7"},
      {"\0{\"a\": 1}"s, "offset 0"},     {"{\"a\": \"x\0y\"}"s, "offset 8"}, {"{\"a\":\n [1,\0 2]}"s, "offset 10"},
  };
  for (const Case& c : cases) {
    const std::string message = parseErrorOf(c.text);
    EXPECT_NE(message.find("bad.json"), std::string::npos) << message;
    EXPECT_NE(message.find("NUL"), std::string::npos) << message;
    EXPECT_NE(message.find(c.where), std::string::npos) << message;
  }
  // The same NUL is also given by line and column, which count from 1. After the line break come a
  // space, a bracket, 1 and a comma, so it stands in column 5.
  EXPECT_NE(parseErrorOf("{\"a\":\n [1,\0 2]}"s).find("line 2, column 5"), std::string::npos);
  // A NUL written as an escape is text like any other.
  EXPECT_EQ(Document::parse(R"(["x\u0000y"])", "ok.json").root()[0].asString(), "x\0y"s);

  // Scripts are read by the same reader: junk after a NUL is refused there too.
  try {
    // The script before the NUL is 15 bytes long and complete in itself, so the reader could
    // easily have taken it as valid. The error arrives as a ScriptError but keeps the source name
    // and the offset.
    veld::parseScript("[{\"wait\": 0.5}]\0{\"tap\": 7}"s, "junk.json");
    ADD_FAILURE() << "a script with a NUL byte was accepted";
  } catch (const veld::ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("junk.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("offset 15"), std::string::npos) << e.what();
  }
}

TEST(JsonErrors, NestingIsLimited) {
  // Gives balanced brackets, so depth is the only thing that can be wrong with the text.
  const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_NO_THROW(Document::parse(nested(256), "deep.json"));
  // 256 levels pass, and the bracket that opens level 257 is the one reported, in column 257.
  EXPECT_NE(parseErrorOf(nested(257)).find("line 1, column 257"), std::string::npos);
  // Far past the limit must still be a clean error, not a blown stack.
  EXPECT_NE(parseErrorOf(std::string(1000000, '[')).find("nesting"), std::string::npos);

  std::string objects;
  // Objects count towards the limit just as arrays do. The text is complete and well formed, so
  // its 300 levels are the only reason to refuse it.
  for (int i = 0; i < 300; ++i) objects += "{\"a\":";
  objects += "1" + std::string(300, '}');
  EXPECT_NE(parseErrorOf(objects).find("nesting"), std::string::npos);
}

}  // namespace
}  // namespace veld::json
