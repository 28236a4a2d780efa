/*
 * Resolves text and sprite names to files below one root folder and reads the text ones. A name
 * bound for the disk is first checked by its spelling alone, then the candidate files are probed;
 * disk results are not cached, so a changed root or a new file counts from the next call. text()
 * and sprite() throw MissingResource and say what was tried, while tryText(), hasSprite() and
 * listSprites() report failure through their result. Sprites registered at run time sit in a map
 * that is consulted before the disk.
 */
#include "engine/assets/assets.h"

#include <algorithm>

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace veld {
namespace {

namespace fs = std::filesystem;

// A name must stay below the root: no absolute paths, no "..", no NUL that
// would cut the path short when it reaches the system.
bool staysInside(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  const fs::path path{std::string(name)};
  // Joining an absolute path with operator/ would discard the root, so a root name or a leading
  // slash is refused.
  if (path.has_root_name() || path.has_root_directory()) return false;
  // Compared part by part: "a..b" passes, while "a/../b" is refused even though it would resolve
  // below the root.
  for (const fs::path& part : path) {
    if (part == "..") return false;
  }
  return true;
}

// The error_code overload turns a failed query into false instead of an exception.
bool isFile(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error);
}

std::optional<std::string> readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return content;
}

// Control bytes are spelled out: a NUL would end what() early and hide the rest.
std::string shown(std::string_view name) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "'";
  for (const char c : name) {
    // Where char is signed, UTF-8 bytes would be negative and pass the < 0x20 test, so the
    // comparison is made unsigned. A newline, 0x0a, comes out as \x0a.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    } else {
      out += c;
    }
  }
  return out + "'";
}

[[noreturn]] void escapes(std::string_view kind, std::string_view name, const fs::path& root) {
  throw MissingResource(std::string(kind) + " " + shown(name) + " is not a name inside the assets folder " +
                        root.string());
}

// <name>.json first, then <name>.txt, then the name exactly as given.
std::optional<fs::path> findText(const fs::path& root, std::string_view name) {
  // The extension is appended, never replaced: "a.json" tries a.json.json and a.json.txt before
  // a.json itself.
  const std::string base(name);
  for (const char* extension : {".json", ".txt", ""}) {
    fs::path file = root / (base + extension);
    if (isFile(file)) return file;
  }
  return std::nullopt;
}

}  // namespace

// The tests narrow step by step, and opening the file comes last because its type does not tell
// whether it can be read. A status query that fails for another reason also reads as missing.
std::string Assets::fileProblem(const std::filesystem::path& file) {
  std::error_code ec;
  const fs::file_status st = fs::status(file, ec);
  if (ec || !fs::exists(st)) return "is missing";
  if (fs::is_directory(st)) return "is a folder, not a file";
  if (!fs::is_regular_file(st)) return "is not a regular file";
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot be read";
  return {};
}

void Assets::setRoot(std::filesystem::path root) { root_ = std::move(root); }

// Searches as text() does, but a refused name, no file and a failed open all give nullopt.
std::optional<std::string> Assets::tryText(std::string_view name) const {
  if (!staysInside(name)) return std::nullopt;
  const std::optional<fs::path> file = findText(root_, name);
  return file ? readFile(*file) : std::nullopt;
}

std::string Assets::text(std::string_view name) const {
  if (!staysInside(name)) escapes("text asset", name, root_);
  const std::optional<fs::path> file = findText(root_, name);
  if (!file) {
    const std::string base(name);
    // Something in the way (a folder named like the table) is said as such, not as missing.
    const fs::path json = root_ / (base + ".json");
    // Compares with the exact wording fileProblem() returns, so the two strings must change
    // together. Only the .json candidate is examined this way.
    if (const std::string why = fileProblem(json); why != "is missing")
      throw MissingResource("text asset " + shown(name) + ": " + json.string() + " " + why);
    throw MissingResource("text asset " + shown(name) + " not found: looked for " + shown(base + ".json") + ", " +
                          shown(base + ".txt") + " and " + shown(base) + " in " + root_.string());
  }
  std::optional<std::string> content = readFile(*file);
  if (!content) throw MissingResource("text asset " + shown(name) + " could not be read from " + file->string());
  // Without the move, returning the dereferenced optional would copy the whole text.
  return std::move(*content);
}

void Assets::addLocalSprite(std::string path, std::filesystem::path file) {
  localSprites_[std::move(path)] = std::move(file);
}

SpriteInfo Assets::sprite(std::string_view path) const {
  // The map comes before the name check, so a registered sprite wins over a packaged one and its
  // path need not pass staysInside().
  if (auto it = localSprites_.find(std::string(path)); it != localSprites_.end())
    return SpriteInfo{it->first, it->second};
  if (!staysInside(path)) escapes("sprite", path, root_);
  fs::path file = root_ / (std::string(path) + ".png");
  if (!isFile(file)) {
    throw MissingResource("sprite " + shown(path) + " not found: looked for " + shown(std::string(path) + ".png") +
                          " in " + root_.string());
  }
  return SpriteInfo{std::string(path), std::move(file)};
}

// Must accept the same names as sprite(), in the same order, so that true here means sprite()
// finds a file or an entry.
bool Assets::hasSprite(std::string_view path) const {
  if (localSprites_.count(std::string(path))) return true;
  return staysInside(path) && isFile(root_ / (std::string(path) + ".png"));
}

// Each result can be handed to sprite(): folder "bg" holding a.png gives "bg/a". Subfolders are
// not entered and run-time sprites are not listed.
std::vector<std::string> Assets::listSprites(std::string_view folder) const {
  std::vector<std::string> out;
  if (!staysInside(folder)) return out;
  std::error_code ec;
  const std::string prefix(folder);
  // A missing folder sets ec at construction, and increment(ec) does so on a later error; either
  // ends the loop without throwing, keeping what was collected.
  for (auto it = fs::directory_iterator(root_ / prefix, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->path().extension() == ".png" && isFile(it->path()))
      out.push_back(prefix + "/" + it->path().stem().string());
  // Directory iteration has no specified order.
  std::sort(out.begin(), out.end());
  return out;
}

Assets& assets() {
  static Assets instance = [] {
    Assets made;
    made.setRoot("./assets");
    return made;
  }();
  return instance;
}

}  // namespace veld
