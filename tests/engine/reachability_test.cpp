// The connection check reads the machine's interfaces and sends nothing;
// tests put their own answer in its place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/net/reachability.h"

namespace {

// The kernel's own record of each interface: its flags (hexadecimal, the
// administrative ones) and its operational state, which is what "running"
// means ("up", or "unknown" for drivers that do not report it).
bool sysfsSaysConnected(bool& known) {
  namespace fs = std::filesystem;
  known = fs::is_directory("/sys/class/net");
  if (!known) return false;
  for (const auto& entry : fs::directory_iterator("/sys/class/net")) {
    std::ifstream in(entry.path() / "flags"), oper(entry.path() / "operstate");
    std::string text, state;
    if (!(in >> text) || !(oper >> state)) continue;
    const unsigned long flags = std::stoul(text, nullptr, 16);
    constexpr unsigned long kUp = 0x1, kLoopback = 0x8;
    if ((flags & kUp) && !(flags & kLoopback) && (state == "up" || state == "unknown")) return true;
  }
  return false;
}

TEST(Reachability, TheMachinesAnswerIsWhatItsInterfacesSay) {
  bool known = false;
  const bool expected = sysfsSaysConnected(known);
  if (!known) GTEST_SKIP() << "no /sys/class/net on this machine";
  EXPECT_EQ(veld::net::interfacesConnected(), expected);
  EXPECT_EQ(veld::net::anyConnection(), expected);
}

TEST(Reachability, AnAnswerPutInPlaceWinsUntilItIsTakenAway) {
  const bool machine = veld::net::interfacesConnected();
  for (const bool answer : {true, false}) {
    veld::net::setConnectionSource([answer] { return answer; });
    EXPECT_EQ(veld::net::anyConnection(), answer);
    EXPECT_EQ(veld::net::interfacesConnected(), machine) << "the machine's own answer stays readable";
  }
  veld::net::setConnectionSource({});
  EXPECT_EQ(veld::net::anyConnection(), machine);
}

}  // namespace
