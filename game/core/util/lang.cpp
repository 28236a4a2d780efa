/*
 * Turns a locale name into a two- or three-letter language code. The name comes from the function
 * set through SetLocaleSource or, without one, from the settings; detectLanguage reduces it to a
 * lower-case code or an empty string, and the public getters turn the empty string into "Error".
 * Nothing is cached, so a new source takes effect on the next call.
 */
#include "game/core/util/lang.h"

#include <utility>

#include "engine/platform/settings.h"

namespace {

// The function-local static starts out empty, which selects the environment. Callers get a
// reference, so the setter and detectLanguage work on the same object.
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
  // Covers both origins of the name: an exception from the source or from reading the settings
  // becomes an empty result and never reaches the getters' callers.
  try {
    const auto& source = localeSource();
    name = source ? source() : environmentLocale();
  } catch (...) {
    return {};
  }
  // Cuts at the first separator of any kind: "pt-BR" gives "pt", "sr@latin" gives "sr", and a name
  // without one is kept whole.
  std::string code = name.substr(0, name.find_first_of("_.@-"));
  // Refuses "C" with one character, "POSIX" with five and the empty name with none.
  if (code.size() < 2 || code.size() > 3) return {};
  for (char& ch : code) {
    if (!isAsciiLetter(ch)) return {};
    // Plain ASCII arithmetic, independent of the C locale: 'V' - 'A' + 'a' is 'v', so "VI" becomes
    // "vi". It must run before the comparisons below, which expect lower case.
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

std::string Lang::GetLanguage() {
  std::string code = detectLanguage();
  return code.empty() ? std::string("Error") : code;
}

// Shares the detection with GetLanguage, so a Hebrew locale arrives here as "iw" and still yields
// "heb" through that entry.
std::string Lang::GetISO3Language() {
  const std::string code = detectLanguage();
  // Three letters are returned as detected, even if they appear nowhere in the table.
  if (code.size() == 3) return code;
  for (const auto& entry : kIso3)
    if (code == entry.two) return entry.three;
  // Reached for an empty code and for two letters without an entry, such as "xx".
  return "Error";
}

// Replaces the earlier source entirely; whatever the new function captures must stay valid as long
// as it is set.
void Lang::SetLocaleSource(std::function<std::string()> source) { localeSource() = std::move(source); }
