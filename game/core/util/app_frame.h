#pragma once
// Small application-wide helpers: the version text, the packaged UI text
// table with the device language, language codes and the cipher alphabet.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/json/json.h"

namespace veld {
class Camera;
}

// Version of the build as shown to the player.
class Config : public veld::Component {
  VELD_TYPE("Config")

 public:
  static const std::string& Version();
  // The empty text stores "1.0".
  static void Version(std::string_view value);
  static void SetSolution(veld::Camera& camera, float width, float height);

 private:
  static std::string version;
};

// UI texts from the packaged "cod_strings" table: one member per language
// ("en", "vi"), each mapping a text key to its text.
class Helper {
 public:
  // "vi" on a device set to Vietnamese, "en" everywhere else.
  static std::string lang;

  // Loads the table and detects the language once; later calls do nothing.
  // A missing or malformed table throws and leaves the helper unloaded.
  static void Init();
  // The text of key in the current language; the key itself when the table
  // is not loaded or has no such text (and a warning says so).
  static std::string GetText(std::string_view key);

  // Forgets the loaded table and the language, as at process start (tests).
  static void Reset();

 private:
  static void SetLang();
  static std::string GetText(std::string_view language, std::string_view key);

  static std::optional<veld::json::Document> Node;
  static bool isCreated;
};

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

struct Constant {
  // Alphabet of the text cipher: 62 distinct letters and digits.
  static constexpr const char* RESOURCE = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
};

// Base of a scene's root object: copies the sound switch on creation.
class SceneBase : public veld::Component {
  VELD_TYPE("SceneBase")
 public:
  static veld::Handle<SceneBase> Instance;
  virtual void ExitEvent() {}
  virtual void LoadScene();
  virtual void ResizeCamera() {}

 protected:
  void onCreate() override;
};

// Writes the application's start, pause and quit to the log.
class ApplicationManager : public veld::Component {
  VELD_TYPE("ApplicationManager")
 public:
  void OnStart();
  void OnPause(bool paused);
  void OnExit();

 protected:
  void onCreate() override { OnStart(); }
  void onAppPause(bool paused) override { OnPause(paused); }
  void onAppQuit() override { OnExit(); }
};
