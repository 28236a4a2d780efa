#pragma once
// HTTP(S) GETs for the game's downloads (the more-games catalogue and its
// icons), on libcurl's multi interface: polled in the runtime's systems
// phase, so nothing blocks a frame and every result is delivered on the main
// thread. Only https, and http to this machine (the link opener's rule);
// TLS verification stays on, redirects are not followed, the body has a
// cap, every request has time-outs, and a status outside 2xx is a failure.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/runtime.h"

namespace veld {

struct HttpRequest {
  std::string url;
  std::size_t maxBytes = 256 * 1024;
  long connectTimeoutMs = 5000;
  long totalTimeoutMs = 15000;
};

struct HttpResult {
  bool ok = false;    // a 2xx reply within the caps
  long status = 0;    // the HTTP status, 0 when none came
  std::string body;   // the reply (empty unless ok)
  std::string error;  // why it failed, for the log
};

using HttpDone = std::function<void(const HttpResult&)>;

class HttpClient : public System {
 public:
  HttpClient();
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a GET; `done` runs once, in a later frame step (a refused address
  // too). Returns the request's number.
  std::uint64_t get(HttpRequest request, HttpDone done);
  // Requests still running.
  std::size_t running() const;
  // Moves the transfers on and delivers what finished (the systems phase).
  void frame(float dt) override;
  // The same outside a frame, waiting up to `waitMs` for activity (tests).
  void poll(int waitMs);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The live runtime's client (made on first use, outside the systems phase).
HttpClient& httpClient();

}  // namespace veld
