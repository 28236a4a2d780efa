#pragma once
// Packaged resources: text assets by name and sprites by path, from the
// assets folder the program sets (./assets until then).
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace veld {

// A resource that is not packaged: what() names it and where it was looked for.
struct MissingResource : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct SpriteInfo {
  std::string path;            // as asked, e.g. "Sprites/1/bg1_1"
  std::filesystem::path file;  // the PNG on disk
};

class Assets {
 public:
  // Why a packaged file cannot be used, for messages: "is missing", "is a
  // folder, not a file", "is not a regular file" or "cannot be read"; empty
  // when it is a readable file.
  static std::string fileProblem(const std::filesystem::path& file);

  void setRoot(std::filesystem::path root);
  const std::filesystem::path& root() const { return root_; }

  // "datagame" -> <root>/datagame.json (or .txt); throws MissingResource.
  std::string text(std::string_view name) const;
  std::optional<std::string> tryText(std::string_view name) const;
  // "Sprites/1/bg1_1" -> <root>/Sprites/1/bg1_1.png; throws MissingResource.
  SpriteInfo sprite(std::string_view path) const;
  bool hasSprite(std::string_view path) const;
  // A sprite made at run time (a downloaded icon, written as a PNG of our
  // own), found by `path` like a packaged one.
  void addLocalSprite(std::string path, std::filesystem::path file);
  // Every sprite directly in the folder, as sprite paths sorted by name
  // (empty for a missing folder or a name outside the root).
  std::vector<std::string> listSprites(std::string_view folder) const;

 private:
  std::filesystem::path root_;
  std::map<std::string, std::filesystem::path> localSprites_;
};

Assets& assets();

}  // namespace veld
