#pragma once
// The one way a link leaves the game: checked against an allow-list, logged,
// and handed to the desktop's opener as an argument vector (never a shell).
// Tests install a launcher that records instead of opening.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace veld {

enum class LinkVerdict {
  Allowed,
  Empty,
  TooLong,
  ControlCharacter,
  SchemeNotAllowed,  // anything but https, and http to this machine
  NoHost,
  UserInfo,  // "user@host": a host that reads as another one
};
std::string_view linkVerdictText(LinkVerdict v);

inline constexpr std::size_t kMaxLinkLength = 2048;

// Whether the host of a link is this machine (127.0.0.0/8, localhost, [::1]).
bool isLoopbackHost(std::string_view host);
// The host part of an http(s) link ("" when it has none).
std::string linkHost(std::string_view url);
// https anywhere; http only to the loopback (a local test server).
LinkVerdict checkLink(std::string_view url);

// Does the opening; true when it was started.
using LinkLauncher = std::function<bool(const std::string& url)>;
// None installed: links are checked and logged, and nothing opens.
void setLinkLauncher(LinkLauncher launcher);
// xdg-open with the link as its one argument, through posix_spawnp.
bool launchWithDesktopOpener(const std::string& url);

// Checks, logs and opens; true when the launcher started it.
bool openLink(const std::string& url);

}  // namespace veld
