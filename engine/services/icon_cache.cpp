/*
 * Turns an address into a sprite: request() starts one download per address, whose reply is
 * decoded, written as a PNG and registered, and finish() then answers those who waited. Failures
 * take the same way with an empty sprite, so the callers still get an answer.
 */
#include "engine/services/icon_cache.h"

#include "engine/assets/assets.h"
#include "engine/log/log.h"
#include "engine/net/http_client.h"

namespace veld {

void IconCache::request(const std::string& url, Ready ready) {
  auto [it, fresh] = entries_.try_emplace(url);
  Entry& e = it->second;
  if (e.done) {
    if (ready) ready(e.sprite);
    return;
  }
  if (ready) e.waiting.push_back(std::move(ready));
  if (!fresh) return;
  ++downloads_;
  // Copied for the reply: other requests may have raised downloads_ by then, and the sprite and
  // its file share this number.
  const std::size_t number = downloads_;
  HttpRequest req;
  req.url = url;
  req.maxBytes = limits.maxBytes;
  httpClient().get(std::move(req), [this, url, number](const HttpResult& r) {
    if (!r.ok) {
      log::warning("Icon not downloaded: " + r.error);
      finish(url, {});
      return;
    }
    std::string error;
    const auto image = decodePng(r.body, limits, error);
    if (!image) {
      log::warning("Icon not used: " + error);
      finish(url, {});
      return;
    }
    const std::string sprite = "Remote/icon" + std::to_string(number);
    const std::filesystem::path file = folder_ / ("icon" + std::to_string(number) + ".png");
    if (folder_.empty() || !writePng(*image, file, error)) {
      log::warning("Icon not kept: " + (folder_.empty() ? std::string("no icon folder") : error));
      finish(url, {});
      return;
    }
    assets().addLocalSprite(sprite, file);
    finish(url, sprite);
  });
}

void IconCache::finish(const std::string& url, std::string sprite) {
  auto it = entries_.find(url);
  // clear() may have dropped the entry while its download ran.
  if (it == entries_.end()) return;
  it->second.done = true;
  it->second.sprite = std::move(sprite);
  // List and sprite are taken out of the entry first, as a callback may ask for the same address
  // again or clear the cache.
  auto waiting = std::move(it->second.waiting);
  it->second.waiting.clear();
  const std::string shown = it->second.sprite;
  for (Ready& r : waiting) r(shown);
}

void IconCache::clear() {
  entries_.clear();
  downloads_ = 0;
}

IconCache& iconCache() {
  static IconCache cache;
  return cache;
}

}  // namespace veld
