/*
 * Checks which addresses `checkLink` allows, that `openLink` hands just those to the launcher, and
 * what is logged either way. `Recorder` installs a launcher that stores addresses instead of
 * opening them and captures the log while it lives. The launcher is one setting for the whole
 * process, so it has to be in place before `openLink` is called and is removed when the test ends.
 */
#include "engine/services/link_opener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"

namespace veld {
namespace {

struct Recorder {
  Recorder() {
    log::setStderr(false);
    setLinkLauncher([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  // The launcher holds `this`, so it must be gone before the members are destroyed; a destructor's
  // body runs ahead of that.
  ~Recorder() { setLinkLauncher(nullptr); }
  std::vector<std::string> opened;
  log::Capture lines;
};

TEST(LinkOpener, AllowsHttpsAnywhereAndHttpOnlyToThisMachine) {
  struct Case {
    std::string url;
    LinkVerdict verdict;
  };
  const Case cases[] = {
      {"https://store.example/app?id=1", LinkVerdict::Allowed},
      {"HTTPS://store.example/", LinkVerdict::Allowed},
      {"http://127.0.0.1:8080/more_game/files/catalogue.xml", LinkVerdict::Allowed},
      {"http://localhost/x", LinkVerdict::Allowed},
      {"http://[::1]:9/", LinkVerdict::Allowed},
      {"http://store.example/", LinkVerdict::SchemeNotAllowed},
      {"http://127.0.0.1.evil.example/", LinkVerdict::SchemeNotAllowed},
      {"http://user@evil.example@127.0.0.1/", LinkVerdict::UserInfo},
      {"http://127.0.0.1@evil.example/", LinkVerdict::UserInfo},
      {"https://store.example@evil.example/", LinkVerdict::UserInfo},
      {"https://store.example/path@mail", LinkVerdict::Allowed},  // after the host it is only a path
      {"http://127.0.0.1\\evil.example/", LinkVerdict::SchemeNotAllowed},
      {"file:///etc/passwd", LinkVerdict::SchemeNotAllowed},
      {"javascript:alert(1)", LinkVerdict::SchemeNotAllowed},
      {"fb://group/123", LinkVerdict::SchemeNotAllowed},
      {"--help", LinkVerdict::SchemeNotAllowed},
      {"https:///path-only", LinkVerdict::NoHost},
      {"", LinkVerdict::Empty},
      {"https://store.example/\n--x", LinkVerdict::ControlCharacter},
      {std::string("https://a.example/\0b", 20), LinkVerdict::ControlCharacter},
      {"https://a.example/\x7f", LinkVerdict::ControlCharacter},
      {"https://a.example/" + std::string(kMaxLinkLength, 'a'), LinkVerdict::TooLong},
      {"https://a.example/" + std::string(kMaxLinkLength - 18, 'a'), LinkVerdict::Allowed},
  };
  for (const Case& c : cases) EXPECT_EQ(checkLink(c.url), c.verdict) << c.url;
}

TEST(LinkOpener, OpensAllowedLinksOnceAndLogsThem) {
  Recorder r;
  EXPECT_TRUE(openLink("https://store.example/veldrun"));
  // Comparing the whole list also proves that the launcher ran once.
  EXPECT_EQ(r.opened, (std::vector<std::string>{"https://store.example/veldrun"}));
  EXPECT_TRUE(r.lines.contains("Opening link https://store.example/veldrun"));
}

TEST(LinkOpener, RefusesWithoutOpeningAndLogsOnlyTheReasonAndLength) {
  Recorder r;
  const std::string refused[] = {"", "http://store.example/", "https://a.example/\r\nInjected", "ftp://x.example/"};
  for (const std::string& url : refused) EXPECT_FALSE(openLink(url)) << url;
  EXPECT_TRUE(r.opened.empty());
  EXPECT_TRUE(r.lines.contains("Link refused (empty, 0 characters)"));
  // The fragment stops ahead of the length, which the line before checks in full for the empty
  // address.
  EXPECT_TRUE(r.lines.contains("Link refused (holds a control character"));
  // A refused address must not reach the log, or its line break could start a forged line there.
  for (const log::Line& l : r.lines.lines()) {
    EXPECT_EQ(l.text.find("Injected"), std::string::npos) << l.text;
    EXPECT_EQ(l.text.find("store.example"), std::string::npos) << l.text;
  }
}

TEST(LinkOpener, WithoutALauncherNothingOpensAndTheRunSaysSo) {
  log::setStderr(false);
  log::Capture lines;
  setLinkLauncher(nullptr);
  // The address itself is allowed, so false comes from the absent launcher; unlike a refused one,
  // it is logged in full.
  EXPECT_FALSE(openLink("https://store.example/"));
  EXPECT_TRUE(lines.contains("Link not opened (no opener in this run): https://store.example/"));
}

TEST(LinkOpener, HostOfALink) {
  EXPECT_EQ(linkHost("https://a.example:443/x"), "a.example");
  // The colons inside the brackets belong to the address; the one after them starts the port,
  // which is dropped.
  EXPECT_EQ(linkHost("http://[::1]:80/"), "[::1]");
  EXPECT_EQ(linkHost("https://h.example?q"), "h.example");
  EXPECT_EQ(linkHost("no-scheme"), "");
}

}  // namespace
}  // namespace veld
