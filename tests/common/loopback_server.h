#pragma once
// A small HTTP/1.1 server on 127.0.0.1 with an ephemeral port, on a thread of
// the test, for the download tests: each path answers with a status, a body
// and an optional delay; one request per connection.
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace veld::test {

struct LoopbackReply {
  int status = 200;
  std::string body;
  int delayMs = 0;  // before the reply is sent
  std::string contentType = "application/octet-stream";
};

class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  void route(const std::string& path, LoopbackReply reply);
  // "http://127.0.0.1:<port>"
  std::string base() const;
  std::uint16_t port() const { return port_; }
  // Requests seen for a path.
  int hits(const std::string& path) const;

 private:
  void serve();
  void answer(int client);

  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::map<std::string, LoopbackReply> routes_;
  std::map<std::string, int> hits_;
  std::thread thread_;
};

}  // namespace veld::test
