#include "game/core/util/lang.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/json/json.h"
#include "engine/log/log.h"
#include "engine/platform/settings.h"
#include "engine/core/runtime.h"
#include "engine/store/preference_store.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/util/application_manager.h"
#include "game/core/util/config.h"
#include "game/core/util/constant.h"
#include "game/core/util/helper.h"
#include "game/core/util/scene_base.h"

namespace {

namespace fs = std::filesystem;

std::function<std::string()> locale(std::string name) {
  return [name] { return name; };
}
std::function<std::string()> failingLocale() {
  return []() -> std::string { throw std::runtime_error("no locale service"); };
}

class LangTest : public ::testing::Test {
 protected:
  void TearDown() override { Lang::SetLocaleSource(nullptr); }
};

struct LangCase {
  const char* name;
  std::function<std::string()> source;
  std::string two;
  std::string three;
};

TEST_F(LangTest, LanguageCodesFromTheLocaleName) {
  const std::vector<LangCase> cases = {
      {"vietnamese", locale("vi_VN.UTF-8"), "vi", "vie"},
      {"bare code", locale("vi"), "vi", "vie"},
      {"english", locale("en_US.UTF-8"), "en", "eng"},
      {"modifier", locale("de_DE@euro"), "de", "deu"},
      {"dash form", locale("pt-BR"), "pt", "por"},
      {"upper case", locale("FR_fr"), "fr", "fra"},
      // The platform's older codes, which the Language table holds.
      {"hebrew", locale("he_IL.UTF-8"), Language::HEBREW, "heb"},
      {"indonesian", locale("id_ID"), Language::INDONESIAN, "ind"},
      {"three-letter language", locale("fil_PH"), "fil", "fil"},
      {"unknown two-letter code", locale("qq_QQ"), "qq", "Error"},
      {"C locale", locale("C"), "Error", "Error"},
      {"POSIX locale", locale("POSIX"), "Error", "Error"},
      {"C with a codeset", locale("C.UTF-8"), "Error", "Error"},
      {"empty", locale(""), "Error", "Error"},
      {"digits", locale("12_34"), "Error", "Error"},
      {"failing query", failingLocale(), "Error", "Error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Lang::SetLocaleSource(c.source);
    EXPECT_EQ(Lang::GetLanguage(), c.two);
    EXPECT_EQ(Lang::GetISO3Language(), c.three);
  }
}

// Saves the three locale variables and puts them back afterwards.
class LangEnvironmentTest : public LangTest {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      const char* v = std::getenv(name);
      saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
    }
  }
  void TearDown() override {
    for (std::size_t i = 0; i < saved_.size(); ++i) set(kNames[i], saved_[i]);
    LangTest::TearDown();
  }
  static void set(const char* name, const std::optional<std::string>& value) {
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::optional<std::string>> saved_;
};

struct EnvCase {
  const char* name;
  std::optional<std::string> lcAll, lcMessages, lang;
  std::string expected;
};

TEST_F(LangEnvironmentTest, ReadsLcAllThenLcMessagesThenLang) {
  const std::vector<EnvCase> cases = {
      {"LC_ALL wins", "de_DE.UTF-8", "vi_VN", "en_US", "de"},
      {"empty LC_ALL is skipped", "", "vi_VN", "en_US", "vi"},
      {"LANG last", std::nullopt, std::nullopt, "en_GB.UTF-8", "en"},
      {"nothing set", std::nullopt, std::nullopt, std::nullopt, "Error"},
  };
  Lang::SetLocaleSource(nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    set("LC_ALL", c.lcAll);
    set("LC_MESSAGES", c.lcMessages);
    set("LANG", c.lang);
    // The program reads the environment once, into its settings.
    veld::Settings s;
    veld::readEnvironment(s);
    veld::useSettings(s);
    EXPECT_EQ(Lang::GetLanguage(), c.expected);
  }
  veld::useSettings({});
}

// Each test gets its own assets folder with its own text table.
class HelperTest : public LangTest {
 protected:
  void SetUp() override {
    previousRoot_ = veld::assets().root();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ =
        fs::temp_directory_path() / ("veldrun_helper_" + std::to_string(::getpid()) + "_" + std::string(info->name()));
    fs::create_directories(dir_);
    veld::assets().setRoot(dir_);
    Helper::Reset();
  }
  void TearDown() override {
    Helper::Reset();
    veld::assets().setRoot(previousRoot_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
    LangTest::TearDown();
  }
  void writeTable(const std::string& text) { std::ofstream(dir_ / "cod_strings.json") << text; }
  void writeGreeting(const std::string& en, const std::string& vi) {
    writeTable(R"({"en": {"greet": ")" + en + R"("}, "vi": {"greet": ")" + vi + R"("}})");
  }

  fs::path previousRoot_;
  fs::path dir_;
};

struct SelectCase {
  const char* name;
  std::function<std::string()> source;
  std::string lang;
  std::string greeting;
};

TEST_F(HelperTest, VietnameseDeviceGetsVietnameseEveryOtherGetsEnglish) {
  const std::vector<SelectCase> cases = {
      {"vi", locale("vi_VN.UTF-8"), "vi", "Xin chào"},
      {"en", locale("en_US.UTF-8"), "en", "Hello"},
      {"de", locale("de_DE.UTF-8"), "en", "Hello"},
      {"failure text Error", failingLocale(), "en", "Hello"},
  };
  writeGreeting("Hello", "Xin chào");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Helper::Reset();
    Lang::SetLocaleSource(c.source);
    Helper::Init();
    EXPECT_EQ(Helper::lang, c.lang);
    EXPECT_EQ(Helper::GetText("greet"), c.greeting);
  }
}

TEST_F(HelperTest, SecondInitNeitherReloadsNorRedetects) {
  writeGreeting("Hello", "Xin chào");
  Lang::SetLocaleSource(locale("vi_VN"));
  Helper::Init();

  writeGreeting("Changed", "Đã đổi");
  Lang::SetLocaleSource(locale("en_US"));
  Helper::Init();

  EXPECT_EQ(Helper::lang, "vi");
  EXPECT_EQ(Helper::GetText("greet"), "Xin chào");
}

TEST_F(HelperTest, FailedInitLeavesItUnloadedSoALaterInitLoads) {
  Lang::SetLocaleSource(locale("en_US"));
  EXPECT_THROW(Helper::Init(), veld::MissingResource);

  writeTable("{ \"en\": { \"greet\": ");
  EXPECT_THROW(Helper::Init(), veld::json::ParseError);

  writeGreeting("Hello", "Xin chào");
  Helper::Init();
  EXPECT_EQ(Helper::GetText("greet"), "Hello");
}

TEST_F(HelperTest, MissingTextGivesTheKeyAndAWarning) {
  veld::log::Capture capture;
  EXPECT_EQ(Helper::GetText("greet"), "greet") << "before Init";
  EXPECT_TRUE(capture.contains(veld::log::Level::Warning, "greet"));

  // "vi" lacks the key, and "en" holds a number rather than a text.
  writeTable(R"({"en": {"greet": "Hello", "count": 3}, "vi": {}})");
  Lang::SetLocaleSource(locale("vi_VN"));
  Helper::Init();
  capture.clear();
  EXPECT_EQ(Helper::GetText("greet"), "greet");
  EXPECT_TRUE(capture.contains(veld::log::Level::Warning, "greet"));

  Helper::Reset();
  Lang::SetLocaleSource(locale("en_US"));
  Helper::Init();
  EXPECT_EQ(Helper::GetText("count"), "count");
}

TEST(PackagedTextTable, BothLanguagesHaveTheSameKeysAndNoEmptyText) {
  veld::Assets packaged;
  packaged.setRoot(std::string(VELDRUN_SOURCE_DIR) + "/assets");
  const auto doc = veld::json::Document::parse(packaged.text("cod_strings"), "cod_strings");
  const auto& root = doc.root();
  ASSERT_TRUE(root.isObject());
  ASSERT_TRUE(root.has("en"));
  ASSERT_TRUE(root.has("vi"));
  const auto enKeys = root.at("en").keys();
  const auto viKeys = root.at("vi").keys();
  EXPECT_FALSE(enKeys.empty());
  EXPECT_EQ(std::set<std::string>(enKeys.begin(), enKeys.end()), std::set<std::string>(viKeys.begin(), viKeys.end()));
  for (const char* language : {"en", "vi"}) {
    for (const auto& key : root.at(language).keys()) {
      SCOPED_TRACE(std::string(language) + "." + key);
      const auto& value = root.at(language).at(key);
      ASSERT_TRUE(value.isString());
      EXPECT_FALSE(value.asString().empty());
    }
  }
}

TEST(Config, EmptyVersionReadsBackAsOnePointZero) {
  const std::string before = Config::Version();
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"2.4.1", "2.4.1"}, {"", "1.0"}, {"beta", "beta"}, {"", "1.0"}};
  for (const auto& [written, read] : cases) {
    Config::Version(written);
    EXPECT_EQ(Config::Version(), read) << "written: '" << written << "'";
  }
  Config::Version(before);
}

TEST(Constant, CipherAlphabetIsSixtyTwoDistinctLettersAndDigits) {
  const std::string alphabet = Constant::RESOURCE;
  EXPECT_EQ(alphabet.size(), 62u);
  EXPECT_EQ(std::set<char>(alphabet.begin(), alphabet.end()).size(), alphabet.size());
  for (char ch : alphabet)
    EXPECT_TRUE((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) << ch;
}

}  // namespace

namespace {

TEST(SceneRoot, CopiesTheStoredSoundSwitchAndLoadSceneSilences) {
  veld::PreferenceStore store;
  veld::installPrefs(&store);
  veld::Runtime rt;
  store.setString("SOUND", "False");
  SoundManager::isSound = true;
  auto& root = rt.createObject("root").addComponent<SceneBase>();
  EXPECT_EQ(SceneBase::Instance.get(), &root);
  EXPECT_FALSE(SoundManager::isSound);
  store.setString("SOUND", "True");
  rt.createObject("root2").addComponent<SceneBase>();
  EXPECT_TRUE(SoundManager::isSound);
  root.LoadScene();
  EXPECT_FALSE(SoundManager::isSound);
  SoundManager::isSound = true;
  veld::installPrefs(nullptr);
}

TEST(SceneRoot, ApplicationManagerLogsItsLifecycle) {
  veld::log::Capture cap;
  veld::Runtime rt;
  rt.createObject("app").addComponent<ApplicationManager>();
  rt.applicationPause(true);
  rt.applicationPause(false);
  rt.applicationQuit();
  EXPECT_TRUE(cap.contains("Application start."));
  EXPECT_TRUE(cap.contains(", paused = True"));
  EXPECT_TRUE(cap.contains(", paused = False"));
  EXPECT_TRUE(cap.contains("OnApplicationExit."));
}

}  // namespace
