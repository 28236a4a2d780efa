/*
 * Decides whether a link may leave the game and starts the program that opens it. openLink() runs
 * checkLink() first, and a link that passes goes to the installed launcher;
 * launchWithDesktopOpener() is one that spawns a child process and keeps its pid for later
 * reaping.
 */
#include "engine/services/link_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <mutex>
#include <vector>

#include "engine/log/log.h"

extern char** environ;

namespace veld {

namespace {

// Built on first use, so a launcher can be installed during static initialisation too.
LinkLauncher& launcher() {
  static LinkLauncher l;
  return l;
}

// Lowers the letters of `s` alone: `prefix` must be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

// Openers that have finished are reaped at the next open, so none lingers.
void reapFinished(std::vector<pid_t>& children) {
  // With WNOHANG, waitpid gives 0 while the child still runs. Its pid (finished) or -1 (no such
  // child) both drop the entry.
  std::erase_if(children, [](pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) != 0;
  });
}

}  // namespace

std::string_view linkVerdictText(LinkVerdict v) {
  switch (v) {
    case LinkVerdict::Allowed: return "allowed";
    case LinkVerdict::Empty: return "empty";
    case LinkVerdict::TooLong: return "too long";
    case LinkVerdict::ControlCharacter: return "holds a control character";
    case LinkVerdict::SchemeNotAllowed: return "not https (http only to this machine)";
    case LinkVerdict::NoHost: return "names no host";
    case LinkVerdict::UserInfo: return "names a user before its host";
  }
  return "refused";
}

bool isLoopbackHost(std::string_view host) {
  std::string h;
  for (char c : host) h += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (h == "localhost" || h == "[::1]") return true;
  // 127.x.y.z, digits and dots only.
  if (h.rfind("127.", 0) != 0) return false;
  int dots = 0;
  for (char c : h) {
    if (c == '.')
      ++dots;
    else if (!std::isdigit(static_cast<unsigned char>(c)))
      return false;
  }
  return dots == 3;
}

std::string linkHost(std::string_view url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return {};
  std::string_view rest = url.substr(scheme + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  // user:password@ goes before the host
  if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
  if (!rest.empty() && rest.front() == '[') {
    const std::size_t close = rest.find(']');
    return close == std::string_view::npos ? std::string() : std::string(rest.substr(0, close + 1));
  }
  return std::string(rest.substr(0, rest.find(':')));
}

LinkVerdict checkLink(std::string_view url) {
  if (url.empty()) return LinkVerdict::Empty;
  if (url.size() > kMaxLinkLength) return LinkVerdict::TooLong;
  for (char c : url) {
    // Where char is signed, bytes from 0x80 up would be negative and count as control characters;
    // as unsigned they pass.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) return LinkVerdict::ControlCharacter;
  }
  const bool https = startsWithNoCase(url, "https://");
  const bool http = startsWithNoCase(url, "http://");
  if (!https && !http) return LinkVerdict::SchemeNotAllowed;
  // Readers disagree on which '@' ends a user part: none is accepted.
  const std::string_view rest = url.substr(url.find("://") + 3);
  // Looks no further than the first '/', '?' or '#': an '@' in the path or query is allowed.
  if (rest.substr(0, rest.find_first_of("/?#")).find('@') != std::string_view::npos) return LinkVerdict::UserInfo;
  const std::string host = linkHost(url);
  if (host.empty()) return LinkVerdict::NoHost;
  // Needs the host, so plain http is judged last: it passes for the loopback and is refused
  // elsewhere.
  if (http && !isLoopbackHost(host)) return LinkVerdict::SchemeNotAllowed;
  return LinkVerdict::Allowed;
}

void setLinkLauncher(LinkLauncher l) { launcher() = std::move(l); }

bool launchWithDesktopOpener(const std::string& url) {
  static std::mutex mutex;
  static std::vector<pid_t> children;
  std::lock_guard lock(mutex);
  reapFinished(children);
  std::string program = "xdg-open";
  // argv takes pointers to non-const char, hence the local copies.
  std::string arg = url;
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  // Success means that the process was started, not that a page was shown; the pid is kept so that
  // a later call can reap it.
  children.push_back(pid);
  return true;
}

bool openLink(const std::string& url) {
  const LinkVerdict v = checkLink(url);
  if (v != LinkVerdict::Allowed) {
    // A refused text may be anything: only its length reaches the log.
    log::warning("Link refused (" + std::string(linkVerdictText(v)) + ", " + std::to_string(url.size()) +
                 " characters)");
    return false;
  }
  // Counts as not opened, so the caller gets false even though the link passed the check.
  if (!launcher()) {
    log::info("Link not opened (no opener in this run): " + url);
    return false;
  }
  log::info("Opening link " + url);
  const bool started = launcher()(url);
  if (!started) log::warning("The desktop could not open the link " + url);
  return started;
}

}  // namespace veld
