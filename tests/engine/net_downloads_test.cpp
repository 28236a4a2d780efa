// Downloads against the loopback server, and the limits on what they bring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/net/png_image.h"
#include "tests/common/loopback_server.h"

namespace veld {
namespace {

// Turns the callback-based `get` into a plain call by polling until the reply is in, for at most
// 500 rounds. If none comes, the expectation fails and a default result is returned.
HttpResult fetch(HttpClient& client, HttpRequest req) {
  HttpResult out;
  bool done = false;
  client.get(std::move(req), [&](const HttpResult& r) {
    out = r;
    done = true;
  });
  for (int i = 0; i < 500 && !done; ++i) client.poll(20);
  EXPECT_TRUE(done);
  return out;
}

// Four bytes per pixel, so 16 by 8 gives 512 bytes. The values step by 7 and wrap at 256 (index 37
// gives 259, stored as 3), so shifted or swapped bytes show up in a comparison.
RgbaImage square(int w, int h) {
  RgbaImage img;
  img.width = w;
  img.height = h;
  img.pixels.resize(static_cast<std::size_t>(w) * h * 4);
  for (std::size_t i = 0; i < img.pixels.size(); ++i) img.pixels[i] = static_cast<std::uint8_t>(i * 7);
  return img;
}

TEST(HttpDownloads, EachReplyOfTheServerEndsAsItShould) {
  test::LoopbackServer server;
  server.route("/good", {200, "hello", 0});
  server.route("/empty", {200, "", 0});
  server.route("/error", {500, "oops", 0});
  // The third value delays the reply: 3000 here, against the 400 ms that the requests below allow.
  server.route("/slow", {200, "late", 3000});
  // 300 * 1024 is 307200 bytes, above the 262144 that the error text names.
  server.route("/big", {200, std::string(300 * 1024, 'x'), 0});
  server.route("/moved", {302, "", 0});
  struct Case {
    const char* path;
    bool ok;
    std::string body;
    std::string error;  // a fragment
  };
  // "/missing" has no route, hence the 404. "imed out" leaves out the first letter so that either
  // case matches. Successful cases have an empty fragment, which `find` locates in any text, so
  // the error check says nothing about them.
  const Case cases[] = {
      {"/good", true, "hello", ""},          {"/empty", true, "", ""},
      {"/missing", false, "", "status 404"}, {"/error", false, "", "status 500"},
      {"/moved", false, "", "status 302"},  // redirects are not followed
      {"/slow", false, "", "imed out"},      {"/big", false, "", "larger than 262144 bytes"},
  };
  HttpClient client;
  for (const Case& c : cases) {
    HttpRequest req;
    req.url = server.base() + c.path;
    req.totalTimeoutMs = 400;
    const HttpResult r = fetch(client, req);
    EXPECT_EQ(r.ok, c.ok) << c.path << ": " << r.error;
    EXPECT_EQ(r.body, c.body) << c.path;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.path << ": " << r.error;
  }
}

TEST(HttpDownloads, OnlyHttpsAndHttpToThisMachineAreFetchedAndTlsIsVerified) {
  test::LoopbackServer server;
  server.route("/good", {200, "hello", 0});
  HttpClient client;
  // Plain http to another host, other schemes even when they point at this machine, and an empty
  // address.
  const std::string refused[] = {"http://example.invalid/x", "ftp://127.0.0.1/x", "file:///etc/hostname", ""};
  for (const std::string& url : refused) {
    const HttpResult r = fetch(client, {url});
    EXPECT_FALSE(r.ok) << url;
    EXPECT_NE(r.error.find("address refused"), std::string::npos) << url << ": " << r.error;
  }
  EXPECT_EQ(server.hits("/good"), 0);
  // The plain server cannot pass a TLS handshake: https never falls back to plain.
  HttpRequest tls;
  tls.url = "https://127.0.0.1:" + std::to_string(server.port()) + "/good";
  tls.totalTimeoutMs = 2000;
  const HttpResult r = fetch(client, tls);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.body.empty());
}

TEST(PngImages, DecodedWithinTheirLimits) {
  const std::string good = *encodePng(square(16, 8));
  std::string corrupt = good;
  // The last 12 bytes of a PNG are its end chunk, so dropping 20 also cuts 8 bytes into the chunk
  // before it.
  corrupt.resize(good.size() - 20);  // the pixel data cut short
  std::string scrambled = good;
  // Signature and header chunk take the first 33 bytes. Starting at 40 and sparing the end chunk
  // leaves a file that still looks like a PNG, so the failure has to come from its content.
  for (std::size_t i = 40; i < scrambled.size() - 12; ++i) scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5a);
  struct Case {
    const char* label;
    std::string bytes;
    bool ok;
    std::string error;
  };
  // 1024 per side passes and 1025 fails, tested for width and height separately. The last case
  // starts with a valid image, yet the megabyte of zeros behind it exceeds the byte limit.
  const Case cases[] = {
      {"good", good, true, ""},
      {"cut short", corrupt, false, "corrupt"},
      {"scrambled", scrambled, false, "corrupt"},
      {"not a png", "GIF89a....", false, "not a PNG"},
      {"empty", "", false, "not a PNG"},
      {"too wide", *encodePng(square(1025, 2)), false, "corrupt"},
      {"too tall", *encodePng(square(2, 1025)), false, "corrupt"},
      {"largest allowed", *encodePng(square(1024, 1024)), true, ""},
      {"too many bytes", good + std::string(1024 * 1024, '\0'), false, "larger than"},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto img = decodePng(c.bytes, ImageLimits{}, error);
    EXPECT_EQ(img.has_value(), c.ok) << c.label << ": " << error;
    if (!c.ok) {
      EXPECT_NE(error.find(c.error), std::string::npos) << c.label << ": " << error;
    }
  }
  std::string error;
  const auto back = decodePng(good, ImageLimits{}, error);
  ASSERT_TRUE(back);
  // PNG is lossless, so the pixels must come back byte for byte.
  EXPECT_EQ(back->pixels, square(16, 8).pixels);
}

}  // namespace
}  // namespace veld
