/*
 * Tests the helpers for digits, capitals, e-mail addresses, random numbers, scene objects and the
 * connection probe. The object helpers take no runtime argument, so a live Runtime has to exist
 * before they are called. The probe test talks to a real loopback socket, served by a thread that
 * answers one request. The random generator and the settings are shared state that these tests
 * change.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <thread>

#include "engine/core/runtime.h"
#include "engine/platform/settings.h"
#include "engine/random/random.h"
#include "engine/ui/text.h"
#include "game/core/util/util.h"
#include "game/core/util/utils.h"

namespace {

TEST(UtilsNumbers, DigitsCapitalsAndEmailTable) {
  struct DigitCase {
    int in, units, tens;
  };
  // Naming the type on the first entry lets the list's type be deduced. 25 splits into units 5 and
  // tens 2; -3 keeps its sign in the units and has tens 0.
  for (const DigitCase& c : {DigitCase{25, 5, 2}, {9, 9, 0}, {-3, -3, 0}, {10, 0, 1}, {8, 8, 0}, {99, 9, 9}}) {
    EXPECT_EQ(Utils::demhieuso(c.in), c.units) << c.in;
    EXPECT_EQ(Utils::demhangchuc(c.in), c.tens) << c.in;
  }
  EXPECT_EQ(Utils::CapitalizeFirstLetter("a"), "A");
  EXPECT_EQ(Utils::CapitalizeFirstLetter(""), "");
  EXPECT_EQ(Utils::CapitalizeFirstLetter("kestrin vale"), "Kestrin vale");
  struct EmailCase {
    const char* text;
    bool valid;
  };
  for (const EmailCase& c : {EmailCase{"ann@example.com", true},
                             {"a.b+c@mail.example.org", true},
                             {"x@10.0.0.1", true},
                             {"no-at.example.com", false},
                             {"a@b", false},
                             {"a..b@example.com", false},
                             {"a@example.c", false},
                             {"", false}})
    EXPECT_EQ(Utils::IsValidEmail(c.text), c.valid) << c.text;
}

TEST(UtilsNumbers, RandomIncludesBothEnds) {
  // A fixed seed makes the draws repeatable; 2000 of them are ample to hit all ten values, both
  // ends included.
  veld::random().seed(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = Utils::Random(0, 9);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 9);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_EQ(Utils::Random(3, 3), 3);
}

TEST(UtilsObjects, TemplateCopyAtAPointAndLabelOfFirstChild) {
  veld::Runtime rt;
  int created = 0;
  // Counts creations through a pointer the template sets after adding the component. onCreate must
  // therefore run later, when the copy joins the runtime, or it would write through null.
  struct Marker : veld::Component {
    int* counter = nullptr;
    void onCreate() override { ++*counter; }
  };
  rt.registerTemplate("spark", [&](veld::Runtime&) {
    auto o = std::make_unique<veld::SceneObject>("spark");
    o->addComponent<Marker>().counter = &created;
    return o;
  });
  veld::SceneObject* copy = Utils::CreateObjectFromPrefab("spark", 2.5f, -1.0f);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(created, 1);  // its creation ran at once
  EXPECT_EQ(copy->parent(), nullptr);
  EXPECT_FLOAT_EQ(copy->position().x, 2.5f);
  EXPECT_FLOAT_EQ(copy->position().y, -1.0f);
  EXPECT_EQ(Util::CreateObjectFromPrefab("missing", 0, 0), nullptr);

  auto& holder = rt.createObject("holder");
  Utils::SetText(holder, "ignored");  // no children: nothing
  auto& label = holder.createChild("label").addComponent<veld::Text>();
  Utils::SetText(holder, "12.5 K");
  EXPECT_EQ(label.text(), "12.5 K");

  auto& parent = rt.createObject("parent");
  parent.setPosition({10, 0, 0});
  Util::SetParent(parent, *copy);
  EXPECT_EQ(copy->parent(), &parent);
  // The parent sits at x = 10, yet the copy still reports 2.5: taking a parent does not shift its
  // reported position.
  EXPECT_FLOAT_EQ(copy->position().x, 2.5f);
}

// A one-shot HTTP answer on loopback.
class TinyServer {
 public:
  // The port is left 0, so the system picks a free one and getsockname reads it back. Listening
  // starts before the thread does, so a client can connect as soon as the constructor returns.
  TinyServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    ::listen(fd_, 1);
    thread_ = std::thread([this] {
      const int c = ::accept(fd_, nullptr, nullptr);
      // Reached when the destructor shuts the socket down before any client has come.
      if (c < 0) return;
      char buf[512];
      (void)::recv(c, buf, sizeof buf, 0);
      // The size sent leaves out the terminating null, and MSG_NOSIGNAL keeps a client that has
      // hung up from killing the process with SIGPIPE.
      const char reply[] = "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n";
      (void)::send(c, reply, sizeof reply - 1, MSG_NOSIGNAL);
      ::close(c);
    });
  }
  ~TinyServer() {
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    // The shutdown above wakes a blocked accept, so this cannot wait for a client that never
    // comes. Destroying a thread still joinable would end the program.
    thread_.join();
  }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
};

TEST(UtilsConnection, ProbesOnlyTheConfiguredAddress) {
  const auto probe = [](const std::string& url) {
    // Starts from a copy of the current settings so that only the probe address changes.
    veld::Settings s = veld::settings();
    s.probeUrl = url;
    veld::useSettings(s);
  };
  probe("");
  EXPECT_FALSE(Utils::IsConnection());
  {
    TinyServer server;
    probe("http://127.0.0.1:" + std::to_string(server.port()) + "/");
    EXPECT_TRUE(Utils::IsConnection());
  }
  probe("ftp://127.0.0.1/");
  EXPECT_FALSE(Utils::IsConnection());
  // Leaves no probe address behind for later tests.
  probe("");
}

}  // namespace
