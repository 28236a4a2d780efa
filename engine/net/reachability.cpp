/*
 * Answers whether the machine is connected, from a replaceable function if one is set, otherwise
 * from the system's interface list.
 */
#include "engine/net/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <utility>

namespace veld::net {

namespace {

std::function<bool()>& source() {
  static std::function<bool()> s;
  return s;
}

}  // namespace

bool interfacesConnected() {
  ifaddrs* list = nullptr;
  // A failed query counts as not connected.
  if (::getifaddrs(&list) != 0) return false;
  bool up = false;
  // Stops at the first interface that qualifies; one match is enough.
  for (const ifaddrs* i = list; i && !up; i = i->ifa_next) {
    const unsigned flags = i->ifa_flags;
    up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  ::freeifaddrs(list);
  return up;
}

bool anyConnection() { return source() ? source()() : interfacesConnected(); }

void setConnectionSource(std::function<bool()> s) { source() = std::move(s); }

}  // namespace veld::net
