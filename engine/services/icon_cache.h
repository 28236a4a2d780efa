#pragma once
// Icons downloaded by address: each address is fetched once per run,
// decoded with limits, written as a PNG of our own into a cache folder and
// made a sprite ("Remote/<n>") that images can show. Later asks for the same
// address get the same sprite at once; asks while it is on its way wait for
// it. An address that failed is not fetched again in the run.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/net/png_image.h"

namespace veld {

class IconCache {
 public:
  // The sprite path, or empty when the address gave no image.
  using Ready = std::function<void(const std::string& sprite)>;

  // Where decoded icons are written (the program: <data>/icons).
  void setFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
  const std::filesystem::path& folder() const { return folder_; }
  ImageLimits limits;

  // `ready` runs once: at once when the address is known, else after its
  // download (in the HTTP client's frame step).
  void request(const std::string& url, Ready ready);
  // Downloads started in this run (one per address).
  std::size_t downloads() const { return downloads_; }
  // Forgets everything (tests).
  void clear();

 private:
  struct Entry {
    bool done = false;
    std::string sprite;  // empty: failed
    std::vector<Ready> waiting;
  };
  void finish(const std::string& url, std::string sprite);

  std::filesystem::path folder_;
  std::map<std::string, Entry> entries_;
  std::size_t downloads_ = 0;
};

IconCache& iconCache();

}  // namespace veld
