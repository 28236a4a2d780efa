/*
 * Checks how resource names are turned into files below one root folder: texts, sprites, sprite
 * listings, and the messages given when something is missing. The fixture writes a small tree into
 * a temporary folder, with the assets root one level down and further files beside it. Names that
 * climb out of the root would therefore hit a real file if the lookup let them through. Texts can
 * be asked for in two ways, one returning an empty optional and one throwing, and most tests
 * compare both.
 */
#include "engine/assets/assets.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace veld {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;

// Builds a fresh tree for each test and removes it afterwards.
class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name together keep tests apart that run at the same time.
    outside_ = fs::temp_directory_path() / ("veldrun_assets_" + std::to_string(::getpid()) + "_" + info->name());
    // A run that ended early may have left a folder of the same name.
    fs::remove_all(outside_);
    root_ = outside_ / "assets";
    fs::create_directories(root_ / "Sprites" / "1");
    write(root_ / "datagame.json", R"({"round": 99})");
    write(root_ / "notes.txt", "plain notes");
    write(root_ / "both.json", "from json");
    write(root_ / "both.txt", "from txt");
    write(root_ / "readme", "no extension");
    // Six bytes with a carriage return and a zero inside. The s suffix keeps the literal from
    // ending at the zero.
    write(root_ / "bytes.txt", "a\r\nb\0c"s);
    // A folder carrying the name that is tried first, so the lookup has to pass over it and reach
    // folder.txt.
    fs::create_directories(root_ / "folder.json");
    write(root_ / "folder.txt", "the file, not the folder");
    fs::create_directories(root_ / "Sprites" / "dir.png");
    write(root_ / "Sprites" / "1" / "bg1_1.png", "png");
    // Beside the assets folder, never to be reached through it.
    write(outside_ / "secret.json", "secret");
    write(outside_ / "secret.png", "secret");
    assets_.setRoot(root_);
  }
  void TearDown() override { fs::remove_all(outside_); }

  // Binary mode keeps the line endings as given, so contents can be compared byte for byte.
  static void write(const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
  }

  // Gives back an empty string when nothing was thrown, and the searches for a name or folder in
  // the message then fail. Other exceptions pass through and fail the test.
  std::string missingMessage(std::string_view name, bool sprite) const {
    try {
      if (sprite) {
        assets_.sprite(name);
      } else {
        assets_.text(name);
      }
    } catch (const MissingResource& e) {
      return e.what();
    }
    return "";
  }

  fs::path outside_;
  fs::path root_;
  Assets assets_;
};

// "both" exists with either extension and must give the json. "notes.txt" is found under its exact
// name, since no file in the tree adds a second extension to it.
TEST_F(AssetsTest, TextPrefersJsonThenTxtThenTheExactName) {
  const std::pair<std::string_view, std::string> cases[] = {
      {"datagame", R"({"round": 99})"},
      {"notes", "plain notes"},
      {"both", "from json"},
      {"readme", "no extension"},
      {"notes.txt", "plain notes"},
      {"bytes", "a\r\nb\0c"s},
      {"folder", "the file, not the folder"},
      {"./datagame", R"({"round": 99})"},
  };
  for (const auto& [name, content] : cases) {
    EXPECT_EQ(assets_.text(name), content) << name;
    EXPECT_EQ(assets_.tryText(name), content) << name;
  }
}

TEST_F(AssetsTest, MissingTextNamesTheResourceAndTheFolder) {
  // The three names fail for different reasons: no such file, a folder, and a file that exists
  // only as a png.
  for (std::string_view name : {"nothing"sv, "Sprites"sv, "Sprites/1/bg1_1"sv}) {
    EXPECT_EQ(assets_.tryText(name), std::nullopt) << name;
    const std::string message = missingMessage(name, false);
    EXPECT_NE(message.find(std::string(name)), std::string::npos) << message;
    EXPECT_NE(message.find(root_.string()), std::string::npos) << message;
  }
}

// Something in the way of a table is said for what it is, not as "not found".
TEST_F(AssetsTest, AFolderOrAPipeWhereAFileBelongsIsNamedAsSuch) {
  fs::create_directories(root_ / "table.json");
  // Opening a pipe for reading normally waits for a writer, so a check that simply opened the file
  // could hang here.
  ASSERT_EQ(::mkfifo((root_ / "pipe.json").c_str(), 0600), 0);
  // An empty text stands for no problem.
  const std::pair<fs::path, std::string> problems[] = {
      {root_ / "datagame.json", ""},
      {root_ / "none.json", "is missing"},
      {root_ / "table.json", "is a folder, not a file"},
      {root_ / "pipe.json", "is not a regular file"},
  };
  for (const auto& [file, why] : problems) EXPECT_EQ(Assets::fileProblem(file), why) << file;

  // There is no table.txt to fall back to, so the folder is all that is left to report.
  EXPECT_EQ(assets_.tryText("table"), std::nullopt);
  const std::string message = missingMessage("table", false);
  EXPECT_NE(message.find("table.json"), std::string::npos) << message;
  EXPECT_NE(message.find("is a folder"), std::string::npos) << message;
  EXPECT_EQ(message.find("not found"), std::string::npos) << message;
}

TEST_F(AssetsTest, SpritesResolveToPngUnderTheRoot) {
  const SpriteInfo sprite = assets_.sprite("Sprites/1/bg1_1");
  EXPECT_EQ(sprite.path, "Sprites/1/bg1_1");
  EXPECT_EQ(sprite.file, root_ / "Sprites/1/bg1_1.png");
  EXPECT_TRUE(assets_.hasSprite("Sprites/1/bg1_1"));

  // Sprite names are given without extension: "bg1_1.png" is not accepted as an exact name the way
  // texts are. The last one does match a png, but that is a folder.
  for (std::string_view path : {"Sprites/1/none"sv, "Sprites/1/bg1_1.png"sv, "Sprites/dir"sv}) {
    EXPECT_FALSE(assets_.hasSprite(path)) << path;
    const std::string message = missingMessage(path, true);
    EXPECT_NE(message.find(std::string(path)), std::string::npos) << message;
    EXPECT_NE(message.find(root_.string()), std::string::npos) << message;
  }
}

TEST_F(AssetsTest, NamesThatLeaveTheRootAreMissing) {
  // Lacks the extension on purpose: adding .json or .png gives a file that really exists. The
  // string must outlive the views below, one of which points into it.
  const std::string absolute = (outside_ / "secret").string();
  // The climbing names all end at the secret files beside the root; "Sprites/1/../../../secret",
  // for example, goes down two folders and up three. The name with a zero inside is a view that
  // keeps its full length; cut at the zero it would read "datagame", which exists.
  const std::string_view names[] = {
      "../secret",
      "../secret.json",
      "Sprites/../../secret",
      "Sprites/1/../../../secret",
      absolute,
      "",
      "datagame\0/../../secret"sv,
      "//secret",
  };
  for (std::string_view name : names) {
    EXPECT_EQ(assets_.tryText(name), std::nullopt) << name;
    EXPECT_THROW(assets_.text(name), MissingResource) << name;
    EXPECT_FALSE(assets_.hasSprite(name)) << name;
    EXPECT_THROW(assets_.sprite(name), MissingResource) << name;
    EXPECT_NE(missingMessage(name, false).find(root_.string()), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace veld

namespace {

TEST(AssetsListing, ListsTheFoldersSpritesSortedAndRefusesEscapes) {
  const auto root = std::filesystem::temp_directory_path() / ("veldrun_list_" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "Sprites" / "Icons" / "sub");
  // Only the two png files directly in the folder should be listed: notes.txt has the wrong type
  // and deep.png lies one folder further down.
  for (const char* f : {"star.png", "gem.png", "notes.txt", "sub/deep.png"})
    std::ofstream(root / "Sprites" / "Icons" / f) << "x";
  std::ofstream(root / "outside.png") << "x";
  veld::Assets a;
  // The root is the Sprites folder, which leaves outside.png just above it for the ".." case to
  // find if escapes were followed.
  a.setRoot(root / "Sprites");
  // Names come back relative to the root and without extension, so they have the form that sprite
  // lookups take.
  EXPECT_EQ(a.listSprites("Icons"), (std::vector<std::string>{"Icons/gem", "Icons/star"}));
  // An unknown folder and a refused one both give an empty list instead of an exception.
  EXPECT_TRUE(a.listSprites("Missing").empty());
  EXPECT_TRUE(a.listSprites("..").empty());
  EXPECT_TRUE(a.listSprites("/").empty());
  std::filesystem::remove_all(root);
}

}  // namespace
