/*
 * Splits the address by hand into host, port and path, then tries the resolved addresses in turn
 * until one answers with an HTTP status line. Connecting and reading each wait at most one timeout
 * per address, so a host with several dead addresses takes longer; name resolution has no limit
 * set here.
 */
#include "game/core/util/probe.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

constexpr int kTimeoutMs = 3000;

// Closes the socket on each continue in the probe loop. Don't copy it: both copies would close the
// same descriptor.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

bool waitFor(int fd, short events) {
  pollfd p{fd, events, 0};
  return ::poll(&p, 1, kTimeoutMs) == 1 && (p.revents & events);
}

}  // namespace

bool probeHttp(std::string_view url) {
  constexpr std::string_view scheme = "http://";
  if (url.substr(0, scheme.size()) != scheme) return false;
  std::string_view rest = url.substr(scheme.size());
  const auto slash = rest.find('/');
  std::string hostPort(rest.substr(0, slash));
  const std::string path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
  // The path enters the request line unescaped, so a blank or line break would cut the line short.
  if (hostPort.empty() || path.find_first_of("\r\n ") != std::string::npos) return false;
  std::string host = hostPort, port = "80";
  if (const auto colon = hostPort.rfind(':'); colon != std::string::npos) {
    host = hostPort.substr(0, colon);
    port = hostPort.substr(colon + 1);
  }
  if (host.empty() || host.find_first_of("\r\n /") != std::string::npos) return false;

  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || !found) return false;
  bool ok = false;
  for (addrinfo* a = found; a && !ok; a = a->ai_next) {
    Fd s{::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK, a->ai_protocol)};
    if (s.fd < 0) continue;
    if (::connect(s.fd, a->ai_addr, a->ai_addrlen) != 0 && errno != EINPROGRESS) continue;
    if (!waitFor(s.fd, POLLOUT)) continue;
    // Writable only means the connect attempt has ended; SO_ERROR tells whether it succeeded.
    int err = 0;
    socklen_t len = sizeof err;
    if (::getsockopt(s.fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0) continue;
    const std::string req = "GET " + path + " HTTP/1.0\r\nHost: " + host + "\r\nConnection: close\r\n\r\n";
    if (::send(s.fd, req.data(), req.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(req.size())) continue;
    if (!waitFor(s.fd, POLLIN)) continue;
    char buf[16] = {};
    const ssize_t n = ::recv(s.fd, buf, sizeof buf - 1, 0);
    // The status code is ignored, so a 404 counts as reachable.
    ok = n >= 5 && std::strncmp(buf, "HTTP/", 5) == 0;
  }
  ::freeaddrinfo(found);
  return ok;
}
