#pragma once
// The device language and the language codes.
#include <functional>
#include <string>

// The device language from the process locale (LC_ALL, then LC_MESSAGES,
// then LANG). Every failure gives "Error".
class Lang {
 public:
  // Two-letter code ("vi" for vi_VN.UTF-8).
  static std::string GetLanguage();
  // Three-letter code ("vie").
  static std::string GetISO3Language();

  // Where the locale name comes from; an empty function restores the
  // environment. A source that throws or gives "" counts as a failure.
  static void SetLocaleSource(std::function<std::string()> source);
};

// Two-letter language codes.
struct Language {
  static constexpr const char* ENGLISH = "en";
  static constexpr const char* VIET_NAM = "vi";
  static constexpr const char* GERMAN = "de";
  static constexpr const char* CHINESE = "zh";
  static constexpr const char* CZECH = "cs";
  static constexpr const char* DUTCH = "nl";
  static constexpr const char* FRENCH = "fr";
  static constexpr const char* ITALIAN = "it";
  static constexpr const char* JAPANSE = "ja";
  static constexpr const char* KOREAN = "ko";
  static constexpr const char* POLISH = "pl";
  static constexpr const char* RUSSIAN = "ru";
  static constexpr const char* SPANISH = "es";
  static constexpr const char* ARABIC = "ar";
  static constexpr const char* BULGARIAN = "bg";
  static constexpr const char* CATALAN = "ca";
  static constexpr const char* CROATIAN = "hr";
  static constexpr const char* DANISH = "da";
  static constexpr const char* FINNISH = "fi";
  static constexpr const char* GREEK = "el";
  static constexpr const char* HEBREW = "iw";
  static constexpr const char* HINDI = "hi";
  static constexpr const char* HUNGARIAN = "hu";
  static constexpr const char* INDONESIAN = "in";
  static constexpr const char* LATVIAN = "lv";
  static constexpr const char* LITHUANIAN = "lt";
  static constexpr const char* NORWEGIAN = "nb";
  static constexpr const char* PORTUGUESE = "pt";
  static constexpr const char* ROMANIAN = "ro";
  static constexpr const char* SERBIAN = "sr";
  static constexpr const char* SLOVAK = "sk";
  static constexpr const char* SLOVENIAN = "sl";
  static constexpr const char* SWEDISH = "sv";
  static constexpr const char* TAGALOG = "tl";
  static constexpr const char* THAI = "th";
  static constexpr const char* TUSKISH = "tr";
  static constexpr const char* UKRAINIAN = "uk";
};
