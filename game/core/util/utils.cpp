/*
 * Turns text into numbers and flags, formats money, and wraps engine calls for objects, sprites
 * and random draws. Numbers are parsed in two stages: the text is trimmed, checked against a fixed
 * grammar and rebuilt in plain form, then the engine's number module converts it. The Get
 * functions turn a failure into zero while IsInt, IsFloat and IsDouble report it, so ask those
 * first where a real 0 and bad text must differ. IsBool instead returns the parsed value itself.
 */
#include "game/core/util/utils.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include <cctype>
#include <cstdlib>
#include <limits>
#include <regex>

#include "engine/assets/assets.h"
#include "engine/core/runtime.h"
#include "engine/platform/settings.h"
#include "engine/random/random.h"
#include "engine/text/number_text.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "game/core/util/names.h"
#include "game/core/util/probe.h"

namespace {

// Returns a view into the caller's text, so the result must not outlive it. Text of blanks alone
// gives an empty view.
std::string_view TrimBlanks(std::string_view s) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(kBlanks);
  return s.substr(first, last - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Only the first argument is lowered, so the second must already be in lower case. Letters outside
// A to Z are compared as they are.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != b[i]) return false;
  }
  return true;
}

// Keeps a written "false" apart from unreadable text; IsBool then merges both into false.
std::optional<bool> ParseBool(std::string_view text) {
  const auto t = TrimBlanks(text);
  if (EqualsNoCase(t, "true")) return true;
  if (EqualsNoCase(t, "false")) return false;
  return std::nullopt;
}

// Optional sign and digits only; the text handed on has no '+' so every
// parser of the number module takes it.
std::optional<std::string> IntegerText(std::string_view text) {
  // " +42 " becomes "42" and "-7" stays "-7", while "1,000" fails here although the float grammar
  // takes it. Range is not checked at this stage.
  auto t = TrimBlanks(text);
  std::string out;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    if (t.front() == '-') out.push_back('-');
    t.remove_prefix(1);
  }
  // Catches empty text as well as a lone sign, which would otherwise pass the digit loop
  // unchecked.
  if (t.empty()) return std::nullopt;
  for (char c : t) {
    if (!IsDigit(c)) return std::nullopt;
  }
  out.append(t);
  return out;
}

// The float grammar: sign, digits with group commas, optional "." and
// fraction, optional exponent. Words such as NaN or Infinity are not numbers
// here. Returns a plain form ("-1000.5e3") for the number module.
std::optional<std::string> FloatText(std::string_view text) {
  auto t = TrimBlanks(text);
  std::string out;
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    if (t[i] == '-') out.push_back('-');
    ++i;
  }
  std::string intDigits;
  // A comma needs a digit somewhere before it, but group sizes are not checked: "1,0,00" reads as
  // 1000, while ",5" fails.
  while (i < t.size() && (IsDigit(t[i]) || (t[i] == ',' && !intDigits.empty()))) {
    if (t[i] != ',') intDigits.push_back(t[i]);
    ++i;
  }
  std::string fracDigits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) fracDigits.push_back(t[i++]);
  }
  // One side of the point may be missing: ".5" becomes "0.5" and "5." becomes "5", but "." alone
  // is refused.
  if (intDigits.empty() && fracDigits.empty()) return std::nullopt;
  out += intDigits.empty() ? "0" : intDigits;
  if (!fracDigits.empty()) out += "." + fracDigits;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    std::string exp;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
      if (t[i] == '-') exp.push_back('-');
      ++i;
    }
    const std::size_t digitsStart = i;
    while (i < t.size() && IsDigit(t[i])) exp.push_back(t[i++]);
    // An exponent mark needs at least one digit after it, so "1e" and "1e+" are refused.
    if (i == digitsStart) return std::nullopt;
    out += "e" + exp;
  }
  // Leftover characters refuse the whole text, so "12abc" is not read as 12.
  if (i != t.size()) return std::nullopt;
  return out;
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
  const auto plain = IntegerText(text);
  if (!plain) return std::nullopt;
  return veld::text::parseLong(*plain);
}

std::optional<std::int32_t> ParseInt(std::string_view text) {
  const auto plain = IntegerText(text);
  if (!plain) return std::nullopt;
  return veld::text::parseInt(*plain);
}

std::optional<float> ParseFloat(std::string_view text) {
  const auto plain = FloatText(text);
  if (!plain) return std::nullopt;
  const auto value = veld::text::parseFloat(*plain);
  // The grammar does not limit size: "1e99" passes it but exceeds a float, so a missing or
  // infinite result counts as a failure here.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<double> ParseDouble(std::string_view text) {
  const auto plain = FloatText(text);
  if (!plain) return std::nullopt;
  const auto value = veld::text::parseDouble(*plain);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

// A float in general form with at most seven significant digits.
std::string General7(float value) {
  char buf[64];
  // to_chars writes no terminating zero, so the string is built from the end pointer it returns.
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
  return std::string(buf, res.ptr);
}

}  // namespace

bool Utils::IsBool(std::string_view data) { return ParseBool(data).value_or(false); }

std::int32_t Utils::GetInt(std::string_view num) { return ParseInt(num).value_or(0); }

std::int64_t Utils::GetLong(std::string_view num) { return ParseLong(num).value_or(0); }

float Utils::GetFloat(std::string_view f) { return ParseFloat(f).value_or(0.0f); }

double Utils::GetDouble(std::string_view d) { return ParseDouble(d).value_or(0.0); }

bool Utils::IsInt(std::string_view num) { return ParseInt(num).has_value(); }

bool Utils::IsFloat(std::string_view f) { return ParseFloat(f).has_value(); }

bool Utils::IsDouble(std::string_view d) { return ParseDouble(d).has_value(); }

// The UI is drawn in the pixels of the reference screen whatever the window
// size (the platform letterboxes), so that is the screen these helpers scale to.
float Utils::ResizeWidth(float width) { return width * (veld::kReferenceScreen.x / 800.0f); }

float Utils::ResizeHeight(float height) { return height * (veld::kReferenceScreen.y / 480.0f); }

std::string Utils::ConvertMoney(std::int32_t gold) {
  // 10000 itself is still printed in full; 12345 becomes "12.345 K" and, in the next branch,
  // 2500000 becomes "2.5 M".
  if (gold > 10000 && gold < 1000000) {
    return General7(static_cast<float>(gold) / 1000.0f) + " K";
  }
  if (gold > 1000000) {
    return General7(static_cast<float>(gold) / 1000000.0f) + " M";
  }
  return veld::text::formatInt(gold);
}

// ---- objects, resources and small helpers ----

veld::SceneObject* Utils::CreateObjectFromPrefab(std::string_view objInPrefabl, float posX, float posY) {
  return veld::runtime().instantiate(objInPrefabl, {posX, posY, 0});
}

void Utils::Parent(veld::SceneObject& objParent, veld::SceneObject& objChild) { objChild.setParent(&objParent, true); }

void Utils::SetText(veld::SceneObject& obj, const std::string& txt) {
  // The label is looked up on the first child only; without that child or its Text component the
  // call does nothing.
  veld::SceneObject* first = obj.child(0);
  if (!first) return;
  if (auto* label = first->getComponent<veld::Text>()) label->setText(txt);
}

// Hands back the name itself once the sprite is known to exist, not the sprite's data.
std::optional<std::string> Utils::LoadSprite(std::string_view pathName) {
  if (!veld::assets().hasSprite(pathName)) return std::nullopt;
  return std::string(pathName);
}

std::vector<std::string> Utils::LoadListSprite(std::string_view path) { return veld::assets().listSprites(path); }

// Both ends can be drawn: Random(1, 3) asks for range(1, 4). At the int maximum, adding 1 would
// overflow, so the bound is passed unchanged and that one value is never drawn. An empty or
// reversed range returns min without using up a draw.
int Utils::Random(int min, int max) {
  if (max <= min) return min;
  // The runtime's integer range excludes its upper bound.
  return veld::random().range(min, max == std::numeric_limits<int>::max() ? max : max + 1);
}

void Utils::SetReSizeFont(veld::Text& label) {
  const int factor = static_cast<int>(veld::kReferenceScreen.x / 800.0f * 0.5f);
  label.fontSize = static_cast<float>(static_cast<int>(label.fontSize) * factor);
}

std::string Utils::CapitalizeFirstLetter(const std::string& s) {
  if (s.empty()) return s;
  std::string out = s;
  // The cast matters: toupper is undefined for negative char values, which bytes above 127 can be.
  out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

// Units digit: 47 gives 7, and the function below gives 4. That one does not stop at a single
// digit, so 120 gives 12.
int Utils::demhieuso(int h) { return h >= 9 ? h % 10 : h; }
int Utils::demhangchuc(int N) { return N >= 10 ? N / 10 : 0; }

bool Utils::IsValidEmail(const std::string& email) {
  static const std::regex pattern(
      R"(^[\w!#$%&'*+\-/=?\^_`{|}~]+(\.[\w!#$%&'*+\-/=?\^_`{|}~]+)*@((([\-\w]+\.)+[a-zA-Z]{2,4})|(([0-9]{1,3}\.){3}[0-9]{1,3}))$)");
  return std::regex_match(email, pattern);
}

// An empty setting reports no connection without touching the network; otherwise the caller blocks
// until the probe finishes.
bool Utils::IsConnection() {
  const std::string& url = veld::settings().probeUrl;
  return !url.empty() && probeHttp(url);
}

std::string Utils::RandomName() { return UtilsNames::RandomName(); }
