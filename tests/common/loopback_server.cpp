/*
 * Serves canned HTTP replies from a background thread, one connection at a time. Tests set routes
 * and read hit counts from their own thread, so both maps sit behind one mutex. The constructor
 * listens before the thread starts, so the base URL works at once; the destructor raises a flag
 * that the loops poll, then joins.
 */
#include "tests/common/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace veld::test {

LoopbackServer::LoopbackServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (listener_ < 0) throw std::runtime_error("socket failed");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one; getsockname below reads it back.
  addr.sin_port = 0;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 16) != 0)
    throw std::runtime_error("bind or listen failed");
  socklen_t len = sizeof addr;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
  stop_ = true;
  // The join comes before the close, so the loop never polls a closed descriptor.
  thread_.join();
  ::close(listener_);
}

void LoopbackServer::route(const std::string& path, LoopbackReply reply) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(reply);
}

std::string LoopbackServer::base() const { return "http://127.0.0.1:" + std::to_string(port_); }

int LoopbackServer::hits(const std::string& path) const {
  std::lock_guard lock(mutex_);
  const auto it = hits_.find(path);
  return it == hits_.end() ? 0 : it->second;
}

void LoopbackServer::serve() {
  while (!stop_) {
    pollfd p{listener_, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    answer(client);
    ::close(client);
  }
}

void LoopbackServer::answer(int client) {
  std::string request;
  char buf[4096];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
    pollfd p{client, POLLIN, 0};
    if (::poll(&p, 1, 1000) <= 0) return;
    const ssize_t n = ::recv(client, buf, sizeof buf, 0);
    if (n <= 0) return;
    request.append(buf, static_cast<std::size_t>(n));
  }
  const std::size_t sp1 = request.find(' ');
  const std::size_t sp2 = request.find(' ', sp1 + 1);
  // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so this takes 2 characters from index 4:
  // "/a".
  const std::string path = sp1 == std::string::npos ? "" : request.substr(sp1 + 1, sp2 - sp1 - 1);
  LoopbackReply reply{404, "Page not found", 0, "text/plain"};
  {
    // The reply is copied under the lock and sent without it, so a slow one does not block route
    // or hits. The hit counts before the delay, and even when no route matches.
    std::lock_guard lock(mutex_);
    ++hits_[path];
    if (auto it = routes_.find(path); it != routes_.end()) reply = it->second;
  }
  // A slow reply waits in small steps, and ends when the client gave up,
  // so the server still stops promptly and serves the next request.
  for (int waited = 0; waited < reply.delayMs && !stop_; waited += 10) {
    pollfd p{client, POLLIN, 0};
    if (::poll(&p, 1, 10) > 0) {
      char c;
      if (::recv(client, &c, 1, MSG_PEEK | MSG_DONTWAIT) <= 0) return;
    }
  }
  const std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Type: " + reply.contentType +
                           "\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
  const std::string all = head + reply.body;
  std::size_t sent = 0;
  while (sent < all.size()) {
    // One send may take only part of the data; MSG_NOSIGNAL makes a closed connection an error
    // here instead of a SIGPIPE.
    const ssize_t n = ::send(client, all.data() + sent, all.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

}  // namespace veld::test
