/*
 * Turns a map of typed values into store text or a JSON tree and back, keeping no state between
 * calls. Writing has two routes: encodeText builds the text by hand and encodeJson builds a tree,
 * and both pass floats through floatToDocument so they carry the same numbers. Reading text starts
 * in decodeText, which screens the raw bytes, parses them and hands the tree to decodeJson, where
 * header and entries are checked. The decoders report a problem by returning false with a reason,
 * while encodeText throws.
 */
#include "engine/store/store_codec.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <variant>

namespace veld::store {
namespace {

using json = nlohmann::json;

// Half a unit in the last place above FLT_MAX: numbers below FLT_MAX + this
// round to FLT_MAX, the rest overflow.
constexpr double kFloatOverflow = static_cast<double>(FLT_MAX) + 0x1p103;

// Counts open brackets in one pass without parsing. Brackets inside strings are skipped, and an
// escaped quote does not end a string, so the key "a\"[" adds no depth. Closers are not matched to
// openers; malformed text is left for the parser to reject. With a limit of 32, the 33rd bracket
// open at once fails.
bool withinNesting(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

// Copies stretches of plain characters in one append each and breaks them only at a quote, a
// backslash or a control character. Bytes from 0x80 up go out unchanged, so the caller must have
// checked the UTF-8 beforehand.
void appendJsonString(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t run = 0;  // start of the pending run of characters copied as they are
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(s.data() + run, i - run);
    run = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
  }
  out.append(s.data() + run, s.size() - run);
  out += '"';
}

// Prints the double from floatToDocument, not the float itself: 0.1f gives "0.1". 3.0f prints as
// "3" and needs the suffix below, while 1e10f prints as "1e+10" and already reads as a float.
void appendFloat(std::string& out, float value) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, floatToDocument(value));
  const std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
  out += text;
  // A JSON reader must see a float ("-0" would read as the integer 0).
  if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

void appendInt(std::string& out, std::int32_t value) {
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, r.ptr);
}

bool fail(std::string& why, std::string text) {
  why = std::move(text);
  return false;
}

}  // namespace

bool validUtf8(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    // ASCII runs eight bytes at a time.
    while (n - i >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p + i, 8);
      // The mask tests the top bit of all eight bytes at once, so byte order does not matter. One
      // non-ASCII byte sends the whole word to the byte-wise code below.
      if (word & 0x8080808080808080ull) break;
      i += 8;
    }
    if (i == n) break;
    const unsigned c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t len;
    std::uint32_t cp;
    // The smallest code point that needs this length. It catches overlong forms: C0 80 decodes to
    // 0, which is below 0x80.
    std::uint32_t least;
    if ((c & 0xE0) == 0xC0) {
      len = 2, cp = c & 0x1F, least = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3, cp = c & 0x0F, least = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4, cp = c & 0x07, least = 0x10000;
    } else {
      return false;
    }
    // Must come before the continuation bytes are read, or text cut off in mid-character would be
    // read past its end.
    if (n - i < len) return false;
    for (std::size_t k = 1; k < len; ++k) {
      const unsigned cc = p[i + k];
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

std::string printable(std::string_view text) {
  constexpr std::size_t kShown = 60;
  const bool cut = text.size() > kShown;
  try {
    // The cut counts bytes and may split a character, and the key may be invalid to begin with;
    // the replace handler substitutes such bytes where the default one would throw.
    std::string s = json(std::string(text.substr(0, kShown))).dump(-1, ' ', true, json::error_handler_t::replace);
    if (cut) s += "...";
    return s;
  } catch (...) {
    // Callers are in the middle of building an error message, so a failure here must not displace
    // the error being reported.
    return "\"?\"";
  }
}

// Goes through text to find the short form: 0.1f prints as "0.1" and returns the double 0.1, where
// a plain cast would give 0.10000000149011612.
double floatToDocument(float value) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  double shortest = 0.0;
  const auto p = std::from_chars(buf, r.ptr, shortest);
  float back = 0.0f;
  // The sign is compared separately because -0.0f == 0.0f holds. NaN and the infinities are
  // refused by floatFromDocument and fall through to the plain cast.
  if (r.ec == std::errc() && p.ec == std::errc() && floatFromDocument(shortest, back) && back == value &&
      std::signbit(back) == std::signbit(value)) {
    return shortest;
  }
  return static_cast<double>(value);
}

bool floatFromDocument(double number, float& out) {
  if (!std::isfinite(number)) return false;
  const double magnitude = std::fabs(number);
  // The range is tested before the cast because converting a double beyond float's range is
  // undefined. Magnitudes too small for a float become zero and still count as success.
  if (magnitude <= static_cast<double>(FLT_MAX)) {
    out = static_cast<float>(number);
    return true;
  }
  if (magnitude < kFloatOverflow) {
    // The shortest text of FLT_MAX, 3.4028235e+38, is as a double slightly above FLT_MAX. Without
    // this branch the largest float could be written but not read back.
    out = number > 0 ? FLT_MAX : -FLT_MAX;
    return true;
  }
  return false;
}

// Entries follow the map's key order, so equal contents give identical text.
std::string encodeText(const Values& values) {
  std::string out;
  out.reserve(64 + values.size() * 40);
  out += "{\"format\":\"";
  out += kFormatName;
  out += "\",\"version\":";
  appendInt(out, kFormatVersion);
  out += ",\"values\":{";
  bool first = true;
  for (const auto& [key, value] : values) {
    // The text is built in a local string, so a throw here or below hands the caller no partial
    // document.
    if (!validUtf8(key)) throw std::invalid_argument("key " + printable(key) + " is not valid UTF-8");
    out += first ? "\n" : ",\n";
    first = false;
    appendJsonString(out, key);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      out += ":{\"int\":";
      appendInt(out, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
      if (!std::isfinite(*f)) throw std::invalid_argument("key " + printable(key) + " holds a non-finite float");
      out += ":{\"float\":";
      appendFloat(out, *f);
    } else {
      const auto& s = std::get<std::string>(value);
      if (!validUtf8(s)) throw std::invalid_argument("key " + printable(key) + " holds text that is not valid UTF-8");
      out += ":{\"text\":";
      appendJsonString(out, s);
    }
    out += '}';
  }
  // With no entries, `first` is still true and the braces close on the same line, as "values":{}}.
  out += first ? "}}\n" : "\n}}\n";
  return out;
}

json encodeJson(const Values& values) {
  json entries = json::object();
  for (const auto& [key, value] : values) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      // The doubled braces make an object with one member, such as {"int":5}, not an array.
      entries[key] = json{{"int", *i}};
    } else if (const auto* f = std::get_if<float>(&value)) {
      entries[key] = json{{"float", floatToDocument(*f)}};
    } else {
      entries[key] = json{{"text", std::get<std::string>(value)}};
    }
  }
  return json{{"format", std::string(kFormatName)}, {"version", kFormatVersion}, {"values", std::move(entries)}};
}

bool decodeJson(const json& doc, Values& out, std::string& why) {
  try {
    if (!doc.is_object()) return fail(why, "not a JSON object");
    const auto format = doc.find("format");
    if (format == doc.end() || !format->is_string() || format->get_ref<const std::string&>() != kFormatName)
      return fail(why, "not a veldrun-store document (\"format\" must be \"veldrun-store\")");
    const auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer()) return fail(why, "no integer \"version\"");
    const bool one = version->is_number_unsigned() ? version->get<std::uint64_t>() == 1u
                                                   : version->get<std::int64_t>() == kFormatVersion;
    if (!one) return fail(why, "unsupported \"version\" " + version->dump());
    const auto entries = doc.find("values");
    if (entries == doc.end() || !entries->is_object()) return fail(why, "no \"values\" object");

    // Cleared only once the header has passed: a bad header leaves `out` untouched, while a bad
    // entry leaves the entries before it in place.
    out.clear();
    for (auto it = entries->begin(); it != entries->end(); ++it) {
      const std::string& key = it.key();
      if (!validUtf8(key)) return fail(why, "key " + printable(key) + " is not valid UTF-8");
      const json& entry = it.value();
      // Exactly one member is required, which also makes the begin() below valid to read.
      if (!entry.is_object() || entry.size() != 1)
        return fail(why, "entry " + printable(key) + " is not an object holding one typed value");
      const auto member = entry.begin();
      const std::string& type = member.key();
      const json& v = member.value();
      if (type == "int") {
        std::int64_t n = 0;
        // Unsigned numbers are tested first because is_number_integer() is true for them too. Read
        // as int64, 18446744073709551615 would turn into -1 and pass the range check.
        if (v.is_number_unsigned()) {
          const auto u = v.get<std::uint64_t>();
          if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return fail(why, "entry " + printable(key) + ": int out of int32 range");
          n = static_cast<std::int64_t>(u);
        } else if (v.is_number_integer()) {
          n = v.get<std::int64_t>();
        } else {
          return fail(why, "entry " + printable(key) + ": \"int\" is not an integer number");
        }
        if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
          return fail(why, "entry " + printable(key) + ": int out of int32 range");
        // The JSON object iterates in key order, the same order as `out`, so the end is the right
        // hint and each insertion avoids a search.
        out.emplace_hint(out.end(), key, static_cast<std::int32_t>(n));
      } else if (type == "float") {
        // Whole numbers are accepted here, so {"float":3} loads as 3.0f, whereas "int" refuses
        // 3.0.
        if (!v.is_number()) return fail(why, "entry " + printable(key) + ": \"float\" is not a number");
        float f = 0.0f;
        if (!floatFromDocument(v.get<double>(), f))
          return fail(why, "entry " + printable(key) + ": float not finite or out of float32 range");
        out.emplace_hint(out.end(), key, f);
      } else if (type == "text") {
        if (!v.is_string()) return fail(why, "entry " + printable(key) + ": \"text\" is not a string");
        const auto& s = v.get_ref<const std::string&>();
        if (!validUtf8(s)) return fail(why, "entry " + printable(key) + ": text is not valid UTF-8");
        out.emplace_hint(out.end(), key, s);
      } else {
        return fail(why, "entry " + printable(key) + " has unknown type " + printable(type));
      }
    }
    return true;
  } catch (const std::exception& e) {
    return fail(why, std::string("invalid document: ") + e.what());
  }
}

bool decodeText(std::string_view text, Values& out, std::string& why) {
  // JSON never holds a raw NUL; the parser would take one as the end of the
  // input and ignore what follows (a zero-filled tail, say).
  if (const auto nul = text.find('\0'); nul != std::string_view::npos)
    return fail(why, "holds a NUL byte at offset " + std::to_string(nul));
  if (!withinNesting(text, kMaxNesting)) return fail(why, "nested deeper than " + std::to_string(kMaxNesting));
  json doc;
  try {
    doc = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/false);
  } catch (const json::exception& e) {
    std::string what = e.what();
    if (what.size() > 200) what = what.substr(0, 200) + "...";
    // The parser's message can quote bytes of the input. Replacing everything but printable ASCII
    // keeps the reason on one line, and also covers a character split by the cut at 200.
    for (char& c : what)
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
    return fail(why, "not valid JSON: " + what);
  }
  return decodeJson(doc, out, why);
}

}  // namespace veld::store
