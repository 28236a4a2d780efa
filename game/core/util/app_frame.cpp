/*
 * Keeps application-wide state in static members: the version text, the UI text table with its
 * language, and the current scene root. Language flows one way: detectLanguage cuts a locale name
 * to a short code, Lang turns a failure into "Error", and Helper::SetLang narrows the result to
 * "vi" or "en", the table member that GetText reads. Helper::Init has to succeed before texts
 * resolve; until then GetText hands back the key. A scene root registers itself on creation and
 * takes over the stored sound setting, which LoadScene switches off.
 */
#include "game/core/util/app_frame.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/log/log.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "game/core/audio/sound_manager.h"

// ---- Config -----------------------------------------------------------------

std::string Config::version = "1.0";

// Returns a reference to the live text, so a caller that keeps it sees later changes.
const std::string& Config::Version() { return version; }

// A new string is built before the assignment, so value may be a view of the current version
// itself.
void Config::Version(std::string_view value) { version = value.empty() ? std::string("1.0") : std::string(value); }

// ---- Lang -------------------------------------------------------------------

namespace {

// Built on first use, so static initialisers elsewhere can call it whatever their order. The
// reference lets SetLocaleSource replace the stored function.
std::function<std::string()>& localeSource() {
  static std::function<std::string()> source;
  return source;
}

// The program's settings read it from LC_ALL, LC_MESSAGES and LANG.
std::string environmentLocale() { return veld::settings().locale; }

bool isAsciiLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

// The language part of a locale name ("vi_VN.UTF-8" -> "vi"); empty on any
// failure, including "C" and "POSIX", which name no language.
std::string detectLanguage() {
  std::string name;
  try {
    const auto& source = localeSource();
    name = source ? source() : environmentLocale();
  } catch (...) {
    return {};
  }
  // Without a separator find_first_of gives npos and the whole name is kept: "en" stays "en", and
  // "C.UTF-8" becomes "C", which the length check refuses.
  std::string code = name.substr(0, name.find_first_of("_.@-"));
  if (code.size() < 2 || code.size() > 3) return {};
  for (char& ch : code) {
    // One non-letter rejects the whole code, so "e1_US" gives an empty result.
    if (!isAsciiLetter(ch)) return {};
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  // The phone reports the older codes for these, and the Language table uses them.
  if (code == "he") return "iw";
  if (code == "id") return "in";
  if (code == "yi") return "ji";
  return code;
}

struct Iso3 {
  const char* two;
  const char* three;
};

// Two-letter codes and their three-letter (terminology) forms.
constexpr Iso3 kIso3[] = {
    {"aa", "aar"}, {"ab", "abk"}, {"ae", "ave"}, {"af", "afr"}, {"ak", "aka"}, {"am", "amh"}, {"an", "arg"},
    {"ar", "ara"}, {"as", "asm"}, {"av", "ava"}, {"ay", "aym"}, {"az", "aze"}, {"ba", "bak"}, {"be", "bel"},
    {"bg", "bul"}, {"bh", "bih"}, {"bi", "bis"}, {"bm", "bam"}, {"bn", "ben"}, {"bo", "bod"}, {"br", "bre"},
    {"bs", "bos"}, {"ca", "cat"}, {"ce", "che"}, {"ch", "cha"}, {"co", "cos"}, {"cr", "cre"}, {"cs", "ces"},
    {"cu", "chu"}, {"cv", "chv"}, {"cy", "cym"}, {"da", "dan"}, {"de", "deu"}, {"dv", "div"}, {"dz", "dzo"},
    {"ee", "ewe"}, {"el", "ell"}, {"en", "eng"}, {"eo", "epo"}, {"es", "spa"}, {"et", "est"}, {"eu", "eus"},
    {"fa", "fas"}, {"ff", "ful"}, {"fi", "fin"}, {"fj", "fij"}, {"fo", "fao"}, {"fr", "fra"}, {"fy", "fry"},
    {"ga", "gle"}, {"gd", "gla"}, {"gl", "glg"}, {"gn", "grn"}, {"gu", "guj"}, {"gv", "glv"}, {"ha", "hau"},
    {"he", "heb"}, {"hi", "hin"}, {"ho", "hmo"}, {"hr", "hrv"}, {"ht", "hat"}, {"hu", "hun"}, {"hy", "hye"},
    {"hz", "her"}, {"ia", "ina"}, {"id", "ind"}, {"ie", "ile"}, {"ig", "ibo"}, {"ii", "iii"}, {"ik", "ipk"},
    {"in", "ind"}, {"io", "ido"}, {"is", "isl"}, {"it", "ita"}, {"iu", "iku"}, {"iw", "heb"}, {"ja", "jpn"},
    {"ji", "yid"}, {"jv", "jav"}, {"ka", "kat"}, {"kg", "kon"}, {"ki", "kik"}, {"kj", "kua"}, {"kk", "kaz"},
    {"kl", "kal"}, {"km", "khm"}, {"kn", "kan"}, {"ko", "kor"}, {"kr", "kau"}, {"ks", "kas"}, {"ku", "kur"},
    {"kv", "kom"}, {"kw", "cor"}, {"ky", "kir"}, {"la", "lat"}, {"lb", "ltz"}, {"lg", "lug"}, {"li", "lim"},
    {"ln", "lin"}, {"lo", "lao"}, {"lt", "lit"}, {"lu", "lub"}, {"lv", "lav"}, {"mg", "mlg"}, {"mh", "mah"},
    {"mi", "mri"}, {"mk", "mkd"}, {"ml", "mal"}, {"mn", "mon"}, {"mr", "mar"}, {"ms", "msa"}, {"mt", "mlt"},
    {"my", "mya"}, {"na", "nau"}, {"nb", "nob"}, {"nd", "nde"}, {"ne", "nep"}, {"ng", "ndo"}, {"nl", "nld"},
    {"nn", "nno"}, {"no", "nor"}, {"nr", "nbl"}, {"nv", "nav"}, {"ny", "nya"}, {"oc", "oci"}, {"oj", "oji"},
    {"om", "orm"}, {"or", "ori"}, {"os", "oss"}, {"pa", "pan"}, {"pi", "pli"}, {"pl", "pol"}, {"ps", "pus"},
    {"pt", "por"}, {"qu", "que"}, {"rm", "roh"}, {"rn", "run"}, {"ro", "ron"}, {"ru", "rus"}, {"rw", "kin"},
    {"sa", "san"}, {"sc", "srd"}, {"sd", "snd"}, {"se", "sme"}, {"sg", "sag"}, {"si", "sin"}, {"sk", "slk"},
    {"sl", "slv"}, {"sm", "smo"}, {"sn", "sna"}, {"so", "som"}, {"sq", "sqi"}, {"sr", "srp"}, {"ss", "ssw"},
    {"st", "sot"}, {"su", "sun"}, {"sv", "swe"}, {"sw", "swa"}, {"ta", "tam"}, {"te", "tel"}, {"tg", "tgk"},
    {"th", "tha"}, {"ti", "tir"}, {"tk", "tuk"}, {"tl", "tgl"}, {"tn", "tsn"}, {"to", "ton"}, {"tr", "tur"},
    {"ts", "tso"}, {"tt", "tat"}, {"tw", "twi"}, {"ty", "tah"}, {"ug", "uig"}, {"uk", "ukr"}, {"ur", "urd"},
    {"uz", "uzb"}, {"ve", "ven"}, {"vi", "vie"}, {"vo", "vol"}, {"wa", "wln"}, {"wo", "wol"}, {"xh", "xho"},
    {"yi", "yid"}, {"yo", "yor"}, {"za", "zha"}, {"zh", "zho"}, {"zu", "zul"},
};

}  // namespace

// "Error" cannot be mistaken for a code, since detected codes have two or three lower-case
// letters.
std::string Lang::GetLanguage() {
  std::string code = detectLanguage();
  return code.empty() ? std::string("Error") : code;
}

std::string Lang::GetISO3Language() {
  const std::string code = detectLanguage();
  // A three-letter code such as "fil" passes through without a table lookup.
  if (code.size() == 3) return code;
  // Compares text, not pointers, because code is a std::string. An empty or unlisted code matches
  // no entry and falls through to "Error".
  for (const auto& entry : kIso3)
    if (code == entry.two) return entry.three;
  return "Error";
}

void Lang::SetLocaleSource(std::function<std::string()> source) { localeSource() = std::move(source); }

// ---- Helper -----------------------------------------------------------------

std::string Helper::lang = "en";
std::optional<veld::json::Document> Helper::Node;
bool Helper::isCreated = false;

// The flag is set last, so an exception from loading or parsing leaves it false and the next call
// tries again.
void Helper::Init() {
  if (isCreated) return;
  const std::string text = veld::assets().text("cod_strings");
  SetLang();
  Node = veld::json::Document::parse(text, "cod_strings");
  isCreated = true;
}

void Helper::SetLang() {
  lang = Lang::GetLanguage();
  // Also turns "Error" and languages such as "fr" into "en".
  if (lang != "vi") lang = "en";
}

std::string Helper::GetText(std::string_view key) { return GetText(lang, key); }

// Checks the type and the presence of each level before reading it. A key missing under "vi" is
// not looked up under "en"; the key itself comes back.
std::string Helper::GetText(std::string_view language, std::string_view key) {
  if (Node) {
    const veld::json::Value& root = Node->root();
    if (root.isObject() && root.has(language)) {
      const veld::json::Value& table = root.at(language);
      if (table.isObject() && table.has(key) && table.at(key).isString()) return table.at(key).asString();
    }
    veld::log::warning("cod_strings: no text '" + std::string(key) + "' in '" + std::string(language) + "'");
  } else {
    veld::log::warning("cod_strings: not loaded, asked for '" + std::string(key) + "'");
  }
  return std::string(key);
}

// Clearing the flag along with the table is what lets the next Init load again.
void Helper::Reset() {
  Node.reset();
  isCreated = false;
  lang = "en";
}

// ---- scene root and application lifecycle ----

void Config::SetSolution(veld::Camera& camera, float width, float height) {
  // A zero height leaves the camera's aspect as it was instead of dividing by zero; 1920 by 1080
  // gives about 1.78.
  if (height != 0) camera.setAspect(width / height);
}

veld::Handle<SceneBase> SceneBase::Instance;

// Instance is set first, so a ResizeCamera override can already use it. The newest scene root
// replaces the previous one, and an onCreate override must call this one to keep these steps.
void SceneBase::onCreate() {
  Instance = this;
  ResizeCamera();
  SoundManager::isSound = DataManager::IsSound();
}

// Loads nothing by itself: it mutes until the next scene root's onCreate copies the stored setting
// back.
void SceneBase::LoadScene() { SoundManager::isSound = false; }

void ApplicationManager::OnStart() { veld::log::info("Application start."); }
void ApplicationManager::OnPause(bool paused) {
  veld::log::info(std::string("OnApplicationPause, paused = ") + (paused ? "True" : "False"));
}
void ApplicationManager::OnExit() { veld::log::info("OnApplicationExit."); }
